/*
 * Sets up the painter by installing the scene runtime it needs.
 */
#include "platform/painter/Install.h"

#include "platform/scene/Install.h"

namespace Platform {

void InstallPainter() { InstallScene(); }

} // namespace Platform
