// The hockey store over a real save folder, and the season's history records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "HockeyFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/season/HockeyDataContainer.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeySeasonHistory.h"
#include "engine/sports/hockey/season/HockeySeasonStatsHistory.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

using VexoTest::HockeyLeague;

// The tests share process-wide singletons, so the fixture resets them on both sides of a test. The
// save root is the first member: it is set up before the saver exists and is destroyed after it.
struct HockeyStore : ::testing::Test {
    ScopedSaveRoot root{"vexo-hockey-store"};
    Platform::ScopedRandomSeed seed{7};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    void SetUp() override {
        // The reset has to come before the wiring, since it would otherwise undo the saver
        // pointers set below.
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        // The hockey store holds a saver pointer of its own; setting the one in DataContainer is
        // not enough for the season operations.
        store().DataSaver = saver;
    }
    void TearDown() override {
        // Background saves must end while the save root and the saver still exist. The store's own
        // save is awaited first, then the writes queued in the saver, and the singletons are reset
        // last.
        store().WaitForCurrentGameSave();
        saver->WaitForWrites();
        Platform::ResetAllForTests();
    }
    static HockeyDataContainer& store() { return HockeyDataContainer::Instance(); }
};

TEST_F(HockeyStore, TheSeasonLoadsLazilyAndReloadsAfterARestart) {
    EXPECT_EQ(store().GetSeason(), nullptr);
    // Missing means no season file was found. A file that exists but cannot be read is reported as
    // Unreadable, and the two lead to different behaviour on saving.
    EXPECT_EQ(store().LastSeasonLoad(), HockeyDataContainer::SeasonLoad::Missing);
    // Nothing was cached: a season stored behind the store's back is found on the next call.
    auto season = HockeyLeague(2);
    season->CurrentDay = 11;
    // Goes straight to the saver under the store's key, so the store has no notice of the new
    // season. If the earlier null had been remembered, the next call would still return it.
    saver->Save(HockeyDataContainer::PREFS_SEASON, season, true);
    const auto loaded = store().GetSeason();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->CurrentDay, 11);
    EXPECT_EQ(store().GetSeason(), loaded) << "cached";

    // Changes the store's own cached object. The SaveSeason overload without a season argument
    // writes that object, so day 40 reaches the file.
    loaded->CurrentDay = 40;
    store().SaveSeason(false);
    // The restart drops the cached season, which forces the next call to read the file.
    store().RestartGame();
    const auto reloaded = store().GetSeason();
    ASSERT_NE(reloaded, nullptr);
    // A different object with the same day proves a real reload: the old pointer is still held in
    // loaded, so its address cannot be reused.
    EXPECT_NE(reloaded, loaded);
    EXPECT_EQ(reloaded->CurrentDay, 40);
    EXPECT_EQ(reloaded->ListTeams.size(), 2u);

    reloaded->CurrentDay = 41;
    // The get() waits for the write to finish and would rethrow its failure. Without it the
    // restart could come before day 41 is on disk.
    store().SaveSeasonAsync(false).get();
    store().RestartGame();
    EXPECT_EQ(store().GetSeason()->CurrentDay, 41);
}

TEST_F(HockeyStore, ADamagedSeasonStaysInPlaceAndIsNeverSavedOver) {
    store().SaveSeason(HockeyLeague(2), false);
    store().RestartGame();
    {
        // Opening for both in and out keeps the existing content. Opening for out alone would
        // empty the file, and the test would then cover a different kind of damage.
        std::fstream file(root.KeyFile("PREFS_SEASON"), std::ios::in | std::ios::out | std::ios::binary);
        // Six bytes are overwritten in place from offset 40, inside the data, so the file keeps
        // its length.
        file.seekp(40);
        file.write("damage", 6);
    }
    // Taken after the damage, as the reference for the final check that no save went through.
    const auto size = std::filesystem::file_size(root.KeyFile("PREFS_SEASON"));
    EXPECT_EQ(store().GetSeason(), nullptr);
    EXPECT_EQ(store().LastSeasonLoad(), HockeyDataContainer::SeasonLoad::Unreadable);
    EXPECT_THROW(store().SaveSeason(HockeyLeague(3), false), std::runtime_error);
    // Puts a season in the store's memory, so the refusal of the next save is due to the
    // unreadable file and not to having nothing to save.
    store().LoadGameSave(HockeyLeague(3));
    EXPECT_THROW(store().SaveSeasonAsync(false).get(), std::runtime_error);
    // A write that had slipped into the queue must land before the size is compared. The file
    // holds two clubs and the refused seasons three, so an overwrite would be expected to change
    // the size.
    saver->WaitForWrites();
    EXPECT_EQ(std::filesystem::file_size(root.KeyFile("PREFS_SEASON")), size);
}

TEST_F(HockeyStore, WithoutASaverTheSeasonOperationsFailClearly) {
    // Clears the store's pointer alone. The fixture keeps its own reference, so TearDown can still
    // wait for the saver.
    store().DataSaver.reset();
    EXPECT_THROW(store().GetSeason(), std::logic_error);
    // A missing saver is a logic_error, a set-up mistake, while the refusal to replace a damaged
    // file is a runtime_error. Callers can tell the two apart.
    EXPECT_THROW(store().SaveSeason(HockeyLeague(1), false), std::logic_error);
    EXPECT_THROW(store().SaveSeasonAsync(false).get(), std::logic_error);
}

TEST_F(HockeyStore, TheUnfinishedGameIsSavedAndAlwaysDeleted) {
    const auto season = HockeyLeague(2);
    auto game = std::make_shared<HockeyGame>(season->ListTeams[0], season->ListTeams[1]);
    store().SaveCurrentGame(game);
    // The save runs in the background, so the file may be looked for only after this wait.
    store().WaitForCurrentGameSave();
    EXPECT_TRUE(std::filesystem::exists(root.KeyFile(HockeyDataContainer::PREFS_CURRENT_GAME)));
    // Starts another write and does not wait, so the delete that follows can meet a save still in
    // progress.
    store().SaveCurrentGame(game);
    // A delete during a save is never dropped: it runs after the write and clears the cache.
    store().SaveCurrentGame(nullptr);
    store().WaitForCurrentGameSave();
    EXPECT_FALSE(std::filesystem::exists(root.KeyFile(HockeyDataContainer::PREFS_CURRENT_GAME)));
    // The lock must be free again after the delete, or a later save of a game would be held up.
    EXPECT_FALSE(store().IsCurrentGameSaveLocked());
    EXPECT_EQ(store().GetCurrentGame(), nullptr);
}

TEST_F(HockeyStore, YearlySnapshotsAreFiledUnderTheirYearWithTheCoachsMinorPlayers) {
    const auto season = HockeyLeague(2);
    auto minor = std::make_shared<HockeyPlayer>();
    minor->Id = "minor-1";
    // A club player handed in again keeps his first line, under his club.
    const auto clubPlayer = season->ListTeams[0]->ListPlayers[0];
    // Files the league under year 3 and adds the extra players under T1. The club player belongs
    // to T0, so a second entry for him would replace his club with the wrong one.
    store().SaveSeasonStatsHistory(*season, 3, "T1", {minor, clubPlayer});
    EXPECT_TRUE(std::filesystem::exists(root.KeyFile("PREFS_SEASON_STATS_HISTORY_3")));
    const auto history = store().GetSeasonStatsHistory(3);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->Year, 3);
    // Two extra players were handed in but the map grows by one: it is keyed by player id, and the
    // club player already has his entry.
    EXPECT_EQ(history->MapPlayerIdAndHistory.size(), season->GetAllListPlayers().size() + 1);
    ASSERT_TRUE(history->MapPlayerIdAndHistory.contains("minor-1"));
    EXPECT_EQ(history->MapPlayerIdAndHistory.at("minor-1")->TeamId, "T1");
    EXPECT_EQ(history->MapPlayerIdAndHistory.at(clubPlayer->Id)->TeamId, "T0");
    EXPECT_EQ(store().GetSeasonStatsHistory(4), nullptr);
}

TEST_F(HockeyStore, TheRosterResourceSurvivesARestartAndAMissingOneIsNone) {
    const auto& players = store().GetExistingPlayers();
    store().RestartGame();
    // Compares addresses and not contents: the restart must keep the very same object, because
    // callers hold references to it.
    EXPECT_EQ(&store().GetExistingPlayers(), &players) << "kept over a restart";
    // No authored roster: the clubs are generated.
    store().ResetExistingPlayers();
    EXPECT_TRUE(store().GetExistingPlayers().empty());
}

// A played season's history names its MVP, coach of the year and leaders with their counts.
TEST(HockeySeasonHistory, APlayedSeasonNamesItsLeadersAndTheirClubs) {
    Platform::ScopedRandomSeed seed(5);
    const auto season = HockeyLeague(4);
    // Six rounds of two games. In a round the pairs start at i + round modulo 4, so round 0 plays
    // 0-1 and 2-3, and round 1 plays 1-2 and 3-0. Each club plays once a round, six games in all.
    for (int round = 0; round < 6; ++round)
        for (int i = 0; i < 4; i += 2) {
            HockeyGame game(season->ListTeams[static_cast<size_t>((i + round) % 4)],
                            season->ListTeams[static_cast<size_t>((i + round + 1) % 4)]);
            PlayToEnd(game);
        }
    const auto mvp = season->ListTeams[2]->ListPlayers[3];
    // The MVP and the coach's club are set by hand, with no vote, so their expected names are
    // known. The statistical leaders come from the games just played.
    season->MvpPlayerId = mvp->Id;
    season->CoachYearTeamId = "T1";
    season->ListTeams[1]->CoachName = "Dale Brook";

    HockeySeasonHistory history(2, "T2", true, 10, 2);
    history.SetSeasonStats(*season);
    EXPECT_EQ(history.Year, 2);
    EXPECT_EQ(history.ChampionId, "T2");
    EXPECT_EQ(history.CoachYearTeamId, "T1");
    // Despite its name, this field receives the coach's name and not the club's.
    EXPECT_EQ(history.CoachYearTeamName, "Dale Brook");
    ASSERT_TRUE(history.MvpAndTeamId);
    EXPECT_EQ(history.MvpAndTeamId->Item1, mvp->Id);
    EXPECT_EQ(history.MvpAndTeamId->Item2, "T2");
    EXPECT_EQ(history.MvpName, mvp->Name);
    ASSERT_TRUE(history.GoalsChampionAndTeamId);
    // Who leads depends on the simulated games, so the test looks up the recorded id and checks
    // that player's club and goals against the season.
    const auto scorer = season->GetPlayerById(history.GoalsChampionAndTeamId->Item1);
    ASSERT_TRUE(scorer);
    EXPECT_EQ(season->GetPlayerTeamById(scorer->Id)->Id, history.GoalsChampionAndTeamId->Item2);
    EXPECT_EQ(history.MostGoals, std::dynamic_pointer_cast<HockeyPlayer>(scorer)->SeasonGoals);
    EXPECT_GT(history.MostGoals, 0);
    for (const auto& p : season->GetAllListPlayers()) EXPECT_LE(p->SeasonGoals, history.MostGoals);
    ASSERT_TRUE(history.SavesChampionAndTeamId);
    EXPECT_GT(history.MostSaves, 0) << "a count of saves, not the percentage";
    EXPECT_FALSE(history.BlocksChampionName.empty());
    EXPECT_FALSE(history.AssistsChampionName.empty());

    // An unplayed league: an MVP no club has and a coach club the league lacks leave them empty.
    const auto empty = HockeyLeague(2);
    empty->MvpPlayerId = "nobody";
    // The league's two clubs are T0 and T1, so T9 matches none. The history drops the unknown id
    // where it could have copied it.
    empty->CoachYearTeamId = "T9";
    HockeySeasonHistory none;
    none.SetSeasonStats(*empty);
    EXPECT_FALSE(none.MvpAndTeamId);
    EXPECT_TRUE(none.CoachYearTeamId.empty());
}

} // namespace
