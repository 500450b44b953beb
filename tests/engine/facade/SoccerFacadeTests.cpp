// A seeded soccer league through the facade: one match followed to its standings row, a season's
// awards and mails, and the season change into the next season's offseason.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/Install.h"
#include "engine/facade/VexoEngine.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/soccer/roster/SoccerGenerator.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonConfig.h"
#include "engine/sports/soccer/season/SoccerSeasonHistory.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

namespace VexoTest::Facade {
namespace {

using namespace VexoEngine20;

// Builds a twenty-team soccer league with the user's club in it and plays it through the facade,
// reading results back from the season and the process-wide containers. SetUp resets those
// containers, installs the facade and gives the general and the soccer container one saver;
// NewLeague then stores the profile before it generates and saves the season. The long test runs
// in stages that rely on one another: a day, the whole season, the change, then spring training.
// The other works on the stored trade offers of a league not yet played.
class SoccerFacade : public ::testing::Test {
protected:
    // Declared before the saver, so the save folder is in place when the saver is built and
    // outlives it.
    ScopedSaveRoot root{"vexo-soccer-facade"};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    Logger::ScopedCanLogForTests quiet{false};
    std::shared_ptr<PlayerProfile> profile;

    void SetUp() override {
        // The reset comes first: it clears what an earlier test left, and run any later it could
        // undo the lines below.
        Platform::ResetAllForTests();
        InstallFacade();
        saver->Init();
        auto& data = DataContainer::Instance();
        data.DataSaver = saver;
        data.Type = DataContainer::GameType::Soccer;
        SoccerDataContainer::Instance().DataSaver = saver;
        auto universities = std::make_shared<UniversityMetadatas>();
        for (int i = 0; i < 20; ++i) {
            auto u = std::make_shared<UniversityMetadata>();
            u->Id = i + 1;
            u->Name = "College " + std::to_string(i);
            universities->ListMetadatas.push_back(u);
        }
        UniversityEngine::GetInstance().InitMetadata(universities);
    }
    void TearDown() override {
        // Writes run in the background and need the save folder, which goes away with root after
        // this method.
        saver->WaitForWrites();
        Platform::ResetAllForTests();
    }
    // The user's club is made first because its Id goes into the profile, and the generator then
    // builds the league around it. Seeding at the top gives both tests the same draws. The front()
    // calls need at least one country with one city.
    std::shared_ptr<SoccerSeason> NewLeague() {
        Platform::RandomSource::Seed(12);
        const auto teamData = SoccerDataContainer::Instance().GetSoccerTeamData();
        const auto& country = *teamData->ListCountries.front();
        const auto& city = *country.ListCities.front();
        auto user = std::make_shared<SoccerTeam>(city.name, "Harbourmen", city.color);
        profile = std::make_shared<PlayerProfile>();
        profile->TeamId = user->Id;
        DataContainer::Instance().SavePlayer(profile);
        auto season = SoccerGenerator::CreateNewSeason(user, country, std::make_shared<SoccerSeasonConfig>());
        SoccerDataContainer::Instance().SaveSeason(season, true);
        return season;
    }
};

TEST_F(SoccerFacade, AMatchReachesItsTableRowAndASeasonItsAwardsMailsAndNextOffseason) {
    auto season = NewLeague();
    const std::string userId = profile->TeamId;
    // Day 0's first match, followed into both table rows.
    const auto first = season->GetGameDay(0)->GetListGameScores().front();
    const std::string homeId = first->homeTeamId, visitorId = first->visitorTeamId;
    ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, true));
    EXPECT_EQ(season->CurrentDay, 1);
    const auto played = season->GetGameDay(0)->GetListGameScores().front();
    // A summary shows the match was played; level scores alone would pass for a draw.
    ASSERT_FALSE(played->Summary.empty());
    const auto home = season->GetSoccerTeamStatsById(homeId);
    const auto visitor = season->GetSoccerTeamStatsById(visitorId);
    if (played->IsDraw()) {
        EXPECT_EQ(home->Ties, 1);
        EXPECT_EQ(visitor->Ties, 1);
    } else {
        // At 2-1 the home row has Wins 1 and the visitor's Loses 1; at 1-2 both of these stay 0.
        const bool homeWon = played->FinalHomeTeamScore > played->FinalVisitorTeamScore;
        EXPECT_EQ(home->Wins, homeWon ? 1 : 0);
        EXPECT_EQ(visitor->Loses, homeWon ? 1 : 0);
    }
    EXPECT_EQ(season->getTeamById(homeId)->PointsScored(), played->FinalHomeTeamScore);

    // The rest unsaved: the day body is the same, and a unit test writes no season a day.
    while (!season->IsSeasonComplete()) ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false)) << season->CurrentDay;
    // The last check of this test counts 40 days for a new regular season, so 44 leaves four
    // beyond it.
    EXPECT_EQ(season->ListGamedaysIds.size(), 44u);
    // The MVP carries his title; the coach of the year is named; the inbox told the user.
    ASSERT_FALSE(season->MvpPlayerId.empty());
    const auto mvp = season->GetPlayerById(season->MvpPlayerId);
    ASSERT_TRUE(mvp);
    EXPECT_NE(std::find(mvp->ListTitles.begin(), mvp->ListTitles.end(), SoccerPlayer::TITLE_MVP), mvp->ListTitles.end());
    EXPECT_FALSE(season->CoachYearTeamId.empty());
    EXPECT_FALSE(DataContainer::Instance().GetPostmanEngine()->GetListMessagesForInbox(false).empty());

    // The season change: titles, history, the offseason opened on a restarted, emptied calendar.
    const std::string champion = season->PlayoffsChampionTeamId;
    // The champion is copied before this call clears it, and mvp is a shared pointer, so his name
    // can still be read for the history check.
    VexoEngine::StartNextSeason(season, season->getTeamById(userId));
    EXPECT_TRUE(season->IsOffseason);
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_TRUE(season->PlayoffsChampionTeamId.empty());
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 2);
    const auto histories = DataContainer::Instance().GetSeasonHistory<SoccerSeasonHistory>();
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(histories[0]->ChampionId, champion);
    EXPECT_EQ(histories[0]->ListTeamStats.size(), 20u);
    EXPECT_EQ(histories[0]->MvpName, mvp->Name);
    const auto winner = season->getTeamById(champion);
    // A soccer champion is marked with this same SportsTeam award, whatever its name says.
    EXPECT_TRUE(winner->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION));
    for (const auto& row : season->ListTeamsStats) EXPECT_EQ(row->Wins + row->Loses + row->Ties, 0);

    // The offseason ended at once: spring training, then the league's first day.
    season->EndOffseason(userId, nullptr, nullptr, DataContainer::Instance().GetPostmanEngine().get(), nullptr);
    EXPECT_TRUE(season->IsPreseason);
    for (int day = 0; day < SoccerSeason::PRESEASON_LENGTH; ++day) ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false));
    EXPECT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListGamedaysIds.size(), 40u);
}

// The facade's cleaning of the user's stored offers in a soccer league: an offer naming a player
// who has left either side is dropped and the list saved; a clean list stays as it was.
TEST_F(SoccerFacade, StoredOffersNamingAPlayerWhoLeftAreDroppedAndTheListSaved) {
    auto season = NewLeague();
    const auto& mine = season->getTeamById(profile->TeamId);
    // Takes the second team, or the third when the second is the user's, so the two sides are
    // different clubs.
    const auto& other = season->ListTeams[1] == mine ? season->ListTeams[2] : season->ListTeams[1];
    // The two names are seen from the user's side: wanted is a player of mine and given one of
    // other's. TradeOffer takes them the other way round, the offering team's players first.
    const auto offer = [&](const std::string& wanted, const std::string& given) {
        return std::make_shared<TradeOffer>(other->Id, mine->Id, std::vector<std::string>{given}, std::vector<std::string>{wanted}, false, false);
    };
    const auto keep = offer(mine->ListPlayers[0]->Id, other->ListPlayers[0]->Id);
    std::vector<std::shared_ptr<TradeOffer>> offers = {keep};
    DataContainer::Instance().saveTradeOffers(offers);
    VexoEngine::CleanTradeOffers(season, offers);
    ASSERT_EQ(offers.size(), 1u);

    // Two stale offers, each with the missing player on a different side, so a check of one side
    // alone would leave two in the list.
    offers = {keep, offer("gone", other->ListPlayers[0]->Id), offer(mine->ListPlayers[0]->Id, "gone")};
    VexoEngine::CleanTradeOffers(season, offers);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0], keep);
    EXPECT_EQ(DataContainer::Instance().getListTradeOffers().size(), 1u);
}

} // namespace
} // namespace VexoTest::Facade
