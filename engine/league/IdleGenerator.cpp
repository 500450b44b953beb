/*
 * Computes what a generator earns and what its next unit costs, from its catalogue values and an
 * owned count. The static forms take the count as an argument, while the member form uses the
 * generator's own Count.
 */
#include "engine/league/IdleGenerator.h"
#include "platform/serialization/Archive.h"

#include <cmath>

#include "platform/system/Numeric.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

double IdleGenerator::GetRevenuePerClick(const IdleGenerator& generator, int32_t count) {
    return generator.initialRevenue * count;
}

double IdleGenerator::GetNextLevelPrice(const IdleGenerator& generator, int32_t count) {
    // With an initial cost of 100 and a coefficient of 1.5, the price is 100 at count 0, 150 at 1
    // and 225 at 2.
    return std::pow(generator.coefficient, count) * generator.initialCost;
}

int32_t IdleGenerator::getNextLevelPrice() const { return Platform::TruncateToInt(GetNextLevelPrice(*this, Count)); }

void IdleGenerator::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("revenueType", revenueType);
    a.Field("initialCost", initialCost);
    a.Field("initialRevenue", initialRevenue);
    a.Field("coefficient", coefficient);
    a.Field("maxLevel", maxLevel);
    a.Field("Count", Count);
}

} // namespace VexoEngine20
