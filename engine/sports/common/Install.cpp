/*
 * Installs the features once, even across threads; after a throw the next call retries.
 */
#include "engine/sports/common/Install.h"

#include <mutex>

#include "engine/features/Install.h"

namespace VexoEngine20 {

void InstallSportsCommon() {
    static std::once_flag once;
    std::call_once(once, [] { InstallFeatures(); });
}

} // namespace VexoEngine20
