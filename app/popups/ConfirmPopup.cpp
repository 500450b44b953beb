/*
 * Turns a popup into an awaitable yes/no answer, using one completion source that each Show
 * replaces.
 */
#include "app/popups/ConfirmPopup.h"

#include "platform/scene/ComponentRegistry.h"

namespace GuildApp {

void ConfirmPopup::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Handler("OnConfirmClick", &ConfirmPopup::OnConfirmClick);
}

Platform::Task<bool> ConfirmPopup::Show() {
    GamePopup::Show();
    selectionTask.SetResult(false);
    // A completed source cannot carry a second answer, so each question gets a new one.
    selectionTask = Platform::CompletionSource<bool>();
    return selectionTask.GetTask();
}

void ConfirmPopup::OnConfirmClick() {
    // Calls the base version by name: the overridden Hide would answer false before the true below
    // could be set.
    GamePopup::Hide();
    selectionTask.SetResult(true);
}

void ConfirmPopup::Hide() {
    GamePopup::Hide();
    selectionTask.SetResult(false);
}

} // namespace GuildApp
