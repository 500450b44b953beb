#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/sandbox/Area.h"
#include "guild/sandbox/Kingdom.h"
#include "guild/sandbox/KnightHero.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The sandbox grid: one area per cell, the kingdoms and the heroes.
class KnightWorld : public Platform::Record {
    VEXO_RECORD(KnightWorld)
    int32_t BoundsX = 10;
    int32_t BoundsY = 10;
    std::vector<std::shared_ptr<Area>> ListAreas;
    std::vector<std::shared_ptr<Kingdom>> ListKingdoms;
    std::vector<std::shared_ptr<KnightHero>> ListWorldHeroes;

    void Visit(Platform::Archive& a) override;

    std::shared_ptr<Area> GetAreaAtCoords(int32_t x, int32_t y) const;
    // Drawn uniformly among the areas within `range` cells (both directions, bounds included)
    // that offer the service; none when there is none.
    std::shared_ptr<Area> GetAreaWithServiceAroundPosition(int32_t x, int32_t y, AreaService::ServiceType serviceType,
                                                           int32_t range) const;
    // Drawn uniformly among the areas within `range` that the kingdom owns and the areas
    // anywhere holding its resources; none when there is none.
    std::shared_ptr<Area> GetAreaOwnedByKingdom(int32_t x, int32_t y, const std::string& kingdomId, int32_t range) const;
    std::shared_ptr<Kingdom> GetKingdomById(const std::string& id) const;
};

} // namespace Guild
