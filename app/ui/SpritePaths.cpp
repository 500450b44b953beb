#include "app/ui/SpritePaths.h"

#include <stdexcept>

#include "platform/system/Resources.h"

namespace GuildApp {

std::string SpritePaths::FromConfiguration(std::string_view spriteId) {
    if (spriteId.empty()) return {};
    return std::string(SPRITES_FOLDER).append(spriteId);
}

std::string SpritePaths::FromConfigurationOr(std::string_view spriteId, std::string_view fallback) {
    std::string path = FromConfiguration(spriteId);
    if (path.empty()) return std::string(fallback);
    try {
        if (Platform::Resources::Exists(path + ".png")) return path;
    } catch (const std::invalid_argument&) {
        // not a resource path at all: the fallback stands in for it too
    }
    return std::string(fallback);
}

} // namespace GuildApp
