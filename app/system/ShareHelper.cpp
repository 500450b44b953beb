/*
 * Hands the text to OsTaskHelper's clipboard call, then logs a fixed message without the text
 * itself.
 */
#include "app/system/ShareHelper.h"

#include "app/system/OsTaskHelper.h"
#include "engine/core/Logger.h"

namespace GuildApp {

void ShareHelper::ShareText(const std::string& text) {
    OsTaskHelper::CopyToClipboard(text);
    VexoEngine20::Logger::Log("share: the text is on the clipboard");
}

} // namespace GuildApp
