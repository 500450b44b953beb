/*
 * Plays a single grow and fade on its own object when it starts, then destroys that object.
 */
#include "app/screens/quest/CombatEffect.h"

#include "app/ui/AnimationUtils.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void CombatEffect::Describe(Platform::FieldTable& f) {
    f.Field("Duration", &CombatEffect::Duration);
    f.Field("StartScale", &CombatEffect::StartScale);
    f.Field("EndScale", &CombatEffect::EndScale);
}

void CombatEffect::Start() {
    auto& object = Object();
    object.Rect().localScale = {StartScale, StartScale, 1};
    // Growth and fade share one duration and one ease, so the full size is reached as the object
    // becomes invisible.
    object.GetScene().GetTweens().Scale(object, {EndScale, EndScale, 1}, Duration).SetEase(AnimationUtils::GetHideEase());
    auto* group = object.GetComponent<Platform::CanvasGroup>();
    if (!group) {
        // The removal hangs on the end of the fade, so without a fade group the object would stay;
        // it is destroyed at once.
        object.Destroy();
        return;
    }
    group->alpha = 1;
    group->Fade(0, Duration, AnimationUtils::GetHideEase())
        .OnComplete([target = Platform::Ref<Platform::SceneObject>(&object)] {
            if (auto* o = target.Get()) o->Destroy();
        });
}

} // namespace GuildApp
