// Hockey in the contract every sport's game keeps.
#include <memory>
#include <string>

#include "SeasonContract.h"
#include "SportContract.h"
#include "engine/sports/hockey/HockeySport.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/game/HockeyGameScore.h"
#include "engine/sports/hockey/season/HockeyGameDay.h"

namespace VexoTest {
namespace {

using namespace VexoEngine20;

// Feeds the shared suites with hockey teams, a game played part way, checks that a restored game
// still points into its rosters, and goals summed from player stats. The derived traits add what a
// whole season needs: a league with its calendar, a fixture and a team of another sport. Control
// stays with the suites, which call these static helpers by name; nothing is kept between calls.
struct HockeyContract {
    using Game = HockeyGame;
    using Team = HockeyTeam;
    using Score = HockeyGameScore;
    using Day = HockeyGameDay;

    static std::shared_ptr<Team> MakeTeam(const std::string& id) {
        auto team = std::make_shared<Team>("City" + id, "Club" + id, "white");
        team->Id = id;
        team->GenerateTeam(GeneratedPlayerNames(), {});
        return team;
    }
    static std::shared_ptr<Team> EmptyTeam(const std::string& id) {
        // Built by the loading constructor, with no GenerateTeam call to fill the roster.
        auto team = std::make_shared<Team>(Platform::LoadTag{});
        team->Id = id;
        return team;
    }
    static std::shared_ptr<Game> MakeGame(const std::shared_ptr<Team>& home, const std::shared_ptr<Team>& visitor) {
        return std::make_shared<Game>(home, visitor);
    }
    // Mid-way through the second period, with a penalty clock likely running.
    static void PlayPartWay(Game& game) {
        // The count is fixed and the end of the game is not tested, so a change to how much one
        // action covers moves the stopping point.
        for (int i = 0; i < 170; ++i) game.PlayNextAction();
    }
    // The players on the ice are still the rosters' own.
    static void CheckRestored(const Game& restored) {
        // Guards the element 0 read below; on an empty list the function returns here.
        ASSERT_FALSE(restored.ListHomeTeamAttackers.empty());
        // Identity matters, not equality: if loading made a second copy of a player, what happens
        // on the ice would no longer reach the roster's object.
        EXPECT_EQ(restored.ListHomeTeamAttackers[0].get(),
                  restored.HomeTeam->GetHockeyPlayerById(restored.ListHomeTeamAttackers[0]->Id).get());
        // The visitor's goalie is checked too, so both teams' links are covered.
        EXPECT_EQ(restored.VisitorTeamGoalie.get(), restored.VisitorTeam->GetCurrentGoalie().get());
    }
    static int BoxScorePoints(const Game& game, bool home) {
        int goals = 0;
        // One goal is one point, so players with 2, 0 and 1 goals give 3.
        for (const auto& [id, s] : game.GetTeamGameStats(home)) goals += s->Goals;
        return goals;
    }
    static std::shared_ptr<Score> ScoreOf(const Game& game) {
        auto score = std::make_shared<Score>();
        score->InitFromGame(&game);
        return score;
    }
};


struct HockeySeasonRows : HockeyContract {
    using Sport = HockeySport;
    static constexpr const char* RECORD_PREFIX = "Hockey";
    static constexpr const char* FIXTURE = "HockeySeason.nrbf";
    // Half of it, day 3, is where the resume check saves the season; the rest is played on the
    // copy read back.
    static constexpr int DAYS_PLAYED = 6;
    static std::shared_ptr<HockeySeason> NewLeague(int teams) {
        auto season = std::make_shared<HockeySeason>();
        season->StartSeason();
        for (int i = 0; i < teams; ++i) season->AddNewTeam(MakeTeam("T" + std::to_string(i)));
        // Comes after the loop, since the calendar pairs the teams that have joined.
        season->GenerateDaysForSeason(season->DaysInSeason());
        return season;
    }
    // A soccer team here, because a hockey team would be of the season's own sport and could not
    // test the refusal.
    static std::shared_ptr<SportsTeam> OtherSportTeam() { return std::make_shared<SoccerTeam>(Platform::LoadTag{}); }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Hockey, SportRecords, HockeySeasonRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Hockey, SeasonContract, HockeySeasonRows);
INSTANTIATE_TYPED_TEST_SUITE_P(Hockey, SportContract, HockeyContract);

} // namespace VexoTest
