/*
 * Replays a popup title's entrance by scaling its object from startScale up to 1.
 */
#include "app/popups/PopupTitleAnimation.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void PopupTitleAnimation::Describe(Platform::FieldTable& f) {
    f.Field("startScale", &PopupTitleAnimation::startScale);
    f.Field("duration", &PopupTitleAnimation::duration);
}

void PopupTitleAnimation::Restart() {
    auto& tweens = GetScene().GetTweens();
    // A quick second Show can find the last tween still running; left alive, it would write the
    // same scale as the new one.
    tweens.KillTarget(Object().weak_from_this());
    // Set at once, so the title never appears at full size before it grows; by default it goes
    // from 0.8 to 1 in 0.35 seconds.
    Object().Rect().localScale = {startScale, startScale, 1};
    tweens.Scale(Object(), {1, 1, 1}, duration).SetEase(Platform::Ease::OutBack);
}

} // namespace GuildApp
