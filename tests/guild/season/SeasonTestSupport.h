#pragma once
// Fixtures of the guild season tests: a temporary save root, a seeded random source, and either
// the shipped configuration (a new game as the player gets it) or the small one built in code.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "../GuildTestSupport.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

namespace GuildSeasonTest {

// Read once per test binary: the shipped assets never change while the tests run.
struct ShippedAssets {
    std::shared_ptr<const Guild::GuildConfiguration> configuration = Guild::GuildConfiguration::Load();
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> text = VexoEngine20::ProceduralTextMetadata::Load();
    std::shared_ptr<const VexoEngine20::MornelMetadata> mornel = VexoEngine20::MornelMetadata::Load();

    static const ShippedAssets& Get() {
        static const ShippedAssets assets;
        return assets;
    }
};

// A copy of the shipped root configuration to change in a test.
inline std::shared_ptr<Guild::GameMasterData> ShippedDataCopy() {
    return Platform::DeepClone(ShippedAssets::Get().configuration->GetGameMasterData());
}

inline std::shared_ptr<const Guild::GuildConfiguration> WithData(std::shared_ptr<Guild::GameMasterData> data) {
    const auto& shipped = *ShippedAssets::Get().configuration;
    auto names = shipped.GetKnightWorldMetadatas() ? Platform::DeepClone(*shipped.GetKnightWorldMetadatas())
                                                   : std::make_shared<Guild::KnightWorldMetadatas>();
    return std::make_shared<const Guild::GuildConfiguration>(std::move(data), std::move(names));
}

// Every engine starts from nothing and ends clean.
class EngineTest : public ::testing::Test {
protected:
    VexoEngine20::ScopedSaveRoot saveRoot{"guild-season"};
    Platform::ScopedRandomSeed seed{20240611};
    std::optional<Guild::ScopedGuildConfiguration> configuration;

    void SetUp() override { ResetEngines(); }
    void TearDown() override { ResetEngines(); }

    static void ResetEngines() { Platform::ResetAllForTests(); }

    // Installs the configuration (the shipped one by default) and wakes the engine.
    Guild::GuildEngine& Start(std::shared_ptr<const Guild::GuildConfiguration> config = nullptr) {
        configuration.reset();
        configuration.emplace(config ? std::move(config) : ShippedAssets::Get().configuration);
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        engine.Awake();
        return engine;
    }

    // As after a restart of the app: a new engine over the same save folder and configuration.
    Guild::GuildEngine& Restart() {
        auto config = Guild::GuildConfiguration::Current();
        ResetEngines();
        return Start(config);
    }

    Guild::GuildEngine& NewGame(std::shared_ptr<const Guild::GuildConfiguration> config = nullptr) {
        auto& engine = Start(std::move(config));
        engine.CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 5, 1);
        return engine;
    }

    std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
        return Guild::GuildEngine::Instance().GetSeason()->ListTeams.front();
    }
};

// A member with an avatar of the small configuration's first class.
inline std::shared_ptr<Guild::GuildHuman> MakeMember(const Guild::CharacterClassMetadata& c, std::string name = "Tess") {
    auto human = std::make_shared<Guild::GuildHuman>();
    human->Name = name;
    human->AssignNewCharacter(Guild::GuildCharacter::FromClass(c, std::move(name)));
    return human;
}

} // namespace GuildSeasonTest
