// Football in the contract every sport's game keeps.
#include <memory>
#include <string>

#include "SeasonContract.h"
#include "SportContract.h"
#include "engine/sports/football/FootballSport.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/game/FootballGameScore.h"
#include "engine/sports/football/season/FootballGameDay.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"

namespace VexoTest {
namespace {

using namespace VexoEngine20;

// Provides football teams, games and score totals to the shared suites, and through the derived
// traits a started league with its calendar. A game is advanced by single steps through
// PlayNextStep, and its points are rebuilt from the players' counters instead of being read from
// the score. The suites resolve these members at compile time, so their names and signatures must
// match what the suites call.
struct FootballContract {
    using Game = FootballGame;
    using Team = FootballTeam;
    using Score = FootballGameScore;
    using Day = FootballGameDay;

    static std::shared_ptr<Team> MakeTeam(const std::string& id) {
        auto team = std::make_shared<Team>("City" + id, "Team" + id, "green");
        team->Id = id;
        team->GenerateTeam(GeneratedPlayerNames(), nullptr, true);
        return team;
    }
    static std::shared_ptr<Team> EmptyTeam(const std::string& id) {
        auto team = std::make_shared<Team>(Platform::LoadTag{});
        team->Id = id;
        return team;
    }
    static std::shared_ptr<Game> MakeGame(const std::shared_ptr<Team>& home, const std::shared_ptr<Team>& visitor) {
        return std::make_shared<Game>(home, visitor);
    }
    // Into the second quarter, most often in the middle of a drive.
    static void PlayPartWay(Game& game) {
        // At most 45 steps; the finished check keeps a game that ends early from being stepped
        // further.
        for (int i = 0; i < 45 && !game.isFinished; ++i) PlayNextStep(game);
    }
    // Touchdowns (run, caught, or run in after a catch) are 7, field goals 3.
    static int BoxScorePoints(const Game& game, bool home) {
        int points = 0;
        // The counters are season totals kept on the players, so the sum matches one game only if
        // the team brought none from an earlier one. Two rushed and one received touchdown with
        // one field goal give 7 * 3 + 3 = 24.
        for (const auto& p : (home ? game.homeTeam : game.visitorTeam)->ListPlayers)
            points += 7 * (p->seasonRushedTouchdown + p->seasonReceivedTouchdown) + 3 * p->seasonFgMade;
        return points;
    }
    static std::shared_ptr<Score> ScoreOf(const Game& game) {
        auto score = std::make_shared<Score>();
        score->initFromGame(&game);
        return score;
    }
};


struct FootballRecordRows : FootballContract {
    using Sport = FootballSport;
    static constexpr const char* RECORD_PREFIX = "Football";
    static constexpr const char* FIXTURE = "FootballSeason.nrbf";
    // Odd on purpose or not, 5 / 2 is 2 in integers: the resume check saves at day 2 and plays the
    // remaining three after reading back.
    static constexpr int DAYS_PLAYED = 5;
    static std::shared_ptr<FootballSeason> NewLeague(int teams) {
        auto season = std::make_shared<FootballSeason>();
        season->StartSeason();
        // Ids run from T0 upwards and stay distinct, which the look-ups by team id rely on.
        for (int i = 0; i < teams; ++i) season->AddNewTeam(MakeTeam("T" + std::to_string(i)));
        season->GenerateDaysForSeason(season->DaysInSeason());
        return season;
    }
    // A hockey team is still a SportsTeam, so it passes the compiler and must be turned down at
    // run time with invalid_argument.
    static std::shared_ptr<SportsTeam> OtherSportTeam() { return std::make_shared<HockeyTeam>(Platform::LoadTag{}); }
};

} // namespace

// The season traits inherit the game traits, yet the game suite is given the base, as it needs no
// league or fixture.
INSTANTIATE_TYPED_TEST_SUITE_P(Football, SportRecords, FootballRecordRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Football, SeasonContract, FootballRecordRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Football, SportContract, FootballContract);

} // namespace VexoTest

