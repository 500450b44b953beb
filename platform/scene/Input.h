#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace Platform {

enum class Key : uint8_t { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Count };

struct PointerEvent {
    Vec2 position;      // canvas space
    Vec2 pressPosition; // where the press began
    Vec2 delta;         // movement since the previous pointer event
};

struct ScrollEvent {
    Vec2 position; // canvas space
    Vec2 delta;    // wheel steps; y > 0 scrolls up (towards the top of the content)
};

// What the window or the harness feeds the scene. Events queue up and are handled, in arrival
// order, in the next frame's input step; key states read in a frame are those after that step.
// One pointer (a mouse or one finger).
class Input {
public:
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);
    // A press and release at one point.
    void Tap(Vec2 canvasPoint);
    void Wheel(Vec2 canvasPoint, Vec2 steps);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Typed text (UTF-8), for the focused widget.
    void Text(std::string utf8);

    bool IsKeyHeld(Key key) const { return held[static_cast<size_t>(key)]; }
    bool WasKeyPressed(Key key) const { return pressed[static_cast<size_t>(key)]; } // went down this frame
    Vec2 PointerPosition() const { return pointer; }
    bool HasQueuedEvents() const { return !queue.empty(); }

    struct Queued {
        enum class Kind : uint8_t { Down, Move, Up, Wheel, KeyDown, KeyUp, Text } kind;
        Vec2 position;
        Vec2 steps;
        Key key = Key::Back;
        std::string text;
    };
    // For the scene's input step.
    std::vector<Queued> TakeQueued();
    void BeginFrame();
    void ApplyKey(Key key, bool down);
    void SetPointer(Vec2 p) { pointer = p; }

private:
    std::vector<Queued> queue;
    bool held[static_cast<size_t>(Key::Count)] = {};
    bool pressed[static_cast<size_t>(Key::Count)] = {};
    Vec2 pointer;
};

} // namespace Platform
