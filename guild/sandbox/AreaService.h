#pragma once
#include <cstdint>
#include <string>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace Guild {

// What a cell offers. Only shops, resources and kingdoms do anything.
class AreaService : public Platform::Record {
    VEXO_RECORD(AreaService)
    enum class ServiceType : int32_t {
        Explore = 0,
        Shop = 1,
        City = 2,
        Monster = 3,
        MonsterGenerator = 4,
        Hero = 5,
        Npc = 6,
        Resources = 7,
        Kingdom = 8,
    };
    static constexpr int32_t SERVICE_TYPE_COUNT = 9;

    std::string Id;
    ServiceType Type = ServiceType::Explore;
    std::string KingdomId; // owner of a Resources or Kingdom service; empty when unowned

    AreaService() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}
    explicit AreaService(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
