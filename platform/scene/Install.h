#pragma once

namespace Platform {

// Composition root of the scene runtime: registers its component types (CanvasGroup).
// Idempotent; every main and the test environment call it before loading templates.
void InstallScene();

} // namespace Platform
