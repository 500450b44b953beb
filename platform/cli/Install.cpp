#include "platform/cli/Install.h"

namespace Platform {

void InstallCli() {}

} // namespace Platform
