#pragma once

namespace GuildApp {

// Composition root of the app: registers its component types for templates. Idempotent; called
// after the platform roots (InstallScene, InstallUi).
void InstallApp();

} // namespace GuildApp
