// Soccer in the contract every sport's game keeps.
#include <memory>
#include <string>

#include "SeasonContract.h"
#include "SportContract.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/soccer/SoccerSport.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"

namespace VexoTest {
namespace {

using namespace VexoEngine20;

// Plugs soccer into the shared contract suites, which reach these static members through the type.
// Teams from MakeTeam or EmptyTeam go into MakeGame, the suites step the match, and ScoreOf and
// BoxScorePoints read its result back two ways so they can be compared with the final score. The
// season type derived from it adds a league builder for the record and season suites. Generated
// teams draw on the random source, so a check that replays a match has to seed it first.
struct SoccerContract {
    using Game = SoccerGame;
    using Team = SoccerTeam;
    using Score = SoccerGameScore;
    using Day = SoccerGameDay;

    static std::shared_ptr<Team> MakeTeam(const std::string& id) {
        auto team = std::make_shared<Team>("City" + id, "Team" + id, "green");
        team->Id = id;
        team->GenerateTeam(GeneratedPlayerNames(), 70);
        return team;
    }
    static std::shared_ptr<Team> EmptyTeam(const std::string& id) {
        auto team = std::make_shared<Team>(Platform::LoadTag{});
        team->Id = id;
        return team;
    }
    // A league match: it may end level.
    static std::shared_ptr<Game> MakeGame(const std::shared_ptr<Team>& home, const std::shared_ptr<Team>& visitor) {
        auto game = std::make_shared<Game>(home, visitor);
        // These default settings must not mark an elimination game, or a level finish would fail
        // CheckDraw.
        game->GameConfig = std::make_shared<SoccerGameConfig>();
        return game;
    }
    // Into the second half, often mid-attack.
    static void PlayPartWay(Game& game) {
        // The contract asserts that the game is still unfinished after this, so 57 steps must stay
        // short of a whole match.
        for (int i = 0; i < 57 && !game.IsFinished(); ++i) PlayNextStep(game);
    }
    // The scorers' goals (a keeper's Goals are goals against him).
    static int BoxScorePoints(const Game& game, bool home) {
        int goals = 0;
        // In a 2-1 home win the home scorers add up to 2; adding the home keeper's 1 would give 3.
        for (const auto& [id, s] : game.GetTeamStats(home))
            if (s->Position != SoccerPlayer::PositionType::Goalkeeper) goals += s->Goals;
        return goals;
    }
    static std::shared_ptr<Score> ScoreOf(const Game& game) {
        auto score = std::make_shared<Score>();
        score->InitFromGame(&game);
        return score;
    }
    // Were this missing or false, the contract would report a level game as a failure and not call
    // CheckDraw.
    static constexpr bool DRAWS_ALLOWED = true;
    // Only a league match ends level, and its score says so: no winner side of its own.
    static void CheckDraw(const Game& game, const Score& score) {
        // A match without settings passes as no elimination game.
        EXPECT_FALSE(game.GameConfig && game.GameConfig->IsEliminationGame);
        EXPECT_TRUE(score.IsDraw());
        EXPECT_EQ(game.WinnerTeam(), nullptr);
        EXPECT_EQ(game.LoserTeam(), nullptr);
    }
};


struct SoccerSeasonRows : SoccerContract {
    using Sport = SoccerSport;
    static constexpr const char* RECORD_PREFIX = "Soccer";
    static constexpr const char* FIXTURE = "SoccerSeason.nrbf";
    static constexpr int DAYS_PLAYED = 6;
    static std::shared_ptr<SoccerSeason> NewLeague(int teams) {
        auto season = std::make_shared<SoccerSeason>();
        season->StartSeason();
        // Ids run T0, T1 and so on; the teams are in before the days are generated.
        for (int i = 0; i < teams; ++i) season->AddNewTeam(MakeTeam("T" + std::to_string(i)));
        season->GenerateDaysForSeason(season->DaysInSeason());
        return season;
    }
    static std::shared_ptr<SportsTeam> OtherSportTeam() { return std::make_shared<HockeyTeam>(Platform::LoadTag{}); }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Soccer, SportRecords, SoccerSeasonRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Soccer, SeasonContract, SoccerSeasonRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Soccer, SportContract, SoccerContract);

} // namespace VexoTest
