/*
 * Archives the sandbox world and answers lookups over its areas and kingdoms. The lookups scan the
 * lists from the front, skip null entries and give null when nothing matches. The two searches by
 * range gather their candidates first and then draw one at random, so equal calls may return
 * different areas.
 */
#include "guild/sandbox/KnightWorld.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ListExtensions.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void KnightWorld::Visit(Platform::Archive& a) {
    a.Field("BoundsX", BoundsX);
    a.Field("BoundsY", BoundsY);
    a.Field("ListAreas", ListAreas);
    a.Field("ListKingdoms", ListKingdoms);
    a.Field("ListWorldHeroes", ListWorldHeroes);
}

namespace {

// Measures each axis on its own, so range 1 covers the 3 by 3 block around a cell. Widening to 64
// bits first keeps the subtraction from overflowing at extreme coordinates.
bool Within(const Area& area, int32_t x, int32_t y, int32_t range) {
    return std::llabs(int64_t{area.X} - x) <= range && std::llabs(int64_t{area.Y} - y) <= range;
}

} // namespace

std::shared_ptr<Area> KnightWorld::GetAreaAtCoords(int32_t x, int32_t y) const {
    for (const auto& area : ListAreas)
        if (area && area->X == x && area->Y == y) return area;
    return nullptr;
}

std::shared_ptr<Area> KnightWorld::GetAreaWithServiceAroundPosition(int32_t x, int32_t y,
                                                                    AreaService::ServiceType serviceType,
                                                                    int32_t range) const {
    std::vector<std::shared_ptr<Area>> found;
    for (const auto& area : ListAreas)
        if (area && Within(*area, x, y, range) && area->HasService(serviceType)) found.push_back(area);
    return VexoEngine20::ListExtensions::Sample(found);
}

std::shared_ptr<Area> KnightWorld::GetAreaOwnedByKingdom(int32_t x, int32_t y, const std::string& kingdomId,
                                                         int32_t range) const {
    // Without this, an empty id would match every area whose owning id is empty.
    if (kingdomId.empty()) return nullptr;
    std::vector<std::shared_ptr<Area>> found;
    for (const auto& area : ListAreas)
        if (area && Within(*area, x, y, range) && area->GetOwningKingdomId() == kingdomId) found.push_back(area);
    // Range is not tested here. The find keeps an area already gathered above from being listed
    // twice, which would double its chance in the draw.
    for (const auto& area : ListAreas)
        if (area && area->HasResourcesOwnedByKingdom(kingdomId) &&
            std::find(found.begin(), found.end(), area) == found.end())
            found.push_back(area);
    return VexoEngine20::ListExtensions::Sample(found);
}

std::shared_ptr<Kingdom> KnightWorld::GetKingdomById(const std::string& id) const {
    for (const auto& kingdom : ListKingdoms)
        if (kingdom && kingdom->Id == id) return kingdom;
    return nullptr;
}

} // namespace Guild
