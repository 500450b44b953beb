// Basketball in the contract every sport's game keeps.
#include <memory>
#include <string>

#include "SeasonContract.h"
#include "SportContract.h"
#include "engine/sports/basketball/BasketballSport.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/game/BasketballGameScore.h"
#include "engine/sports/basketball/season/BasketballGameDay.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"

namespace VexoTest {
namespace {

using namespace VexoEngine20;

// Gives the shared suites generated basketball teams, a game stopped part way, and the points
// summed from its player stats. The season traits build on the same MakeTeam and add a league with
// its calendar, a saved fixture and the record prefix. The suites pick all of it up by name when
// they are instantiated at the end, so a renamed member breaks the build, not a run.
struct BasketballContract {
    using Game = BasketballGame;
    using Team = BasketballTeam;
    using Score = BasketballGameScore;
    using Day = BasketballGameDay;

    static std::shared_ptr<Team> MakeTeam(const std::string& id) {
        auto team = std::make_shared<Team>("City" + id, "Team" + id, "red");
        team->Id = id;
        team->GenerateTeam(GeneratedPlayerNames(), {});
        return team;
    }
    static std::shared_ptr<Team> EmptyTeam(const std::string& id) {
        // Goes through the loading constructor and skips GenerateTeam; only the id is set here.
        auto team = std::make_shared<Team>(Platform::LoadTag{});
        team->Id = id;
        return team;
    }
    static std::shared_ptr<Game> MakeGame(const std::shared_ptr<Team>& home, const std::shared_ptr<Team>& visitor) {
        return std::make_shared<Game>(home, visitor, false, false);
    }
    // Mid-quarter of the first half.
    static void PlayPartWay(Game& game) {
        // A fixed count with no check for the end of the game, so it must stay well short of a
        // full game's actions.
        for (int i = 0; i < 150; ++i) game.playNextAction(nullptr);
    }
    // The floor still holds the roster's own players, not copies.
    static void CheckRestored(const Game& restored) {
        // Must come first, since the next check reads element 0.
        ASSERT_FALSE(restored.HomePlayersOnFloor.empty());
        // The player is looked up by id in the restored team and must be the very same object; a
        // copy with an equal id fails.
        EXPECT_EQ(restored.HomePlayersOnFloor[0].get(),
                  restored.HomeTeam->getBasketballPlayerById(restored.HomePlayersOnFloor[0]->Id).get());
    }
    static int BoxScorePoints(const Game& game, bool home) {
        int points = 0;
        // Adds up the players' own points, so 12, 7 and 0 give 19, independently of the game's
        // running score.
        for (const auto& [id, s] : home ? game.homeTeamStats : game.visitorTeamStats) points += s->PointsMade();
        return points;
    }
    static std::shared_ptr<Score> ScoreOf(const Game& game) {
        auto score = std::make_shared<Score>();
        score->initFromGame(&game);
        return score;
    }
};


struct BasketballSeasonRows : BasketballContract {
    using Sport = BasketballSport;
    // Matched against the start of each registered type name, so this shorter prefix also takes in
    // names that begin with Basketball.
    static constexpr const char* RECORD_PREFIX = "Basket";
    // The first basketball season written: its saved names and order stay.
    static constexpr const char* FIXTURE = "BasketballSeason.nrbf";
    static constexpr int DAYS_PLAYED = 6;
    static std::shared_ptr<BasketballSeason> NewLeague(int teams) {
        auto season = std::make_shared<BasketballSeason>();
        // The season is started first, then teams join, and the calendar is made last so that it
        // is drawn up with every team present.
        season->StartSeason();
        for (int i = 0; i < teams; ++i) season->AddNewTeam(MakeTeam("T" + std::to_string(i)));
        season->GenerateDaysForSeason(season->DaysInSeason());
        return season;
    }
    static std::shared_ptr<SportsTeam> OtherSportTeam() { return std::make_shared<HockeyTeam>(Platform::LoadTag{}); }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Basketball, SportRecords, BasketballSeasonRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Basketball, SeasonContract, BasketballSeasonRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Basketball, SportContract, BasketballContract);

} // namespace VexoTest
