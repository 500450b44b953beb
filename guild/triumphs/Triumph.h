#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class IStringProvider;
}

namespace Guild {

class GuildRegion;

// One achievement: a target on one of the avatar's lifetime statistics, maybe in one region.
class Triumph : public Platform::Record {
    VEXO_RECORD(Triumph)
    enum class TriumphCondition : int32_t {
        QuestsPlayed = 0,
        QuestsFinished = 1,
        DungeonsPlayed = 2,
        DungeonSuccess = 3,
        MonstersKilled = 4,
        MonstersKilledWithPower = 5,
        CharacterLevel = 6,
    };
    static constexpr int32_t CONDITION_COUNT = 7;
    static constexpr const char CONDITIONS_ARRAY[] = "triumph_conditions";
    static constexpr const char REGION_FORMATTER[] = "triumphs_region_formatter";

    std::string Id;
    std::string Name;
    TriumphCondition Condition = TriumphCondition::QuestsPlayed;
    int32_t ConditionIntValue = 0;
    bool IsRegional = false;
    std::string RegionId;

    Triumph(); // a new short id
    explicit Triumph(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // The condition's text with the target; a regional triumph given its region adds its name.
    std::string GetDescription(const VexoEngine20::IStringProvider& stringProvider, const GuildRegion* region) const;
};

} // namespace Guild
