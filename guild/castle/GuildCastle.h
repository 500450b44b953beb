#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/castle/GuildBuildingInstance.h"
#include "platform/serialization/Record.h"

namespace Guild {

class CastleMetadatas;
class GuildBuilding;

// One guild's castle: two currencies, its workers and its buildings in the order they were
// first started. Saved inside its guild. The fields change only through the operations below;
// the checks (prices, levels, workers) are the callers'.
class GuildCastle : public Platform::Record {
    VEXO_RECORD(GuildCastle)
    static constexpr int32_t INITIAL_SOFT_CURRENCY = 1000;
    static constexpr int32_t INITIAL_HARD_CURRENCY = 1;
    static constexpr int32_t INITIAL_WORKERS = 1;

    int32_t SoftCurrency = INITIAL_SOFT_CURRENCY;
    int32_t HardCurrency = INITIAL_HARD_CURRENCY;
    int32_t TotalWorkers = INITIAL_WORKERS; // constructions that may run at once
    std::vector<std::shared_ptr<GuildBuildingInstance>> ListBuildingInstances;

    void Visit(Platform::Archive& a) override;

    // Starts the next construction of `building` without charging (a first one at level 0);
    // its time is shortened by the castle's speed bonus. Returns the instance.
    std::shared_ptr<GuildBuildingInstance> StartBuilding(const CastleMetadatas& metadatas, const GuildBuilding& building);
    // The building gains a level at once and stops any construction (a first one is created).
    std::shared_ptr<GuildBuildingInstance> InstaFinishBuilding(const GuildBuilding& building);

    std::shared_ptr<GuildBuildingInstance> GetBuildingInstance(const std::string& buildingId) const;
    int32_t GetBuildingLevel(const std::string& buildingId) const;

    // Plain additions and subtractions: balances are not checked.
    void AddSoftCurrency(int32_t bonus) { SoftCurrency += bonus; }
    void SpendSoftCurrency(int32_t sink) { SoftCurrency -= sink; }
    void AddHardCurrency(int32_t bonus) { HardCurrency += bonus; }
    void SpendHardCurrency(int32_t sink) { HardCurrency -= sink; }

    // 1 minus ValuePerLevel x level of every BuildingSpeed generator of the castle's buildings;
    // no lower bound (at 0 or below constructions end at once).
    float GetConstructionTimeFactor(const CastleMetadatas& metadatas) const;
    int32_t GetAvailableWorkers() const;

private:
    std::shared_ptr<GuildBuildingInstance> GetOrAddInstance(const std::string& buildingId);
};

} // namespace Guild
