// The football league's elections by day, the coach of the year, the all-stars, the titles at the
// season's end, injuries, the hall of fame and the season score.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FootballSeasonFixtures.h"
#include "engine/core/IStringProvider.h"
#include "engine/sports/football/season/FootballAwarder.h"
#include "engine/sports/football/text/FootballPersonaEngine.h"
#include "platform/system/RandomSource.h"
#include "tests/common/KeyStrings.h"

namespace FootballTest {
namespace {

// Checks the league's awards by arranging a small league, running one election or season-end step,
// and counting the titles, ids or money it leaves behind. The fixture lends its own strings to the
// shared DataContainer for the length of a test, and Scores gives the players a strict order so
// that the winner is known beforehand. Cases that change a league mostly build a new one, because
// titles and scores stay on the players and teams. Where chance decides, the random source is
// seeded or scripted.
VexoTest::KeyStrings PositionStrings() {
    return VexoTest::KeyStrings({{"player_positions", {"Quarterback", "", "Halfback"}}, {"player_positions_acronyms", {"QB", "", "HB"}}});
}

// Counts repeats, so a title handed out twice shows as 2 and fails a check for 1.
int Titles(const SportsPlayer& p, int title) { return static_cast<int>(std::count(p.ListTitles.begin(), p.ListTitles.end(), title)); }

class FootballAwards : public FootballSeasonTest {
protected:
    // The base fixture is set up first and torn down last, so the provider is set and reset inside
    // its lifetime.
    void SetUp() override {
        FootballSeasonTest::SetUp();
        DataContainer::Instance().StringProvider = &strings;
    }
    void TearDown() override {
        // The container holds a plain pointer to a member of this fixture, so it must be reset
        // before the fixture is destroyed.
        DataContainer::Instance().StringProvider = nullptr;
        FootballSeasonTest::TearDown();
    }
    // Every player of the league with a week and season score, the first one ahead; all with
    // enough games for the all-stars.
    static void Scores(FootballSeason& season) {
        // Scores fall by one a player, 1000, 999, 998, so no two tie and the first player of the
        // list leads both the week and the season.
        int score = 1000;
        for (const auto& p : season.GetAllListPlayers()) {
            p->lastGameScore = score;
            p->SeasonGamescore = score;
            p->SeasonGames = 6;
            p->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
            // Generated players may carry titles already; the tests count from zero.
            p->ListTitles.clear();
            --score;
        }
    }
    VexoTest::KeyStrings strings = PositionStrings();
};

TEST_F(FootballAwards, EachDayBringsItsElections) {
    struct Case {
        int day;
        // The titles the leading player should hold after that day. On days 4 and 12 the month
        // award comes without a week award, day 12 adds the all-stars, day 14 pairs the week with
        // the position award, day 15 has the MVP alone and day 16 nothing.
        int week, month, allStar, position, mvp;
    } cases[] = {
        {1, 1, 0, 0, 0, 0},  {4, 0, 1, 0, 0, 0}, {5, 1, 0, 0, 0, 0},  {12, 0, 1, 1, 0, 0},
        {13, 1, 0, 0, 0, 0}, {14, 1, 0, 0, 1, 0}, {15, 0, 0, 0, 0, 1}, {16, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        // Seeded anew for each case, so the cases differ only in the day.
        Platform::ScopedRandomSeed seed(1);
        auto season = League(4, false);
        Scores(*season);
        const auto best = season->GetAllListPlayers().front();
        season->CurrentDay = c.day;
        const auto inbox = DataContainer::Instance().GetPostmanEngine();
        season->manageAwardsForPlayers(&strings, DataContainer::Instance().GetTreskoEngine().get(), inbox.get(), "W0");
        EXPECT_EQ(Titles(*best, FootballPlayer::TITLE_PLAYER_WEEK), c.week);
        EXPECT_EQ(Titles(*best, FootballPlayer::TITLE_PLAYER_MONTH), c.month);
        EXPECT_EQ(Titles(*best, FootballPlayer::TITLE_PLAYER_ALL_STAR), c.allStar);
        EXPECT_EQ(Titles(*best, FootballPlayer::TITLE_PLAYER_POSITION_YEAR), c.position);
        EXPECT_EQ(Titles(*best, FootballPlayer::TITLE_PLAYER_MVP), c.mvp);
        // The season's MvpId stays empty on each listed day but 15.
        EXPECT_EQ(season->MvpId, c.mvp ? best->Id : std::string());
        // The week award folds the week scores; the month award folds nothing.
        EXPECT_EQ(best->lastGameScore, c.week ? 0 : 1000);
    }
}

TEST_F(FootballAwards, TheAllStarsAreTenOffensiveAndTenDefensivePlayersOfFiveGamesAConferenceAndNoKicker) {
    Platform::ScopedRandomSeed seed(2);
    auto season = League(4, false);
    Scores(*season);
    // Kickers now outscore everyone Scores has ranked, so only a rule on position can keep them
    // out.
    for (const auto& p : season->GetAllListPlayers())
        if (p->playerPosition == FootballPlayer::POSITION_KICKER) p->SeasonGamescore = 5000;
    // Set after the kickers, so this player has the highest score of the league whatever his
    // position; his four games are all that should bar him.
    const auto fourGames = season->getTeamById("W0")->ListPlayers.front();
    fourGames->SeasonGames = 4;
    fourGames->SeasonGamescore = 6000;
    const auto inbox = DataContainer::Instance().GetPostmanEngine();
    auto feed = DataContainer::Instance().GetPersonaEngine<FootballPersonaEngine>();
    FootballAwarder::VoteForAllStarPlayers(*season, *feed, *DataContainer::Instance().GetTreskoEngine(), *inbox, "W0");
    // Indexed by conference, then 0 for offense and 1 for defense; Conference must therefore be 0
    // or 1.
    int perConference[2][2] = {};
    for (const auto& team : season->ListTeams)
        for (const auto& p : team->ListPlayers) {
            if (!Titles(*p, FootballPlayer::TITLE_PLAYER_ALL_STAR)) continue;
            EXPECT_FALSE(p->isInSpecialTeam());
            ++perConference[team->Conference][p->isOffensive() ? 0 : 1];
        }
    // Ten and ten in each of the two conferences makes 40 all-stars in the league.
    for (auto& side : perConference) {
        EXPECT_EQ(side[0], 10);
        EXPECT_EQ(side[1], 10);
    }
    EXPECT_EQ(Titles(*fourGames, FootballPlayer::TITLE_PLAYER_ALL_STAR), 0);
}

TEST_F(FootballAwards, TheCoachOfTheYearWinsOutrightFromThirteenWinsElseByBeatingHisPoints) {
    auto season = League(2, false);
    const auto team = season->getTeamById("W1");
    // Wins and losses sit on the stats row, points on the team; the coach's score needs both, so
    // each case sets both.
    const auto row = season->getTeamStatsById("W1");
    struct Case {
        // 12-2 is 12 / 14 = 0.857. Scoring 300 against 150 projects less than that, so the coach
        // did better than expected; 300 against 90 projects more, so he did not. 8-9 is only 0.47.
        int wins, losses, scored, allowed;
        bool positive;
    } cases[] = {
        {13, 4, 100, 300, true},   // outright, whatever the points
        {12, 2, 300, 150, true},   // 0.857 against a projection near 0.78
        {12, 2, 300, 90, false},   // projected above what it won
        {8, 9, 300, 100, false},   // half a season or less
    };
    for (const auto& c : cases) {
        row->Wins = c.wins;
        row->Loses = c.losses;
        team->PointsScored = c.scored;
        team->PointsAllowed = c.allowed;
        EXPECT_EQ(FootballAwarder::CoachScore(*season, "W1") > 0, c.positive) << c.wins << " " << c.scored << "-" << c.allowed;
    }
    // Nobody positive: nobody elected.
    const auto inbox = DataContainer::Instance().GetPostmanEngine();
    // W1 still has the last case's 8 wins and 9 losses here, which gave no positive score.
    FootballAwarder::VoteForCoachOfTheYear(*season, *team, *inbox);
    EXPECT_TRUE(season->CoachYearTeamId.empty());
    // Only the wins change; 13 are enough without touching the points.
    row->Wins = 13;
    FootballAwarder::VoteForCoachOfTheYear(*season, *team, *inbox);
    EXPECT_EQ(season->CoachYearTeamId, "W1");
    // The earlier vote without a winner must not have left a title, so the count is exactly one.
    EXPECT_EQ(std::count(team->ListTeamTitles.begin(), team->ListTeamTitles.end(), SportsTeam::AWARD_COACH_YEAR), 1);
}

TEST_F(FootballAwards, RepeatTitlesAddTheirAwardsInTurnAndTheCoachsBonusesFollowTheMode) {
    // The second title brings AWARD_HALBRIN_AWARD and the third AWARD_TAVREL_AWARD, each ahead of
    // the champion's own entry; a team that holds both gets the champion's entry alone.
    struct Case {
        std::vector<int> before;
        std::vector<int> added;
    } cases[] = {
        {{}, {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION}},
        {{SportsTeam::AWARD_BASEBALL_CUP_CHAMPION}, {SportsTeam::AWARD_HALBRIN_AWARD, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION}},
        {{SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_HALBRIN_AWARD},
         {SportsTeam::AWARD_TAVREL_AWARD, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION}},
        {{SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_HALBRIN_AWARD, SportsTeam::AWARD_TAVREL_AWARD},
         {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION}},
    };
    for (const auto& c : cases) {
        auto season = League(2, false);
        const auto champion = season->getTeamById("E0");
        champion->ListTeamTitles = c.before;
        season->PlayoffsChampionTeamId = "E0";
        // The coach's team is W1 while E0 is champion, so the titles must go by the champion's id
        // and not by the team passed in.
        season->addTeamTitlesAtSeasonEnd(*season->getTeamById("W1"), nullptr);
        // New titles are appended, so everything past the old length was added by this call.
        std::vector<int> added(champion->ListTeamTitles.begin() + static_cast<std::ptrdiff_t>(c.before.size()), champion->ListTeamTitles.end());
        // The conference title is outside what the cases compare, so it is dropped before the
        // lists are matched.
        std::erase(added, SportsTeam::AWARD_CONFERENCE_CHAMPION);
        EXPECT_EQ(added, c.added) << c.before.size() << " titles before";
    }
    for (const bool hard : {false, true}) {
        auto season = League(2, false);
        season->SetConfig(std::make_shared<SeasonConfig>());
        season->SeasonConfig->IsHardMode = hard;
        const auto coach = season->getTeamById("W1");
        // W1 is in the playoffs but is not champion, so the playoff bonus is the only money
        // expected.
        season->ListPlayoffsTeamIds = {"W1"};
        const double before = coach->TeamMoney();
        season->addTeamTitlesAtSeasonEnd(*coach, nullptr);
        // Normal mode pays the full bonus and hard mode exactly nothing.
        EXPECT_DOUBLE_EQ(coach->TeamMoney() - before, hard ? 0.0 : FootballSeason::MONEY_BONUS_FOR_PLAYOFFS);
    }
}

TEST_F(FootballAwards, InjuriesComeOnlyOnRegularDaysThreeToFourteen) {
    // Runs past both ends of the window: days 0 to 2 and 15 to 17 must hurt nobody, the twelve
    // days between exactly one player each.
    for (int day = 0; day <= 17; ++day) {
        auto season = League(2, false);
        season->AreInjuriesEnabled = true;
        season->CurrentDay = day;
        Platform::RandomSource::ScriptInts({1}); // a roll that always hurts someone
        season->ManageInjuries(nullptr, "W0");
        const bool expected = day >= 3 && day <= 14;
        int hurt = 0;
        for (const auto& p : season->GetAllListPlayers()) hurt += p->InjuryDays > 0;
        EXPECT_EQ(hurt, expected ? 1 : 0) << "day " << day;
        // A roll may be left unused on a day without injuries; it must not reach the next league's
        // generation.
        Platform::RandomSource::ClearScript();
    }
}

TEST_F(FootballAwards, TheHallOfFameTakesTitlesOrALongEliteCareer) {
    FootballSeason season;
    struct Case {
        // Five all-star titles or two MVPs are enough alone. Four and one are not, so the last
        // three cases rest on the career: 76 games at PLAYER_LEVEL_ALL_STAR pass, while 75 games,
        // or 76 at PLAYER_LEVEL_ELITE, do not.
        int allStars, mvps, games, level;
        bool worthy;
    } cases[] = {
        {5, 0, 0, SportsPlayer::PLAYER_LEVEL_NORMAL, true},
        {0, 2, 0, SportsPlayer::PLAYER_LEVEL_NORMAL, true},
        {4, 1, 76, SportsPlayer::PLAYER_LEVEL_ELITE, false},
        {4, 1, 76, SportsPlayer::PLAYER_LEVEL_ALL_STAR, true},
        {4, 1, 75, SportsPlayer::PLAYER_LEVEL_ALL_STAR, false},
    };
    for (const auto& c : cases) {
        auto p = Generated("T")->ListPlayers.front();
        // Replaces any generated titles, so the counts are exactly the case's.
        p->ListTitles.assign(static_cast<size_t>(c.allStars), FootballPlayer::TITLE_PLAYER_ALL_STAR);
        p->ListTitles.insert(p->ListTitles.end(), static_cast<size_t>(c.mvps), FootballPlayer::TITLE_PLAYER_MVP);
        p->InitialGames = c.games;
        // Leaves InitialGames as the whole career, so the 75 and 76 game cases sit right at the
        // limit.
        p->SeasonGames = 0;
        p->PlayerLevel = c.level;
        // Rated 91 or more: the line ratings lift a lineman's rating, the passer's counts a quarterback's.
        p->playerPosition = FootballPlayer::POSITION_CENTER;
        p->offensiveLinePassingRating = p->offensiveLineRunningRating = 99;
        // A lower rating could turn a career down by itself and hide which limit the case tests.
        ASSERT_GE(p->GetPlayerRating(), 91);
        EXPECT_EQ(season.IsPlayerWorthyOfTheHall(*p), c.worthy) << c.allStars << " " << c.mvps << " " << c.games << " " << c.level;
    }
}

TEST_F(FootballAwards, TheSeasonScoreAddsWinsPlayoffsFinaleAndTitle) {
    auto season = League(2, false);
    season->getTeamStatsById("W0")->Wins = 12;
    season->ListPlayoffsTeamIds = {"W0"};
    // Both finalists are listed, so the title comes from PlayoffsChampionTeamId and not from the
    // finale list.
    season->ListPlayoffsFinaleTeamIds = {"W0", "E0"};
    season->PlayoffsChampionTeamId = "W0";
    // One total for 12 wins, playoffs, finale and title together; a change to any of these shares
    // has to be carried into it.
    EXPECT_EQ(season->GetSeasonScore("W0"), 825);
    EXPECT_THROW(season->GetSeasonScore("nobody"), std::invalid_argument);
}

} // namespace
} // namespace FootballTest
