// The baseball store over a real save folder: lazy loads, saves, the statistics snapshots and a
// damaged season file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "BaseballSeasonFixtures.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballSeasonStatsHistory.h"
#include "engine/sports/baseball/season/BaseballVexoEngine.h"

namespace VexoTest::Baseball {
namespace {

using VexoEngine20::BaseballDataContainer;
using VexoEngine20::LoadOutcome;

class BaseballStore : public BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        store().DataSaver = saver;
    }
    static BaseballDataContainer& store() { return BaseballDataContainer::Instance(); }
    std::filesystem::path KeyFile(const std::string& key) const {
        return root / "pelk" / "Save" / (key + VexoEngine20::SaveManager::FILE_EXTENSION);
    }
};

TEST_F(BaseballStore, TheSeasonLoadsLazilyAndReloadsAfterARestart) {
    EXPECT_EQ(store().GetSeason(), nullptr);
    EXPECT_EQ(store().LastSeasonLoad(), LoadOutcome::Missing);
    // Nothing was cached: a season stored behind the store's back is found on the next call.
    auto season = LeagueOf(3);
    season->CurrentDay = 17;
    saver->Save(BaseballDataContainer::PREFS_SEASON, season, true);
    auto loaded = store().GetSeason();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->CurrentDay, 17);
    EXPECT_EQ(store().GetSeason(), loaded) << "cached";

    loaded->CurrentDay = 30;
    store().SaveSeason(false);
    store().RestartGame();
    auto reloaded = store().GetSeason();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, loaded);
    EXPECT_EQ(reloaded->CurrentDay, 30);
    EXPECT_EQ(reloaded->ListTeams.size(), 3u);
}

TEST_F(BaseballStore, SavingWithTheDaysTrimsTheSeasonsDayCache) {
    auto season = LeagueOf(4);
    season->GenerateDaysForSeason(10);
    ASSERT_EQ(season->CachedGameDaysCount(), 10u);
    store().SaveSeason(season, true);
    EXPECT_EQ(season->CachedGameDaysCount(), 9u);
    store().SaveSeasonAsync(false).get();
    EXPECT_EQ(season->CachedGameDaysCount(), 9u);
    EXPECT_THROW(store().SaveSeason(nullptr, false), std::invalid_argument);
}

TEST_F(BaseballStore, YearlySnapshotsAreFiledUnderTheirYear) {
    auto season = LeagueOf(2);
    season->ListTeams[0]->listBatters.push_back(RatedBatter("B1", "1B", 60));
    store().SaveSeasonStatsHistory(*season, 3, "T0");
    EXPECT_TRUE(std::filesystem::exists(KeyFile("PREFS_SEASON_STATS_HISTORY_3")));
    const auto history = store().GetSeasonStatsHistory(3);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->Year, 3);
    EXPECT_EQ(store().GetSeasonStatsHistory(4), nullptr);
}

TEST_F(BaseballStore, ADamagedSeasonIsKeptAsideAndReadsAsNone) {
    auto season = LeagueOf(2);
    store().SaveSeason(season, false);
    store().RestartGame();
    {
        std::fstream file(KeyFile("PREFS_SEASON"), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(40);
        file.write("damage", 6);
    }
    EXPECT_EQ(store().GetSeason(), nullptr);
    EXPECT_EQ(store().LastSeasonLoad(), LoadOutcome::KeptAside);
    EXPECT_FALSE(std::filesystem::exists(KeyFile("PREFS_SEASON")));
    EXPECT_TRUE(std::filesystem::exists(root / "pelk" / "Save" / "PREFS_SEASON.binary.unreadable"));
}

TEST_F(BaseballStore, WithoutASaverTheSeasonOperationsFailClearly) {
    store().DataSaver.reset();
    EXPECT_THROW(store().GetSeason(), std::logic_error);
    EXPECT_THROW(store().SaveSeason(LeagueOf(1), false), std::logic_error);
}

TEST_F(BaseballStore, SavingWithThePlayerSavesTheSeasonWithoutAProfileOrSlot) {
    auto season = LeagueOf(2);
    store().LoadGameSave(season);
    season->CurrentDay = 5;
    VexoEngine20::BaseballVexoEngine::SaveSeasonAndPlayer(*season, false);
    store().RestartGame();
    ASSERT_NE(store().GetSeason(), nullptr);
    EXPECT_EQ(store().GetSeason()->CurrentDay, 5);
}

TEST_F(BaseballStore, ACoachChangingTeamTakesTheFarmPlayersBackUpAndTheFarmStartsOver) {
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
        const size_t batters = oldClub->listBatters.size(), pitchers = oldClub->listPitchers.size();
        auto season = LeagueOf(0);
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

} // namespace
} // namespace VexoTest::Baseball
