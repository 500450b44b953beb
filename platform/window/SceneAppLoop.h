#pragma once
#include "platform/scene/FrameClock.h"
#include "platform/scene/FrameLoop.h"
#include "platform/window/AppLoop.h"

namespace Platform {

// Runs a scene in the window: the window's frames drive the frame loop with the time they
// measured, its input becomes the scene's pointer, key and text input, and the scene paints
// itself. Frames keep coming while anything moves (a fade, a tween); a delay or a timed frame
// request lets the window sleep until it is due; a worker that finishes wakes the window.
class SceneAppLoop : public IAppLoop {
public:
    explicit SceneAppLoop(Vec2 canvasSize = Scene::REFERENCE_CANVAS);

    FrameLoop& Loop() { return loop; }
    Scene& GetScene() { return loop.GetScene(); }

    void Started(ILoopHost& host) override;
    void Frame(double dt, const InputEvents& input) override;
    // Something is due now (work ready, a tween, an input); a delay or a timed frame request
    // still ahead is not animating: the window sleeps until it (SecondsToNextFrame).
    bool Animating() const override;
    std::optional<double> SecondsToNextFrame() const override;
    void Paint(DrawList& list) override;

private:
    ManualFrameClock clock;
    mutable FrameLoop loop;
};

} // namespace Platform
