// The bullpen during a game: who comes in, when a reliever has had enough, the closer, requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballFixtures.h"
#include "common/LogCapture.h"
#include "engine/sports/baseball/game/BullpenManager.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using PitcherList = BullpenManager::PitcherList;

namespace {

// Relievers "R0".. with full energy; `closer` (when 0 or more) is set as the closer.
PitcherList Bullpen(int count, int closer = -1) {
    PitcherList list;
    for (int i = 0; i < count; ++i) {
        auto p = Pitcher(90, 40, 1, false);
        p->Id = "R" + std::to_string(i);
        // With the default of -1 no index ever matches, so a plain Bullpen(3) has no closer at all
        // and the tests that use it see only the ordinary order.
        p->IsSetAsCloser = i == closer;
        list.push_back(p);
    }
    return list;
}

// A missing reliever becomes the text "none", so a failed comparison prints a readable difference
// instead of dereferencing a null pointer.
std::string IdOf(const BullpenManager::PitcherPtr& p) { return p ? p->Id : "none"; }

// Follows one manager across two calls. The first call is a real change: the starter's 92 pitches
// go back to 0 and R0 is entered as used. The second returns the same man, so his 12 pitches stay
// and no second entry is made.
TEST(BaseballBullpenManager, TheFirstCallBringsInTheFirstRelieverAndRestartsThePitchCount) {
    BullpenManager bullpen;
    const auto list = Bullpen(3);
    bullpen.IncreaseAllowedRuns();
    EXPECT_EQ(bullpen.bullpenAllowedRuns, 0) << "the starter's runs are not the bullpen's";
    bullpen.AddPitchesToCount(92);
    EXPECT_FALSE(bullpen.HasBullpenBeenCalled());
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 7, 1)), "R0");
    EXPECT_TRUE(bullpen.HasBullpenBeenCalled());
    EXPECT_EQ(bullpen.CurrentPitchesCount, 0);
    EXPECT_EQ(bullpen.listUsedRelieversId, (std::vector<std::string>{"R0"}));
    EXPECT_TRUE(bullpen.HasRelieverPlayed(*list[0]));
    EXPECT_FALSE(bullpen.HasRelieverPlayed(*list[1]));

    bullpen.AddPitchesToCount(12);
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 8, 1)), "R0") << "nothing calls for a change: he goes on";
    EXPECT_EQ(bullpen.CurrentPitchesCount, 12) << "his count keeps running";
    EXPECT_EQ(bullpen.listUsedRelieversId.size(), 1u);
}

// Walks the bullpen to its end. R0 goes after his third run, R1 for lack of energy, and R2 stays
// whatever happens because he is the last in the list. The bullpen's total runs on through the
// changes (3 from R0 plus 1 from R1 makes 4), while the current reliever's own count starts again
// at 0.
TEST(BaseballBullpenManager, ABeatenOrSpentRelieverMakesWayForTheNextOneButNotTheLastOne) {
    BullpenManager bullpen;
    auto list = Bullpen(3);
    bullpen.GetNextReliever(list, 6, 0);
    for (int run = 0; run < 2; ++run) bullpen.IncreaseAllowedRuns();
    EXPECT_FALSE(bullpen.ShouldChangeRelieverBecauseOfRunsOrEnergy(list)) << "two runs are allowed";
    bullpen.IncreaseAllowedRuns();
    EXPECT_TRUE(bullpen.ShouldChangeRelieverBecauseOfRunsOrEnergy(list));
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 7, 0)), "R1");
    EXPECT_EQ(bullpen.currentRelieverAllowedRuns, 0);
    bullpen.IncreaseAllowedRuns();
    EXPECT_EQ(bullpen.bullpenAllowedRuns, 4);
    EXPECT_EQ(bullpen.currentRelieverAllowedRuns, 1);

    // The list holds shared pointers, so the manager sees this at the next call. R1 has allowed
    // only one run, which leaves his energy as the sole reason for the change.
    list[1]->Energy = 0;
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 8, 0)), "R2") << "out of energy";
    // Both reasons for a change now hold at once, five runs and no energy, so only his place at
    // the end of the list can keep R2 in.
    for (int run = 0; run < 5; ++run) bullpen.IncreaseAllowedRuns();
    list[2]->Energy = 0;
    EXPECT_FALSE(bullpen.ShouldChangeRelieverBecauseOfRunsOrEnergy(list)) << "nobody is left behind the last one";
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 9, 0)), "R2");
    EXPECT_EQ(bullpen.listUsedRelieversId, (std::vector<std::string>{"R0", "R1", "R2"}));
}

// The first row meets every condition; each of the next three breaks just one of them by a single
// step: energy 49 for 50, margin 3 for 2, inning 8 for 9. R0 is already pitching from the eighth,
// so "R0" means that no change was made.
TEST(BaseballBullpenManager, TheCloserComesInForACloseNinth) {
    struct Case {
        const char* what;
        int inning, margin, closerEnergy;
        bool closerIsLast;
        std::string next;
    };
    for (const Case& c : std::vector<Case>{
             {"a two-run lead and a fresh closer", 9, 2, 50, false, "R3"},
             {"a tired closer", 9, 2, 49, false, "R0"},
             {"a three-run margin", 9, 3, 100, false, "R0"},
             {"the eighth inning", 8, 0, 100, false, "R0"},
             {"the last of the bullpen on the mound", 9, 1, 100, true, "R3"},
         }) {
        // Capture and manager are new for each row; otherwise a closer message or a used reliever
        // from an earlier row could decide this one.
        VexoTest::LogCapture log;
        BullpenManager bullpen;
        auto list = Bullpen(4, 3);
        list[3]->Energy = c.closerEnergy;
        if (c.closerIsLast) {
            // The closer's mark moves to R0, who has not pitched, and the request puts R3 on the
            // mound. A rested closer is then available in a close ninth, yet R3 stays because he
            // is the last in the list.
            list[3]->IsSetAsCloser = false;
            list[0]->IsSetAsCloser = true;
            bullpen.CallToBullpen("R3");
            bullpen.GetNextReliever(list, 8, 1);
        } else {
            bullpen.GetNextReliever(list, 8, 1);
        }
        EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, c.inning, c.margin)), c.next) << c.what;
        // The expected id is not enough to tell whether the closer was called: in the last row R3
        // is also the answer, but only because he stays on, and then nothing may be logged.
        EXPECT_EQ(log.Has(BullpenManager::CLOSER_LOG), c.next == "R3" && !c.closerIsLast) << c.what;
    }
}

// R0 pitches the eighth and the closer R1 the ninth. From the tenth on R1 is to be replaced, and
// R2 follows him in list order.
TEST(BaseballBullpenManager, ACloserStillPitchingAfterTheNinthIsRelieved) {
    BullpenManager bullpen;
    auto list = Bullpen(3, 1);
    bullpen.GetNextReliever(list, 8, 1);
    // An ASSERT, because every later check takes R1 to be on the mound.
    ASSERT_EQ(IdOf(bullpen.GetNextReliever(list, 9, 1)), "R1");
    EXPECT_EQ(bullpen.GetCloser(list), nullptr) << "he has pitched";
    EXPECT_FALSE(bullpen.ShouldReplaceCloser(list, 9));
    EXPECT_TRUE(bullpen.ShouldReplaceCloser(list, 10));
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 10, 0)), "R2");
    EXPECT_FALSE(bullpen.ShouldReplaceCloser(list, 11)) << "R2 is no closer, and everyone has pitched";
}

// The request jumps over R1 and brings R2 in directly. It has to be cleared once served, or it
// would still be pending at the following calls.
TEST(BaseballBullpenManager, ARequestIsServedAtTheNextCallAndThenForgotten) {
    BullpenManager bullpen;
    const auto list = Bullpen(4);
    bullpen.GetNextReliever(list, 6, 0);
    bullpen.CallToBullpen("R2");
    EXPECT_TRUE(bullpen.HasCalledForPitchingChange());
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 6, 0)), "R2");
    EXPECT_FALSE(bullpen.HasCalledForPitchingChange());
    EXPECT_TRUE(bullpen.requestPitcherId.empty());
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 7, 0)), "R2") << "no further change";

    // Asking for someone outside the bullpen still makes a change, in the usual order.
    bullpen.CallToBullpen("the starter");
    // The usual order goes on from the man now pitching: after R2 comes R3, and R1, who was passed
    // over, is not gone back to.
    EXPECT_EQ(IdOf(bullpen.GetNextReliever(list, 7, 0)), "R3");
    EXPECT_FALSE(bullpen.HasCalledForPitchingChange());
}

TEST(BaseballBullpenManager, AnEmptyBullpenNamesNobodyAndChangesNothing) {
    VexoTest::LogCapture log;
    BullpenManager bullpen;
    bullpen.CallToBullpen("R0");
    bullpen.AddPitchesToCount(101);
    EXPECT_EQ(bullpen.GetNextReliever({}, 9, 0), nullptr);
    // A list with nothing but a null entry gives the same answer as an empty one, so entries have
    // to be checked before they are read.
    EXPECT_EQ(bullpen.GetNextReliever({nullptr}, 9, 0), nullptr);
    EXPECT_TRUE(log.Has(BullpenManager::NO_RELIEVER_LOG));
    EXPECT_FALSE(bullpen.HasBullpenBeenCalled()) << "the starter may stay on";
    // The count restarts only when somebody really comes in. Here the starter goes on, and his 101
    // pitches must still count.
    EXPECT_EQ(bullpen.CurrentPitchesCount, 101);
    EXPECT_FALSE(bullpen.ShouldChangeRelieverBecauseOfRunsOrEnergy({}));
    EXPECT_FALSE(bullpen.ShouldChangeForCloser({}, 9, 0));
    EXPECT_FALSE(bullpen.ShouldReplaceCloser({}, 12));
}

// Only the reliever on the mound at the end counts as having finished. R0 pitched but made way for
// R1, so he no longer qualifies, and before the first call nobody does.
TEST(BaseballBullpenManager, WhoFinishedTheGame) {
    BullpenManager bullpen;
    const auto list = Bullpen(3);
    auto starter = Pitcher(100, 30);
    starter->Id = "S0";
    EXPECT_FALSE(bullpen.HasRelieverFinished(list, *starter)) << "a complete game is no reliever's";
    EXPECT_FALSE(bullpen.HasRelieverFinished(list, *list[0]));
    bullpen.GetNextReliever(list, 7, 0);
    bullpen.CallToBullpen("R1");
    bullpen.GetNextReliever(list, 8, 0);
    EXPECT_TRUE(bullpen.HasRelieverFinished(list, *list[1]));
    EXPECT_FALSE(bullpen.HasRelieverFinished(list, *list[0]));
    EXPECT_FALSE(bullpen.HasRelieverFinished(list, *starter));
    EXPECT_EQ(bullpen.GetPitcherIndex(list, "R2"), 2);
    // An unknown id gives index 0, which is also R0's index. The index alone therefore cannot show
    // that a pitcher belongs to the bullpen; GetPitcherById can, as it returns null for a
    // stranger.
    EXPECT_EQ(bullpen.GetPitcherIndex(list, "S0"), 0);
    EXPECT_EQ(bullpen.GetPitcherById(list, "S0"), nullptr);
}

} // namespace
