/*
 * Archives the world and looks up its regions by id.
 */
#include "guild/world/GuildWorld.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildWorld::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("ListRegions", ListRegions);
}

GuildWorld::GuildWorld() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

std::shared_ptr<const GuildRegion> GuildWorld::GetRegionById(const std::string& regionId) const {
    // Without this, an empty id would match a region whose own Id is empty.
    if (regionId.empty())
        return nullptr;
    // Null entries are skipped; among duplicate ids the first region wins.
    for (const auto& r : ListRegions)
        if (r && r->Id == regionId)
            return r;
    return nullptr;
}

} // namespace Guild
