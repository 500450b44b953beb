/*
 * Looks up generators in the catalogue and checks its contents. Validation reports problems entry
 * by entry, then uses the same lookup to confirm that each revenue type can be found.
 */
#include "engine/league/minor/IdleGeneratorsData.h"

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

std::shared_ptr<IdleGenerator> IdleGeneratorsData::getGeneratorByRevenueType(int32_t revenueType) const {
    // Catalogue order matters: with two entries of one type, the later one is never returned. Null
    // entries are passed over.
    for (const auto& g : listGenerators)
        if (g && g->revenueType == revenueType) return g;
    return nullptr;
}

void IdleGeneratorsData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck check(report, asset);
    for (size_t i = 0; i < listGenerators.size(); ++i) {
        const std::string at = AssetCheck::At("listGenerators", i);
        // A null entry is reported and skipped, since the checks below dereference it.
        if (!check.NotNull(listGenerators[i], at)) continue;
        const auto& g = *listGenerators[i];
        check.InRange(g.revenueType, 3, at + ".revenueType", "revenue type");
        check.NotNegative(g.initialCost, at + ".initialCost");
        check.NotNegative(g.initialRevenue, at + ".initialRevenue");
        check.Require(g.coefficient >= 1, at + ".coefficient", "must be at least 1");
        check.Require(g.maxLevel >= 1, at + ".maxLevel", "must be at least 1");
    }
    // Covers types 0, 1 and 2, so an empty catalogue yields three failed requirements here.
    for (int32_t type = 0; type < 3; ++type)
        check.Require(getGeneratorByRevenueType(type) != nullptr, "listGenerators",
                      "no generator of revenue type " + std::to_string(type));
}

void IdleGeneratorsData::Visit(Platform::Archive& a) { a.Field("listGenerators", listGenerators); }

} // namespace VexoEngine20
