/*
 * Passes the installation straight on to the painter's, adding nothing.
 */
#include "platform/window/Install.h"

#include "platform/painter/Install.h"

namespace Platform {

void InstallWindow() { InstallPainter(); }

} // namespace Platform
