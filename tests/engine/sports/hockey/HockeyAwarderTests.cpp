// The league's honours: who wins each vote, ties in league order, and the votes that elect nobody.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HockeyFixtures.h"
#include "engine/sports/hockey/season/HockeyAwarder.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using VexoTest::HockeyLeague;

namespace {

// One matching entry is enough: a player who won the title twice passes just the same, so this
// helper cannot tell how often he won it.
bool Has(const HockeyPlayer& p, int title) { return std::find(p.ListTitles.begin(), p.ListTitles.end(), title) != p.ListTitles.end(); }

// Every player with the same games and no goals; the season value then follows the goals given.
std::shared_ptr<HockeySeason> EvenLeague(int clubs, int games) {
    // Games are level and goals and assists are zero for the whole league, so a test that raises
    // one figure knows what made the difference. Other season figures stay as the fixture made
    // them.
    auto season = HockeyLeague(clubs);
    for (const auto& p : season->GetAllListPlayers()) {
        p->SeasonGames = games;
        p->SeasonGoals = 0;
        p->SeasonAssists = 0;
    }
    return season;
}

// nth counts from 0 among the skaters: the goalie test stands first in the &&, so a goalie does
// not advance seen. With one goalie at the head of the list, nth 0 is the second player. The
// result is null when the club has too few skaters, and club must be a valid index.
std::shared_ptr<HockeyPlayer> Skater(const HockeySeason& season, int club, int nth) {
    int seen = 0;
    for (const auto& p : season.ListTeams[static_cast<size_t>(club)]->ListPlayers)
        if (!p->IsGoalie() && seen++ == nth) return p;
    return nullptr;
}

TEST(HockeyAwards, PlayerOfTheWeekTakesTheBestGameTiesInLeagueOrderAndEveryBestStartsAgain) {
    Platform::ScopedRandomSeed seed(1);
    auto season = EvenLeague(3, 10);
    // All at 0: the league's first player.
    EXPECT_EQ(HockeyAwarder::VoteForPlayersOfWeek(*season, nullptr, "", nullptr), season->ListTeams[0]->ListPlayers[0]);
    // Equal best games: the earlier club's player.
    Skater(*season, 2, 0)->LastGameScore = 30;
    // Set after the later club's player got the same 30, so the expected win can come from league
    // order but not from who was given his score first.
    Skater(*season, 1, 4)->LastGameScore = 30;
    Skater(*season, 0, 2)->LastGameScore = 12;
    const auto winner = HockeyAwarder::VoteForPlayersOfWeek(*season, nullptr, "", nullptr);
    EXPECT_EQ(winner, Skater(*season, 1, 4));
    EXPECT_TRUE(Has(*winner, HockeyPlayer::TITLE_PLAYER_WEEK));
    // The vote uses up the scores: the two 30s and the 12 are back at 0, so the next vote starts
    // level.
    for (const auto& p : season->GetAllListPlayers()) EXPECT_EQ(p->LastGameScore, 0);
}

TEST(HockeyAwards, PlayerOfTheMonthNeedsHalfTheDaysInGames) {
    Platform::ScopedRandomSeed seed(2);
    auto season = EvenLeague(2, 9);
    // Day 20 asks for 20 / 2 = 10 games, and the nine that everybody has fall one short.
    season->CurrentDay = 20;
    const auto star = Skater(*season, 1, 0);
    // His goals make him the clear best, so the null result that follows is down to his games and
    // not to his value.
    star->SeasonGoals = 30;
    EXPECT_EQ(HockeyAwarder::VoteForPlayerOfMonth(*season, nullptr, "", nullptr), nullptr) << "nobody has 10 games";
    // Exactly half is enough: 10 games on day 20 qualify.
    star->SeasonGames = 10;
    EXPECT_EQ(HockeyAwarder::VoteForPlayerOfMonth(*season, nullptr, "", nullptr), star);
    EXPECT_TRUE(Has(*star, HockeyPlayer::TITLE_PLAYER_MONTH));
}

TEST(HockeyAwards, AllStarsAreEighteenPerConferenceAndABestGoalieWhenNoneIsAmongThem) {
    Platform::ScopedRandomSeed seed(3);
    auto season = EvenLeague(4, 40);
    // Clubs 2 and 3 form the second conference. The vote returns clubs 0 and 1 as teams[0] and
    // these two as teams[1].
    season->ListTeams[2]->Conference = SportsTeam::CONFERENCE_EAST;
    season->ListTeams[3]->Conference = SportsTeam::CONFERENCE_EAST;
    // West: 46 skaters with goals outrank both clubs' goalies (no shots: 0). East: one goalie
    // above everybody.
    for (int club = 0; club < 2; ++club)
        for (const auto& p : season->ListTeams[static_cast<size_t>(club)]->ListPlayers)
            if (!p->IsGoalie()) p->SeasonGoals = 40;
    const auto eastGoalie = season->ListTeams[3]->GetGoaliePlayers().front();
    // Shots faced lift this goalie's value above the skaters of his conference, who have no goals.
    eastGoalie->SeasonShotsAgainst = 2000;
    // Too few games: never an all-star.
    for (const auto& g : season->ListTeams[0]->GetGoaliePlayers()) g->SeasonGames = 32;
    const auto teams = HockeyAwarder::VoteForAllStarPlayers(*season);
    ASSERT_EQ(teams.size(), 2u);
    ASSERT_EQ(teams[0].size(), 19u) << "18 skaters and the best goalie";
    EXPECT_TRUE(teams[0].back()->IsGoalie());
    // Club 0's goalies stand earlier in the league but have 32 games against 40, so the extra
    // place goes to club 1.
    EXPECT_EQ(teams[0].back(), season->ListTeams[1]->GetGoaliePlayers().front()) << "the goalies with too few games are passed over";
    // There is no nineteenth place here: a goalie already heads the eighteen, so none is added.
    ASSERT_EQ(teams[1].size(), 18u);
    EXPECT_EQ(teams[1].front(), eastGoalie);
    for (const auto& team : teams)
        for (const auto& p : team) EXPECT_TRUE(Has(*p, HockeyPlayer::TITLE_ALL_STAR));
}

TEST(HockeyAwards, TheMvpHisRunnersUpAndTheSeasonsTitlesForTheGamesPlayed) {
    Platform::ScopedRandomSeed seed(4);
    auto season = EvenLeague(2, 51);
    const std::vector<std::shared_ptr<HockeyPlayer>> best = {Skater(*season, 1, 2), Skater(*season, 0, 0), Skater(*season, 1, 0),
                                                             Skater(*season, 0, 5), Skater(*season, 0, 6)};
    // Goals fall by five: 60, 55, 50, 45, 40. The five come from both clubs in mixed order, so
    // league order cannot stand in for the ranking.
    for (size_t i = 0; i < best.size(); ++i) best[i]->SeasonGoals = 60 - 5 * static_cast<int>(i);
    // These assists alone pass the top scorer's 60 points, so the goals title and the other two go
    // to different players.
    best[4]->SeasonAssists = 90;
    const auto mvp = HockeyAwarder::VoteForMvpPlayer(*season, nullptr, "", nullptr);
    // One winner and three runners-up. The ASSERT also protects the indexing up to mvp[3] below.
    ASSERT_EQ(mvp.size(), 4u);
    EXPECT_TRUE(Has(*mvp[0], HockeyPlayer::TITLE_MVP));
    for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(Has(*mvp[i], HockeyPlayer::TITLE_MVP_CANDIDATE)) << i;
    // Besides the players' titles, the vote records its winner in the season and raises the count
    // of his club.
    EXPECT_EQ(season->MvpPlayerId, mvp[0]->Id);
    EXPECT_EQ(season->GetPlayerTeamById(mvp[0]->Id)->MvpCount, 1);

    HockeyAwarder::VoteForStatsTitle(*season);
    EXPECT_TRUE(Has(*best[0], HockeyPlayer::TITLE_GOALS_TITLE));
    EXPECT_TRUE(Has(*best[4], HockeyPlayer::TITLE_ASSISTS_TITLE));
    EXPECT_TRUE(Has(*best[4], HockeyPlayer::TITLE_POINTS_TITLE)) << "25 + 90 points";
    // Nobody past 50 games: no title.
    auto early = EvenLeague(2, 50);
    // Seventy goals would lead the league easily. At exactly 50 games the title is still withheld,
    // while 51 games were enough above.
    Skater(*early, 0, 0)->SeasonGoals = 70;
    HockeyAwarder::VoteForStatsTitle(*early);
    EXPECT_FALSE(Has(*Skater(*early, 0, 0), HockeyPlayer::TITLE_GOALS_TITLE));
}

TEST(HockeyAwards, CoachOfTheYearScoresAndAYearWithoutOne) {
    struct Case {
        int wins, secondBest;
        double score;
    };
    const auto season = HockeyLeague(2);
    const auto& team = *season->ListTeams[0];
    const auto row = season->GetHockeyTeamStatsById(team.Id);
    // Where a season counts, the score equals the wins: 70 wins score 70 even with the next club
    // on 69, and 41 of 82 score 41 with the next on 20. Thirty wins, one ahead, score 0.
    for (const Case c : {Case{70, 69, 70}, Case{50, 40, 50}, Case{41, 20, 41}, Case{30, 29, 0}}) {
        row->Wins = c.wins;
        // Keeps the row at a full 82 games, so 41 wins are exactly half.
        row->Loses = 82 - c.wins;
        EXPECT_EQ(HockeyAwarder::CoachOfTheYearScore(*season, team, c.secondBest), c.score) << c.wins << " wins";
    }
    // Every club at or below half the season: nobody elected.
    for (const auto& r : season->ListTeamsStats) r->Wins = 30;
    EXPECT_EQ(HockeyAwarder::VoteForCoachOfTheYear(*season, "", nullptr), nullptr);
    EXPECT_TRUE(season->CoachYearTeamId.empty());
    // Ten clear of the second-best record: that club.
    season->GetHockeyTeamStatsById("T1")->Wins = 45;
    season->GetHockeyTeamStatsById("T0")->Wins = 20;
    EXPECT_EQ(HockeyAwarder::VoteForCoachOfTheYear(*season, "", nullptr), season->ListTeams[1]);
    EXPECT_EQ(season->CoachYearTeamId, "T1");
}

} // namespace
