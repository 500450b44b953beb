#pragma once
#include <string>
#include <string_view>

namespace GuildApp {

// The configuration names sprites by their place inside the sprites folder ("Portraits/portrait_03",
// "Icons/Gold"); the sprite store takes resource paths. This is the one place that maps the first
// to the second.
class SpritePaths {
public:
    static constexpr const char SPRITES_FOLDER[] = "Sprites/";

    // "Portraits/portrait_03" -> "Sprites/Portraits/portrait_03"; an empty id stays empty (no sprite).
    static std::string FromConfiguration(std::string_view spriteId);
    // The same when that sprite is shipped, else `fallback` (a sprite path, or "" for none): the
    // configuration names art that may not be drawn yet.
    static std::string FromConfigurationOr(std::string_view spriteId, std::string_view fallback);
};

} // namespace GuildApp
