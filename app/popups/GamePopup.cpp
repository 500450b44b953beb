/*
 * Fades a popup and its optional scrim in and out. Show switches the objects on, makes them
 * transparent and starts the fade to full; Hide fades them back and switches them off at the end.
 * Both first stop fades still running on the same groups, so a quick Show after Hide, or the
 * reverse, leaves one fade in charge.
 */
#include "app/popups/GamePopup.h"

#include "app/popups/PopupTitleAnimation.h"
#include "app/ui/AnimationUtils.h"
#include "engine/core/Logger.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void GamePopup::Describe(Platform::FieldTable& f) {
    f.Field("Group", &GamePopup::Group);
    f.Field("ScrimGroup", &GamePopup::ScrimGroup);
    f.Field("TitleAnimation", &GamePopup::TitleAnimation);
    // Hide is virtual, so this handler reaches the override of the actual popup: in a ConfirmPopup
    // the same control also answers false.
    f.Handler("Hide", &GamePopup::Hide);
}

namespace {
// A fade-out still running would switch the popup off after it was shown again.
void StopFades(Platform::CanvasGroup& group) { group.GetScene().GetTweens().KillTarget(group.Lifetime()); }
} // namespace

void GamePopup::Show() {
    Object().SetActive(true);
    Platform::CanvasGroup* group = Group.Get();
    if (!group) {
        VexoEngine20::Logger::LogWarning("popup '" + Object().Path() + "' has no fade group to show");
        return;
    }
    group->Object().SetActive(true);
    StopFades(*group);
    // Starts from transparent even when the popup was half faded, so each Show plays the full
    // entrance.
    group->alpha = 0;
    Platform::CanvasGroup* scrim = ScrimGroup.Get();
    if (scrim) {
        scrim->Object().SetActive(true);
        StopFades(*scrim);
        scrim->alpha = 0;
    }
    if (auto* title = TitleAnimation.Get()) title->Restart();
    group->Fade(1, AnimationUtils::MEDIUM_ANIMATION_TIME, AnimationUtils::GetShowEase());
    if (scrim) scrim->Fade(1, AnimationUtils::MEDIUM_ANIMATION_TIME, AnimationUtils::GetShowEase());
}

bool GamePopup::IsShown() const {
    // The group stays active while it fades out, so this remains true until the end of the fade.
    // An inactive parent makes it false at once.
    const Platform::CanvasGroup* group = Group.Get();
    return Object().ActiveInHierarchy() && group && group->Object().ActiveInHierarchy();
}

void GamePopup::Hide() {
    Platform::CanvasGroup* scrim = ScrimGroup.Get();
    if (scrim && scrim->Object().ActiveSelf()) {
        StopFades(*scrim);
        scrim->Fade(0, AnimationUtils::MEDIUM_ANIMATION_TIME, AnimationUtils::GetHideEase());
    }
    Platform::CanvasGroup* group = Group.Get();
    if (!group) return;
    StopFades(*group);
    // The scrim is switched off by the group's completion too; both fades use the same time and
    // ease and so end together. The callback holds Refs and tests them, since either object may be
    // destroyed before the fade ends.
    group->Fade(0, AnimationUtils::MEDIUM_ANIMATION_TIME, AnimationUtils::GetHideEase())
        .OnComplete([groupObject = Platform::Ref<Platform::SceneObject>(&group->Object()),
                     scrimObject = Platform::Ref<Platform::SceneObject>(scrim ? &scrim->Object() : nullptr)] {
            if (auto* o = groupObject.Get()) o->SetActive(false);
            if (auto* o = scrimObject.Get()) o->SetActive(false);
        });
}

} // namespace GuildApp
