#pragma once

namespace GuildApp {

// Composition root of the app: installs the guild game and the widgets, then registers the app's
// component types for templates. Idempotent.
void InstallApp();

} // namespace GuildApp
