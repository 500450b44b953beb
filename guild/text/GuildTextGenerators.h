#pragma once

namespace Guild {

// Fills the data container's generator row of the guild game: its inbox and feed are
// GuildPostmanEngine and GuildPersonaEngine; it has no article writer nor endless-season engine.
class GuildTextGenerators {
public:
    // Idempotent; Guild::Install does it at start-up.
    static void Register();
};

} // namespace Guild
