#pragma once
#include <string>

namespace Guild {

// Device actions the guild game asks of the operating system. The clipboard is the platform's
// seam (Platform::GetClipboard): the app installs the desktop's at start-up, headless runs keep
// the text in memory.
class OsTaskHelper {
public:
    // Places the text on the clipboard as plain text; reports no failure.
    static void CopyToClipboard(const std::string& text);
};

} // namespace Guild
