/*
 * Feeds the window's input and measured time into a scene's frame loop. Frame hands over the
 * input, then advances the clock, then runs the loop, so that one run sees both. Drawing on or
 * sleeping is decided from a single number, the loop's seconds to its next frame.
 */
#include "platform/window/SceneAppLoop.h"

namespace Platform {

SceneAppLoop::SceneAppLoop(Vec2 canvasSize) : loop(clock, canvasSize) {}

void SceneAppLoop::Started(ILoopHost& host) {
    loop.GetScheduler().SetWakeCallback([&host] { host.Wake(); });
}

void SceneAppLoop::Frame(double dt, const InputEvents& events) {
    Input& input = loop.GetInput();
    for (const auto& e : events.events) {
        switch (e.kind) {
        case InputKind::PointerDown: input.PointerDown(e.position); break;
        case InputKind::PointerMove: input.PointerMove(e.position); break;
        case InputKind::PointerUp: input.PointerUp(e.position); break;
        case InputKind::Tap: break; // the scene makes its own clicks from down and up
        case InputKind::Wheel: input.Wheel(e.position, e.delta); break;
        case InputKind::Back:
            // The event stands for a whole press, so both halves are given here.
            input.KeyDown(Key::Back);
            input.KeyUp(Key::Back);
            break;
        case InputKind::Text: input.Text(e.text); break;
        case InputKind::Key:
            input.KeyDown(e.key);
            input.KeyUp(e.key);
            break;
        }
    }
    clock.Advance(dt);
    loop.RunFrame();
}

bool SceneAppLoop::Animating() const {
    const auto wait = loop.SecondsToNextFrame();
    // Zero or less is due now; 0.5 lets the window sleep, and none means nothing is due.
    return wait && *wait <= 0;
}

std::optional<double> SceneAppLoop::SecondsToNextFrame() const { return loop.SecondsToNextFrame(); }

void SceneAppLoop::Paint(DrawList& list) { loop.GetScene().Paint(list); }

} // namespace Platform
