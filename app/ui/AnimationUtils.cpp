#include "app/ui/AnimationUtils.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace GuildApp {

// A fade replaces the one running on the group: a fade-out still running would otherwise
// deactivate a popup that was shown again.
Platform::TweenHandle AnimationUtils::FadeIn(Platform::CanvasGroup& group, bool enable) {
    if (enable) group.Object().SetActive(true);
    group.GetScene().GetTweens().KillTarget(group.Lifetime());
    group.alpha = 0;
    return group.Fade(1, MEDIUM_ANIMATION_TIME, GetShowEase());
}

Platform::TweenHandle AnimationUtils::FadeOut(Platform::CanvasGroup& group) {
    group.GetScene().GetTweens().KillTarget(group.Lifetime());
    Platform::Ref<Platform::SceneObject> object(&group.Object());
    Platform::TweenHandle h = group.Fade(0, MEDIUM_ANIMATION_TIME, GetHideEase());
    h.OnComplete([object] {
        if (auto* o = object.Get()) o->SetActive(false);
    });
    return h;
}

} // namespace GuildApp
