#pragma once
#include <memory>
#include <string>
#include <vector>

#include "guild/world/GuildRegion.h"

namespace Guild {

// The map: regions in display order.
class GuildWorld : public Platform::Record {
    VEXO_RECORD(GuildWorld)
    std::string Id;
    std::string Name;
    std::vector<std::shared_ptr<GuildRegion>> ListRegions;

    GuildWorld(); // fresh short id
    explicit GuildWorld(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    std::shared_ptr<const GuildRegion> GetRegionById(const std::string& regionId) const;
};

} // namespace Guild
