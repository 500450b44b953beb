/*
 * Computes what a construction costs and how long it takes from the level it starts at, and joins
 * the generators' labels into one text. Prices and times share one geometric curve. The hard price
 * is derived from the soft one, so the floor at 0 and any change to the soft curve carry over to
 * it.
 */
#include "guild/castle/GuildBuilding.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

namespace {

// base x factor^level in double precision, truncated (saturated) to int32; level 0 is the base.
int32_t Curve(int32_t base, float factor, int32_t level) {
    // At level 0 the factor plays no part. Otherwise a base of 100 with factor 1.5 gives 225 at
    // level 2 and 337 at level 3 (337.5 truncated).
    if (level == 0)
        return base;
    return Platform::TruncateToInt(static_cast<double>(base) *
                                   std::pow(static_cast<double>(factor), static_cast<double>(level)));
}

} // namespace

GuildBuilding::GuildBuilding() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void GuildBuilding::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("IsCastle", IsCastle);
    a.Field("Description", Description);
    a.Field("RequiredFeatureToBuild", RequiredFeatureToBuild);
    a.Field("InitialPrice", InitialPrice);
    a.Field("UpgradePriceFactor", UpgradePriceFactor);
    a.Field("MaxLevel", MaxLevel);
    a.Field("InitialBuildingTime", InitialBuildingTime);
    a.Field("UpgradeTimeFactor", UpgradeTimeFactor);
    a.Field("ListGenerators", ListGenerators);
}

int32_t GuildBuilding::GetUpgradePrice(int32_t currentLevel) const {
    // A curve below zero (a negative base or factor) would pay the guild for building.
    return std::max(0, Curve(InitialPrice, UpgradePriceFactor, currentLevel));
}

int32_t GuildBuilding::GetUpgradeHardPrice(int32_t currentLevel) const {
    const int32_t soft = GetUpgradePrice(currentLevel);
    // Soft 250 costs 2 hard and soft 99 is raised from 0 to 1, while a soft price of 0 stays 0.
    return soft > 0 ? std::max(1, soft / HARD_CURRENCY_VALUE) : 0;
}

// The level is the one before the construction: with 60 seconds and factor 2, going from level 2
// to 3 takes 240 seconds.
int32_t GuildBuilding::GetConstructionTime(int32_t currentLevel) const {
    return Curve(InitialBuildingTime, UpgradeTimeFactor, currentLevel);
}

std::string GuildBuilding::GetEffectsLabel(const VexoEngine20::IStringProvider& stringProvider, int32_t level) const {
    std::string label;
    bool first = true;
    for (const auto& generator : ListGenerators) {
        if (!generator)
            continue;
        // The separator depends on a flag and not on the label being empty, so a generator with an
        // empty text still keeps its own line, while null entries leave none.
        if (!first)
            label += "\n";
        label += generator->GetGeneratorLabel(stringProvider, level);
        first = false;
    }
    return label;
}

} // namespace Guild
