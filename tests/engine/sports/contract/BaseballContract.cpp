// Baseball in the contract every sport's game keeps.
#include <algorithm>
#include <memory>
#include <string>

#include "SeasonContract.h"
#include "SportContract.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/common/GeneratedNames.h"

namespace VexoTest {
namespace {

using namespace VexoEngine20;

// Builds baseball teams and games, plays a game part way, and reads back its score and runs for
// the shared typed suites, which find these static members by name at compile time. The derived
// season traits reuse MakeTeam to fill a league and add the constants the season suites read. No
// state is kept here; the helpers return newly made objects, and PlayPartWay and AfterLoad change
// the game they are given.
struct BaseballContract {
    using Game = BaseballGame;
    using Team = BaseballTeam;
    using Score = BaseballGameScore;
    using Day = BaseballGameDay;

    // Fourteen batters over the positions, five starters and four relievers.
    static std::shared_ptr<Team> MakeTeam(const std::string& id) {
        // Both loops below start at the first name, so a batter and a pitcher can share one; the
        // modulo wraps round a list shorter than the roster.
        const auto& names = GeneratedPlayerNames();
        auto team = std::make_shared<Team>("City" + id, "Team" + id, "blue");
        team->Id = id;
        for (size_t i = 0; i < BaseballBatter::POSITIONS.size(); ++i)
            team->AddNewPlayer(BaseballBatter::GenerateBatter(names[i % names.size()],
                                                              std::string(BaseballBatter::POSITIONS[i]), 1, 0),
                               false);
        // i < 5 holds for 0 to 4 and fails for 5 to 8, which splits the nine pitchers into
        // starters and relievers.
        for (int i = 0; i < 9; ++i)
            team->AddNewPlayer(
                BaseballPitcher::GeneratePitcher(names[static_cast<size_t>(i) % names.size()], 1, i < 5, 0), true);
        // Rotation and positions come after both loops, so they work on the full roster.
        team->RotatePitchersLineup(false);
        team->OrganizePositions();
        return team;
    }
    static std::shared_ptr<Team> EmptyTeam(const std::string& id) {
        auto team = std::make_shared<Team>("City" + id, "Team" + id, "grey");
        team->Id = id;
        return team;
    }
    static std::shared_ptr<Game> MakeGame(const std::shared_ptr<Team>& home, const std::shared_ptr<Team>& visitor) {
        auto game = std::make_shared<Game>(home, visitor);
        // The same step a reloaded game gets, so new and reloaded games both have a null journal.
        AfterLoad(*game);
        game->personalities = nullptr;
        return game;
    }
    static void AfterLoad(Game& game) { game.journal = nullptr; }
    // Into the fifth inning with an out made, runners stealing.
    static void PlayPartWay(Game& game) {
        // Set before the first pitch so it holds for the whole stretch. The loop then goes on
        // through the fifth while outs are 0 and stops at the first out, or earlier if the game
        // ends.
        game.VisitorTeam->stealStrategy = 4;
        while (!game.IsFinished && (game.currentInning < 5 || game.numberOfOuts == 0)) game.PlayNextPitch();
    }
    // The pitcher on the mound is still the roster's own object.
    static void CheckRestored(const Game& restored) {
        // Pointers are compared, so an equal copy would fail. Only the home staff is searched, so
        // the game must have stopped with the home side pitching.
        const auto& staff = restored.HomeTeam->listPitchers;
        EXPECT_NE(std::find(staff.begin(), staff.end(), restored.currentPitcher), staff.end());
    }
    // The runs the side's play record holds.
    static int BoxScorePoints(const Game& game, bool home) {
        int runs = 0;
        for (const auto& [inning, plays] : home ? game.homeHitResults : game.visitorHitResults)
            for (const auto& p : plays) runs += p->result == GameHit::RUN ? 1 : 0;
        return runs;
    }
    static std::shared_ptr<Score> ScoreOf(const Game& game) {
        auto score = std::make_shared<Score>();
        score->initFromGame(&game);
        return score;
    }
};


struct BaseballSeasonRows : BaseballContract {
    using Sport = BaseballSport;
    static constexpr const char* RECORD_PREFIX = "Baseball";
    static constexpr const char* FIXTURE = "BaseballSeason.nrbf";
    // The resume check plays one season to day 8, and another to day 4, saved and read back, then
    // on to day 8.
    static constexpr int DAYS_PLAYED = 8;
    static std::shared_ptr<BaseballSeason> NewLeague(int teams) {
        std::vector<std::shared_ptr<BaseballTeam>> list;
        for (int i = 0; i < teams; ++i) list.push_back(MakeTeam("T" + std::to_string(i)));
        return BaseballSport::NewSeason(list);
    }
    // Refused for its type alone, so it needs no players.
    static std::shared_ptr<SportsTeam> OtherSportTeam() { return std::make_shared<HockeyTeam>(Platform::LoadTag{}); }
};

} // namespace

// The first two suites need the season traits; the game suite takes the plain game traits.
INSTANTIATE_TYPED_TEST_SUITE_P(Baseball, SportRecords, BaseballSeasonRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Baseball, SeasonContract, BaseballSeasonRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Baseball, SportContract, BaseballContract);

} // namespace VexoTest
