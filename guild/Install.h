#pragma once

namespace Guild {

// The guild game's composition root: installs the engine, registers the guild's record types,
// fills the container's text generator row for the guild and registers the resets of the guild
// engines.
// Call it from main before using the library; calling it again does nothing.
void Install();

} // namespace Guild
