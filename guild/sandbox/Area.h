#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/sandbox/AreaService.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One cell of the sandbox grid.
class Area : public Platform::Record {
    VEXO_RECORD(Area)
    static constexpr int32_t SERVICE_CHANCE = 50; // d100 below this: the cell gets a service

    std::string Id;
    int32_t X = 0;
    int32_t Y = 0;
    std::vector<std::shared_ptr<AreaService>> ListServices;

    Area() : Area(0, 0) {}
    Area(int32_t x, int32_t y);
    explicit Area(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    void GenerateArea() { GenerateService(); }
    // Half of the cells get one service of a uniformly drawn type.
    void GenerateService();
    // The owner of its first Kingdom service; empty when none.
    std::string GetOwningKingdomId() const;
    bool HasService(AreaService::ServiceType type) const;
    bool HasResourcesOwnedByKingdom(const std::string& kindgomId) const;
    // "Area {0} - {1} with {2} services"
    std::string ToString() const;
};

} // namespace Guild
