#pragma once
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
}

namespace GuildApp {

// Marks a control that the back key (Escape) stands for: a screen's back arrow, the close button
// of a popup, of an open mail or of a sheet. The key presses the topmost one shown.
class BackKeyControl : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "BackKeyControl";

    // Presses the marked button that is painted last below `root` among those active and
    // interactable; false when there is none.
    static bool PressTopmost(Platform::SceneObject& root);
};

} // namespace GuildApp
