/*
 * Reads the castle configuration from its asset and finds building kinds and war units in it by
 * id. Load parses the asset, runs the validator over the whole record and only then hands it out
 * as a pointer to const. The lookups scan the lists in order and return null for an unknown id, so
 * callers have to test the result.
 */
#include "guild/castle/CastleMetadatas.h"

#include "engine/core/ValidationReport.h"
#include "guild/castle/CastleDataValidator.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/SerializationError.h"

namespace Guild {

void CastleMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListBuildings", ListBuildings);
    a.Field("ListGuildWarUnits", ListGuildWarUnits);
    a.Field("ListGuildWarTemplates", ListGuildWarTemplates);
}

std::shared_ptr<const CastleMetadatas> CastleMetadatas::Load() {
    auto [metadatas, file] = Platform::Json::LoadAsset<CastleMetadatas>(CASTLE_PATH);
    VexoEngine20::ValidationReport report;
    CastleDataValidator::Validate(*metadatas, {file, ""}, report);
    if (!report.Ok())
        throw Platform::SerializationError("invalid castle configuration:\n" + report.Text());
    return metadatas;
}

// Null entries are skipped, and with duplicate ids the first one in the list wins.
std::shared_ptr<const GuildBuilding> CastleMetadatas::GetBuildingById(const std::string& id) const {
    for (const auto& b : ListBuildings)
        if (b && b->Id == id)
            return b;
    return nullptr;
}

std::shared_ptr<const GuildWarUnit> CastleMetadatas::GetUnitById(int32_t id) const {
    for (const auto& u : ListGuildWarUnits)
        if (u && u->Id == id)
            return u;
    return nullptr;
}

} // namespace Guild
