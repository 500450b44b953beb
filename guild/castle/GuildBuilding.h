#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/castle/GuildBuildingGenerator.h"
#include "guild/config/FeatureType.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A kind of castle building: its price and time curves and what each level gives.
class GuildBuilding : public Platform::Record {
    VEXO_RECORD(GuildBuilding)
    std::string Id;
    std::string Name;
    std::string Icon;
    bool IsCastle = false; // its level is the castle level
    std::string Description;
    FeatureType RequiredFeatureToBuild = FeatureType::CoopQuest;
    int32_t InitialPrice = 0; // soft currency
    float UpgradePriceFactor = 0.0f;
    int32_t MaxLevel = 0;
    int32_t InitialBuildingTime = 0; // seconds
    float UpgradeTimeFactor = 0.0f;
    std::vector<std::shared_ptr<GuildBuildingGenerator>> ListGenerators;

    GuildBuilding(); // fresh short id
    explicit GuildBuilding(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // Soft price of the construction that leaves `currentLevel`; never below 0.
    int32_t GetUpgradePrice(int32_t currentLevel) const;
    // Hard price of the same: one hard unit pays 100 soft, rounded down, but at least 1 for a
    // construction that has a soft price (cheap buildings are not free in hard currency).
    int32_t GetUpgradeHardPrice(int32_t currentLevel) const;
    // Seconds of that construction, before the castle's speed bonus.
    int32_t GetConstructionTime(int32_t currentLevel) const;
    std::string GetEffectsLabel(const VexoEngine20::IStringProvider& stringProvider, int32_t level) const;

    static constexpr int32_t HARD_CURRENCY_VALUE = 100;
};

} // namespace Guild
