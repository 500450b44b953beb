/*
 * Drives a hockey game one action at a time and checks its clock, penalties, line changes,
 * overtime, faceoffs and the season stats it books. Most tests share a fixture of two generated
 * clubs whose chances come from scripted rules, so a test sets flags and rolls first and then
 * plays the action they decide. An action that does not end in a faceoff moves the clock 11
 * seconds, and the step counts below follow from that: 109 steps make 1199 seconds, and the 110th
 * ends the period. The last two tests build their own games and do without the scripted rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HockeyFixtures.h"
#include "ScriptedRules.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using VexoTest::ScriptedRules;

namespace {

// Members are built in the order declared here. The seed comes first so that both clubs are
// generated from it, and the rules come before the game because it is given their address and must
// be destroyed before them.
struct HockeyGameTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{41};
    std::shared_ptr<HockeyTeam> home = VexoTest::HockeyClub("H");
    std::shared_ptr<HockeyTeam> visitor = VexoTest::HockeyClub("V");
    ScriptedRules rules;
    HockeyGame game{home, visitor};

    void SetUp() override { game.SetRules(&rules); }
    void Play(int actions) {
        for (int i = 0; i < actions; ++i) game.PlayNextAction();
    }
};

// The foul's own step counts towards the penalty. One step for the foul, one for the clearance,
// one for the goal and seven quiet ones make 10, which leaves 120 - 110 = 10 seconds; the 11th
// step uses them up and frees the player.
TEST_F(HockeyGameTest, APowerPlayFromPenaltyToGoalToTheEndOfThePenalty) {
    // Home attacks; the visitors' defenceman steals the puck with a foul that is called (9) and
    // draws the short penalty (10: two minutes).
    rules.attack = rules.defend = rules.steal = rules.foul = true;
    // Rolls are taken in order. The 50 lets play go on to the steal, where a 9 in that first place
    // brings a faceoff, as the faceoff test shows.
    rules.rolls = {50, 9, 10};
    const auto defender = game.ListVisitorTeamDefenders.front();
    game.PlayNextAction();
    ASSERT_EQ(game.ListVisitorTeamPenalizedPlayers, std::vector<std::string>{defender->Id});
    EXPECT_EQ(game.GetTeamGameStats(false).at(defender->Id)->Penalties, 120);
    EXPECT_EQ(game.homePowerPlays, 1);
    EXPECT_EQ(game.visitorPowerPlays, 0);
    EXPECT_FALSE(game.IsHomeInPossession()) << "the side that took the puck has it";

    // The visitors clear; then home attacks a man up and scores.
    rules.attack = rules.steal = rules.foul = false;
    game.PlayNextAction();
    rules.attack = true;
    rules.goalsLeft = 1;
    game.PlayNextAction();
    EXPECT_EQ(rules.attackersPenalized, 0u);
    EXPECT_EQ(rules.defendersPenalized, 1u) << "home attacked with a man more";
    EXPECT_EQ(game.HomeTeamScore, 1);
    EXPECT_EQ(game.homePowerPlayGoals, 1);
    EXPECT_EQ(game.GetTeamGameStats(false).at(defender->Id)->GoalsAgainstOnIce, 1) << "in the box, still on his pair";

    // The penalty runs its two minutes on the clock whatever the score: 11 steps of 11 seconds.
    rules.attack = false;
    Play(7);
    EXPECT_EQ(game.ListVisitorTeamPenalizedPlayers.size(), 1u) << "after 10 steps";
    EXPECT_EQ(game.visitorTeamMapPenalizedPlayersIdAndTime.at(defender->Id), 10);
    game.PlayNextAction();
    EXPECT_TRUE(game.ListVisitorTeamPenalizedPlayers.empty());
    EXPECT_EQ(game.visitorTeamMapPenalizedPlayersIdAndTime.size(), 0u);
    EXPECT_EQ(game.ListVisitorTeamDefenders.size(), 2u) << "back with his pair, not twice";
    // A goal at even strength is not a power-play goal.
    rules.attack = true;
    rules.goalsLeft = 2;
    Play(2);
    // The two counts are added because the puck can change hands between the two actions, so
    // either side may have scored; the 1 is the power-play goal from before.
    EXPECT_EQ(game.homePowerPlayGoals + game.visitorPowerPlayGoals, 1);
}

// Lines are checked on both sides of a change: 43 steps give 473 seconds with the first line still
// on, and the 44th gives 484 with the second. From there 60 steps give 660 and 108 give 1188.
TEST_F(HockeyGameTest, LinesChangeAtTheirSecondsAndAPeriodStartsAgainWithTheFirstLine) {
    // Quiet actions: no shot, no defender; each moves the clock 11 seconds.
    Play(43);
    EXPECT_EQ(game.secondsPlayed, 473);
    EXPECT_EQ(game.currentHomeOffenseLine, 0);
    EXPECT_EQ(game.GetTeamGameStats(true).size(), 0u) << "the opening line gets no line before its first event";
    game.PlayNextAction();
    EXPECT_EQ(game.secondsPlayed, 484);
    EXPECT_EQ(game.currentHomeOffenseLine, 1);
    EXPECT_EQ(game.currentVisitorOffenseLine, 1);
    EXPECT_EQ(game.ListHomeTeamAttackers, home->GetCurrentOffensiveLine(1));
    for (const auto& p : game.ListHomeTeamAttackers) EXPECT_TRUE(game.GetTeamGameStats(true).count(p->Id));
    Play(16);
    EXPECT_EQ(game.secondsPlayed, 660);
    EXPECT_EQ(game.currentHomeDefenseLine, 1);
    EXPECT_EQ(game.ListVisitorTeamDefenders, visitor->GetCurrentDefensiveLine(1));
    Play(48);
    EXPECT_EQ(game.secondsPlayed, 1188);
    EXPECT_EQ(game.currentHomeOffenseLine, 3);
    EXPECT_EQ(game.currentHomeDefenseLine, 2);
    // This must be a copy, since the game puts the first line into the same list when the next
    // period starts.
    const auto fourthLine = game.ListHomeTeamAttackers;

    game.PlayNextAction();
    EXPECT_EQ(game.CurrentQuarter, 1);
    game.PlayNextAction(); // the 110th step reaches 1210
    EXPECT_EQ(game.CurrentQuarter, 2);
    // The new period starts at zero; the 10 seconds by which 1210 overshoots are not carried over.
    EXPECT_EQ(game.secondsPlayed, 0);
    EXPECT_EQ(game.currentHomeOffenseLine, 0);
    EXPECT_EQ(game.currentHomeDefenseLine, 0);
    EXPECT_EQ(game.ListHomeTeamAttackers, home->GetCurrentOffensiveLine(0));
    // The coaching bonus went to those with a line when the period ended, not to the new line.
    EXPECT_EQ(game.GetTeamGameStats(true).at(fourthLine[0]->Id)->GameSuccess, 1);
    EXPECT_EQ(game.GetTeamGameStats(true).at(game.ListHomeTeamAttackers[0]->Id)->GameSuccess, 0);
    EXPECT_EQ(game.QuarterProgress(), 0);
}

TEST_F(HockeyGameTest, ALevelGameGoesToSuddenDeathAndEndsOnTheFirstGoal) {
    // Three periods of 110 steps make 330, so this stops one step short of the end of the third.
    Play(329);
    EXPECT_FALSE(game.IsFinished);
    game.PlayNextAction();
    EXPECT_TRUE(game.WentToOvertime);
    EXPECT_EQ(game.CurrentQuarter, HockeyGame::OVERTIME_QUARTER);
    Play(110);
    EXPECT_EQ(game.CurrentQuarter, HockeyGame::OVERTIME_QUARTER) << "overtime is played again while level";
    EXPECT_EQ(game.overtimePeriods, 2);
    EXPECT_FALSE(game.IsFinished);
    rules.attack = true;
    rules.goalsLeft = 1;
    // The goal falls in the first of these three actions. The other two must change nothing, which
    // the clock still at 11 seconds proves.
    Play(3);
    ASSERT_TRUE(game.IsFinished);
    EXPECT_EQ(game.HomeTeamScore + game.VisitorTeamScore, 1);
    EXPECT_EQ(game.secondsPlayed, 11) << "the goal's action ended it";
    EXPECT_EQ(game.PlayNextAction(), HockeyGame::GAME_FINISHED_TEXT);
    EXPECT_EQ(game.WinnerTeam()->Id, game.HomeTeamScore ? "H" : "V");
}

TEST_F(HockeyGameTest, ADecidedThirdPeriodEndsTheGameAtItsLastStep) {
    rules.attack = true;
    rules.goalsLeft = 1;
    game.PlayNextAction();
    ASSERT_EQ(game.HomeTeamScore, 1);
    rules.attack = false;
    // With the goal's action this makes 329 steps, again one short of the end.
    Play(328);
    EXPECT_FALSE(game.IsFinished);
    EXPECT_EQ(game.CurrentQuarter, 3);
    game.PlayNextAction();
    EXPECT_TRUE(game.IsFinished);
    EXPECT_FALSE(game.WentToOvertime);
    // Every player booked his game and got back his place in the lineup.
    for (const auto* team : {home.get(), visitor.get()})
        for (size_t i = 0; i < team->ListPlayers.size(); ++i) EXPECT_EQ(team->ListPlayers[i]->Order, static_cast<int>(i));
    // The second goalie stays on the bench, so he must get neither a stats line nor a game in his
    // season totals.
    const auto backup = home->GetGoaliePlayers()[1];
    EXPECT_FALSE(game.GetTeamGameStats(true).count(backup->Id));
    EXPECT_EQ(backup->SeasonGames, 0);
    // The visitors' goalie was beaten once and played; the home one never faced a shot.
    EXPECT_EQ(game.VisitorTeamGoalie->SeasonGames, 1);
    EXPECT_EQ(game.VisitorTeamGoalie->SeasonLoses, 1);
    // A goalie's game is booked by the shots he faced, not by the result: this one was on the
    // winning side and still gets none.
    EXPECT_EQ(game.HomeTeamGoalie->SeasonGames, 0);
}

TEST_F(HockeyGameTest, AGameNobodyCanWinStillEndsAndNotLevel) {
    // The default rules never bring a goal, so only the cap on overtime periods can stop this
    // game. The limit of 100,000 steps keeps a game that never ends from hanging the test.
    const int64_t steps = PlayToEnd(game, 100'000);
    ASSERT_TRUE(game.IsFinished);
    EXPECT_LT(steps, 100'000);
    EXPECT_EQ(game.overtimePeriods, HockeyGame::MAX_OVERTIME_PERIODS);
    EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
}

TEST_F(HockeyGameTest, FaceoffEndingsLeaveTheClockAndOnlyALostOneGivesThePuckAway) {
    // Makes the attacking side lose the draw and names the second man of the line as the one who
    // took it, so the loss and the opponent's win land on known players.
    struct LosingFaceoffs : ScriptedRules {
        std::pair<bool, PlayerPtr> DoFaceoffForAttacker(const PlayerList& line, const HockeyPlayer*) const override {
            return {false, line[1]};
        }
    } losing;
    losing.rolls = {9};
    game.SetRules(&losing);
    EXPECT_EQ(game.PlayNextAction(), HockeyGame::ARTIFICIAL_FACEOFF_LOST_TEXT);
    EXPECT_EQ(game.secondsPlayed, 0);
    EXPECT_FALSE(game.IsHomeInPossession());
    EXPECT_EQ(game.GetTeamGameStats(true).at(game.ListHomeTeamAttackers[1]->Id)->FaceoffLosses, 1);
    EXPECT_EQ(game.GetTeamGameStats(false).at(game.ListVisitorTeamAttackers[1]->Id)->FaceoffWins, 1);

    // A foul that is not called goes to a faceoff; won by the attack, it keeps the puck.
    game.SetRules(&rules);
    rules.defend = rules.steal = rules.foul = true;
    // The first roll avoids the plain faceoff and the second leaves the foul uncalled. The
    // visitors hold the puck since the lost faceoff, so they are the attack that keeps it.
    rules.rolls = {50, 50};
    EXPECT_EQ(game.PlayNextAction(), HockeyGame::FACEOFF_KEPT_TEXT);
    EXPECT_EQ(game.secondsPlayed, 0);
    EXPECT_FALSE(game.IsHomeInPossession());
    EXPECT_EQ(game.QuarterProgress(), 0);
}

TEST(HockeyGameClock, QuarterProgressIsWholePercent) {
    HockeyGame game;
    // 1199 of 1200 seconds is 99.9 percent, which must be cut to 99 and not rounded to 100.
    game.secondsPlayed = 1199;
    EXPECT_EQ(game.QuarterProgress(), 99);
}

TEST(HockeyGameRestore, ARestoredGameKeepsItsSharedPlayers) {
    Platform::ScopedRandomSeed seed(5);
    HockeyGame game(VexoTest::HockeyClub("H"), VexoTest::HockeyClub("V"));
    for (int i = 0; i < 150; ++i) game.PlayNextAction();
    auto restored = Platform::DeepClone(game);
    ASSERT_FALSE(restored->ListHomeTeamAttackers.empty());
    // Compares addresses, not ids: the line and the roster must share one object after the copy,
    // or changes made to a player on the ice would not reach his club.
    EXPECT_EQ(restored->ListHomeTeamAttackers[0].get(),
              restored->HomeTeam->GetHockeyPlayerById(restored->ListHomeTeamAttackers[0]->Id).get());
}

} // namespace
