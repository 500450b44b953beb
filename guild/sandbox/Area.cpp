/*
 * Fills a grid cell with random services and answers who owns it and what it offers. The queries
 * scan ListServices in order and skip null entries.
 */
#include "guild/sandbox/Area.h"

#include <algorithm>

#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"

namespace Guild {

void Area::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("X", X);
    a.Field("Y", Y);
    a.Field("ListServices", ListServices);
}

using VexoEngine20::RandomExtension;

Area::Area(int32_t x, int32_t y) : Id(RandomExtension::GenerateId()), X(x), Y(y) {}

// Each call may append one more service, since nothing checks for earlier ones. The new service
// has no owner: its KingdomId stays empty until set elsewhere.
void Area::GenerateService() {
    if (RandomExtension::RollD100() >= SERVICE_CHANCE) return;
    auto service = std::make_shared<AreaService>();
    service->Type = static_cast<AreaService::ServiceType>(RandomExtension::NextInt(0, AreaService::SERVICE_TYPE_COUNT - 1));
    ListServices.push_back(std::move(service));
}

// The first Kingdom service decides even when it is unowned, so an empty result means either no
// such service or one without an owner.
std::string Area::GetOwningKingdomId() const {
    for (const auto& s : ListServices)
        if (s && s->Type == AreaService::ServiceType::Kingdom) return s->KingdomId;
    return {};
}

bool Area::HasService(AreaService::ServiceType type) const {
    return std::any_of(ListServices.begin(), ListServices.end(), [type](const auto& s) { return s && s->Type == type; });
}

// Passing an empty id matches Resources services that nobody owns.
bool Area::HasResourcesOwnedByKingdom(const std::string& kindgomId) const {
    return std::any_of(ListServices.begin(), ListServices.end(), [&](const auto& s) {
        return s && s->Type == AreaService::ServiceType::Resources && s->KingdomId == kindgomId;
    });
}

std::string Area::ToString() const { return Platform::Format("Area {0} - {1} with {2} services", X, Y, ListServices.size()); }

} // namespace Guild
