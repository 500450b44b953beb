#include "platform/scene/FrameLoop.h"

#include <algorithm>

namespace Platform {

FrameLoop::FrameLoop(const FrameClock& c, Vec2 canvasSize) : clock(c), scene(canvasSize), lastTime(c.NowSeconds()) {}

FrameLoop::~FrameLoop() = default;

void FrameLoop::RunFrame(DrawList* paint) {
    const double now = clock.NowSeconds();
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

bool FrameLoop::IsIdle() { return !scene.HasPendingWork() && !scheduler.HasPendingWork(); }

std::optional<double> FrameLoop::NextWakeTime() {
    if (scene.HasPendingWork()) return clock.NowSeconds();
    return scheduler.NextDueTime();
}

} // namespace Platform
