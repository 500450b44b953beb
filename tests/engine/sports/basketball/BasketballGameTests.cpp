#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using Turn = BasketballGame::GameTurn;

namespace {

std::shared_ptr<BasketballTeam> Generated(const std::string& id) {
    auto t = std::make_shared<BasketballTeam>("City" + id, "Team" + id, "red");
    t->Id = id;
    t->GenerateTeam({"Corrin", "Dalby", "Essery", "Fawkner", "Gorst", "Hallam"}, {});
    return t;
}

struct BasketballGameTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{77};
    std::shared_ptr<BasketballTeam> home = Generated("H");
    std::shared_ptr<BasketballTeam> visitor = Generated("V");
    BasketballGame game{home, visitor, false, false};
};

// The clock's ten energy rolls of the players on the floor (none tired), then the action's D100.
std::deque<int32_t> ActionRoll(int d100) {
    std::deque<int32_t> rolls(10, 60);
    rolls.push_back(d100);
    return rolls;
}

int BoxPoints(const BasketballGame::StatsMap& map) {
    int points = 0;
    for (const auto& [id, s] : map) points += s->PointsMade();
    return points;
}

TEST_F(BasketballGameTest, StartsWithTheStartersAndTheHomeBall) {
    EXPECT_EQ(game.HomePlayersOnFloor, home->GetStarters());
    EXPECT_EQ(game.VisitorPlayersOnFloor, visitor->GetStarters());
    EXPECT_EQ(game.currentTurn, Turn::HomeTeam);
    EXPECT_EQ(game.GetRemainingTimeouts(), 7);
    for (const auto& p : home->GetStarters()) EXPECT_TRUE(game.GetGameStats(p)->IsStarter);
    EXPECT_FALSE(game.GetGameStats(home->ListPlayers.back())->IsStarter);
}

TEST_F(BasketballGameTest, ScriptedStealFoulAndQuietAttempt) {
    auto shooter = game.HomePlayersOnFloor[0];
    auto defender = game.VisitorPlayersOnFloor[0];
    // A failed steal attempt without a foul: same handler, 3 seconds.
    RandomSource::ScriptInts(ActionRoll(10));
    RandomSource::ScriptDoubles({0.99, 0.99});
    game.playNextAction(nullptr);
    EXPECT_EQ(game.currentTurn, Turn::HomeTeam);
    EXPECT_EQ(game.currentBallOwnerIndex, 0);
    EXPECT_DOUBLE_EQ(game.secondsPlayed, 3);

    // A foul: two made free throws, the ball changes sides.
    shooter->BaseFreeThrowsPercentage = 0.8;
    RandomSource::ScriptInts(ActionRoll(10));
    RandomSource::ScriptDoubles({0.99, 0.1, 0.0, 0.0});
    game.playNextAction(nullptr);
    EXPECT_EQ(game.HomeTeamScore, 2);
    EXPECT_EQ(shooter->SeasonFreeThrowsMade, 2);
    EXPECT_EQ(game.GetGameStats(shooter)->freeThrowsAttempts, 2);
    EXPECT_EQ(game.GetGameStats(defender)->fouls, 1);
    EXPECT_EQ(game.currentTurn, Turn::VisitorTeam);
    EXPECT_DOUBLE_EQ(game.secondsPlayed, 3 + 3 + 8);

    // A steal by the home defender of the visitor's handler.
    RandomSource::ClearScript();
    const int slot = game.currentBallOwnerIndex;
    auto vShooter = game.VisitorPlayersOnFloor[static_cast<size_t>(slot)];
    auto hDefender = game.HomePlayersOnFloor[static_cast<size_t>(slot)];
    RandomSource::ScriptInts(ActionRoll(10));
    RandomSource::ScriptDoubles({0.0});
    game.playNextAction(nullptr);
    EXPECT_EQ(hDefender->SeasonSteals, 1);
    EXPECT_EQ(vShooter->SeasonTurnovers, 1);
    EXPECT_EQ(game.GetGameStats(hDefender)->GameSuccess, 2);
    EXPECT_EQ(game.GetGameStats(vShooter)->turnovers, 1);
    EXPECT_EQ(game.currentTurn, Turn::HomeTeam);
}

TEST_F(BasketballGameTest, QuartersPassAtTheEndOfTheClockAndOvertimeRunsUntilAWinner) {
    game.AddSecondsPlayed(540);
    EXPECT_EQ(game.CurrentQuarter, 2);
    EXPECT_EQ(game.secondsPlayed, 0);
    game.CurrentQuarter = 4;
    game.secondsPlayed = 537;
    game.HomeTeamScore = game.VisitorTeamScore = 90;
    game.AddSecondsPlayed(3);
    EXPECT_EQ(game.CurrentQuarter, 5);
    EXPECT_FALSE(game.IsFinished);
    game.AddSecondsPlayed(540);
    EXPECT_EQ(game.CurrentQuarter, 5);
    EXPECT_FALSE(game.IsFinished);
    game.VisitorTeamScore = 92;
    game.AddSecondsPlayed(540);
    EXPECT_TRUE(game.IsFinished);
    EXPECT_EQ(game.winnerTeam(), visitor);
}

TEST_F(BasketballGameTest, StartersComeBackAtSecond320OfTheFourthQuarter) {
    home->FourthQuarterRotationStrategy = BasketballTeam::RotationStrategy::KeepStarters;
    game.CurrentQuarter = 4;
    auto benchPlayer = home->ListPlayers.back();
    game.SwapPlayers(*home, game.HomePlayersOnFloor[2], benchPlayer);
    EXPECT_EQ(game.HomePlayersOnFloor[2], benchPlayer);
    game.secondsPlayed = 314;
    game.AddSecondsPlayed(3); // 317: no pass
    EXPECT_EQ(game.HomePlayersOnFloor[2], benchPlayer);
    game.AddSecondsPlayed(3); // exactly 320
    EXPECT_EQ(game.HomePlayersOnFloor, home->GetStarters());
}

TEST_F(BasketballGameTest, TiredPlayersLeaveForTheFreshestOfTheirPosition) {
    home->SecondQuarterRotationStrategy = BasketballTeam::RotationStrategy::Classic;
    game.CurrentQuarter = 2;
    auto tired = game.HomePlayersOnFloor[1];
    tired->GameEnergy = 5;
    auto lineup = game.ReplaceTiredPlayers(*home);
    ASSERT_EQ(lineup.size(), 5u);
    EXPECT_NE(lineup[1], tired);
    EXPECT_EQ(lineup[0], game.HomePlayersOnFloor[0]);
    game.HasManualSubsEnabled = true;
    game.CoachTeamId = "H";
    EXPECT_EQ(game.ReplaceTiredPlayers(*home), game.HomePlayersOnFloor);
}

// The bench gets one point back per clock step up to its cap, also when its energy or the floor
// was changed between actions.
TEST_F(BasketballGameTest, TheBenchRecoversEveryClockStepUpToItsCap) {
    auto onFloor = [&](const BasketballGame::PlayerPtr& p) {
        return std::find(game.HomePlayersOnFloor.begin(), game.HomePlayersOnFloor.end(), p) !=
               game.HomePlayersOnFloor.end();
    };
    auto rested = home->ListPlayers.back();
    auto subbed = game.HomePlayersOnFloor[1];
    for (int i = 0; i < 6; ++i) {
        if (i == 3) game.SwapPlayers(*home, subbed, home->ListPlayers[home->ListPlayers.size() - 2]);
        // Rested at his cap first, tired later.
        const int lost = i == 0 ? 0 : 4;
        for (const auto& p : {rested, subbed}) p->GameEnergy = p->GameEnergyCap() - lost;
        const double before = game.secondsPlayed;
        game.playNextAction(nullptr);
        const double seconds = game.secondsPlayed - before;
        ASSERT_TRUE(seconds == 3 || seconds == 3 + 8) << seconds;
        const int steps = seconds == 3 ? 1 : 2;
        ASSERT_FALSE(onFloor(rested));
        EXPECT_EQ(rested->GameEnergy, rested->GameEnergyCap() - std::max(0, lost - steps)) << i;
        if (i >= 3) {
            EXPECT_EQ(subbed->GameEnergy, subbed->GameEnergyCap() - std::max(0, lost - steps)) << i;
        }
    }
}

// A home bench player who also stands on the visitor floor is spent and restored step by step:
// from 0, each step leaves him at 1 after a spent roll, one more after a kept one.
TEST_F(BasketballGameTest, APlayerOnABenchAndTheOtherFloorRecoversStepByStep) {
    const auto shared = home->ListPlayers.back();
    auto onFloor = [](const BasketballGame::PlayerList& floor, const BasketballGame::PlayerPtr& p) {
        return std::find(floor.begin(), floor.end(), p) != floor.end();
    };
    bool spentInALongAction = false;
    for (int i = 0; i < 60 && !game.IsFinished; ++i) {
        if (onFloor(game.HomePlayersOnFloor, shared)) break;
        game.VisitorPlayersOnFloor[4] = shared;
        shared->GameEnergy = 0;
        const double before = game.secondsPlayed;
        game.playNextAction(nullptr);
        const double seconds = game.secondsPlayed - before;
        if (seconds != 3 && seconds != 3 + 8) continue; // a quarter ended
        if (!onFloor(game.VisitorPlayersOnFloor, shared) || onFloor(game.HomePlayersOnFloor, shared)) continue;
        const int steps = seconds == 3 ? 1 : 2;
        EXPECT_GE(shared->GameEnergy, 1) << i;
        EXPECT_LE(shared->GameEnergy, steps) << i;
        spentInALongAction |= steps == 2 && shared->GameEnergy == 1;
    }
    EXPECT_TRUE(spentInALongAction);
}

// The league the rules give, per team and game (seeds 1 to 7 stay well inside these bands): about
// 87 points, 34 % from the field with 37 % of the attempts from three, 26 % from three, 7.6 free
// throws at 77 %, 47 rebounds, 19 assists, 1.7 steals and 1.3 blocks. A change that moves a figure
// out of its band has changed the model, not its luck.
TEST(BasketballGames, ManySeededGamesGiveTheRulesLeague) {
    Platform::ScopedRandomSeed seed{2025};
    const int games = 300;
    double points = 0, fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0, reb = 0, ast = 0, stl = 0, blk = 0,
           tov = 0;
    int overtimes = 0;
    for (int g = 0; g < games; ++g) {
        auto home = Generated("H"), visitor = Generated("V"); // in this order under every compiler
        BasketballGame game(home, visitor, false, false);
        int actions = 0;
        while (!game.IsFinished && actions < 5000) {
            game.playNextAction(nullptr);
            ++actions;
        }
        ASSERT_TRUE(game.IsFinished);
        EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
        // Only the last action's basket, played after the buzzer, counts in the box but not the score.
        EXPECT_LE(BoxPoints(game.homeTeamStats) - game.HomeTeamScore, 3);
        EXPECT_GE(BoxPoints(game.homeTeamStats), game.HomeTeamScore);
        if (game.overtimePeriods > 0) ++overtimes;
        points += game.HomeTeamScore + game.VisitorTeamScore;
        for (const auto* map : {&game.homeTeamStats, &game.visitorTeamStats})
            for (const auto& [id, s] : *map) {
                fga += s->GetFieldGoalsAttempts();
                fgm += s->GetFieldGoals();
                tpa += s->threePointsFGAttempts;
                tpm += s->threePointsFGMade;
                fta += s->freeThrowsAttempts;
                ftm += s->freeThrowsMade;
                reb += s->ReboundsMade();
                ast += s->assists;
                stl += s->steals;
                blk += s->blocks;
                tov += s->turnovers;
            }
    }
    const double perTeam = 2.0 * games;
    struct Band {
        const char* figure;
        double value, low, high;
    };
    for (const Band& b : {Band{"points", points / perTeam, 82, 92},
                          {"field-goal attempts", fga / perTeam, 100, 110},
                          {"field-goal percentage", fgm / fga, 0.32, 0.36},
                          {"share of threes", tpa / fga, 0.34, 0.40},
                          {"three-point percentage", tpm / tpa, 0.24, 0.29},
                          {"free-throw attempts", fta / perTeam, 6.5, 9},
                          {"free-throw percentage", ftm / fta, 0.73, 0.81},
                          {"rebounds", reb / perTeam, 44, 50},
                          {"assists", ast / perTeam, 17, 21},
                          {"steals", stl / perTeam, 1.4, 2.0},
                          {"blocks", blk / perTeam, 1.0, 1.6},
                          {"overtime games", static_cast<double>(overtimes) / games, 0, 0.05}}) {
        EXPECT_GE(b.value, b.low) << b.figure;
        EXPECT_LE(b.value, b.high) << b.figure;
    }
    // A steal is the only turnover.
    EXPECT_EQ(tov, stl);
}

TEST(BasketballGames, AStreetGameEndsAt21) {
    Platform::ScopedRandomSeed seed{9};
    auto home = Generated("H"), visitor = Generated("V");
    BasketballGame game(home, visitor, true, false);
    while (!game.IsFinished) game.playNextAction(nullptr);
    EXPECT_GE(game.winnerScore(), BasketballGame::BLACKTOP_PTS);
    EXPECT_EQ(game.CurrentQuarter, 1);
}

std::shared_ptr<PersonaCourtSamples> Samples() {
    auto samples = std::make_shared<PersonaCourtSamples>();
    auto add = [&](PersonaCourtSample::Trigger t, const std::string& text) {
        auto s = std::make_shared<PersonaCourtSample>();
        s->SampleTrigger = t;
        s->Text = text;
        samples->ListSamples.push_back(s);
    };
    add(PersonaCourtSample::Trigger::STEALS, "DPLAYER picks OPLAYER's pocket");
    add(PersonaCourtSample::Trigger::THREE, "OPLAYER from deep over DPLAYER");
    return samples;
}

TEST(OnCourtCommentary, OneLineWaitsForTheViewAndFeaturesTheRightPlayer) {
    Platform::ScopedRandomSeed seed{1};
    OnCourtPersonaEngine engine;
    engine.Init(Samples());
    auto o = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    o->Id = "o";
    o->Name = "Corrin";
    auto d = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    d->Id = "d";
    d->Name = "Dalby";
    RandomSource::ScriptInts({1, 0});
    engine.OnSteal(o, d);
    EXPECT_EQ(engine.GetTextToDisplay(), "<b>Dalby</b> picks <b>Corrin</b>'s pocket");
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "d");
    engine.OnThreePointer(o); // dropped: a line is pending
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "d");
    engine.OnTextDisplayed();
    EXPECT_EQ(engine.GetTextToDisplay(), "");
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "d");
    RandomSource::ScriptInts({1, 0});
    engine.OnThreePointer(o);
    EXPECT_EQ(engine.GetTextToDisplay(), "<b>Corrin</b> from deep over ");
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "o");
    engine.OnTextDisplayed();
    RandomSource::ScriptInts({1});
    engine.OnBlock(o, d); // no block template: nothing
    EXPECT_EQ(engine.GetTextToDisplay(), "");
}

TEST(BasketballStore, KeepsTheFirstCommentaryEngine) {
    auto& store = BasketballDataContainer::Instance();
    store.InitFieldPersonaEngine(nullptr);
    EXPECT_EQ(store.getOnFieldPersonaEngine(), nullptr);
    store.InitFieldPersonaEngine(Samples());
    auto* first = store.getOnFieldPersonaEngine();
    ASSERT_NE(first, nullptr);
    store.InitFieldPersonaEngine(Samples());
    EXPECT_EQ(store.getOnFieldPersonaEngine(), first);
}

} // namespace
