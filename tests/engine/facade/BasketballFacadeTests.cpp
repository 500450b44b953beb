// A generated basketball league driven through the facade: one seeded season followed from a game
// to its standings row, an award and a mail, the playoffs to a champion, then the season change
// (a history record without statistics, no team titles, one season more, the offseason open and
// no game days) and the offseason and spring training into the next regular season.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <memory>
#include <numeric>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/SeasonConfig.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/basketball/BasketballSport.h"
#include "engine/sports/basketball/roster/BasketballGenerator.h"
#include "engine/sports/basketball/season/BasketHistory.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "tests/engine/sports/basketball/BasketballTextFixture.h"

namespace VexoTest::Facade {
namespace {

using namespace VexoTest::Basketball;
using VexoEngine20::VexoEngine;

// Plays a generated basketball league day by day and checks what that leaves in the season, the
// mail list, the history and the profile. The fixture fills the global containers with a profile
// and a season, and each test then changes that one season object in place, so a check depends on
// the days played before it. One test drives a whole year through the facade and on into the next
// calendar. The other calls the season directly, so that it can hand in a counting story of its
// own.
class BasketballFacadeTest : public BasketballTextTest {
protected:
    void SetUp() override {
        // A season's days are many durable writes: on the RAM disk when there is one.
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) {
            // The value is copied into a string at once, because the pointer from getenv may no
            // longer hold after setenv. An empty optional means the variable was not set at all,
            // which differs from set but empty.
            const char* old = std::getenv("TMPDIR");
            oldTmp = old ? std::optional<std::string>(old) : std::nullopt;
            ::setenv("TMPDIR", "/dev/shm", 1);
            tmpChanged = true;
        }
        // The base set-up runs only after TMPDIR has changed, so that a temporary folder it asks
        // the system for lands on the RAM disk. The containers are filled after it, with the saver
        // it provides.
        BasketballTextTest::SetUp();
        auto& dc = DataContainer::Instance();
        dc.Type = DataContainer::GameType::Basketball;
        BasketballDataContainer::Instance().DataSaver = saver;
        UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
        auto user = std::make_shared<BasketballTeam>("Harbor City", "Anglers", "#B22222");
        profile = std::make_shared<PlayerProfile>();
        // The profile and the season must name the same team: the tests look up the user's games
        // and rows by this id.
        profile->TeamId = user->Id;
        dc.SavePlayer(profile);
        season = BasketballGenerator::CreateNewSeason(user, {}, std::make_shared<SeasonConfig>());
        BasketballDataContainer::Instance().SaveSeason(season, true);
        userTeamId = user->Id;
    }
    void TearDown() override {
        DataContainer::Instance().Type = DataContainer::GameType::Guild;
        BasketballTextTest::TearDown();
        // Without a RAM disk the variable was left alone and oldTmp is empty, so going on would
        // unset a TMPDIR that this fixture never touched.
        if (!tmpChanged) return;
        if (oldTmp) ::setenv("TMPDIR", oldTmp->c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    std::optional<std::string> oldTmp;
    bool tmpChanged = false;
    size_t Mails() { return DataContainer::Instance().GetPostmanEngine()->GetListAllMessages().size(); }

    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<BasketballSeason> season;
    std::string userTeamId;
};

TEST_F(BasketballFacadeTest, ASeasonFromAGameToItsRowAnAwardAndAMailThenIntoTheNext) {
    // Taken before the first game day, so the later comparison counts mail from the days played
    // and not mail left by the set-up.
    const size_t mailsBefore = Mails();
    ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, true));
    ASSERT_EQ(season->CurrentDay, 1);
    // Day 0's game of the user's team: its score is its box score's, its result is in both rows.
    const auto first = season->GetGameDay(0)->GetGameScoreByTeamId(userTeamId);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->summary.empty());
    // Adds up the points of each player in one team's box score; the sum must equal the final
    // score kept separately on the game.
    const auto points = [](const BasketballGameScore::StatsMap& box) {
        int sum = 0;
        for (const auto& [id, s] : box) sum += s->PointsMade();
        return sum;
    };
    EXPECT_EQ(points(first->HomeTeamStats), first->finalHomeTeamScore);
    EXPECT_EQ(points(first->VisitorTeamStats), first->finalVisitorTeamScore);
    // A game has no draw, which the winner and loser lookups below rely on. Their rows show
    // exactly 1 because this is the first day played.
    EXPECT_NE(first->finalHomeTeamScore, first->finalVisitorTeamScore);
    EXPECT_EQ(season->TeamStatsById(first->GetWinnerTeamId())->Wins, 1);
    EXPECT_EQ(season->TeamStatsById(first->GetLoserTeamId())->Loses, 1);

    // Day 5 ends the first week: its best player holds the title; day 7 brings the power rankings.
    while (season->CurrentDay < 8) ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, true));
    // The loop above starts at day 1 and stops at 8, so days 1 to 7 have been finished here. A
    // title is counted as often as a player holds it, over all teams.
    int weekTitles = 0;
    for (const auto& team : season->ListTeams)
        for (const auto& p : team->ListPlayers)
            weekTitles += static_cast<int>(std::count(p->ListTitles.begin(), p->ListTitles.end(), BasketballPlayer::TITLE_PLAYER_WEEK));
    EXPECT_GE(weekTitles, 1);
    EXPECT_GT(Mails(), mailsBefore);

    // The cap of 200 ends the loop if the season never completes, and the assertion after it then
    // fails. The counter is already raised when the body runs, so the last argument is true on the
    // 20th, 40th and 60th call, and so on.
    int days = 0;
    while (!season->IsSeasonComplete() && days++ < 200) ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, days % 20 == 0));
    ASSERT_TRUE(season->IsSeasonComplete());
    int wins = 0, loses = 0;
    for (const auto& row : season->ListTeamsStats) {
        // The rows are read after the playoffs, so a sum equal to the regular calendar also shows
        // that playoff games are not counted in them.
        EXPECT_EQ(row->Wins + row->Loses, BasketballSeason::DAYS_IN_SEASON) << row->TeamId;
        wins += row->Wins;
        loses += row->Loses;
    }
    // Each game gives one win and one loss, so the league's totals must match.
    EXPECT_EQ(wins, loses);
    const auto& finalists = season->ListPlayoffsFinaleTeamIds;
    ASSERT_EQ(finalists.size(), 2u);
    EXPECT_NE(std::find(finalists.begin(), finalists.end(), season->PlayoffsChampionTeamId), finalists.end());
    // Playoff days are appended to the same list as the regular ones. The size is cast to int
    // before subtracting, so a list that is too short gives a negative number and not a huge
    // unsigned one.
    const int playoffDays = static_cast<int>(season->ListGamedaysIds.size()) - BasketballSeason::DAYS_IN_SEASON;
    EXPECT_GE(playoffDays, 15);
    EXPECT_LE(playoffDays, 26);

    // Copied before the change of season, which resets this same season object; the history record
    // is compared with the copy.
    const auto champion = season->PlayoffsChampionTeamId;
    VexoEngine::StartNextSeason(season, season->getTeamById(userTeamId));
    auto& dc = DataContainer::Instance();
    const auto histories = dc.GetSeasonHistory<BasketHistory>();
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(histories.front()->Year, 1);
    EXPECT_EQ(histories.front()->ChampionId, champion);
    EXPECT_EQ(dc.GetPlayer()->SeasonsCount, 2);
    EXPECT_TRUE(season->IsOffseason);
    EXPECT_TRUE(season->ListGamedaysIds.empty());
    EXPECT_FALSE(season->IsSeasonComplete());
    // The award constant sits on SportsTeam and is shared between sports in spite of its name. No
    // team may hold it here, the champion included.
    for (const auto& team : season->ListTeams) EXPECT_FALSE(team->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) << team->Id;
    for (const auto& row : season->ListTeamsStats) EXPECT_EQ(row->Wins + row->Loses, 0);

    // The offseason's 32 days, then spring training's 8 game days, then the regular calendar.
    int offseasonDays = 0;
    // The limit of 40 lies above the expected 32, so an offseason that runs too long still ends
    // the loop and fails on the exact count below.
    while (season->IsOffseason && offseasonDays < 40) {
        ASSERT_TRUE(BasketballSport::AdvanceOffseasonDay(season));
        ++offseasonDays;
    }
    EXPECT_EQ(offseasonDays, BasketballSeason::OFFSEASON_DAYS);
    ASSERT_TRUE(season->IsPreseason);
    // Finishing the last of these days is what switches the season over: the preseason flag drops,
    // the day returns to 0 and the regular calendar replaces the spring one.
    for (int d = 0; d < BasketballSeason::PRESEASON_DAYS; ++d) ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false));
    EXPECT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(season->ListGamedaysIds.size(), size_t(BasketballSeason::DAYS_IN_SEASON));
    for (const auto& team : season->ListTeams) EXPECT_GE(team->ListPlayers.size(), BasketballTeam::MIN_ROSTER_SIZE) << team->Id;
}

// Counts the story's days.
class CountingStory final : public INeverendingEngine {
public:
    int days = 0;
    void Init(std::shared_ptr<NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&,
                           const std::shared_ptr<SportsTeam>&, int32_t, bool, IPostmanEngine&) override {
        // The only override that records anything, so the counter equals the number of days on
        // which the season called the story.
        ++days;
        return false;
    }
    void CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                        IPostmanEngine&) override {}
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&,
                          const std::shared_ptr<SportsTeam>&, bool, IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&) override {}
};

TEST_F(BasketballFacadeTest, SpringTrainingNeitherTradesNorTellsTheStoryAndItsDayOneBringsTheProjections) {
    auto& dc = DataContainer::Instance();
    const auto postman = dc.GetPostmanEngine();
    season->StartSpringTraining(userTeamId, nullptr, postman.get());
    auto offer = std::make_shared<TradeOffer>(Platform::LoadTag{});
    // Only the two team ids are filled in, as the test asks no more than whether the stored offer
    // survives.
    offer->proposingTeamId = season->ListTeams[1]->Id;
    offer->secondTeamId = userTeamId;
    dc.saveTradeOffers(std::vector<std::shared_ptr<TradeOffer>>{offer});
    CountingStory story;
    // Calls the season itself and not the facade, so that the local story and postman are the ones
    // used by each day.
    const auto play = [&] {
        season->FinishCurrentGameDay(&strings, userTeamId, nullptr, nullptr, postman.get(), nullptr, &story);
    };
    play();
    // Counted after day 0 is finished, so the difference of one belongs to day 1 alone.
    const size_t before = postman->GetListAllMessages().size();
    play(); // preseason day 1
    EXPECT_EQ(postman->GetListAllMessages().size(), before + 1);
    while (season->IsPreseason) play();
    EXPECT_EQ(story.days, 0);
    EXPECT_EQ(dc.getListTradeOffers().size(), 1u);
    // The regular season: the story every day, the trade offers emptied once trades close.
    EXPECT_EQ(season->CurrentDay, 0);
    play();
    EXPECT_EQ(story.days, 1);
    // Jumps straight past the trade deadline instead of playing up to it; the next finished day
    // must then clear the stored offers.
    season->CurrentDay = Season::LAST_TRADE_DAY + 1;
    play();
    EXPECT_TRUE(dc.getListTradeOffers().empty());
}

} // namespace
} // namespace VexoTest::Facade
