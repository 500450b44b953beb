#pragma once
// Checks of the in-game event catalogue and the feature release calendar.
#include "engine/core/ValidationReport.h"

namespace Guild {

class GuildWorld;
class InGameEventMetadatas;

class InGameEventValidator {
public:
    // `world` (may be none) is where region-specific effects find their regions.
    static void Validate(const InGameEventMetadatas& events, const GuildWorld* world, const VexoEngine20::AssetSource& source,
                         VexoEngine20::ValidationReport& report);
};

} // namespace Guild
