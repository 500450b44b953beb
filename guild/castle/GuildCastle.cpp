/*
 * Applies constructions to a guild's castle and answers questions about its buildings. Instances
 * know their kind only by id, so whatever depends on configured values needs the metadatas passed
 * in. StartBuilding finds or adds the instance, scales the kind's time by the speed bonus of the
 * whole castle and stores the end time. Busy workers are not stored but counted from the running
 * constructions, so finishing a building frees its worker with no further step.
 */
#include "guild/castle/GuildCastle.h"

#include "guild/castle/CastleMetadatas.h"
#include "platform/serialization/Archive.h"
#include "platform/system/DateTime.h"
#include "platform/system/Numeric.h"

namespace Guild {

using GeneratorType = GuildBuildingGenerator::GeneratorType;

void GuildCastle::Visit(Platform::Archive& a) {
    a.Field("SoftCurrency", SoftCurrency);
    a.Field("HardCurrency", HardCurrency);
    a.Field("TotalWorkers", TotalWorkers);
    a.Field("ListBuildingInstances", ListBuildingInstances);
}

// Looking up before adding keeps one instance per kind, which the lookups by id rely on. The
// returned pointer shares the object in the list, so changes made through it belong to the castle.
std::shared_ptr<GuildBuildingInstance> GuildCastle::GetOrAddInstance(const std::string& buildingId) {
    if (auto instance = GetBuildingInstance(buildingId))
        return instance;
    auto instance = std::make_shared<GuildBuildingInstance>(buildingId);
    ListBuildingInstances.push_back(instance);
    return instance;
}

std::shared_ptr<GuildBuildingInstance> GuildCastle::StartBuilding(const CastleMetadatas& metadatas,
                                                                  const GuildBuilding& building) {
    auto instance = GetOrAddInstance(building.Id);
    // The instance's level is still the one before this construction. With a factor of 0.75, a
    // time of 601 seconds becomes 450 (450.75 truncated). An instance just added has level 0 and
    // so does not alter the factor.
    const int32_t seconds = Platform::TruncateToInt(
        GetConstructionTimeFactor(metadatas) * static_cast<float>(building.GetConstructionTime(instance->Level)));
    // The seconds are widened first so that the tick count is not computed in 32 bits.
    instance->StartBuilding(GuildBuildingInstance::NowUtc().AddTicks(int64_t{seconds} *
                                                                     Platform::DateTime::TICKS_PER_SECOND));
    return instance;
}

std::shared_ptr<GuildBuildingInstance> GuildCastle::InstaFinishBuilding(const GuildBuilding& building) {
    auto instance = GetOrAddInstance(building.Id);
    instance->FinishBuilding();
    return instance;
}

std::shared_ptr<GuildBuildingInstance> GuildCastle::GetBuildingInstance(const std::string& buildingId) const {
    for (const auto& instance : ListBuildingInstances)
        if (instance && instance->BuildingId == buildingId)
            return instance;
    return nullptr;
}

// Level 0 means either never started or still in its first construction; GetBuildingInstance tells
// the two apart.
int32_t GuildCastle::GetBuildingLevel(const std::string& buildingId) const {
    auto instance = GetBuildingInstance(buildingId);
    return instance ? instance->Level : 0;
}

float GuildCastle::GetConstructionTimeFactor(const CastleMetadatas& metadatas) const {
    float factor = 1.0f;
    for (const auto& instance : ListBuildingInstances) {
        if (!instance)
            continue;
        auto building = metadatas.GetBuildingById(instance->BuildingId);
        if (!building)
            continue;
        // Bonuses add up rather than multiply: 0.125 at level 2 and 0.25 at level 1 leave 1 - 0.25
        // - 0.25 = 0.5. A building being upgraded still counts with its current level.
        for (const auto& generator : building->ListGenerators)
            if (generator && generator->Type == GeneratorType::BuildingSpeed)
                factor -= generator->ValuePerLevel * static_cast<float>(instance->Level);
    }
    return factor;
}

// Each running construction occupies one worker. StartBuilding does not check this number, so it
// can fall below 0 and callers should test for more than 0.
int32_t GuildCastle::GetAvailableWorkers() const {
    int32_t busy = 0;
    for (const auto& instance : ListBuildingInstances)
        if (instance && instance->IsConstructionInProgress)
            ++busy;
    return TotalWorkers - busy;
}

} // namespace Guild
