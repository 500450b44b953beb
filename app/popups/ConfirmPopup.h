#pragma once
#include "app/popups/GamePopup.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

namespace GuildApp {

// A yes/no question: the answer is true only through the confirm control; any close through
// Hide answers false.
class ConfirmPopup : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "ConfirmPopup";

    // Shows the popup; a caller still waiting on an earlier Show is answered false.
    Platform::Task<bool> Show();
    void OnConfirmClick();
    void Hide() override;

    static void Describe(Platform::FieldTable& f);

private:
    Platform::CompletionSource<bool> selectionTask;
};

} // namespace GuildApp
