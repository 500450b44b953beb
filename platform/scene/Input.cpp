/*
 * Buffers window events until the scene takes them in a batch, and keeps the key states that
 * applying them produces. BeginFrame has to run before the frame's ApplyKey calls, or it would
 * erase their presses.
 */
#include "platform/scene/Input.h"

#include <utility>

namespace Platform {

void Input::PointerDown(Vec2 p) { queue.push_back({Queued::Kind::Down, p, {}, Key::Back, {}}); }
void Input::PointerMove(Vec2 p) { queue.push_back({Queued::Kind::Move, p, {}, Key::Back, {}}); }
void Input::PointerUp(Vec2 p) { queue.push_back({Queued::Kind::Up, p, {}, Key::Back, {}}); }
void Input::Tap(Vec2 p) {
    PointerDown(p);
    PointerUp(p);
}
void Input::Wheel(Vec2 p, Vec2 steps) { queue.push_back({Queued::Kind::Wheel, p, steps, Key::Back, {}}); }
void Input::KeyDown(Key key) { queue.push_back({Queued::Kind::KeyDown, {}, {}, key, {}}); }
void Input::KeyUp(Key key) { queue.push_back({Queued::Kind::KeyUp, {}, {}, key, {}}); }
void Input::Text(std::string utf8) { queue.push_back({Queued::Kind::Text, {}, {}, Key::Back, std::move(utf8)}); }

std::vector<Input::Queued> Input::TakeQueued() {
    auto out = std::move(queue);
    // A moved-from vector has unspecified contents; clearing makes it reliably empty for new
    // events.
    queue.clear();
    return out;
}

void Input::BeginFrame() {
    for (auto& p : pressed) p = false;
}

void Input::ApplyKey(Key key, bool down) {
    auto i = static_cast<size_t>(key);
    if (i >= static_cast<size_t>(Key::Count)) return;
    // Only the change from up to down counts as a press, so repeated downs of a held key add none.
    if (down && !held[i]) pressed[i] = true;
    held[i] = down;
}

} // namespace Platform
