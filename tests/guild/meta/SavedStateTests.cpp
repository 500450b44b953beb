#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "MetaTestSupport.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/personality/WillEngine.h"
#include "engine/core/persons/Npc.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/profiles/GameSaveMetadata.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/text/TextStore.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "engine/text/journal/Chronicle.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "guild/battlepass/BattlePassGeneratorData.h"
#include "guild/battlepass/BattlePassMetadatas.h"
#include "guild/bounties/Bounty.h"
#include "guild/triumphs/TriumphCharacterProfile.h"
#include "platform/serialization/Nrbf.h"
#include "platform/system/ChildProcess.h"
#include "platform/system/Log.h"

using namespace Guild;
namespace fs = std::filesystem;
using VexoEngine20::DataContainer;
using VexoEngine20::SaveNotices;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadRaw(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteRaw(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

fs::path KeptAside(const fs::path& file) { return file.string() + VexoEngine20::SaveManager::KEPT_ASIDE_EXTENSION; }

class SavedStateTest : public MetaTest::MetaGameTest {
protected:
    Platform::ScopedLogCapture log; // each unreadable file leaves a host error

    // The meta fixture's set-up and tear-down reset every engine, the notices included.
};

// Every engine that keeps its state under a key, fed a truncated file of its own kind: the file is
// kept aside byte for byte, reported once by key, and the engine goes on with its default.
TEST_F(SavedStateTest, ATruncatedFileOfEveryKeyIsKeptAsideReportedAndReplacedByTheDefault) {
    auto& container = DataContainer::Instance();
    BattlePassEngine::Instance().GeneratorData = std::make_shared<BattlePassGeneratorData>();
    struct Case {
        std::string key;
        std::function<void()> saveGood;
        std::function<size_t()> load; // restarts the engine and counts what it holds
        size_t stored;                // what it holds from the good file
        size_t fallback;              // what it holds by default
    };
    const std::vector<Case> cases = {
        {VexoEngine20::BasePostmanEngine::PREFS_POSTMAN,
         [&] {
             VexoEngine20::TextStore::SaveList(VexoEngine20::BasePostmanEngine::PREFS_POSTMAN,
                                               std::vector{std::make_shared<VexoEngine20::PostmanMessage>()});
         },
         [] { return VexoEngine20::TextStore::LoadList<VexoEngine20::PostmanMessage>(VexoEngine20::BasePostmanEngine::PREFS_POSTMAN).size(); },
         1, 0},
        {VexoEngine20::BasePersonaEngine::PREFS_PERSONA,
         [&] {
             VexoEngine20::TextStore::SaveList(VexoEngine20::BasePersonaEngine::PREFS_PERSONA,
                                               std::vector{Platform::MakeForLoad<VexoEngine20::PersonaMessage>()});
         },
         [] { return VexoEngine20::TextStore::LoadList<VexoEngine20::PersonaMessage>(VexoEngine20::BasePersonaEngine::PREFS_PERSONA).size(); },
         1, 0},
        {VexoEngine20::ChroniclerEngine::PREFS_CHRONICLES,
         [&] {
             VexoEngine20::TextStore::SaveList(VexoEngine20::ChroniclerEngine::PREFS_CHRONICLES,
                                               std::vector{std::make_shared<VexoEngine20::Chronicle>()});
         },
         [] { return VexoEngine20::TextStore::LoadList<VexoEngine20::Chronicle>(VexoEngine20::ChroniclerEngine::PREFS_CHRONICLES).size(); },
         1, 0},
        {VexoEngine20::WillEngine::PREFS_WILL,
         [&] {
             VexoEngine20::WillEngine::TraitMap traits;
             traits.set("npc", {std::make_shared<VexoEngine20::WillTrait>("TRAIT", "Brave")});
             saver->Save(VexoEngine20::WillEngine::PREFS_WILL, traits, true);
         },
         [] {
             auto& will = VexoEngine20::WillEngine::GetInstance();
             will.ResetForTests();
             will.HasPlayerTrait(*Platform::MakeForLoad<VexoEngine20::Npc>(), "TRAIT");
             return will.ExportTraits()->size();
         },
         1, 0},
        {VexoEngine20::MornelEngine::PREFS_MORNEL_PER,
         [&] {
             VexoEngine20::MornelEngine::PersonnalityMap map;
             map.set("npc", Platform::MakeForLoad<VexoEngine20::NpcPersonnality>());
             saver->Save(VexoEngine20::MornelEngine::PREFS_MORNEL_PER, map, true);
         },
         [] {
             auto& mornel = VexoEngine20::MornelEngine::GetInstance();
             mornel.RestartGame();
             mornel.GetNpcPersonnality("npc", false);
             return mornel.LoadedMap()->size();
         },
         1, 0},
        {BattlePassEngine::PREFS_BATTLE_PASS_SOLO,
         [&] { saver->Save(BattlePassEngine::PREFS_BATTLE_PASS_SOLO, std::make_shared<BattlePassMetadatas>(), true); },
         [] {
             auto generator = BattlePassEngine::Instance().GeneratorData;
             BattlePassEngine::ResetForTests();
             BattlePassEngine::Instance().GeneratorData = generator;
             return BattlePassEngine::Instance().GetSoloBattlePass()->ListBattlePasses.size();
         },
         0, 2}, // the default is a freshly generated pass: a free and a premium path
        {TriumphEngine::PREFS_TRIUMPHS,
         [&] {
             saver->Save(TriumphEngine::PREFS_TRIUMPHS, std::vector{std::make_shared<TriumphCharacterProfile>("hero")}, true);
         },
         [] {
             TriumphEngine::ResetForTests();
             return TriumphEngine::Instance().GetCharacterProfiles().size();
         },
         1, 0},
        {BountyEngine::PREFS_BOUNTIES,
         [&] { saver->Save(BountyEngine::PREFS_BOUNTIES, std::vector{std::make_shared<Bounty>()}, true); },
         [] {
             BountyEngine::ResetForTests();
             BountyEngine::Instance().Start();
             return BountyEngine::Instance().ListBounties.size();
         },
         1, 0},
        {DataContainer::PREFS_PLAYER_GLOBAL,
         [&] {
             auto global = std::make_shared<VexoEngine20::GlobalPlayerProfile>();
             global->UnlockGodMode();
             saver->Save(DataContainer::PREFS_PLAYER_GLOBAL, global, false);
         },
         [&] {
             container.GlobalPlayerProfile.reset();
             return size_t{container.GetGlobalPlayerProfile()->HasUnlockedGodMode};
         },
         1, 0},
        {DataContainer::PREFS_GAME_SAVES,
         [&] {
             saver->Save(DataContainer::PREFS_GAME_SAVES, std::vector{std::make_shared<VexoEngine20::GameSaveMetadata>("slot")}, false);
         },
         [&] { return container.GetListGameSaves().size(); }, 1, 0},
        {DataContainer::PREFS_LAST_GAME_SAVE,
         [&] { saver->Save(DataContainer::PREFS_LAST_GAME_SAVE, std::string("slot"), false); },
         [&] { return container.GetLastGameSaveId().size(); }, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const fs::path file = root.KeyFile(c.key);
        c.saveGood();
        VexoEngine20::SaveWorker::WaitIdle();
        ASSERT_EQ(c.load(), c.stored) << "the engine reads its key";
        const Bytes good = ReadRaw(file);
        const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
        WriteRaw(file, truncated);

        EXPECT_EQ(c.load(), c.fallback);
        VexoEngine20::SaveWorker::WaitIdle();
        EXPECT_EQ(ReadRaw(KeptAside(file)), truncated);
        const auto notices = SaveNotices::Take();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].Key, c.key);
        EXPECT_EQ(notices[0].Copy, KeptAside(file));
        // Once: a restart finds the default (or what the engine saved since), and no new notice.
        c.load();
        EXPECT_TRUE(SaveNotices::Take().empty());
        EXPECT_EQ(ReadRaw(KeptAside(file)), truncated);
    }
}

// A triumphs file of a few hundred bytes whose claimed-triumph list declares 49 million entries in
// one run of nulls: refused before it is built, kept aside, and the next save writes a small file.
// Played in a child whose address space may grow by 256 MB at most.
TEST_F(SavedStateTest, AHostileTriumphsFileCostsNeitherMemoryNorAHugeSave) {
    auto profile = std::make_shared<TriumphCharacterProfile>("hero");
    profile->ListClaimedTriumphes = {"T"};
    Bytes bytes = Platform::Nrbf::Write(std::vector{profile});
    // The string array of one element "T": ArraySingleString, id, length 1, then the element, a
    // BinaryObjectString (id, text). Its length becomes 50 million and the element one run of nulls.
    size_t at = 0;
    while (at + 16 <= bytes.size() && !(bytes[at] == 17 && bytes[at + 5] == 1 && bytes[at + 6] == 0 &&
                                        bytes[at + 7] == 0 && bytes[at + 8] == 0 && bytes[at + 9] == 6))
        ++at;
    ASSERT_LE(at + 16, bytes.size());
    const int32_t huge = 49'000'000; // under the record cap, which alone let it through
    std::memcpy(bytes.data() + at + 5, &huge, 4);
    Bytes run = {14, 0, 0, 0, 0}; // ObjectNullMultiple
    std::memcpy(run.data() + 1, &huge, 4);
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at + 9), bytes.begin() + static_cast<std::ptrdiff_t>(at + 16));
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at + 9), run.begin(), run.end());
    ASSERT_LT(bytes.size(), 300u);
    const fs::path file = root.KeyFile(TriumphEngine::PREFS_TRIUMPHS);
    WriteRaw(file, bytes);

    VexoEngine20::SaveWorker::WaitIdle();
    const int code = TestSupport::RunInChild([&] {
        if (!TestSupport::LimitAddressSpaceGrowth(size_t{256} << 20)) return 3;
        TriumphEngine::ResetForTests();
        if (!TriumphEngine::Instance().GetCharacterProfiles().empty()) return 2;
        // Refused by the reader's checks, not by running out of memory on the way.
        const auto notices = SaveNotices::Take();
        if (notices.size() != 1 || notices[0].Reason.rfind("nrbf: ", 0) != 0) return 4;
        TriumphEngine::Instance().SaveCharacterProfiles();
        return 0;
    });
    EXPECT_EQ(code, 0) << (code == 2 ? "the file was read" : code == 4 ? "over the memory budget" : "crashed");
    EXPECT_EQ(ReadRaw(KeptAside(file)), bytes);
    EXPECT_LT(fs::file_size(file), 200u);
}

} // namespace
