#pragma once
#include <string>

#include "platform/system/Clipboard.h"

namespace Platform {

// The desktop's clipboard through SDL. Usable while SDL's video subsystem is up, on the thread
// that started it: Window::Run installs it for the length of an interactive run.
class SdlClipboard final : public Clipboard {
public:
    void SetText(const std::string& text) override;
    // Empty when the clipboard holds no text.
    std::string GetText() const override;
};

} // namespace Platform
