#pragma once
// Checks of the castle configuration: the castle building first, ids, curves that stay within
// int32 up to the highest level, chances in percent and the units that generators and war
// templates name.
#include "engine/core/ValidationReport.h"

namespace Guild {

class CastleMetadatas;

class CastleDataValidator {
public:
    static void Validate(const CastleMetadatas& metadatas, const VexoEngine20::AssetSource& source,
                         VexoEngine20::ValidationReport& report);
};

} // namespace Guild
