#pragma once
// Checks of the in-game event catalogue and the feature release calendar.
#include "engine/core/ValidationReport.h"
#include "guild/config/AssetChecker.h"

namespace Guild {

class GuildWorld;
class InGameEventMetadatas;

class InGameEventValidator {
public:
    // `world` (may be none) is where region-specific effects find their regions.
    static void Validate(const InGameEventMetadatas& events, const GuildWorld* world, const AssetChecker::Source& source,
                         VexoEngine20::ValidationReport& report);
};

} // namespace Guild
