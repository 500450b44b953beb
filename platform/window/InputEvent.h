#pragma once
#include <string>
#include <vector>

#include "platform/scene/Geometry.h"
#include "platform/scene/Input.h"

namespace Platform {

enum class InputKind {
    PointerDown, // the button went down inside the canvas
    PointerMove, // moved while down (drag); delta is the movement
    PointerUp,
    Tap,   // down and up without moving further than TAP_SLOP: a click; position is where it went down
    Wheel, // delta.y > 0 scrolls the content up (towards its start), as the wheel turned away
    Back,  // the back key (Escape), once per press
    Text,  // typed text, UTF-8 (from the system's text input, so any letter the keyboard makes)
    Key,   // an editing key (Enter, Tab, Backspace, Delete, the arrows, Home, End); repeats while held
};

// One input in canvas units (the reference canvas, y down).
struct InputEvent {
    InputKind kind = InputKind::Tap;
    Vec2 position;
    Vec2 delta;
    std::string text;
    Key key = Key::Count; // Key: which one
};

struct InputEvents {
    static constexpr float TAP_SLOP = 24; // canvas units a press may wander and still be a tap

    std::vector<InputEvent> events;

    bool Empty() const { return events.empty(); }
    void Clear() { events.clear(); }
    void Add(InputEvent e) { events.push_back(std::move(e)); }
    bool Has(InputKind kind) const {
        for (const auto& e : events)
            if (e.kind == kind) return true;
        return false;
    }
};

} // namespace Platform
