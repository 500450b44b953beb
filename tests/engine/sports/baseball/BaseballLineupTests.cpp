// Between games: the learner's batting-order sort, the batting order, fielding positions, the
// rotation and bullpen order of AI and user teams, and the steal strategy.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;

namespace {

// The seed is a member, and gtest builds a new fixture for each test, so random draws repeat from
// run to run whatever order the tests run in.
struct BaseballLineupTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{43};
};

// Sets the four scores by hand, in the order OPS, OBP, SLG, wOBA, which is also the order that
// settles ties.
std::shared_ptr<TeamStrategyLearner> Learner(int ops, int obp, int slg, int woba) {
    auto l = std::make_shared<TeamStrategyLearner>(Platform::LoadTag{});
    l->lineupOpsEfficiency = ops;
    l->lineupObpEfficiency = obp;
    l->lineupSlgEfficiency = slg;
    l->lineupWobaEfficiency = woba;
    return l;
}

TEST_F(BaseballLineupTest, TheLearnerKeepsTheSortThatWinsAndDropsTheOneThatLoses) {
    auto l = Learner(2, 3, 3, 1);
    EXPECT_EQ(l->getLineupSortStrategy(), TeamStrategyLearner::LINEUP_STRAT_OBP) << "the first of two best";
    EXPECT_EQ(l->getLineupStrategyName(), "OBP");
    // A result counts for the sort in use: the loss takes OBP from 3 to 2, which leaves SLG at 3
    // as the best, and the win below then lifts SLG to 4.
    l->onGameEnd(false);
    EXPECT_EQ(l->lineupObpEfficiency, 2);
    EXPECT_EQ(l->getLineupStrategyName(), "SLG");
    l->onGameEnd(true);
    EXPECT_EQ(l->lineupSlgEfficiency, 4);
    // With all scores equal the first in order, OPS, is used.
    EXPECT_EQ(Learner(0, 0, 0, 0)->getLineupStrategyName(), "OPS");
    EXPECT_EQ(Learner(0, 0, 0, 1)->getLineupStrategyName(), "WOBA");

    // The ints must be scripted before the learner is constructed, because the default constructor
    // draws its scores at once: the first value, 3, goes to OPS and the last, 1, to wOBA.
    Platform::RandomSource::ScriptInts({3, 0, 2, 1});
    TeamStrategyLearner drawn;
    EXPECT_EQ(drawn.lineupOpsEfficiency, 3);
    EXPECT_EQ(drawn.lineupWobaEfficiency, 1);
}

// A batter who walks a lot and never hits for power, one who hits only home runs, and a plain one.
std::shared_ptr<BaseballBatter> Hitter(const std::string& id, int singles, int homeruns, int walks) {
    // Home runs are hits too, so the hit total is the sum of both. The slugger's 100 home runs in
    // 500 at-bats give 400 bases and a SLG of .8.
    auto b = SinglesHitter(500, singles + homeruns);
    b->Id = id;
    b->initialHomeruns = homeruns;
    b->initialBaseOnBall = walks;
    // With no position, preferred or current, a batter takes whatever slot his place in the order
    // brings him.
    b->preferedPosition = b->currentPosition = "";
    return b;
}

TEST_F(BaseballLineupTest, TheBattingOrderFollowsTheLearnersStatisticHealthyBattersFirst) {
    struct Case {
        const char* what;
        std::shared_ptr<TeamStrategyLearner> learner;
        std::vector<std::string> order;
    };
    // walker: OBP .43, SLG .2; slugger: OBP .2, SLG .8; plain: OBP .3, SLG .3; wOBA ranks the
    // slugger first. The injured star bats last whatever the sort.
    for (const Case& c : std::vector<Case>{
             {"OPS", Learner(1, 0, 0, 0), {"slugger", "walker", "plain", "star"}},
             {"OBP", Learner(0, 1, 0, 0), {"walker", "plain", "slugger", "star"}},
             {"SLG", Learner(0, 0, 1, 0), {"slugger", "plain", "walker", "star"}},
             {"WOBA", Learner(0, 0, 0, 1), {"slugger", "walker", "plain", "star"}},
         }) {
        auto team = TeamWith(0, 0, 0);
        team->teamStrategyLearner = c.learner;
        // The star would lead every one of these sorts if healthy: OBP 450/700 = .64 and SLG
        // 700/500 = 1.4. Only his injury can put him last.
        auto star = Hitter("star", 100, 150, 200);
        star->InjuryDays = 3;
        // This starting order matches none of the expected ones, so a sort that did nothing would
        // fail each case.
        team->listBatters = {star, Hitter("plain", 150, 0, 0), Hitter("walker", 100, 0, 200), Hitter("slugger", 0, 100, 0)};
        team->RotateBattersLineup();
        EXPECT_EQ(BatterIds(*team), c.order) << c.what;
    }

    // Under OPS the day's form adds a whole point only when morale and energy are both 100.
    auto team = TeamWith(0, 0, 0);
    team->teamStrategyLearner = Learner(1, 0, 0, 0);
    auto rested = Hitter("rested", 150, 0, 0);
    rested->Morale = 100;
    auto tired = Hitter("tired", 150, 0, 0);
    tired->Morale = 99;
    // Both singles hitters have an OPS of .3 + .3 = .6 and the slugger .2 + .8 = 1.0. The bonus
    // takes rested to 1.6, past the slugger; at morale 99 tired stays behind him.
    team->listBatters = {Hitter("slugger", 0, 100, 0), tired, rested};
    team->RotateBattersLineup();
    EXPECT_EQ(BatterIds(*team), (std::vector<std::string>{"rested", "slugger", "tired"}));
}

TEST_F(BaseballLineupTest, RotatingTheLineupReordersTheStaffAndTheBattersAndPlacesTheFielders) {
    auto team = TeamWith(0, 2, 1);
    team->teamStrategyLearner = Learner(1, 0, 0, 0);
    team->listPitchers[0]->Energy = 40;
    team->listBatters = {Hitter("plain", 150, 0, 0), Hitter("slugger", 0, 100, 0)};
    team->RotateLineup(false, false);
    // S0 at energy 40 drops behind the fresher S1, but stays ahead of the reliever.
    EXPECT_EQ(PitcherIds(*team), (std::vector<std::string>{"S1", "S0", "R0"}));
    EXPECT_EQ(BatterIds(*team), (std::vector<std::string>{"slugger", "plain"}));
    // Neither batter has a preferred slot, so slots go out in batting order. The sort must
    // therefore come before the placing, or the slugger would hold the slot of his old place.
    EXPECT_EQ(team->listBatters[0]->currentPosition, "1B") << "positions follow the new order";
    EXPECT_EQ(team->listBatters[1]->currentPosition, "2B");
}

TEST_F(BaseballLineupTest, EachLineupBatterGetsASlotOfHisOwn) {
    struct Case {
        const char* what;
        std::string secondShortstopPrefers;
        std::string secondShortstopGets, familyManGets;
    };
    for (const Case& c : std::vector<Case>{
             {"a free preferred slot", "C", "C", "3B"},
             {"a taken preferred slot", "SS", "3B", "C"},
         }) {
        auto team = TeamWith(0, 0, 0);
        // Batters 2, 5 and 9 all stand at SS and batter 7 has no slot. The first nine leave only C
        // and 3B open, so batters 5 and 7 must share those two between them.
        const std::vector<std::string> current{"1B", "2B", "SS", "RF", "CF", "SS", "LF", "", "DH", "SS"};
        // When batter 5 prefers C he gets it and 3B is left for batter 7. When he prefers the
        // taken SS he moves to 3B and C is left. Batter 7 wants the outfield, but LF, CF and RF
        // are all held.
        const std::vector<std::string> preferred{"1B", "2B", "SS", "RF", "CF", c.secondShortstopPrefers, "LF", "OF", "DH", "SS"};
        for (size_t i = 0; i < current.size(); ++i) {
            auto b = RatedBatter("B" + std::to_string(i), preferred[i], 60);
            b->currentPosition = current[i];
            team->listBatters.push_back(b);
        }
        // The return value tells whether a position changed, so the second call below must return
        // false: the result has to be stable.
        EXPECT_TRUE(team->OrganizePositions()) << c.what;
        EXPECT_EQ(team->listBatters[2]->currentPosition, "SS") << c.what << ": the first keeps it";
        EXPECT_EQ(team->listBatters[5]->currentPosition, c.secondShortstopGets) << c.what;
        EXPECT_EQ(team->listBatters[7]->currentPosition, c.familyManGets) << c.what << ": an outfielder by family";
        // Index 9 is the tenth batter, outside the lineup, so his SS does not clash with the one
        // in the field.
        EXPECT_EQ(team->listBatters[9]->currentPosition, "SS") << c.what << ": the bench is left alone";
        EXPECT_FALSE(team->OrganizePositions()) << c.what << ": nothing left to change";
    }
}

TEST_F(BaseballLineupTest, ATeamWithACatcherFieldsHimBehindThePlate) {
    // Nine lineup batters at their own slots, then the bench; "K" marks the catchers.
    struct Case {
        const char* what;
        std::vector<std::string> current, preferred;
        // Indexes into the eleven batters; 9 and 10 are the bench.
        std::vector<int> injured;
        std::string expectedAtC;
        std::vector<std::string> lineup; // the ids batting first to ninth
    };
    const std::vector<std::string> ids{"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "B10"};
    // The expected order when a catcher is already batting: only slots change hands then, not
    // places in the order.
    const std::vector<std::string> nine{"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};
    // A catcher here is a batter whose preferred slot is C. In the first case B0 takes C from B1,
    // who prefers 1B. In the second B1 and B8 both stand at C and B8, who prefers it, keeps it. In
    // the third both bench batters prefer C and the earlier one, B9, comes in for B8. In the
    // fourth B9 is injured, so B10 comes in.
    for (const Case& c : std::vector<Case>{
             {"a lineup catcher kept at first base",
              {"1B", "C", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "1B", "LF"},
              {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "1B", "LF"}, {}, "B0", nine},
             {"a lineup catcher behind another batter kept at C",
              {"1B", "C", "2B", "3B", "SS", "LF", "CF", "RF", "C", "1B", "LF"},
              {"1B", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "C", "1B", "LF"}, {}, "B8", nine},
             {"the only catcher on the bench takes the ninth batter's place",
              {"1B", "C", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "C", "LF"},
              {"1B", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "C", "C"}, {},
              "B9", {"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B9"}},
             {"an injured bench catcher gives way to a healthy one",
              {"1B", "C", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "C", "LF"},
              {"1B", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "C", "C"}, {9},
              "B10", {"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B10"}},
         }) {
        auto team = TeamWith(0, 0, 0);
        for (size_t i = 0; i < ids.size(); ++i) {
            auto b = RatedBatter(ids[i], c.preferred[i], 60);
            b->currentPosition = c.current[i];
            team->listBatters.push_back(b);
        }
        for (int i : c.injured) team->listBatters[static_cast<size_t>(i)]->InjuryDays = 3;
        EXPECT_TRUE(team->OrganizePositions()) << c.what;
        EXPECT_EQ(team->getBatterByPosition("C")->Id, c.expectedAtC) << c.what;
        std::vector<std::string> lineup;
        std::vector<std::string> slots;
        for (const auto& b : team->BattingLineup()) {
            lineup.push_back(b->Id);
            slots.push_back(b->currentPosition);
        }
        EXPECT_EQ(lineup, c.lineup) << c.what;
        // Sorting puts equal slots side by side, so adjacent_find reaching the end proves that all
        // nine differ. The ids are kept in their own list, and their order is not disturbed.
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end()) << c.what << ": a slot each";
        EXPECT_FALSE(team->OrganizePositions()) << c.what << ": nothing left to change";
    }
}

// The first argument to Pitcher is the same for every arm, so careerRuns alone ranks them by
// career ERA: more runs, worse ERA.
std::shared_ptr<BaseballPitcher> Arm(const std::string& id, bool starter, int energy, int careerRuns = 400) {
    auto p = Pitcher(900, careerRuns, 1, starter);
    p->Id = id;
    p->Energy = energy;
    return p;
}

TEST_F(BaseballLineupTest, AnAiTeamStartsItsFreshestHealthyStarterAndInThePlayoffsItsBestEra) {
    auto team = TeamWith(0, 0, 0);
    // A starter by trade who is set as a reliever; he must be sorted with the bullpen, even at
    // full energy.
    auto moved = Arm("moved", true, 100);
    moved->IsSetAsReliever = true;
    auto hurt = Arm("hurt", true, 100);
    hurt->InjuryDays = 2;
    team->listPitchers = {Arm("R0", false, 100), moved, Arm("S80", true, 80), hurt, Arm("S90", true, 90)};
    team->RotatePitchersLineup(false);
    // By energy S90 leads S80, and hurt comes last of the starters in spite of his 100. R0 and
    // moved are level at 100 and keep their list order.
    EXPECT_EQ(PitcherIds(*team), (std::vector<std::string>{"S90", "S80", "hurt", "R0", "moved"}))
        << "the rotation leads; a starter moved to the bullpen pitches in relief";

    // Over nine innings the runs allowed are the ERA itself, so the numbers below read directly as
    // 3.00, 5.00 and so on.
    auto seasonEra = [&](const std::string& id, int runs) {
        auto p = team->getPitcherById(id);
        p->SeasonInningsPlayed = 9;
        p->seasonRuns = runs;
    };
    seasonEra("S90", 3);
    seasonEra("S80", 5);
    seasonEra("hurt", 2);
    seasonEra("R0", 4);
    seasonEra("moved", 1);
    team->RotatePitchersLineup(true);
    // In the playoffs hurt leads with 2.00: his injury no longer puts him last. Moved has the best
    // ERA of all, 1.00, yet still stands behind the whole rotation.
    EXPECT_EQ(PitcherIds(*team), (std::vector<std::string>{"hurt", "S90", "S80", "moved", "R0"}));
}

TEST_F(BaseballLineupTest, TheUsersStartersTakeTurnsAndItsFreshestRelieversComeFirst) {
    auto team = TeamWith(0, 0, 0);
    team->listPitchers = {Arm("A", true, 10), Arm("B", true, 100), Arm("R-tired", false, 20),
                          Arm("C", true, 50), Arm("D", true, 100), Arm("E", true, 100), Arm("R-fresh", false, 90)};
    team->rotateBullpen();
    // Only the relievers are sorted by energy. The starters move to the front in their own order,
    // so A stays first although he is down to 10.
    EXPECT_EQ(PitcherIds(*team), (std::vector<std::string>{"A", "B", "C", "D", "E", "R-fresh", "R-tired"}));
    team->rotateStarters();
    // The turn goes by order, not energy: A moves to the end of the rotation but stays ahead of
    // the relievers, and C keeps his place at 50.
    EXPECT_EQ(PitcherIds(*team), (std::vector<std::string>{"B", "C", "D", "E", "A", "R-fresh", "R-tired"}));
    EXPECT_EQ(IdsOf(team->ListStarters()), (std::vector<std::string>{"B", "C", "D", "E", "A"}));

    auto none = TeamWith(0, 0, 2);
    none->rotateStarters();
    EXPECT_EQ(PitcherIds(*none), (std::vector<std::string>{"R0", "R1"})) << "no rotation to turn";
}

TEST_F(BaseballLineupTest, TheBullpenBalancesTheRotation) {
    // Six starters: the worst career ERA (the first of two) goes to the bullpen.
    auto six = TeamWith(0, 0, 0);
    six->listPitchers = {Arm("S1", true, 100, 300), Arm("S2", true, 100, 500), Arm("S3", true, 100, 400),
                         Arm("S4", true, 100, 500), Arm("S5", true, 100, 300), Arm("S6", true, 100, 300),
                         Arm("R1", false, 100)};
    six->organizeBullpen();
    EXPECT_TRUE(six->getPitcherById("S2")->IsSetAsReliever);
    // S2 and S4 are level on 500 runs and the earlier one goes. He lands right behind the
    // rotation, ahead of R1.
    EXPECT_EQ(PitcherIds(*six), (std::vector<std::string>{"S1", "S3", "S4", "S5", "S6", "S2", "R1"}));
    six->organizeBullpen();
    EXPECT_EQ(six->ListStarters().size(), 5u) << "five is a full rotation";

    // Four starters and four relievers: the best ERA of the bullpen goes back to the rotation.
    auto four = TeamWith(0, 4, 0);
    // Spare allowed 200 runs against 300 for the other relievers, so he has the best ERA of the
    // bullpen, and he is a starter by trade.
    auto spare = Arm("spare", true, 100, 200);
    spare->IsSetAsReliever = true;
    four->listPitchers.insert(four->listPitchers.begin() + 1, spare);
    for (int i = 0; i < 3; ++i) four->listPitchers.push_back(Arm("R" + std::to_string(i), false, 100, 300));
    four->organizeBullpen();
    EXPECT_FALSE(spare->IsSetAsReliever);
    // He rejoins at the place he had in the list, second, not at the end of the rotation.
    EXPECT_EQ(IdsOf(four->ListStarters()), (std::vector<std::string>{"S0", "spare", "S1", "S2", "S3"}));

    // When the best of the bullpen is a reliever by trade, he stays one.
    auto trueReliever = TeamWith(0, 4, 4);
    // Index 5 is the second reliever, after the four starters; 100 runs makes him the best of the
    // bullpen.
    trueReliever->listPitchers[5]->initialRuns = 100;
    trueReliever->organizeBullpen();
    EXPECT_EQ(trueReliever->ListStarters().size(), 4u);
    EXPECT_EQ(trueReliever->ListRelievers().size(), 4u);
}

TEST_F(BaseballLineupTest, TheStealStrategyFollowsTheSeasonsSuccess) {
    struct Case {
        int steals, attempts, strategy;
    };
    // The rates are .80, .75, .67, .65, .60 and .50 for strategies 5, 4, 3, 3, 2 and 1. With no
    // attempts there is no rate to divide, and the middle strategy, 3, is expected.
    for (Case c : {Case{8, 10, 5}, Case{3, 4, 4}, Case{2, 3, 3}, Case{13, 20, 3}, Case{3, 5, 2}, Case{5, 10, 1},
                   Case{0, 0, 3}}) {
        auto team = TeamWith(2, 0, 0);
        // No case expects 0, so a strategy that was not updated cannot pass.
        team->stealStrategy = 0;
        // Split over two batters: the rate is the team's, not one runner's.
        team->listBatters[0]->seasonSteals = c.steals / 2;
        // The second batter takes the remainder, so odd totals still add up: 3 splits into 1 and
        // 2.
        team->listBatters[1]->seasonSteals = c.steals - c.steals / 2;
        team->listBatters[0]->seasonStealsAttempts = c.attempts;
        team->UpdateStealsStrategy();
        EXPECT_EQ(team->stealStrategy, c.strategy) << c.steals << " of " << c.attempts;
    }
}

} // namespace
