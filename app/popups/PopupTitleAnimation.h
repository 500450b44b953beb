#pragma once
#include "platform/scene/Component.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// The title's entrance, replayed each time its popup shows: the object grows from startScale to
// its full size with a small overshoot.
class PopupTitleAnimation : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "PopupTitleAnimation";

    float startScale = 0.8f;
    float duration = 0.35f; // seconds

    void Restart();

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
