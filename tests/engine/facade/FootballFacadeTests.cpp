// Football's row of the facade: a season driven day by day through it, saved after each day, and
// its change of season into the next one's offseason.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/Logger.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/sports/football/FootballSport.h"
#include "engine/sports/football/season/FootballHistory.h"
#include "platform/system/RandomSource.h"
#include "tests/engine/sports/baseball/BaseballSeasonFixtures.h"
#include "tests/engine/sports/football/FootballFixtures.h"
#include "tests/common/KeyStrings.h"

namespace VexoTest::Facade {
namespace {

using namespace VexoEngine20;

// Every text asked for is its key: the awards' and mails' wording is not under test here.
KeyStrings PositionStrings() {
    return KeyStrings({{"player_positions", {"Quarterback", "Halfback", "Fullback", "Center", "Guard", "Tackle"}},
                       {"player_positions_acronyms", {"QB", "HB", "FB", "C", "G", "T"}}});
}

class FootballFacadeTest : public Baseball::BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        DataContainer::Instance().StringProvider = &strings;
        FootballDataContainer::Instance().DataSaver = saver;
        auto& dc = DataContainer::Instance();
        dc.Type = DataContainer::GameType::Football;
        dc.Player = std::make_shared<PlayerProfile>();
        dc.Player->TeamId = "W0";
        // The scene's story data, as the facade's start-up hands it over.
        if (const auto story = dc.GetNeverendingEngine()) story->Init(ConfigAsset::Load<NeverendingData>("Data/neverending"));
    }
    // Four teams a conference, the user's W0 first; cached and saved by the store.
    std::shared_ptr<FootballSeason> NewLeague(uint64_t seed) {
        Platform::RandomSource::Seed(seed);
        auto season = std::make_shared<FootballSeason>();
        season->StartSeason();
        for (int conference = 0; conference < 2; ++conference)
            for (int i = 0; i < 4; ++i) {
                auto team = FootballTest::Generated((conference == 0 ? "W" : "E") + std::to_string(i));
                team->Conference = conference;
                season->AddNewTeam(team);
            }
        season->GenerateDaysForSeason(season->DaysInSeason());
        FootballDataContainer::Instance().SaveSeason(season, true);
        return season;
    }
    void TearDown() override {
        DataContainer::Instance().StringProvider = nullptr;
        BaseballSaveFolderTest::TearDown();
    }
    KeyStrings strings = PositionStrings();
    Logger::ScopedCanLogForTests quiet{false};
};

TEST_F(FootballFacadeTest, ASeasonPlaysThroughTheFacadeAndChangesIntoTheNextOnesOffseason) {
    auto season = NewLeague(6);
    int days = 0;
    while (!season->IsSeasonComplete()) {
        ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, true)) << "day " << season->CurrentDay;
        ASSERT_LT(++days, 30);
    }
    EXPECT_EQ(days, FootballSeason::SEASON_LENGTH + 3);
    // The day routine's awards and news: an MVP with his title, a coach of the year, mail in the inbox.
    ASSERT_FALSE(season->MvpId.empty());
    const auto mvp = season->GetPlayerById(season->MvpId);
    ASSERT_NE(mvp, nullptr);
    EXPECT_EQ(std::count(mvp->ListTitles.begin(), mvp->ListTitles.end(), FootballPlayer::TITLE_PLAYER_MVP), 1);
    EXPECT_GT(DataContainer::Instance().GetPostmanEngine()->GetListAllMessages().size(), 10u);
    // Each day was saved: the stored season is where the played one is.
    auto& store = FootballDataContainer::Instance();
    store.RestartGame();
    const auto saved = store.GetSeason();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->PlayoffsChampionTeamId, season->PlayoffsChampionTeamId);
    EXPECT_TRUE(saved->IsSeasonComplete());

    const auto champion = saved->PlayoffsChampionTeamId;
    const auto userRow = *saved->getTeamStatsById("W0");
    auto& dc = DataContainer::Instance();
    VexoEngine::StartNextSeason(saved, saved->getTeamById("W0"));
    const auto histories = dc.GetSeasonHistory<FootballHistory>();
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(histories.front()->Year, 1);
    EXPECT_EQ(histories.front()->ChampionId, champion);
    EXPECT_EQ(histories.front()->CoachWins, userRow.Wins);
    EXPECT_EQ(histories.front()->CoachLoses, userRow.Loses);
    EXPECT_EQ(dc.GetPlayer()->SeasonsCount, 2);
    EXPECT_TRUE(saved->IsOffseason);
    EXPECT_TRUE(saved->ListGamedaysIds.empty());
    EXPECT_EQ(saved->CurrentDay, 0);
    EXPECT_TRUE(saved->PlayoffsChampionTeamId.empty());
    EXPECT_EQ(saved->CurrentPlayoffsStep, FootballSeason::PlayoffsStep::None);
    const auto titles = saved->getTeamById(champion)->ListTeamTitles;
    EXPECT_NE(std::find(titles.begin(), titles.end(), SportsTeam::AWARD_BASEBALL_CUP_CHAMPION), titles.end());

    // The offseason ends in spring training, whose days the facade plays into the new calendar.
    saved->endOffseason("W0", nullptr, nullptr, nullptr, nullptr);
    for (int d = 0; d < FootballSeason::PRESEASON_LENGTH; ++d) ASSERT_TRUE(VexoEngine::FinishGameDay(saved, nullptr, true));
    EXPECT_FALSE(saved->IsPreseason);
    EXPECT_EQ(saved->CurrentDay, 0);
    EXPECT_EQ(saved->ListGamedaysIds.size(), 17u);
}

TEST_F(FootballFacadeTest, AnUnfinishedSeasonOrNoProfileIsRefusedBeforeAnythingChanges) {
    auto season = NewLeague(2);
    EXPECT_THROW(VexoEngine::StartNextSeason(season, season->getTeamById("W0")), std::logic_error);
    EXPECT_TRUE(DataContainer::Instance().GetSeasonHistory<FootballHistory>().empty());
    EXPECT_FALSE(season->IsOffseason);
    EXPECT_THROW(VexoEngine::StartNextSeason(nullptr, nullptr), std::invalid_argument);
}

} // namespace
} // namespace VexoTest::Facade
