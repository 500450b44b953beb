/*
 * Passes the call straight on to the system layer's InstallSystem.
 */
#include "platform/async/Install.h"

#include "platform/system/Install.h"

namespace Platform {

void InstallAsync() { InstallSystem(); }

} // namespace Platform
