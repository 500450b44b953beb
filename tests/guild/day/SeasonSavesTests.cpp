/*
 * Plays a first season day by day with SeasonAutoplay and, after each day, reads back the files in
 * the save folder. Each file name gives a key, and a map pairs that key with a reader for the type
 * stored under it, so a file without a reader fails the test. The game day and the test clock move
 * together, and the save worker must be idle before the folder is listed. The error log and the
 * save notices collected over the run must both be empty at the end.
 */
#include <filesystem>
#include <functional>
#include <map>

#include "DayTestSupport.h"
#include "engine/core/DataContainer.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/WillEngine.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveManifest.h"
#include "engine/core/persistence/SaveNotices.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaMessage.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "engine/text/journal/Chronicle.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "guild/autoplay/SeasonAutoplay.h"
#include "guild/battlepass/BattlePassMetadatas.h"
#include "guild/bounties/Bounty.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/triumphs/TriumphCharacterProfile.h"
#include "platform/system/Log.h"

using namespace Guild;
using namespace DayTest;
namespace fs = std::filesystem;

namespace {

using SeasonSavesTest = DayFixture;
using Reader = std::function<bool(const std::string&)>;

// Reads the key as T, the way its engine does, without moving anything aside.
template <class T>
Reader ReaderOf(VexoEngine20::IDataSaver& saver) {
    // The reader holds the saver by reference and loads into a fresh value each time, so the saver
    // must outlive the map of readers.
    return [&saver](const std::string& key) {
        T value{};
        return saver.Load(key, &value, Platform::DescOf<T>(), true);
    };
}

// Whatever a whole season writes reads back under the reader's default limits, every day: the
// writer never leaves a file that the next start would refuse and keep aside.
TEST_F(SeasonSavesTest, EveryFileASeasonWritesReadsBackUnderTheDefaultLimits) {
    auto& engine = Game();
    BattlePassEngine::ConnectToSeason();
    // Cleared first, so that the check at the end sees only notices raised by this run.
    VexoEngine20::SaveNotices::ResetForTests();
    auto& saver = *VexoEngine20::DataContainer::Instance().DataSaver;
    const std::map<std::string, Reader> readers = {
        {GuildEngine::PREFS_SEASON, ReaderOf<std::shared_ptr<GuildSeason>>(saver)},
        {GuildEngine::PREFS_PLAYER, ReaderOf<std::shared_ptr<KnightPlayerProfile>>(saver)},
        {GuildEngine::PREFS_IN_GAME_EVENTS, ReaderOf<std::vector<std::shared_ptr<InGameEventInstance>>>(saver)},
        {BattlePassEngine::PREFS_BATTLE_PASS_SOLO, ReaderOf<std::shared_ptr<BattlePassMetadatas>>(saver)},
        {BountyEngine::PREFS_BOUNTIES, ReaderOf<std::vector<std::shared_ptr<Bounty>>>(saver)},
        {TriumphEngine::PREFS_TRIUMPHS, ReaderOf<std::vector<std::shared_ptr<TriumphCharacterProfile>>>(saver)},
        {VexoEngine20::BasePostmanEngine::PREFS_POSTMAN, ReaderOf<std::vector<std::shared_ptr<VexoEngine20::PostmanMessage>>>(saver)},
        {VexoEngine20::BasePersonaEngine::PREFS_PERSONA, ReaderOf<std::vector<std::shared_ptr<VexoEngine20::PersonaMessage>>>(saver)},
        {VexoEngine20::ChroniclerEngine::PREFS_CHRONICLES, ReaderOf<std::vector<std::shared_ptr<VexoEngine20::Chronicle>>>(saver)},
        {VexoEngine20::MornelEngine::PREFS_MORNEL_PER, ReaderOf<VexoEngine20::MornelEngine::PersonnalityMap>(saver)},
        {VexoEngine20::WillEngine::PREFS_WILL, ReaderOf<VexoEngine20::WillEngine::TraitMap>(saver)},
    };
    Platform::ScopedLogCapture log; // a refused file leaves a host error
    SeasonAutoplay autoplay;
    int days = 0;
    size_t filesRead = 0;
    // The bound on days stops the loop after at most DAYS_IN_SEASON + 1 passes, so a season that
    // never turned over could not hang the test.
    while (engine.GetSeason()->CurrentSeasonIndex == 0 && days <= GuildSeason::DAYS_IN_SEASON) {
        autoplay.PlayDay();
        clock.Advance(VexoEngine20::TimeUtils::DAY_MS);
        ++days;
        // Saves are written in the background: without this wait the listing could meet a file
        // still being written or miss one.
        VexoEngine20::SaveWorker::WaitIdle();
        for (const auto& entry : fs::directory_iterator(saveRoot.SaveFolder())) {
            const std::string name = entry.path().filename().string();
            if (name == VexoEngine20::SaveManifest::FILE_NAME) continue;
            if (name.ends_with(VexoEngine20::SaveManager::TEMP_EXTENSION)) continue; // a spare: an older version nobody reads
            ASSERT_TRUE(name.ends_with(VexoEngine20::SaveManager::FILE_EXTENSION)) << name;
            // The assertion above guarantees the extension is there, so the subtraction cannot
            // wrap below zero.
            const std::string key = name.substr(0, name.size() - std::string(VexoEngine20::SaveManager::FILE_EXTENSION).size());
            auto reader = readers.find(key);
            // Stops here because the end iterator must not be dereferenced below. A newly saved
            // key needs its entry in the map.
            ASSERT_NE(reader, readers.end()) << "a key this test does not know how to read: " << key;
            EXPECT_TRUE(reader->second(key)) << key << " on day " << days;
            ++filesRead;
        }
    }
    EXPECT_EQ(days, GuildSeason::DAYS_IN_SEASON + 1);
    // Keeps the test from passing on an empty folder: on average more than five files must have
    // been read per day.
    EXPECT_GT(filesRead, size_t(days) * 5);
    EXPECT_EQ(log.Count(Platform::LogChannel::Host, Platform::LogLevel::Error), 0u);
    EXPECT_TRUE(VexoEngine20::SaveNotices::Take().empty());
}

} // namespace
