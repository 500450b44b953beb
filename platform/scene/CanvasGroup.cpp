/*
 * Runs a group's alpha changes as tweens in the scene's tween set, all filed under the component's
 * lifetime so that OnDestroy can end them in one call.
 */
#include "platform/scene/CanvasGroup.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"

namespace Platform {

TweenHandle CanvasGroup::Fade(float to, float duration, Ease ease) {
    // The lambdas keep this raw pointer, so no tween may outlive the group.
    CanvasGroup* self = this;
    return GetScene()
        .GetTweens()
        .To<float>(Lifetime(), [self] { return self->alpha; }, [self](float v) { self->alpha = v; }, to, duration)
        .SetEase(ease);
}

void CanvasGroup::Describe(FieldTable& f) {
    f.Field("alpha", &CanvasGroup::alpha);
    f.Field("interactable", &CanvasGroup::interactable);
    f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::OnDestroy() { GetScene().GetTweens().KillTarget(Lifetime()); }

} // namespace Platform
