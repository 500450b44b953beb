#pragma once

namespace Guild {

// Fills the data container's generator row of the guild game: its inbox and feed are
// GuildPostmanEngine and GuildPersonaEngine; it has no article writer nor endless-season engine.
class GuildTextGenerators {
public:
    // Idempotent; the guild engine's services do it before their first request.
    static void Register();
};

} // namespace Guild
