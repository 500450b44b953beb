/*
 * Checks when a component's hooks run as objects are activated, disabled, destroyed and moved in
 * the tree. A probe logs each hook with its object's name and counts its updates, so the tests
 * compare whole sequences and not single calls. Awake and OnEnable run inside the SetActive call
 * that brings an object to life, whereas Start, Update and the final removal wait for a frame. For
 * this reason many tests clear the log between the call and the Frame that follows.
 */
#include "SceneTestSupport.h"

using namespace Platform;
using namespace SceneTest;

namespace {

class LifecycleTest : public SceneFixture {};

TEST_F(LifecycleTest, WakesOnFirstActivationInTheHierarchyAndStartsBeforeTheFirstUpdate) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.SetActive(false);
    SceneObject& child = scene.CreateObject("Child", &parent);
    child.AddComponent<Probe>();
    Frame();
    EXPECT_TRUE(log.empty()) << "nothing wakes under an inactive parent";

    parent.SetActive(true);
    // No frame has run since SetActive, so these two hooks ran inside the call; Start waits for
    // the frame below.
    EXPECT_EQ(log, (Log{"Awake:Child", "OnEnable:Child"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (Log{"Start:Child", "Update:Child"}));

    log.clear();
    // Off and on again with no frame between: the two changes do not cancel out, and both hooks
    // run.
    parent.SetActive(false);
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(log, (Log{"OnDisable:Child", "OnEnable:Child", "Update:Child"})) << "Awake and Start run once";
}

TEST_F(LifecycleTest, NoUpdateWhileInactiveInTheHierarchyOrDisabled) {
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root);
    auto& probe = child.AddComponent<Probe>();
    Frames(2);
    EXPECT_EQ(probe.updates, 2);

    root.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The object's own flag stays set while its parent is off, which is how it comes back when the
    // root is switched on again.
    EXPECT_TRUE(child.ActiveSelf());
    Frames(3);
    EXPECT_EQ(probe.updates, 2);

    root.SetActive(true);
    probe.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(probe.updates, 2);
    probe.SetEnabled(true);
    Frame();
    EXPECT_EQ(probe.updates, 3);
}

TEST_F(LifecycleTest, ADisabledComponentWakesWithItsObjectButNeitherEnablesNorStarts) {
    SceneObject& o = scene.CreateObject("O");
    o.SetActive(false);
    auto& probe = o.AddComponent<Probe>();
    probe.SetEnabled(false);
    o.SetActive(true);
    Frame();
    // Awake follows the object's activation, while OnEnable and Start also need the component's
    // own flag.
    EXPECT_EQ(log, Log{"Awake:O"});
    log.clear();
    probe.SetEnabled(true);
    Frame();
    EXPECT_EQ(log, (Log{"OnEnable:O", "Start:O", "Update:O"}));
}

// Turns its own object off while waking, as a hide-on-wake marker does.
class HideOnAwake : public Component {
protected:
    void Awake() override {
        Note("hide:" + Object().Name());
        // Runs in the middle of the activation that called it, which then has to stop short of the
        // remaining components and children.
        Object().SetActive(false);
    }
};

TEST_F(LifecycleTest, AWakeHookThatDeactivatesItsObjectStopsTheActivationBelowIt) {
    SceneObject& o = scene.CreateObject("Hidden");
    o.SetActive(false);
    // Added ahead of the probe, so its Awake comes first and the probe is not woken in this round.
    o.AddComponent<HideOnAwake>();
    o.AddComponent<Probe>();
    SceneObject& child = scene.CreateObject("Below", &o);
    child.AddComponent<Probe>();
    o.SetActive(true);
    EXPECT_EQ(log, Log{"hide:Hidden"});
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    log.clear();
    o.SetActive(true); // woken already: the marker does not run again
    // The probe skipped the first time wakes now, and the object's own components come before
    // those of its child.
    EXPECT_EQ(log, (Log{"Awake:Hidden", "OnEnable:Hidden", "Awake:Below", "OnEnable:Below"}));
}

TEST_F(LifecycleTest, ADestroyedObjectStillCountsAsAChildUntilTheEndOfTheFrame) {
    SceneObject& container = scene.CreateObject("Container");
    SceneObject& a = scene.CreateObject("A", &container);
    SceneObject& b = scene.CreateObject("B", &container);
    b.AddComponent<Probe>();
    // Watches the object without keeping it alive: true until the removal at the end of the frame,
    // then false, and following it throws.
    Ref<SceneObject> refB(&b);
    Frame();
    log.clear();

    b.Destroy();
    EXPECT_EQ(container.ChildCount(), 2u);
    EXPECT_EQ(container.Child(1), &b);
    EXPECT_EQ(container.FindChild("B"), &b);
    EXPECT_TRUE(b.IsDestroyed());
    EXPECT_TRUE(refB);

    Frame(); // B still updates in this frame, then goes
    EXPECT_EQ(log, (Log{"Update:B", "OnDisable:B", "OnDestroy:B"}));
    EXPECT_EQ(container.ChildCount(), 1u);
    EXPECT_EQ(container.Child(0), &a);
    EXPECT_FALSE(refB);
    EXPECT_THROW((void)refB->Name(), NullReferenceError);
}

TEST_F(LifecycleTest, AnObjectThatNeverWokeIsDestroyedWithoutHooks) {
    SceneObject& o = scene.CreateObject("Never");
    o.SetActive(false);
    o.AddComponent<Probe>();
    // OnDisable and OnDestroy answer an earlier Awake; as none ran, the object goes without a log
    // entry.
    o.Destroy();
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

TEST_F(LifecycleTest, ARoutineStopsWithItsObjectWhileATaskStopsOnlyWithItsComponent) {
    struct Runner : Component {
        int routineTicks = 0, taskTicks = 0;
        // Endless, so only its owner can stop it. The counter is a field of the same component, so
        // the reference stays valid for as long as the task may run.
        Task<> Tick(int& counter) {
            for (;;) {
                co_await NextFrame();
                ++counter;
            }
        }
    };
    SceneObject& o = scene.CreateObject("Runner");
    auto& r = o.AddComponent<Runner>();
    // The same coroutine started in both ways, so any difference in the counts comes from how it
    // was started.
    r.StartRoutine(r.Tick(r.routineTicks));
    r.Run(r.Tick(r.taskTicks));
    Frames(2);
    EXPECT_EQ(r.routineTicks, 2);
    EXPECT_EQ(r.taskTicks, 2);

    o.SetActive(false);
    Frames(2);
    EXPECT_EQ(r.routineTicks, 2);
    // Two more frames with the object off: the routine stays at 2 while the task goes on from 2 to
    // 4.
    EXPECT_EQ(r.taskTicks, 4);

    o.SetActive(true);
    o.Destroy();
    Frame(); // resumes once more: destruction takes effect at the end of the frame
    EXPECT_EQ(r.taskTicks, 5);
    Frames(2);
    EXPECT_TRUE(loop.IsIdle()) << "the dropped task no longer counts as pending";
}

TEST_F(LifecycleTest, FindsChildrenByNamePathAndBreadthFirst) {
    SceneObject& top = scene.CreateObject("Top");
    SceneObject& a = scene.CreateObject("A", &top);
    SceneObject& deepX = scene.CreateObject("X", &scene.CreateObject("Inner", &a));
    SceneObject& b = scene.CreateObject("B", &top);
    SceneObject& shallowX = scene.CreateObject("X", &b);
    b.SetActive(false);
    // The X under A lies three levels down and its branch comes first, so a depth-first search
    // would return that one; the X under B is only two levels down.
    EXPECT_EQ(top.FindDeep("X"), &shallowX) << "breadth-first, inactive objects included";
    EXPECT_EQ(top.FindDeep("Top"), &top);
    // A path starts below the object it is asked of, so it leaves out "Top"; asked of the scene,
    // it has to begin with it.
    EXPECT_EQ(top.Find("A/Inner/X"), &deepX);
    EXPECT_EQ(scene.Find("Top/B/X"), &shallowX);
    EXPECT_EQ(top.Find("A/Nope"), nullptr);
    EXPECT_EQ(deepX.Path(), "Top/A/Inner/X");
    // The new parent is a descendant of the object, which would close the tree into a loop, so the
    // move is refused with an exception.
    EXPECT_THROW(top.SetParent(deepX), std::invalid_argument);
    // Index 0 puts it ahead of "Inner", the child that is there already.
    b.SetParent(a, 0);
    EXPECT_EQ(a.Child(0), &b);
    EXPECT_EQ(b.SiblingIndex(), 0u);
}

} // namespace
