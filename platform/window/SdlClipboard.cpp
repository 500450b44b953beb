#include "platform/window/SdlClipboard.h"

#include <SDL.h>

#include "platform/system/Log.h"

namespace Platform {

void SdlClipboard::SetText(const std::string& text) {
    // SDL takes a C string: a text cut at an embedded NUL is what any desktop clipboard would hold.
    if (SDL_SetClipboardText(text.c_str()) != 0)
        WriteLog(LogChannel::Dev, LogLevel::Warning, std::string("clipboard: ") + SDL_GetError());
}

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText(); // never null: "" when there is none; freed by the caller
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

} // namespace Platform
