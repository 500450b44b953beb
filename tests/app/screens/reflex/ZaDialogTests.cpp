/*
 * Plays the ring game through its dialog: a tap on piece 0 starts it, each call moves the target,
 * and the awaited answer turns true after enough correct taps or false on a wrong tap, a timeout
 * or a closing. The rolls are scripted just before the tap that draws them, so the target is known
 * in advance. Once an answer is given the dialog removes itself with the next frame, and
 * game.dialog must not be used after that; game.answer stays readable.
 */
#include "ReflexTestSupport.h"

#include <vector>

#include "app/screens/meta/HelpScreen.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "guild/engine/GuildEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace GuildApp;
using Difficulty = ZaDialog::Difficulty;

namespace {

class ZaDialogTest : public ReflexTest::ReflexScreenTest {
protected:
    std::string Instruction() { return H().LabelText("ZaDialog/Panel/Instruction"); }
    // Counts the piece's direct children that carry a ZaHitEffect, the mark a tap leaves for a
    // short while. The piece must still exist, so this is called before the dialog goes.
    size_t HitMarkersOn(int piece) {
        auto& p = H().Get("ZaDialog/Panel/Ring/Piece" + std::to_string(piece));
        size_t markers = 0;
        for (size_t i = 0; i < p.ChildCount(); ++i)
            if (p.Child(i)->GetComponent<ZaHitEffect>()) ++markers;
        return markers;
    }
};

TEST_F(ZaDialogTest, RegularIsFiveCorrectTapsInARowEachWithAFreshTimer) {
    auto game = Play(Difficulty::Regular);
    EXPECT_EQ(H().LabelText("ZaDialog/Panel/Title"), "Tinkering");
    EXPECT_EQ(game.dialog->RemainingPiecesForSuccess(), 5);
    EXPECT_FLOAT_EQ(game.dialog->DifficultyTime(), REGULAR_SECONDS);

    // The calls and where they put the target: ZA! 0 -> 1, AZ! 1 -> 3, MAGOS! turns back 3 -> 2,
    // ZA! 2 -> 1, AZ! 1 -> 5 (two steps down from 1 wrap to the top of the ring).
    struct Step {
        // The roll is scripted for the tap before this step; call and target are what that tap
        // must lead to.
        int roll;
        const char* call;
        int target;
    };
    const std::vector<Step> steps = {{ZA, "ZA!", 1}, {AZ, "AZ!", 3}, {MAGOS, "MAGOS!", 2}, {ZA, "ZA!", 1}, {AZ, "AZ!", 5}};
    // The starting tap only draws the first call and is not one of the five, so a won game takes
    // six taps.
    ASSERT_TRUE(TapPiece(0, steps[0].roll));
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        H().Advance(0.5); // the call is typed
        EXPECT_EQ(Instruction(), steps[i].call);
        EXPECT_EQ(game.dialog->IndexToTap(), steps[i].target);
        // Most of a piece's time goes by before each tap: only a timer that restarts lets the
        // game last five pieces.
        H().Advance(REGULAR_SECONDS - 1.0);
        EXPECT_FALSE(game.answer.IsCompleted());
        const bool last = i + 1 == steps.size();
        // The tap that answers step i draws the call of step i + 1. The last one wins the game and
        // draws nothing, so no roll is scripted for it.
        ASSERT_TRUE(TapPiece(steps[i].target, last ? std::nullopt : std::optional<int>(steps[i + 1].roll)));
        // After the last tap the dialog has removed itself, so its timer is read only while the
        // game goes on.
        if (!last) {
            EXPECT_NEAR(game.dialog->RemainingTime(), REGULAR_SECONDS, 0.05) << "the timer restarts";
        }
    }
    ASSERT_TRUE(game.answer.IsCompleted());
    EXPECT_TRUE(game.answer.Result());
    EXPECT_TRUE(DialogGone()) << "the dialog removes itself once it answered";
}

TEST_F(ZaDialogTest, TheFirstCallMovesTheTargetFromPieceZeroGoingUp) {
    struct Case {
        int roll;
        int target;
        bool incrementing;
    };
    // The rolls sit on both sides of each limit: 49 still moves one piece and 50 moves two, 79
    // still moves two and 80 turns round. Turning at piece 0 goes one step down, 0 - 1, which
    // wraps to piece 5.
    for (const Case& c : std::vector<Case>{{1, 1, true}, {49, 1, true}, {50, 2, true}, {79, 2, true}, {80, RING - 1, false}, {100, RING - 1, false}}) {
        SCOPED_TRACE(c.roll);
        auto game = Play();
        ASSERT_TRUE(TapPiece(0, c.roll));
        EXPECT_TRUE(game.dialog->HasStarted());
        EXPECT_EQ(game.dialog->IndexToTap(), c.target);
        EXPECT_EQ(game.dialog->IsIncrementing(), c.incrementing);
        // Each round loads a new dialog under the same name, so the old one has to be gone before
        // the next tap looks up its path.
        game.dialog->Hide();
        H().Frame();
        ASSERT_TRUE(DialogGone());
    }
}

TEST_F(ZaDialogTest, MovesWrapAroundTheRingBothWays) {
    // Each case: the calls, played by tapping where each one put the target, and where the last
    // call leaves it.
    struct Case {
        const char* what;
        std::vector<int> rolls;
        std::vector<int> targets;
    };
    // Traced for the first case: AZ! 0 -> 2, MAGOS! turns down 2 -> 1, AZ! 1 - 2 = -1 -> 5. In the
    // third, the second MAGOS! turns up again, 5 + 1 = 6 -> 0. In the last, 5 + 2 = 7 -> 1.
    const std::vector<Case> cases = {
        {"AZ! from piece 1 going down reaches n - 1", {AZ, MAGOS, AZ}, {2, 1, RING - 1}},
        {"AZ! from piece 0 going down reaches n - 2", {ZA, MAGOS, AZ}, {1, 0, RING - 2}},
        {"ZA! past the last piece going up is piece 0", {MAGOS, MAGOS}, {RING - 1, 0}},
        {"AZ! past the last piece going up", {AZ, AZ, ZA, AZ}, {2, 4, RING - 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hard asks for ten pieces, so the three correct taps of the longest case leave the game
        // open; at Easy they would already win it.
        auto game = Play(Difficulty::Hard);
        int at = 0;
        for (size_t i = 0; i < c.rolls.size(); ++i) {
            ASSERT_TRUE(TapPiece(at, c.rolls[i]));
            ASSERT_EQ(game.dialog->IndexToTap(), c.targets[i]) << "after call " << i;
            at = c.targets[i];
        }
        EXPECT_FALSE(game.answer.IsCompleted());
        game.dialog->Hide();
        H().Frame();
    }
}

TEST_F(ZaDialogTest, BeforeTheStartOnlyPieceZeroCountsAndTheTimerStandsStill) {
    auto game = Play();
    // No roll is scripted, since a tap on any piece but 0 draws no call before the start.
    ASSERT_TRUE(TapPiece(3));
    EXPECT_FALSE(game.dialog->HasStarted());
    EXPECT_EQ(HitMarkersOn(3), 1u) << "a tap that starts nothing is still marked";
    // Nearly three times the piece's 3.5 seconds, so a timer that ran before the start would have
    // answered by now.
    H().Advance(10);
    EXPECT_FALSE(game.answer.IsCompleted()) << "no time runs out before the start";
    EXPECT_FLOAT_EQ(game.dialog->RemainingTime(), REGULAR_SECONDS);

    ASSERT_TRUE(TapPiece(0, ZA));
    EXPECT_TRUE(game.dialog->HasStarted());
    EXPECT_EQ(HitMarkersOn(0), 1u) << "the starting tap marks its piece";
    H().Advance(1);
    EXPECT_EQ(HitMarkersOn(0), 0u) << "the marker removes itself";
}

TEST_F(ZaDialogTest, AWrongTapAnswersFalseAtOnceAndNothingLaterCounts) {
    auto game = Play();
    ASSERT_TRUE(TapPiece(0, ZA)); // the target is on piece 1
    // Called on the dialog itself rather than tapped, so that no frame passes and the dialog is
    // still there to receive the late tap below.
    game.dialog->OnPieceClick(2);
    ASSERT_TRUE(game.answer.IsCompleted());
    EXPECT_FALSE(game.answer.Result());
    EXPECT_EQ(HitMarkersOn(2), 1u) << "the wrong tap is marked too";
    game.dialog->OnPieceClick(1); // the right piece, too late
    EXPECT_FALSE(game.answer.Result());
    EXPECT_EQ(HitMarkersOn(1), 0u) << "an ignored tap is not marked";
    H().Frame();
    EXPECT_TRUE(DialogGone());
}

TEST_F(ZaDialogTest, WithoutATapThePieceTimeRunsOutToFalse) {
    auto game = Play();
    ASSERT_TRUE(TapPiece(0, AZ));
    // Stops at 3.4 of 3.5 seconds; the 0.2 added below passes the limit.
    H().Advance(REGULAR_SECONDS - 0.1);
    EXPECT_FALSE(game.answer.IsCompleted());
    EXPECT_LT(game.dialog->RemainingTime(), 0.2f);
    H().Advance(0.2);
    ASSERT_TRUE(game.answer.IsCompleted());
    EXPECT_FALSE(game.answer.Result());
    EXPECT_TRUE(DialogGone());
}

// Left alone, the timer keeps frames coming (a window would otherwise sleep with the bar frozen)
// until it has run out; then the loop rests.
TEST_F(ZaDialogTest, ARunningTimerKeepsTheFramesComingUntilItRunsOut) {
    auto game = Play();
    ASSERT_TRUE(TapPiece(0, AZ));
    // If the loop rested while the timer still ran, the answer would be open on return.
    H().AdvanceUntilIdle(REGULAR_SECONDS + 5);
    ASSERT_TRUE(game.answer.IsCompleted());
    EXPECT_FALSE(game.answer.Result());
    EXPECT_TRUE(H().Loop().IsIdle());
}

TEST_F(ZaDialogTest, TheTimerBarShowsTheTimeLeftOfThePiece) {
    auto game = Play();
    auto& fill = H().Get("ZaDialog/Panel/Timer/Fill");
    EXPECT_FLOAT_EQ(fill.Rect().localScale.x, 1);
    ASSERT_TRUE(TapPiece(0, ZA));
    H().Advance(REGULAR_SECONDS / 2);
    EXPECT_NEAR(fill.Rect().localScale.x, 0.5f, 0.02f);
    // ZA! moved the target from 0 to 1, so this tap is correct and starts the next piece's timer.
    ASSERT_TRUE(TapPiece(1, ZA));
    H().Frame();
    EXPECT_NEAR(fill.Rect().localScale.x, 1, 0.02f) << "full again for the next piece";
}

TEST_F(ZaDialogTest, EachDifficultyHasItsPiecesAndSeconds) {
    struct Case {
        Difficulty difficulty;
        int pieces;
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{Difficulty::Easy, 3, 5}, {Difficulty::Regular, 5, REGULAR_SECONDS}, {Difficulty::Hard, 10, 2.5f}}) {
        auto game = Play(c.difficulty);
        EXPECT_EQ(game.dialog->RemainingPiecesForSuccess(), c.pieces);
        EXPECT_FLOAT_EQ(game.dialog->DifficultyTime(), c.seconds);
        game.dialog->Hide();
        H().Frame();
    }
}

TEST_F(ZaDialogTest, ClosingWithoutAnAnswerAnswersFalse) {
    auto game = Play();
    game.dialog->Hide();
    // Checked without a frame in between: Hide itself gives the answer, so a caller awaiting it is
    // not left waiting.
    ASSERT_TRUE(game.answer.IsCompleted());
    EXPECT_FALSE(game.answer.Result());
}

TEST_F(ZaDialogTest, PiecesTakeTheSkillIconAndHelpOpensTheZaPage) {
    auto game = Play();
    // The order counts: the second name has no picture, and the pieces must keep the one set in
    // the first round.
    for (const char* icon : {"Icons/Skills/craft", "Icons/Skills/not_drawn"}) { // art not shipped: the last picture stays
        SCOPED_TRACE(icon);
        game.dialog->SetPiecesIcon(icon);
        for (int i = 0; i < RING; ++i)
            EXPECT_EQ(H().Get("ZaDialog/Panel/Ring/Piece" + std::to_string(i) + "/Icon").GetComponent<Platform::Image>()->sprite.path,
                      "Sprites/Icons/Skills/craft");
    }

    // The help opens on the game's own page, over the game, which waits for the player's return.
    VexoEngine20::ScopedSaveRoot saveRoot{"app-reflex-help"};
    Guild::GuildEngine::Instance().Awake();
    game.dialog->OnHelpClick();
    H().Advance(0.5);
    auto* help = dynamic_cast<GuildApp::HelpScreen*>(Manager().CurrentScreen());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(H().Get("Game/Screens/HelpScreen/Details").ActiveSelf());
    EXPECT_EQ(H().LabelText("Game/Screens/HelpScreen/Details/Header/Title"), "The Za game");
    EXPECT_FALSE(game.answer.IsCompleted()) << "the game waits for the player's return";
}

} // namespace
