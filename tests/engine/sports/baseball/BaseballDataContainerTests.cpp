// The baseball store over a real save folder: lazy loads, saves, the statistics snapshots and a
// damaged season file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "BaseballSeasonFixtures.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/SportsContract.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeasonStatsHistory.h"
#include "engine/sports/baseball/season/BaseballVexoEngine.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball {
namespace {

using VexoEngine20::BaseballDataContainer;
using SeasonLoad = VexoEngine20::BaseballDataContainer::SeasonLoad;

// The tests go through the one process-wide store, so what a test leaves in it outlives the call
// that put it there. RestartGame is how a test drops the cached season and forces the next read to
// come from disk.
class BaseballStore : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        // The saver is handed over after the base set-up has run. Loads and saves of the season
        // need it: without a saver they throw std::logic_error, as a test below shows.
        store().DataSaver = saver;
    }
    static BaseballDataContainer& store() { return BaseballDataContainer::Instance(); }
    // Maps a store key to its path on disk, so that a test can look at or alter a file without
    // going through the store: key PREFS_SEASON becomes pelk/Save/PREFS_SEASON plus the saver's
    // extension, under the save root.
    std::filesystem::path KeyFile(const std::string& key) const {
        return root / "pelk" / "Save" / (key + VexoEngine20::SaveManager::FILE_EXTENSION);
    }
};

TEST_F(BaseballStore, TheSeasonLoadsLazilyAndReloadsAfterARestart) {
    // An absent file is an ordinary result, not an error: the season is null and LastSeasonLoad
    // tells why.
    EXPECT_EQ(store().GetSeason(), nullptr);
    EXPECT_EQ(store().LastSeasonLoad(), SeasonLoad::Missing);
    // Nothing was cached: a season stored behind the store's back is found on the next call.
    auto season = LeagueOf(3);
    season->CurrentDay = 17;
    // Writing through the saver bypasses the store, so the value 17 can reach GetSeason only by a
    // read of the file.
    saver->Save(BaseballDataContainer::PREFS_SEASON, season, true);
    auto loaded = store().GetSeason();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->CurrentDay, 17);
    EXPECT_EQ(store().GetSeason(), loaded) << "cached";

    // The returned season is the cached object itself, so SaveSeason without a season argument
    // writes this change.
    loaded->CurrentDay = 30;
    store().SaveSeason(false);
    store().RestartGame();
    auto reloaded = store().GetSeason();
    ASSERT_NE(reloaded, nullptr);
    // The old pointer is still held here, so a new object cannot reuse its address. Different
    // pointers therefore prove a real reload, and the 30 came from the file.
    EXPECT_NE(reloaded, loaded);
    EXPECT_EQ(reloaded->CurrentDay, 30);
    EXPECT_EQ(reloaded->ListTeams.size(), 3u);
}

TEST_F(BaseballStore, SavingWithTheDaysTrimsTheSeasonsDayCache) {
    auto season = LeagueOf(4);
    season->GenerateDaysForSeason(10);
    ASSERT_EQ(season->CachedGameDaysCount(), 10u);
    // Passing true saves the game days along with the season. It also makes this season the
    // store's current one, which the argument-free SaveSeasonAsync below depends on.
    store().SaveSeason(season, true);
    EXPECT_EQ(season->CachedGameDaysCount(), 0u) << "past the cache size the saved days leave memory";
    // The cache is empty at this point, so day 3 has to come back from the saved days. It then
    // stays in memory as the single cached day counted below.
    ASSERT_NE(season->GetGameDay(3), nullptr);
    // A save without the days leaves the day cache alone, so the count stays at 1. Calling get()
    // waits for the save and rethrows its failure, if it had one.
    store().SaveSeasonAsync(false).get();
    EXPECT_EQ(season->CachedGameDaysCount(), 1u);
    EXPECT_THROW(store().SaveSeason(nullptr, false), std::invalid_argument);
}

// The caller plays on while the save is written: what lands is the season as it stood at the
// call, days included, and the in-memory season is never read by another thread.
TEST_F(BaseballStore, AnAsyncSaveWritesTheSeasonAsItStoodAtTheCall) {
    EXPECT_THROW(store().SaveSeasonAsync(false).get(), std::invalid_argument) << "no season: the future fails";
    auto season = LeagueOf(4);
    // The name is copied as a string because the loop below overwrites it in the live season.
    const std::string firstName = season->ListTeams[0]->Name;
    season->GenerateDaysForSeason(6);
    season->CurrentDay = 12;
    // LoadGameSave makes the season the current one. Without it the async save has nothing to
    // write and fails as in the first check.
    store().LoadGameSave(season);
    auto saved = store().SaveSeasonAsync(true);
    EXPECT_EQ(season->CachedGameDaysCount(), 0u) << "the days are saved and let go before it returns";
    // These changes may run while the save is still being written. Had the worker read the live
    // season, the file could hold a day from 13 to 212 or a "Renamed" team instead of day 12 and
    // the first name.
    for (int change = 0; change < 200; ++change) {
        season->CurrentDay = 13 + change;
        season->ListTeams[0]->Name = "Renamed " + std::to_string(change);
    }
    // The live list grows to five entries, so the four teams found after the reload show that the
    // list was captured at the call as well, not just the plain values.
    season->ListTeams.push_back(season->ListTeams[1]);
    // First the future is collected, which surfaces an error, then the saver's pending writes are
    // drained. Only after that may the restart drop the season and the reload read the file.
    saved.get();
    saver->WaitForWrites();
    store().RestartGame();
    const auto reloaded = store().GetSeason();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->CurrentDay, 12);
    EXPECT_EQ(reloaded->ListTeams.size(), 4u);
    EXPECT_EQ(reloaded->ListTeams[0]->Name, firstName);
    EXPECT_NE(reloaded->GetGameDay(5), nullptr);
}

TEST_F(BaseballStore, YearlySnapshotsAreFiledUnderTheirYear) {
    auto season = LeagueOf(2);
    season->ListTeams[0]->listBatters.push_back(RatedBatter("B1", "1B", 60));
    // The arguments are the season to summarise, the year to file it under and the id of the
    // user's team. The year becomes the tail of the key, so year 3 lands in
    // PREFS_SEASON_STATS_HISTORY_3.
    store().SaveSeasonStatsHistory(*season, 3, "T0");
    EXPECT_TRUE(std::filesystem::exists(KeyFile("PREFS_SEASON_STATS_HISTORY_3")));
    const auto history = store().GetSeasonStatsHistory(3);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->Year, 3);
    // A year that was not filed gives null, not an empty history.
    EXPECT_EQ(store().GetSeasonStatsHistory(4), nullptr);

    // The user's farm players get their lines under his team, whichever way the year is filed.
    auto farm = std::make_shared<VexoEngine20::BaseballMinorTeam>(Platform::LoadTag{});
    // F1 is on the farm team alone and on no club of the season, so finding his line in a history
    // proves that the farm was read too.
    farm->ListBatters.push_back(RatedBatter("F1", "SS", 40));
    // The farm team is kept in the general DataContainer, not in the baseball store, and the
    // snapshot picks it up from there.
    VexoEngine20::DataContainer::Instance().SetMinorTeam(farm);
    store().SaveSeasonStatsHistory(*season, 5, "T0");
    const auto withFarm = store().GetSeasonStatsHistory(5);
    ASSERT_NE(withFarm, nullptr);
    ASSERT_TRUE(withFarm->MapPlayerIdAndHistory.contains("F1"));
    // The farm player's line carries the team id passed to the save, so he is listed with the
    // parent club.
    EXPECT_EQ((*withFarm->MapPlayerIdAndHistory.find("F1"))->TeamId, "T0");
    EXPECT_TRUE(withFarm->MapPlayerIdAndHistory.contains("B1"));
    // Year 6 has not been saved in this test, so the overload that takes the season has to build
    // the history from it, here with the playoffs finished. This is the second way of filing a
    // year, and it must include the farm as well.
    season->seasonType = VexoEngine20::Season::SEASON_TYPE_PLAYOFFS;
    season->arePlayoffsFinished = true;
    const auto remade = store().GetSeasonStatsHistory(*season, 6, "T0");
    ASSERT_NE(remade, nullptr);
    EXPECT_TRUE(remade->MapPlayerIdAndHistory.contains("F1"));
}

TEST_F(BaseballStore, ADamagedSeasonStaysInPlaceAndIsNeverSavedOver) {
    auto season = LeagueOf(2);
    store().SaveSeason(season, false);
    store().RestartGame();
    {
        // Opening for reading and writing does not truncate, so six bytes are overwritten from
        // offset 40 and the rest stays. The enclosing block closes the stream, which puts the
        // damage on disk before the store reads the file.
        std::fstream file(KeyFile("PREFS_SEASON"), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(40);
        file.write("damage", 6);
    }
    const auto damagedSize = std::filesystem::file_size(KeyFile("PREFS_SEASON"));
    // A damaged file gives null just as a missing one does. LastSeasonLoad is what tells the two
    // apart, and callers need it before they treat null as "no game yet".
    EXPECT_EQ(store().GetSeason(), nullptr);
    EXPECT_EQ(store().LastSeasonLoad(), SeasonLoad::Unreadable);
    EXPECT_EQ(BaseballDataContainer::SeasonFile(), KeyFile("PREFS_SEASON"));
    // A new league may not take its place, now or on the worker.
    EXPECT_THROW(store().SaveSeason(LeagueOf(3), false), std::runtime_error);
    // The refused save above did not leave its season in the cache. If it had, this call would
    // fail with std::runtime_error for the damaged file instead.
    EXPECT_THROW(store().SaveSeasonAsync(false).get(), std::invalid_argument) << "nothing cached to save";
    // This puts a season in memory without writing it, so the next async save gets past the
    // "nothing cached" check and meets the damaged file.
    store().LoadGameSave(LeagueOf(3));
    EXPECT_THROW(store().SaveSeasonAsync(false).get(), std::runtime_error);
    saver->WaitForWrites();
    // The stored league had two teams and the refused ones three, so an unchanged size shows that
    // neither save replaced the file. The check after it makes sure that the file was not set
    // aside under another name either.
    EXPECT_EQ(std::filesystem::file_size(KeyFile("PREFS_SEASON")), damagedSize);
    EXPECT_FALSE(std::filesystem::exists(root / "pelk" / "Save" / "PREFS_SEASON.binary.unreadable"));

    // Once the user removes it, a new season is saved.
    std::filesystem::remove(KeyFile("PREFS_SEASON"));
    // Removing the file is enough to lift the refusal: no restart or new load is needed before
    // this save.
    store().SaveSeason(LeagueOf(3), false);
    store().RestartGame();
    ASSERT_NE(store().GetSeason(), nullptr);
    EXPECT_EQ(store().LastSeasonLoad(), SeasonLoad::Loaded);
}

TEST_F(BaseballStore, WithoutASaverTheSeasonOperationsFailClearly) {
    store().DataSaver.reset();
    EXPECT_THROW(store().GetSeason(), std::logic_error);
    // The season passed in is a real one, so the throw comes from the absent saver and not from
    // the null check.
    EXPECT_THROW(store().SaveSeason(LeagueOf(1), false), std::logic_error);
}

TEST_F(BaseballStore, SavingWithThePlayerSavesTheSeasonWithoutAProfileOrSlot) {
    auto season = LeagueOf(2);
    store().LoadGameSave(season);
    // The day is changed after the season became current, so the 5 read after the restart must
    // have been written by SaveSeasonAndPlayer. The test sets up no player profile and the call
    // has to cope with that.
    season->CurrentDay = 5;
    VexoEngine20::BaseballVexoEngine::SaveSeasonAndPlayer(*season, false);
    store().RestartGame();
    ASSERT_NE(store().GetSeason(), nullptr);
    EXPECT_EQ(store().GetSeason()->CurrentDay, 5);
}

TEST_F(BaseballStore, ACoachChangingTeamTakesTheFarmPlayersBackUpAndTheFarmStartsOver) {
    // The pass with 3 farm players checks the move up, and the pass with 0 checks that an empty
    // farm adds nobody to the old club yet still takes the new club's city.
    for (int farmPlayers : {3, 0}) {
        auto farm = std::make_shared<VexoEngine20::BaseballMinorTeam>(Platform::LoadTag{});
        farm->City = "Old Town";
        if (farmPlayers) {
            farm->ListBatters = {RatedBatter("FB0", "2B", 50), RatedBatter("FB1", "SS", 50)};
            farm->ListPitchers = {RatedPitcher("FP0", 50, true)};
        }
        VexoEngine20::DataContainer::Instance().SetMinorTeam(farm);
        auto oldClub = TeamWith(9, 5, 4);
        auto newClub = TeamWith(0, 0, 0);
        newClub->City = "Fallow Creek";
        // The sizes are taken before the change because the old club's own lists grow: by 2
        // batters and 1 pitcher in the first pass, by nothing in the second.
        const size_t batters = oldClub->listBatters.size(), pitchers = oldClub->listPitchers.size();
        auto season = LeagueOf(0);
        // The farm is not an argument. The engine finds it through the DataContainer and empties
        // and renames that same object, which is why the checks can use the local pointer.
        VexoEngine20::BaseballVexoEngine::ChangeTeamInCareerMode(*season, *oldClub, *newClub);
        EXPECT_TRUE(farm->ListBatters.empty());
        EXPECT_TRUE(farm->ListPitchers.empty());
        EXPECT_EQ(farm->City, "Fallow Creek");
        EXPECT_EQ(oldClub->listBatters.size(), batters + (farmPlayers ? 2 : 0));
        EXPECT_EQ(oldClub->listPitchers.size(), pitchers + (farmPlayers ? 1 : 0));
        if (farmPlayers) {
            EXPECT_NE(oldClub->getBatterById("FB1"), nullptr);
        }
    }
}

// The user's payroll counts the farm team he has, loaded or only stored, and a payroll query
// never makes one (that would draw random numbers in the middle of a day).
TEST_F(BaseballStore, TheUsersPayrollCountsTheStoredFarmTeamAndNeverMakesOne) {
    auto& container = VexoEngine20::DataContainer::Instance();
    auto club = TeamWith(2, 1, 1);
    // The contract arguments used here are years, then salary: two years at 10. The deal therefore
    // still counts in next year's payroll, while the farm player's one-year deal does not.
    club->listBatters[0]->CurrentContract = std::make_shared<VexoEngine20::SportsContract>(2, 10, false, false);
    container.Player = std::make_shared<VexoEngine20::PlayerProfile>();
    // Matching the profile's TeamId with the club's id is what marks the club as the user's, and
    // only then is the farm payroll added.
    container.Player->TeamId = club->Id;

    // The expected value is the first draw after seed 17. After reseeding, a query that drew even
    // one number would leave the second draw to be returned below, and the comparison would fail.
    Platform::RandomSource::Seed(17);
    const double expectedDraw = Platform::RandomSource::NextDouble();
    Platform::RandomSource::Seed(17);
    EXPECT_DOUBLE_EQ(club->currentPayroll(), 10) << "no farm team: none is made";
    EXPECT_EQ(container.FindMinorTeam<VexoEngine20::BaseballMinorTeam>(), nullptr);
    EXPECT_EQ(Platform::RandomSource::NextDouble(), expectedDraw) << "the query drew nothing";

    auto farm = std::make_shared<VexoEngine20::BaseballMinorTeam>(Platform::LoadTag{});
    farm->ListBatters = {RatedBatter("FB0", "2B", 50)};
    farm->ListBatters[0]->CurrentContract = std::make_shared<VexoEngine20::SportsContract>(1, 1.5, false, false);
    container.SetMinorTeam(farm);
    // Saved as well as set, because a later step clears the farm from memory and expects the
    // stored copy to count. The sum is 10 for the club plus 1.5 for the farm, 11.5.
    container.SaveMinorTeam<VexoEngine20::BaseballMinorTeam>();
    EXPECT_DOUBLE_EQ(club->currentPayroll(), 11.5);
    EXPECT_DOUBLE_EQ(club->nextYearPayroll(), 10) << "the farm's one-year deal ends";

    container.SetMinorTeam(nullptr); // as after a restart: only the stored farm team is left
    EXPECT_DOUBLE_EQ(club->currentPayroll(), 11.5);
    container.Player->TeamId = "someone else";
    EXPECT_DOUBLE_EQ(club->currentPayroll(), 10) << "an AI team has no farm team";
    // The container outlives the test, so the profile is taken out again before other tests use
    // it.
    container.Player.reset();
}

} // namespace
} // namespace VexoTest::Baseball
