#pragma once
#include <string>

namespace GuildApp {

// Sharing a text from anywhere in the app. The desktop has no share sheet: the text goes on the
// clipboard.
class ShareHelper {
public:
    static void ShareText(const std::string& text);
};

} // namespace GuildApp
