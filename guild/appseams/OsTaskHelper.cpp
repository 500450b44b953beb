/*
 * Puts text on the platform's clipboard and turns a thrown std::exception into a log entry, so
 * callers carry on.
 */
#include "guild/appseams/OsTaskHelper.h"

#include <exception>

#include "engine/core/Logger.h"
#include "platform/system/Clipboard.h"

namespace Guild {

void OsTaskHelper::CopyToClipboard(const std::string& text) {
    try {
        Platform::GetClipboard().SetText(text);
    } catch (const std::exception& e) {
        VexoEngine20::Logger::LogException(e); // the callers expect no failure
    }
}

} // namespace Guild
