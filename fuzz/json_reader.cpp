// libFuzzer target for the JSON asset reader. Any text either reads or is refused with a
// SerializationError that names the source. It is read twice over:
// - as an FxAll graph (every member kind): what reads must write back and read again equal;
// - as each authored asset of the game, followed by that asset's checks, which must cope with any
//   shape of data (the guild assets are checked against the shipped configuration).
// With JSON_WRITE_CORPUS=<dir> set, the binary writes its seed files there and exits: the FxAll
// seed graphs, and each shipped asset with every list cut to its first element.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "FuzzSeeds.h"
#include "guild/Install.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/WillTraitMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/battlepass/BattlePassGeneratorData.h"
#include "guild/bounties/BountyTemplates.h"
#include "guild/castle/CastleDataValidator.h"
#include "guild/castle/CastleMetadatas.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/config/GuildDataValidator.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/monsters/GuildMonsterValidator.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestGeneratorMetadatas.h"
#include "guild/text/GuildPersonaData.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanData.h"
#include "guild/text/GuildPostmanEngine.h"
#include "guild/triumphs/Triumphes.h"
#include "guild/tutorial/HelpMessages.h"
#include "guild/tutorial/TutorialSteps.h"
#include "guild/world/GuildWorld.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Resources.h"

using namespace Platform;
using namespace FuzzSeeds;
using VexoEngine20::ValidationReport;

namespace {

constexpr std::string_view SOURCE = "fuzz.json";

std::shared_ptr<const Guild::GuildConfiguration> shipped;

const Guild::GameMasterData& Shipped() { return shipped->GetGameMasterData(); }

// The root asset as the configuration loader completes it: a sub-asset it does not hold comes
// from its own file, here an empty one (the shipped ones would cost every run their whole check).
void CheckGameMasterData(Guild::GameMasterData& data) {
    auto fill = [](auto& slot) {
        if (!slot) slot = std::make_shared<typename std::decay_t<decltype(slot)>::element_type>();
    };
    fill(data.InventoryMetadatas);
    fill(data.GuildPowerMetadatas);
    fill(data.MainWorld);
    fill(data.QuestGeneratorMetadatas);
    fill(data.QuestDungeons);
    fill(data.MainCampaign);
    fill(data.InGameEventMetadatas);
    Guild::GuildDataValidator::Source source{std::string(SOURCE), ""};
    Guild::GuildDataValidator::Sources sources{source, source, source, source, source, source, {source, source, source}};
    ValidationReport report;
    Guild::GuildDataValidator::Validate(data, shipped->GetKnightWorldMetadatas(), sources, report);
}

struct AssetReader {
    const char* resourcePath;
    std::function<void(std::string_view)> readAndCheck;
};

template <class T, class Check>
AssetReader Asset(const char* resourcePath, Check check) {
    return {resourcePath, [check](std::string_view text) {
                auto asset = Json::ReadShared<T>(text, SOURCE);
                ValidationReport report;
                check(*asset, report);
            }};
}

const std::vector<AssetReader>& Readers() {
    using namespace VexoEngine20;
    using namespace Guild;
    const std::string file(SOURCE);
    static const std::vector<AssetReader> readers = {
        Asset<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH,
                                      [=](auto& a, auto& r) { a.Validate(r, file); }),
        Asset<MornelMetadata>(MornelMetadata::RESOURCE_PATH, [=](auto& a, auto& r) { a.Validate(r, file); }),
        Asset<WillTraitMetadata>("Data/Scriptables/Will/NightOwl", [=](auto& a, auto& r) { a.Validate(r, file); }),
        Asset<GuildPersonaData>(GuildPersonaEngine::GUILD_PERSONA_DATA_PATH.c_str(),
                                [=](auto& a, auto& r) { a.Validate(r, file); }),
        Asset<GuildPostmanData>(GuildPostmanEngine::GUILD_POSTMAN_DATA_PATH.c_str(),
                                [=](auto& a, auto& r) { a.Validate(r, file); }),
        Asset<GameMasterData>(GuildConfiguration::GAME_MASTER_DATA_PATH.data(),
                              [](auto& a, auto&) { CheckGameMasterData(a); }),
        Asset<CastleMetadatas>(CastleMetadatas::CASTLE_PATH.data(),
                               [=](auto& a, auto& r) { CastleDataValidator::Validate(a, {file, ""}, r); }),
        Asset<GuildMonsterMetadatas>(GuildMonsterMetadatas::MONSTERS_PATH.data(), [=](auto& a, auto& r) {
            GuildMonsterValidator::Validate(a, Shipped(), file, r);
            QuestDataValidator::ValidateMonsters(Shipped(), a, QuestDataValidator::DefaultSources(), r);
        }),
        Asset<BattlePassGeneratorData>(BattlePassGeneratorData::RESOURCE_PATH.data(),
                                       [=](auto& a, auto& r) { a.Validate(Shipped(), file, r); }),
        Asset<BountyTemplates>(BountyTemplates::RESOURCE_PATH.data(),
                               [=](auto& a, auto& r) { a.Validate(Shipped(), file, r); }),
        Asset<Triumphes>(Triumphes::RESOURCE_PATH.data(), [=](auto& a, auto& r) { a.Validate(Shipped(), file, r); }),
        Asset<HelpMessages>(HelpMessages::RESOURCE_PATH.data(),
                            [=](auto& a, auto& r) { a.Validate(Shipped(), file, r); }),
        Asset<TutorialSteps>(TutorialSteps::TUTORIAL_PATH.data(), [=](auto& a, auto& r) {
            a.ValidateAsTutorial(file, r);
            a.ValidateAsTriggerMessages(file, r);
        }),
    };
    return readers;
}

// A read that fails must say where the text came from.
void Refused(const SerializationError& e) {
    if (std::string_view(e.what()).substr(0, SOURCE.size() + 2) != std::string(SOURCE) + ": ") {
        std::fprintf(stderr, "error does not name the source: %s\n", e.what());
        std::abort();
    }
}

// Seeds stay small: every list keeps its first element only.
void CutLists(nlohmann::ordered_json& j) {
    if (j.is_array() && j.size() > 1) j.erase(j.begin() + 1, j.end());
    if (j.is_array() || j.is_object())
        for (auto& child : j) CutLists(child);
}

void WriteCorpus(const std::string& dir) {
    for (int v = 0; v < 3; ++v)
        std::ofstream(dir + "/graph" + std::to_string(v) + ".json") << Json::WriteRecord(*Seed(v), 1) << "\n";
    for (const AssetReader& reader : Readers()) {
        auto j = nlohmann::ordered_json::parse(Resources::LoadText(reader.resourcePath));
        CutLists(j);
        std::string name = reader.resourcePath;
        name = name.substr(name.rfind('/') + 1);
        std::ofstream(dir + "/" + name + ".json") << j.dump(1) << "\n";
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Guild::Install();
    FuzzSeeds::Install();
    // The shipped data, found from the binary's place in the build folder.
    shipped = Guild::GuildConfiguration::Load();
    if (const char* dir = std::getenv("JSON_WRITE_CORPUS")) {
        WriteCorpus(dir);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::shared_ptr<FxAll> loaded;
    try {
        loaded = Json::Read<std::shared_ptr<FxAll>>(text, SOURCE);
    } catch (const SerializationError& e) {
        Refused(e);
    }
    if (loaded) {
        // What was read always writes, and reads back the same.
        auto again = Json::Read<std::shared_ptr<FxAll>>(Json::Write(loaded), "written");
        std::string where;
        if (!again || !DeepEquals(*loaded, *again, &where)) {
            std::fprintf(stderr, "round trip changed %s\n", where.c_str());
            std::abort();
        }
    }

    for (const AssetReader& reader : Readers()) {
        try {
            reader.readAndCheck(text);
        } catch (const SerializationError& e) {
            Refused(e);
        }
    }
    return 0;
}
