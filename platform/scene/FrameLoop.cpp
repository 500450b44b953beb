/*
 * Runs the frame steps in a fixed order on one clock reading, and tells the caller how long it may
 * sleep between frames. Scene and scheduler share that reading, so their times agree within a
 * frame.
 */
#include "platform/scene/FrameLoop.h"

#include <algorithm>

namespace Platform {

FrameLoop::FrameLoop(const FrameClock& c, Vec2 canvasSize) : clock(c), scene(canvasSize), lastTime(c.NowSeconds()) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::RunFrame(DrawList* paint) {
    const double now = clock.NowSeconds();
    // A 2 s stall reports 1/3 s, and a clock set backwards reports 0. The excess is dropped, not
    // carried over, because lastTime takes the real time.
    const float dt = static_cast<float>(std::clamp(now - lastTime, 0.0, static_cast<double>(maxDeltaTime)));
    lastTime = now;
    ++frames;
    scene.BeginFrame(FrameTime{now, dt, frames});
    scheduler.BeginFrame(now);

    scene.DispatchInput();
    scene.RunStarts();
    scene.RunUpdates();
    scheduler.RunRoutines();
    scheduler.DrainQueue();
    scene.StepTweens();
    scene.RunLayout();
    scene.ProcessDestroys();
    if (paint) {
        paint->Clear();
        scene.Paint(*paint);
    }
}

bool FrameLoop::IsIdle() {
    return !scene.HasPendingWork() && !scheduler.HasPendingWork() && !scene.RequestedFrameTime();
}

std::optional<double> FrameLoop::NextWakeTime() {
    if (scene.HasPendingWork()) return clock.NowSeconds();
    auto due = scheduler.NextDueTime();
    if (auto requested = scene.RequestedFrameTime()) due = due ? std::min(*due, *requested) : *requested;
    return due;
}

std::optional<double> FrameLoop::SecondsToNextFrame() {
    auto due = NextWakeTime();
    if (!due) return std::nullopt;
    // An overdue time would give a negative wait, so it becomes 0.
    return std::max(0.0, *due - clock.NowSeconds());
}

} // namespace Platform
