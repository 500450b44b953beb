#pragma once
#include <cstdint>
#include <optional>

#include "platform/async/Scheduler.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"

namespace Platform {

// One frame, always in this order:
//   1. input      queued pointer, wheel, key and text events are handled (taps, drags, focus)
//   2. starts     Start of every component enabled since it last ran, before its first Update
//   3. updates    Update of every started component that is enabled and active in the hierarchy
//   4. routines   tasks waiting for the next frame, then delays that are due
//   5. queue      the main-thread queue: completed awaits resume, posted callbacks run
//   6. tweens     every tween steps by the frame's delta time
//   7. layout     measure and apply, horizontal then vertical
//   8. destroys   deferred destructions take effect (OnDisable, OnDestroy, removal)
//   9. paint      the draw list is rebuilt (only when a list is given)
// The window drives it with a steady clock and sleeps while NextWakeTime() is none; the headless
// harness drives it with a manual clock it advances by hand.
class FrameLoop {
public:
    explicit FrameLoop(const FrameClock& clock, Vec2 canvasSize = Scene::REFERENCE_CANVAS);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    Scene& GetScene() { return scene; }
    Scheduler& GetScheduler() { return scheduler; }
    Tweens& GetTweens() { return scene.GetTweens(); }
    Input& GetInput() { return scene.GetInput(); }

    // Runs one frame; paints into `paint` when given.
    void RunFrame(DrawList* paint = nullptr);

    // Nothing pending: no tween, no task or routine waiting on time or a frame, no queued resume,
    // callback or input, no worker job, no start or destroy, no frame asked for.
    bool IsIdle();
    // Frame-clock time at which the next frame has something to do: now (or earlier) for work
    // ready or animating, the next due delay otherwise; none while only input or a worker can
    // bring work.
    std::optional<double> NextWakeTime();
    // How long the loop may sleep before the next frame has something to do: 0 for work ready
    // now or animating, the wait for the next delay or timed frame request, none while only input
    // or a worker can bring work.
    std::optional<double> SecondsToNextFrame();

    // The longest delta time a frame reports (a stalled window does not jump animations).
    float maxDeltaTime = 1.0f / 3.0f;

private:
    const FrameClock& clock;
    Scheduler scheduler; // before the scene: tasks bound to components outlive neither
    Scene scene;
    double lastTime = 0;
    uint64_t frames = 0;
};

} // namespace Platform
