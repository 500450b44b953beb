/*
 * Runs one toast from its first fade to its removal, on the canvas group's alpha. SetText fills
 * the label, starts the fade in and schedules the fade out; a tap swaps that scheduled fade for an
 * immediate one. Both ways end in Hidden, which tells the listeners and then destroys the object.
 */
#include "app/toasts/Toast.h"

#include "app/ui/AnimationUtils.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void Toast::Describe(Platform::FieldTable& f) {
    f.Field("Group", &Toast::Group);
    f.Field("Label", &Toast::Label);
    f.Field("Button", &Toast::Button);
    f.Handler("OnToastClick", &Toast::OnToastClick);
}

void Toast::SetText(const std::string& text) {
    Platform::CanvasGroup* group = Group ? Group.Get() : Object().GetComponent<Platform::CanvasGroup>();
    if (Label) Label->SetText(text);
    if (!group) {
        // Nothing can fade without a group, so the toast ends at once, still raising its event for
        // whoever waits on it.
        Hidden();
        return;
    }
    group->alpha = 0;
    group->Fade(1, AnimationUtils::MEDIUM_ANIMATION_TIME, AnimationUtils::GetShowEase());
    // The delay runs alongside the fade in: hiding starts 3 s after SetText and ends at 3.25 s.
    fadeOut = group->Fade(0, AnimationUtils::MEDIUM_ANIMATION_TIME, AnimationUtils::GetHideEase())
                  .SetDelay(TOAST_DURATION)
                  .OnComplete([this] { Hidden(); });
}

void Toast::OnToastClick() {
    if (hidden || !fadeOut.IsActive()) return;
    fadeOut.Kill();
    auto* group = Group ? Group.Get() : Object().GetComponent<Platform::CanvasGroup>();
    if (!group) return;
    fadeOut = group->Fade(0, AnimationUtils::MEDIUM_ANIMATION_TIME, AnimationUtils::GetHideEase()).OnComplete([this] { Hidden(); });
}

void Toast::Hidden() {
    if (hidden) return;
    hidden = true;
    // Raised before the object is destroyed, while the pointer handed to listeners is still good.
    ToastHiddenEvent.Invoke(this);
    Object().SetActive(false);
    Object().Destroy();
}

} // namespace GuildApp
