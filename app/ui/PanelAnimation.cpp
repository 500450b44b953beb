/*
 * Plays a panel's entry as two tweens, a fade on the canvas group and a slide on its scene object;
 * the exit is a fade alone.
 */
#include "app/ui/PanelAnimation.h"

#include "app/ui/AnimationUtils.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace GuildApp {

void PanelAnimation::Show(Platform::CanvasGroup& panel, std::optional<Platform::Vec2>& rest) {
    Platform::SceneObject& object = panel.Object();
    auto& rect = object.Rect();
    if (!rest) rest = rect.anchoredPosition;
    const Platform::Vec2 place = *rest;
    // FadeIn stops only the tweens registered on the group. The slide is registered on the object,
    // so it needs its own KillTarget below, or an older slide would keep writing the position too.
    AnimationUtils::FadeIn(panel, true);
    // y grows downwards: below is +y.
    rect.anchoredPosition = {place.x, place.y + SLIDE_DISTANCE};
    Platform::Ref<Platform::SceneObject> target(&object);
    auto& tweens = panel.GetScene().GetTweens();
    tweens.KillTarget(object.weak_from_this());
    tweens
        .To<Platform::Vec2>(
            object.weak_from_this(), [target] { return target ? target->Rect().anchoredPosition : Platform::Vec2{}; },
            [target](Platform::Vec2 v) {
                // The reference is checked at each step because the panel can be destroyed before
                // the slide ends.
                if (target) target->Rect().anchoredPosition = v;
            },
            place, AnimationUtils::LONG_ANIMATION_TIME)
        .SetEase(AnimationUtils::GetShowEase());
}

void PanelAnimation::Hide(Platform::CanvasGroup& panel) { AnimationUtils::FadeOut(panel); }

} // namespace GuildApp
