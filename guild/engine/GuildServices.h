#pragma once
// The guild engine's road to the services it does not own: the current game's feed and inbox
// generators (through the data container) and the analytics sender the app supplies.
#include <memory>

namespace VexoEngine20 {
class IAnalyticsSender;
}

namespace Guild {

class GuildPersonaEngine;
class GuildPostmanEngine;

class GuildServices {
public:
    // The guild feed and inbox; none when the container holds generators of another game.
    static std::shared_ptr<GuildPersonaEngine> Persona();
    static std::shared_ptr<GuildPostmanEngine> Postman();
    // A new, not yet initialised analytics sender.
    static std::shared_ptr<VexoEngine20::IAnalyticsSender> CreateAnalyticsSender();
};

} // namespace Guild
