#pragma once
#include "platform/scene/Ease.h"
#include "platform/scene/Tweens.h"

namespace Platform {
class CanvasGroup;
}

namespace GuildApp {

// The app's fades and their curves: every popup, toast and fade shows with GetShowEase and
// hides with GetHideEase.
class AnimationUtils {
public:
    static constexpr float MEDIUM_ANIMATION_TIME = 0.25f;
    static constexpr float LONG_ANIMATION_TIME = 0.35f;

    static Platform::Ease GetShowEase() { return Platform::Ease::InSine; }
    static Platform::Ease GetHideEase() { return Platform::Ease::OutSine; }

    // Activates the group's object when `enable`, then fades its alpha from 0 to 1.
    static Platform::TweenHandle FadeIn(Platform::CanvasGroup& group, bool enable);
    // Fades the alpha to 0, then deactivates the group's object.
    static Platform::TweenHandle FadeOut(Platform::CanvasGroup& group);
};

} // namespace GuildApp
