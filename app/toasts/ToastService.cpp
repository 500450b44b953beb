/*
 * Shows one toast at a time and queues the texts that arrive meanwhile. Toaster finds or creates
 * the scene's service and calls Toast, which builds a toast from the template and listens for its
 * end. OnToastHidden then frees the display and feeds the next queued text back into Toast, so the
 * flag and the queue change together along that loop.
 */
#include "app/toasts/ToastService.h"

#include "app/popups/GamePopup.h"
#include "app/strings/TranslationService.h"
#include "app/toasts/Toast.h"
#include "engine/core/Logger.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void ToastService::Describe(Platform::FieldTable& f) { f.Field("ToastTemplate", &ToastService::ToastTemplate); }

ToastService& ToastService::Instance(Platform::Scene& scene) {
    if (auto* existing = scene.Root().GetComponentInChildren<ToastService>(true); existing && !existing->IsDestroyed())
        return *existing;
    Platform::SceneObject& object = scene.CreateObject("ToastService");
    // Anchors at opposite corners with no extra size stretch the service over its parent, which
    // gives the toasts placed under it the full area.
    object.Rect().anchorMin = {0, 0};
    object.Rect().anchorMax = {1, 1};
    object.Rect().sizeDelta = {0, 0};
    return object.AddComponent<ToastService>();
}

void ToastService::Toast(const std::string& text) {
    if (isDisplayingSomething) {
        listQueuedMessages.push_back(text);
        return;
    }
    // Set before the toast exists, because SetText can end a toast that has no canvas group within
    // the call. OnToastHidden clears the flag then; setting it afterwards would leave it true with
    // nothing on display.
    isDisplayingSomething = true;
    try {
        Platform::SceneObject& created = GetScene().Instantiate(ToastTemplate.path, &Object());
        auto* toast = created.GetComponent<GuildApp::Toast>();
        if (!toast) {
            created.Destroy();
            throw std::logic_error(ToastTemplate.path + " holds no toast");
        }
        auto self = Lifetime();
        // Must come before SetText for the same reason: a listener added later would miss an
        // immediate end and the queue would stall.
        toast->ToastHiddenEvent.Add(self, [this](GuildApp::Toast* sender) { OnToastHidden(sender); });
        // Over a popup the toast takes the bottom band: the bar there is under the popup's scrim and
        // takes no tap, where the upper middle would cover the popup's title or first rows.
        if (PopupShown()) {
            auto& rect = created.Rect();
            // With y growing downwards, anchor and pivot y 1 are the bottom edge, and the negative
            // offset lifts the toast 16 units above it.
            rect.anchorMin = rect.anchorMax = {0.5f, 1};
            rect.pivot = {0.5f, 1};
            rect.anchoredPosition = {0, -BOTTOM_MARGIN};
        }
        toast->SetText(text);
    } catch (const std::exception& e) {
        // A broken toast template must not stop the screen that wanted to tell something.
        isDisplayingSomething = false;
        VexoEngine20::Logger::LogWarning(std::string("toast not shown: ") + e.what());
    }
}

bool ToastService::PopupShown() const {
    for (const auto* popup : GetScene().Root().GetComponentsInChildren<GamePopup>())
        if (popup->CoversScreen() && popup->IsShown()) return true;
    return false;
}

void ToastService::OnToastHidden(GuildApp::Toast*) {
    // Cleared before Toast is called again, or the next text would go to the back of the queue
    // instead of the screen. With B and C waiting, B is shown and C stays queued.
    isDisplayingSomething = false;
    if (!listQueuedMessages.empty()) {
        std::string next = std::move(listQueuedMessages.front());
        listQueuedMessages.pop_front();
        Toast(next);
    }
}

void ToastService::Toaster(Platform::Scene& scene, const std::string& text, bool shouldTranslate) {
    std::string shown = text;
    if (shouldTranslate) {
        const auto* strings = TranslationService::Instance();
        shown = strings ? strings->GetString(text) : std::string();
    }
    Instance(scene).Toast(shown);
}

} // namespace GuildApp
