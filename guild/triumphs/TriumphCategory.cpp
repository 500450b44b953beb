#include "guild/triumphs/TriumphCategory.h"

#include "engine/core/RandomExtension.h"

namespace Guild {

TriumphCategory::TriumphCategory() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

} // namespace Guild
