#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class IStringProvider;
}

namespace Guild {

class GuildRegion;

// One kind of bounty: what is counted, the target range, duration, price and reward factors.
class BountyTemplate : public Platform::Record {
    VEXO_RECORD(BountyTemplate)
    enum class BountyType : int32_t {
        PlaySecondaryQuests = 0,
        Kill = 1,
        KillWithPowers = 2,
        KillWithSwords = 3,
        KillWithAxes = 4,
        KillWithWand = 5,
        TrainSkill = 6,
        Hits = 7,
        Damages = 8,
        PlayCoopQuest = 9,
        HitsWithPowers = 10,
        TrainPowers = 11,
    };
    static constexpr int32_t BOUNTY_TYPE_COUNT = 12;
    static constexpr const char REGION_FORMATTER[] = "bounty_region_formatter";
    // Every upper-case X of a description stands for the target.
    static constexpr char TARGET_PLACEHOLDER = 'X';

    std::string TemplateId;
    std::string Name;
    std::string Icon;
    BountyType Type = BountyType::PlaySecondaryQuests;
    std::string Description;
    int32_t DurationInHours = 24;
    int32_t BountyPointsPrice = 10;
    bool CanBeRegionSpecific = true;
    int32_t MinRangeValueInt = 0;
    int32_t MaxRangeValueInt = 0;
    float XFactorForGoldReward = 1.0f;
    float XFactorForXpReward = 1.0f;
    int32_t BountyPointsReward = 5;

    BountyTemplate(); // a new short id
    explicit BountyTemplate(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // The description with every X replaced by the target; a region adds its formatted name.
    std::string GetFormattedDescription(const VexoEngine20::IStringProvider& stringProvider, float x,
                                        const GuildRegion* region) const;
    int32_t GetGoldReward(float x) const;
    int32_t GetXpReward(float x) const;
};

} // namespace Guild
