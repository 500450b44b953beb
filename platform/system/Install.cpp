#include "platform/system/Install.h"

namespace Platform {

void InstallSystem() {}

} // namespace Platform
