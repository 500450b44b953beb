#pragma once
#include <optional>

#include "platform/scene/Color.h"
#include "platform/scene/DrawList.h"
#include "platform/window/InputEvent.h"

namespace Platform {

// What the loop offers the app; valid from Started until the run returns.
class ILoopHost {
public:
    virtual ~ILoopHost() = default;
    // Any thread, until the loop returns: run a frame soon (a worker finished while the loop sleeps).
    virtual void Wake() = 0;
    // Main thread: leave the loop after the current frame.
    virtual void Quit() = 0;
};

// The app as the window (or a headless driver) runs it. Each frame: Frame with the time since
// the last one and the input that came in, then Paint into an empty list. Between frames the loop
// sleeps until input arrives, unless Animating() says something moves.
class IAppLoop {
public:
    virtual ~IAppLoop() = default;
    virtual void Started(ILoopHost& host) { (void)host; }
    virtual void Frame(double dt, const InputEvents& input) = 0;
    virtual bool Animating() const = 0;
    // While not animating: how long the loop may sleep before a frame is due by itself (a delay,
    // a countdown's next second); none sleeps until input or a wake.
    virtual std::optional<double> SecondsToNextFrame() const { return std::nullopt; }
    virtual void Paint(DrawList& list) = 0;
    // The colour behind everything on the canvas.
    virtual Color Background() const { return Color::FromRgba8(24, 22, 32); }
};

} // namespace Platform
