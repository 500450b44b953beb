/*
 * Forwards the setup of serialization to that of the system layer.
 */
#include "platform/serialization/Install.h"

#include "platform/system/Install.h"

namespace Platform {

void InstallSerialization() { InstallSystem(); }

} // namespace Platform
