// The hockey row of the facade: its days driven and saved, and its season change.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/sports/hockey/season/HockeyDataContainer.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeySeasonHistory.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "tests/engine/sports/hockey/HockeyFixtures.h"

namespace {

using namespace VexoEngine20;

// Drives a generated sixteen-team hockey league through the facade to a champion, into the
// offseason, and from a reloaded save into the next regular calendar. The fixture gives the shared
// container and the hockey store the same saver, and the league goes into that store before the
// first day is played. Saving may still be under way when a call returns, so writes are waited for
// before the save is read back and before the global state is reset.
struct HockeyFacade : ::testing::Test {
    // A whole season saves its mail and feed at every message: on a memory disk where there is one.
    ScopedSaveRoot root{"vexo-hockey-facade", std::filesystem::is_directory("/dev/shm") ? std::optional<std::filesystem::path>("/dev/shm")
                                                                                        : std::nullopt};
    Platform::ScopedRandomSeed seed{44};
    // Declared after the save root, so it is built once that folder is in place and destroyed
    // before the folder's guard.
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    Logger::ScopedCanLogForTests quiet{false};
    void SetUp() override {
        // Comes first, since the assignments below fill the global objects that a reset is there
        // to clear.
        Platform::ResetAllForTests();
        saver->Init();
        auto& dc = DataContainer::Instance();
        dc.DataSaver = saver;
        dc.Type = DataContainer::GameType::Hockey;
        HockeyDataContainer::Instance().DataSaver = saver;
        ScoutingEngine::GetInstance().InitMetadata(ScoutingMetadata::Load());
        dc.Player = std::make_shared<PlayerProfile>();
        dc.Player->TeamId = "T0";
        // Set explicitly because the test counts from it: the finished season is recorded as year
        // 1 and the profile then stands at 2.
        dc.Player->SeasonsCount = 1;
    }
    void TearDown() override {
        // Pending writes must finish while the containers and the save folder still exist.
        saver->WaitForWrites();
        Platform::ResetAllForTests();
    }
    static std::shared_ptr<HockeySeason> League() {
        auto season = VexoTest::HockeyLeague(16);
        // Splits the sixteen teams evenly: indexes 0 to 7 go west and 8 to 15 go east, before the
        // calendar is generated.
        for (size_t i = 0; i < season->ListTeams.size(); ++i)
            season->ListTeams[i]->Conference = i < 8 ? SportsTeam::CONFERENCE_WEST : SportsTeam::CONFERENCE_EAST;
        season->GenerateDaysForSeason(season->DaysInSeason());
        HockeyDataContainer::Instance().LoadGameSave(season);
        return season;
    }
};

TEST_F(HockeyFacade, ASeasonDrivenAndSavedDayByDayChangesIntoTheNextOnesOffseason) {
    auto season = League();
    while (!season->IsSeasonComplete()) {
        // Kept from before the call to show that the day moved on. Without that check, a day that
        // finished without advancing would repeat forever. The last argument is true on days 0,
        // 20, 40 and so on.
        const int day = season->CurrentDay;
        ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, day % 20 == 0)) << "day " << day;
        ASSERT_GT(season->CurrentDay, day);
    }
    ASSERT_FALSE(season->PlayoffsChampionTeamId.empty());
    EXPECT_FALSE(season->MvpPlayerId.empty()) << "the award days ran";
    // A copy, because the season object is reset in place by the change of season below.
    const std::string champion = season->PlayoffsChampionTeamId;

    VexoEngine::StartNextSeason(season, season->getTeamById("T0"));
    EXPECT_TRUE(season->IsOffseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 2);
    for (const auto& row : season->ListTeamsStats) EXPECT_EQ(row->Wins, 0) << "the standings start again";
    const auto histories = DataContainer::Instance().GetSeasonHistory<HockeySeasonHistory>();
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(histories[0]->ChampionId, champion);
    EXPECT_EQ(histories[0]->Year, 1);
    EXPECT_TRUE(HockeyDataContainer::Instance().GetSeasonStatsHistory(1)) << "the year's statistics were saved";

    // What was saved is the offseason's league.
    saver->WaitForWrites();
    // Drops the league held in memory, so that the next lookup has to come from what was written.
    HockeyDataContainer::Instance().RestartGame();
    const auto saved = HockeyDataContainer::Instance().GetSeason();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->IsOffseason);
    EXPECT_TRUE(saved->ListGamedaysIds.empty());

    // The offseason's end and spring training bring the regular season back through the facade.
    saved->EndOffseason("T0", nullptr, nullptr, nullptr, nullptr);
    while (saved->IsPreseason) ASSERT_TRUE(VexoEngine::FinishGameDay(saved, nullptr, false));
    // The checks now follow the reloaded league and not the one played above, so they also show
    // that a saved offseason can be carried on.
    EXPECT_EQ(saved->CurrentDay, 0);
    EXPECT_EQ(saved->ListGamedaysIds.size(), static_cast<size_t>(HockeySeason::DAYS_IN_SEASON));
}

} // namespace
