// The play rules at their bounds, with the draws they take scripted.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>

#include "engine/sports/hockey/game/HockeyGameConfig.h"
#include "engine/sports/hockey/game/HockeyGameHelper.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using H = HockeyGameHelper;
using Platform::RandomSource;

namespace {

std::shared_ptr<HockeyPlayer> Player(const std::string& id, int position) {
    auto p = std::make_shared<HockeyPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->Name = id;
    p->PreferedPosition = position;
    return p;
}

struct HockeyRulesTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{3};
    HockeyTeam team{Platform::LoadTag{}};
    std::shared_ptr<HockeyPlayer> lw = Player("lw", HockeyPlayer::POSITION_LEFT_WING);
    std::shared_ptr<HockeyPlayer> c = Player("c", HockeyPlayer::POSITION_CENTER);
    std::shared_ptr<HockeyPlayer> rw = Player("rw", HockeyPlayer::POSITION_RIGHT_WING);
    std::shared_ptr<HockeyPlayer> d1 = Player("d1", HockeyPlayer::POSITION_DEFENSE);
    std::shared_ptr<HockeyPlayer> d2 = Player("d2", HockeyPlayer::POSITION_DEFENSE);
    std::shared_ptr<HockeyPlayer> goalie = Player("g", HockeyPlayer::POSITION_GOALIE);
    H::PlayerList line{lw, c, rw};
    H::PlayerList pair{d1, d2};
};

TEST_F(HockeyRulesTest, TheAttackerComesFromTheLineOrThePairAndAroundPenalties) {
    struct Case {
        std::deque<int32_t> ints;
        H::Ids penalized;
        int strategy;
        std::string expected;
    };
    // The D100, then the pick among the available, then (for a forward) the second D100.
    for (const auto& k : std::vector<Case>{
             {{84, 1, 6}, {}, 0, "c"},                      // a forward, the second D100 above 5 keeps him
             {{84, 1, 5}, {}, H::OFFENSE_STRATEGY_LEFT_WING, "lw"}, // 5 in 100 the tactic's wing
             {{84, 1, 5}, {}, H::OFFENSE_STRATEGY_RIGHT_WING, "rw"},
             {{84, 1, 5}, {}, 0, "c"},                      // no position tactic: the pick stands
             {{84, 1}, {"lw", "c", "rw"}, 0, "d2"},         // all forwards in the box: any defenceman
             {{85, 0}, {}, 0, "d1"},                        // 15 in 100 a defenceman
             {{85, 2}, {"d1", "d2"}, 0, "rw"},              // both in the box: any forward
         }) {
        RandomSource::ScriptInts(k.ints);
        const auto attacker = H::GetAttacker(line, pair, k.penalized, k.strategy);
        ASSERT_TRUE(attacker);
        EXPECT_EQ(attacker->Id, k.expected) << k.ints.front();
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    }
    EXPECT_EQ(H::GetAttacker({}, {}, {}, 0), nullptr);
}

TEST_F(HockeyRulesTest, DefendersThinOutOnAFastBreakAndOnThePowerPlay) {
    RandomSource::ScriptInts({32});
    EXPECT_TRUE(H::GetListDefenders(line, pair, {}, {}, true).empty()) << "the first draw decides";
    RandomSource::ScriptInts({33, 84, 0});
    auto one = H::GetListDefenders(line, pair, {}, {}, true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->Id, "d1");
    // The attack a man up: an empty list 32 in 100.
    RandomSource::ScriptInts({32});
    EXPECT_TRUE(H::GetListDefenders(line, pair, {}, {"d1"}, false).empty());
    // The attack a man down: a second defenceman 32 in 100, never the first one again.
    RandomSource::ScriptInts({84, 0, 32, 0});
    auto two = H::GetListDefenders(line, pair, {"c"}, {}, false);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0]->Id, "d1");
    EXPECT_EQ(two[1]->Id, "d2");
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
}

TEST_F(HockeyRulesTest, StealHitBlockAndFoulThresholds) {
    EXPECT_DOUBLE_EQ(H::StealThreshold(*d1, false, 0, 0), 0.75);
    EXPECT_DOUBLE_EQ(H::StealThreshold(*d1, true, H::OFFENSE_STRATEGY_MORE_SHOTS, 0), 0.82);
    EXPECT_DOUBLE_EQ(H::StealThreshold(*d1, false, 0, H::DEFENSE_STRATEGY_INTERCEPTIONS), 0.73);
    d1->BaseHitsPerGame = 1.5;
    EXPECT_DOUBLE_EQ(H::StealThreshold(*d1, false, 0, 0), 0.78);

    EXPECT_DOUBLE_EQ(H::BlockProbability(*d2, *c, H::DEFENSE_STRATEGY_CENTER), 0.02);
    EXPECT_DOUBLE_EQ(H::BlockProbability(*d2, *lw, H::DEFENSE_STRATEGY_CENTER), 0.0);
    EXPECT_DOUBLE_EQ(H::BlockProbability(*d2, *rw, H::DEFENSE_STRATEGY_WINGS), 0.01);

    // A player without games fouls 1 in 100.
    RandomSource::ScriptDoubles({0.0099, 0.01});
    EXPECT_TRUE(H::HasPlayerFouled(*c));
    EXPECT_FALSE(H::HasPlayerFouled(*c));
    // A fast break starts when the threshold beats the D100: with no hits only on fast offense, on a 1.
    RandomSource::ScriptInts({1, 1});
    EXPECT_TRUE(H::IsStartingFastbreakAfterInterception(*c, H::OFFENSE_STRATEGY_FAST_OFFENSE));
    EXPECT_FALSE(H::IsStartingFastbreakAfterInterception(*c, H::OFFENSE_STRATEGY_ASSISTS));
}

TEST_F(HockeyRulesTest, TheSaveProbabilityIsKeptWithinItsBounds) {
    c->BaseFieldGoalPercentage = 0.1;
    goalie->BaseGoalieSavesPercentage = 1.0;
    goalie->Energy = 50;
    EXPECT_DOUBLE_EQ(H::SaveProbability(team, *c, goalie.get(), nullptr, 0, 0, 0, nullptr), H::MAX_SAVE_PROBABILITY);
    goalie->BaseGoalieSavesPercentage = 0.5;
    EXPECT_DOUBLE_EQ(H::SaveProbability(team, *c, goalie.get(), nullptr, 0, 0, 0, nullptr), H::MIN_SAVE_PROBABILITY);
    EXPECT_DOUBLE_EQ(H::SaveProbability(team, *c, nullptr, nullptr, 0, 0, 0, nullptr), H::MIN_SAVE_PROBABILITY)
        << "an empty net";
    // In between: an exhausted goalie (energy 0 already) costs 0.02; a good passer helps the shot.
    goalie->BaseGoalieSavesPercentage = 0.8;
    const double rested = H::SaveProbability(team, *c, goalie.get(), nullptr, 0, 0, 0, nullptr);
    ASSERT_GT(rested, 0.80);
    ASSERT_LT(rested, 0.90);
    goalie->Energy = 0;
    EXPECT_NEAR(H::SaveProbability(team, *c, goalie.get(), nullptr, 0, 0, 0, nullptr), rested - 0.02, 1e-12);
    goalie->Energy = 50;
    lw->BaseAssistsPerGame = 0.5;
    EXPECT_NEAR(H::SaveProbability(team, *c, goalie.get(), lw.get(), 0, 0, 0, nullptr), rested - 0.01, 1e-12);
    EXPECT_NEAR(H::SaveProbability(team, *c, goalie.get(), nullptr, 0, H::OFFENSE_STRATEGY_ASSISTS, H::DEFENSE_STRATEGY_PASSES,
                                   nullptr),
                rested, 1e-12);
    // The user's side in hard mode shoots into a better goalie; the other side a worse one.
    HockeyGameConfig hard;
    hard.IsHardMode = true;
    hard.UserTeamId = "me";
    team.Id = "me";
    EXPECT_NEAR(H::SaveProbability(team, *c, goalie.get(), nullptr, 0, 0, 0, &hard), rested + 0.05, 1e-12);
    team.Id = "them";
    EXPECT_NEAR(H::SaveProbability(team, *c, goalie.get(), nullptr, 0, 0, 0, &hard), rested - 0.05, 1e-12);
    // A goal when the draw is above the save probability.
    RandomSource::ScriptDoubles({rested + 1e-9, rested});
    EXPECT_TRUE(H::ShotForGoal(team, *c, goalie.get(), nullptr, 0, 0, 0, nullptr));
    EXPECT_FALSE(H::ShotForGoal(team, *c, goalie.get(), nullptr, 0, 0, 0, nullptr));
}

TEST_F(HockeyRulesTest, FaceoffTakerAndOpponentRates) {
    // The centre takes it on a D100 below 80; with no faceoffs of his own he loses to anyone.
    RandomSource::ScriptInts({79});
    RandomSource::ScriptDoubles({0.0});
    auto [won, taker] = H::DoFaceoffForAttacker(line, c.get());
    EXPECT_EQ(taker, c);
    EXPECT_FALSE(won);
    // Otherwise a wing: the first on true (0), the third on false (1).
    c->careerFaceoffWins = 60;
    c->careerFaceoffLosses = 40;
    lw->careerFaceoffWins = rw->careerFaceoffWins = 52;
    lw->careerFaceoffLosses = rw->careerFaceoffLosses = 48;
    RandomSource::ScriptInts({80, 0, 80, 1});
    EXPECT_EQ(H::DoFaceoffForAttacker(line, c.get()).second, lw);
    EXPECT_EQ(H::DoFaceoffForAttacker(line, c.get()).second, rw);
    EXPECT_DOUBLE_EQ(H::FaceoffOpponentFactor(c.get()), 0.6);
    EXPECT_DOUBLE_EQ(H::FaceoffOpponentFactor(rw.get()), 0.52);
    EXPECT_DOUBLE_EQ(H::FaceoffOpponentFactor(d1.get()), 0.5) << "an opponent who never took one is even";
    EXPECT_DOUBLE_EQ(H::FaceoffOpponentFactor(nullptr), 0.5);
    EXPECT_EQ(H::DoFaceoffForAttacker({}, c.get()).second, nullptr);
}

TEST_F(HockeyRulesTest, TheAssistGoesByRateAndNeverToTheShooter) {
    lw->BaseAssistsPerGame = 0.6;
    rw->BaseAssistsPerGame = 0.3;
    lw->careerAssists = 50; // a current rate below the base one
    lw->InitialGames = 100;
    rw->careerAssists = 30;
    rw->InitialGames = 100;
    const H::PlayerList onIce{lw, c, rw, d1, d2};
    RandomSource::ScriptInts({96});
    EXPECT_EQ(H::GetAssistingPlayer(onIce, *c), nullptr);
    RandomSource::ScriptInts({95, 95});
    RandomSource::ScriptDoubles({0.0, 0.7});
    EXPECT_EQ(H::GetAssistingPlayer(onIce, *c), lw);
    EXPECT_EQ(H::GetAssistingPlayer(onIce, *c), rw);
    RandomSource::ScriptInts({95});
    RandomSource::ScriptDoubles({0.99999});
    EXPECT_EQ(H::GetAssistingPlayer(onIce, *c), nullptr) << "beyond the running sum of the current rates";
}

TEST_F(HockeyRulesTest, NotablePlayerAndPythagoreanProjection) {
    H::StatsMap stats;
    EXPECT_EQ(H::GetNotablePlayerId(stats), "");
    auto skater = std::make_shared<HockeyGameStats>();
    skater->Goals = 2;
    skater->Hits = 1;
    auto keeper = std::make_shared<HockeyGameStats>();
    keeper->ShotsAgainst = 30;
    keeper->GoalsAgainst = 2;
    stats["a"] = skater;
    stats["g"] = keeper;
    EXPECT_EQ(H::GetNotablePlayerId(stats), "a") << "3 each: the earlier entry";
    keeper->GoalsAgainst = 1;
    EXPECT_EQ(H::GetNotablePlayerId(stats), "g");

    team.ListPlayers = {c, goalie};
    EXPECT_DOUBLE_EQ(H::GetPythagoreanProjection(team), 0.5) << "neither scored nor allowed";
    c->SeasonGoals = 10;
    EXPECT_DOUBLE_EQ(H::GetPythagoreanProjection(team), 1.0);
    goalie->SeasonGoalsAgainst = 10;
    EXPECT_DOUBLE_EQ(H::GetPythagoreanProjection(team), 0.5);
}

TEST(HockeyGameStatsRecord, GameScoresWeightedPointsAndSavePercentage) {
    HockeyGameStats goalie;
    goalie.IncreaseSaves();
    EXPECT_DOUBLE_EQ(goalie.GetSavePercentage(), 1.0);
    EXPECT_EQ(goalie.GetGameScore(), 0);
    HockeyGameStats skater;
    skater.Goals = 1;
    skater.Assists = 1;
    EXPECT_EQ(skater.GetGameScore(), 14);
    EXPECT_FLOAT_EQ(skater.GetWeightedPoints(), 1.45f);
    EXPECT_DOUBLE_EQ(HockeyGameStats{}.GetSavePercentage(), 1.0);
    HockeyGameStats beaten;
    beaten.IncreaseGoalsAgainst();
    beaten.IncreaseSaves();
    beaten.IncreaseSaves();
    beaten.IncreaseSaves();
    EXPECT_DOUBLE_EQ(beaten.GetSavePercentage(), 0.75);
    EXPECT_EQ(beaten.GameSuccess, -2);
}

} // namespace
