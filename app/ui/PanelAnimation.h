#pragma once
#include <optional>

#include "platform/scene/Geometry.h"

namespace Platform {
class CanvasGroup;
}

namespace GuildApp {

// The details panels of the list screens (a mail, a help page): shown by fading in while rising
// into place, hidden by fading out.
class PanelAnimation {
public:
    // Canvas units below its place that the panel starts from.
    static constexpr float SLIDE_DISTANCE = 200;

    // Activates the panel at alpha 0, fades it in (AnimationUtils::FadeIn) and slides it up into
    // `rest` over AnimationUtils::LONG_ANIMATION_TIME with the show ease. `rest` is the caller's:
    // empty, it takes the panel's position first, so a panel reopened mid-slide keeps its place.
    static void Show(Platform::CanvasGroup& panel, std::optional<Platform::Vec2>& rest);
    // Fades the panel out and deactivates it (AnimationUtils::FadeOut).
    static void Hide(Platform::CanvasGroup& panel);
};

} // namespace GuildApp
