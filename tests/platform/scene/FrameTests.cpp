/*
 * Drives a scene frame by frame with chosen time steps and checks what a frame does and in which
 * order: updates, queued work, tweens, layout and destruction. Small components make the steps
 * visible, one by logging the hooks it gets, the other by stacking children so that layout results
 * can be worked out by hand. Each test sets up objects, advances the loop with Frame, then
 * compares the log, a property or the loop's next wake time. Frame without an argument steps 1/60
 * s, on which the tween arithmetic rests.
 */
#include "SceneTestSupport.h"

#include <cmath>
#include <numbers>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Ease.h"

using namespace Platform;
using namespace SceneTest;

namespace {

class FrameTest : public SceneFixture {};

// Notes each step of the frame it sees, once.
class StepRecorder : public Component {
public:
    bool IsLayoutComponent() const override { return true; }
    void ApplyLayout(Axis axis) override {
        // Layout is applied once per axis, so only one axis is noted; the flag leaves out any pass
        // before the first Update.
        if (axis == Axis::Horizontal && armed) Note("layout");
    }
    bool armed = false;

protected:
    void Update() override {
        // The second Update. Destroy does not act at once: the object still goes through this
        // frame's layout before OnDestroy comes.
        if (armed) {
            Object().Destroy();
            return;
        }
        armed = true;
        Note("update");
        Run(Routine());
        // With no duration, the tween is set by a single step, so it is noted in the first frame
        // and is gone in the second.
        GetScene().GetTweens().To<float>(
            Lifetime(), [] { return 0.0f; }, [](float) { Note("tween"); }, 1, 0);
        Scheduler::Current().Post([] { Note("queue"); });
    }
    void OnDestroy() override { Note("destroy"); }
    Task<> Routine() {
        // Suspends before the note, which moves it to the second frame.
        co_await NextFrame();
        Note("routine");
    }
};

TEST_F(FrameTest, StepsRunInTheDocumentedOrder) {
    scene.CreateObject("Recorder").AddComponent<StepRecorder>();
    Frame(); // starts, and the first Update arms everything
    EXPECT_EQ(log, (Log{"update", "queue", "tween", "layout"}));
    log.clear();
    Frame(); // the second Update destroys the object
    // No "update" here, because the second Update returns before its note; the destruction comes
    // after layout.
    EXPECT_EQ(log, (Log{"routine", "layout", "destroy"}));
}

TEST_F(FrameTest, ASineFadeReachesOneAfterItsTimeAndCompletesOnce) {
    SceneObject& popup = scene.CreateObject("Popup");
    auto& group = popup.AddComponent<CanvasGroup>();
    group.alpha = 0;
    int completions = 0;
    // 0.25 s is 15 steps of 1/60 s, which fixes the loop bounds below.
    group.Fade(1, 0.25f, Ease::InSine).OnComplete([&] { ++completions; });

    Frame(); // the first step reads the start value
    EXPECT_FLOAT_EQ(group.alpha, 0);
    float previous = 0;
    for (int i = 1; i < 15; ++i) { // 14/60 s < 0.25 s
        Frame();
        EXPECT_GT(group.alpha, previous);
        EXPECT_LT(group.alpha, 1);
        // After 7 steps the fraction is 7/60 / 0.25 = 0.467, or 42 degrees of the quarter turn: 1
        // - cos(42°) is about 0.257, well under the 0.467 of a linear fade.
        if (i == 7) {
            EXPECT_NEAR(group.alpha, 1 - std::cos(7.0 / 60 / 0.25 * std::numbers::pi / 2), 1e-4);
        }
        previous = group.alpha;
    }
    Frame(); // 15/60 s = 0.25 s
    // Compared exactly: the last step has to land on the target and not on a sum that is nearly 1.
    EXPECT_EQ(group.alpha, 1);
    EXPECT_EQ(completions, 1);
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(loop.IsIdle());
}

TEST_F(FrameTest, EasesStartAtZeroEndAtOneAndBendTheRightWay) {
    struct Case {
        Ease ease;
        float atQuarter;
    };
    // At a quarter of the time, the "In" eases lag behind linear (0.076 and 0.0625 against 0.25)
    // and the "Out" eases lead it (0.383 and 0.4375), so a swapped pair would fail.
    for (Case c : {Case{Ease::Linear, 0.25f}, Case{Ease::InSine, 1 - std::cos(0.25f * std::numbers::pi_v<float> / 2)},
                   Case{Ease::OutSine, std::sin(0.25f * std::numbers::pi_v<float> / 2)}, Case{Ease::OutQuad, 1 - 0.75f * 0.75f},
                   Case{Ease::InQuad, 0.0625f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(Evaluate(c.ease, 0), 0);
        EXPECT_EQ(Evaluate(c.ease, 1), 1);
        EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-6);
        EXPECT_EQ(Evaluate(c.ease, 2), 1) << "clamped";
    }
}

TEST_F(FrameTest, ATweenWaitsForItsDelayAndDiesSilentlyWithItsTarget) {
    SceneObject& o = scene.CreateObject("Bar");
    auto& group = o.AddComponent<CanvasGroup>();
    bool completed = false;
    group.alpha = 0.5f;
    group.Fade(0, 0.1f).SetDelay(0.5f).OnComplete([&] { completed = true; });
    group.alpha = 1; // the start value is read when the delay is over
    Frame(0.25);     // the tween's first step: time counts from here
    Frame(0.3);
    // 0.3 s have passed since the first step, still within the 0.5 s delay, so the value is
    // untouched.
    EXPECT_EQ(group.alpha, 1);
    Frame(0.25); // 0.05 s into the fade
    // 0.55 s in all, so the fade from 1 to 0 is half done. A start value read when the tween was
    // made would give 0.25.
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4);
    o.Destroy();
    Frame(0.01);
    // Long enough for the fade to have finished, had its target lived.
    Frame(0.5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(loop.GetTweens().ActiveCount(), 0u);
}

TEST_F(FrameTest, KillingATweenCanCompleteItAndTheScaleTweensTouchOneAxis) {
    SceneObject& bar = scene.CreateObject("Bar");
    bar.Rect().localScale = {0, 1, 1};
    int done = 0;
    TweenHandle h = loop.GetTweens().ScaleX(bar, 0.5f, 1).OnComplete([&] { ++done; });
    Frame();
    // Killing with true jumps to the end value and runs the completion; y and z keep their 1. A
    // second call on the dead handle changes nothing.
    h.Kill(true);
    EXPECT_EQ(bar.Rect().localScale, (Vec3{0.5f, 1, 1}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);
    EXPECT_EQ(done, 1);
}

// A stand-in for a vertical layout group: stacks its active children from the top, and offers
// the sum of their heights as its own preferred height.
class Stack : public Component {
public:
    // Written by MeasureLayout and handed out by GetLayoutSize, so it is only as fresh as the last
    // measuring pass.
    float preferred = 0;
    bool IsLayoutComponent() const override { return true; }
    void MeasureLayout(Axis axis) override {
        if (axis != Axis::Vertical) return;
        preferred = 0;
        for (size_t i = 0; i < Object().ChildCount(); ++i) {
            SceneObject* c = Object().Child(i);
            // Sums the sizes set on the children, not what they prefer, which is why the test
            // gives the inner stack its height of 150 by hand.
            if (c->ActiveSelf() && !c->IsDestroyed()) preferred += c->Rect().sizeDelta.y;
        }
    }
    void ApplyLayout(Axis axis) override {
        if (axis != Axis::Vertical) return;
        float y = 0;
        for (size_t i = 0; i < Object().ChildCount(); ++i) {
            SceneObject* c = Object().Child(i);
            if (!c->ActiveSelf() || c->IsDestroyed()) continue;
            float h = c->Rect().sizeDelta.y;
            // The inset counts from the top edge, so y grows downwards from child to child; a
            // skipped child adds nothing to it.
            c->Rect().SetInsetAndSize(Axis::Vertical, y, h);
            y += h;
        }
    }
    void GetLayoutSize(Axis axis, LayoutSize& s) const override {
        // Raises the value and does not overwrite it, so a larger one already in the struct
        // survives.
        if (axis == Axis::Vertical) s.preferred = std::max(s.preferred, preferred);
    }
};

TEST_F(FrameTest, LayoutMeasuresChildrenBeforeParentsAndPlacesParentsFirst) {
    SceneObject& outer = scene.CreateObject("Outer");
    auto& outerStack = outer.AddComponent<Stack>();
    SceneObject& inner = scene.CreateObject("Inner", &outer);
    auto& innerStack = inner.AddComponent<Stack>();
    for (int i = 0; i < 3; ++i) scene.CreateObject("Row", &inner).Rect().sizeDelta = {100, 50};
    inner.Rect().sizeDelta = {100, 150};
    scene.CreateObject("Footer", &outer).Rect().sizeDelta = {100, 30};

    scene.RebuildLayout();
    // Three rows of 50 make 150 inside, and the footer's 30 brings the outer stack to 180. The
    // third row then starts at 100 and the footer at 150.
    EXPECT_FLOAT_EQ(innerStack.preferred, 150);
    EXPECT_FLOAT_EQ(outerStack.preferred, 180);
    EXPECT_FLOAT_EQ(outer.GetLayoutSize(Axis::Vertical).preferred, 180);
    EXPECT_FLOAT_EQ(inner.Child(2)->Rect().RectInParent().y, 100);
    EXPECT_FLOAT_EQ(outer.Child(1)->Rect().RectInParent().y, 150);

    inner.Child(0)->Destroy(); // a row on its way out takes no room
    scene.RebuildLayout(&outer);
    EXPECT_FLOAT_EQ(inner.Child(2)->Rect().RectInParent().y, 50);
}

TEST_F(FrameTest, RectsFollowAnchorsPivotAndInheritedScale) {
    SceneObject& panel = scene.CreateObject("Panel");
    panel.Rect().Stretch();
    panel.Rect().sizeDelta = {-80, -120}; // 40 and 60 margins
    SceneObject& box = scene.CreateObject("Box", &panel);
    box.Rect().anchorMin = box.Rect().anchorMax = {1, 0}; // top-right corner
    box.Rect().pivot = {1, 0};
    box.Rect().anchoredPosition = {-10, 20};
    box.Rect().sizeDelta = {200, 100};
    // On the 1080 by 1920 canvas the panel is 1000 by 1800 and ends at x = 1040. The box hangs by
    // its top-right corner 10 left of that and 20 below the top: 1030 - 200 = 830 and 60 + 20 =
    // 80.
    EXPECT_EQ(panel.Rect().WorldRect(), (Rect{40, 60, 1000, 1800}));
    EXPECT_EQ(box.Rect().WorldRect(), (Rect{830, 80, 200, 100}));

    panel.Rect().localScale = {0.5f, 0.5f, 1}; // about the panel's centre (540, 960)
    EXPECT_EQ(panel.Rect().WorldRect(), (Rect{290, 510, 500, 900}));
    // Distances to the centre halve: 540 + (830 - 540) / 2 = 685 and 960 + (80 - 960) / 2 = 520.
    EXPECT_EQ(box.Rect().WorldRect(), (Rect{685, 520, 100, 50}));
    Vec2 local = box.Rect().CanvasToLocal({735, 545});
    // Local points count from the box's top-left corner in unscaled units: (735 - 685) / 0.5 = 100
    // and (545 - 520) / 0.5 = 50.
    EXPECT_EQ(local, (Vec2{100, 50}));
    EXPECT_EQ(box.Rect().LocalToCanvas(local), (Vec2{735, 545}));
}

} // namespace

namespace {

// Keeps a reference across the suspension, so the group has to outlive the task; the test runs it
// on the group itself, whose end also ends the task.
Task<> SleepThenFade(CanvasGroup& group) {
    co_await Delay(2);
    group.Fade(0, 0.5f);
}

TEST_F(FrameTest, TheLoopSleepsUntilTheNextDelayAndWakesForTweensAndInput) {
    Frame();
    EXPECT_TRUE(loop.IsIdle());
    EXPECT_EQ(loop.NextWakeTime(), std::nullopt) << "an idle window waits for input only";

    auto& group = scene.CreateObject("G").AddComponent<CanvasGroup>();
    group.Run(SleepThenFade(group));
    EXPECT_EQ(loop.NextWakeTime(), clock.NowSeconds()) << "the new component has to start";
    Frame();
    EXPECT_FALSE(loop.IsIdle());
    ASSERT_TRUE(loop.NextWakeTime().has_value());
    // The delay began one step of 1/60 s before the present clock reading, hence the subtraction.
    EXPECT_DOUBLE_EQ(*loop.NextWakeTime(), clock.NowSeconds() - 1.0 / 60 + 2);

    Frame(2); // one long stall: the frame's delta is clamped, the delay is due all the same
    EXPECT_FLOAT_EQ(scene.Time().deltaTime, loop.maxDeltaTime);
    EXPECT_EQ(loop.NextWakeTime(), clock.NowSeconds()) << "a tween runs";
    Frame(0.3);
    // Two steps of 0.3 s take the 0.5 s fade past its end, after which nothing keeps the loop
    // awake.
    Frame(0.3);
    EXPECT_TRUE(loop.IsIdle());
    EXPECT_EQ(group.alpha, 0);
    // The tap is only queued, with no frame run yet, and that alone asks for a wake-up now.
    loop.GetInput().Tap({1, 1});
    EXPECT_EQ(loop.NextWakeTime(), clock.NowSeconds());
}

} // namespace
