#pragma once
#include <cstdint>
#include <string>

#include "guild/config/SkillType.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One step of a pass path: reached from XpNeeded experience, claimed for its reward.
class BattlePassStep : public Platform::Record {
    VEXO_RECORD(BattlePassStep)
    enum class RewardType : int32_t { Gold = 0, Xp = 1, SkillPoints = 2, PowerShards = 3, Item = 4, GuildXp = 5 };
    static constexpr int32_t REWARD_TYPE_COUNT = 6;

    int32_t Id = 0;
    int32_t XpNeeded = 0;
    RewardType Type = RewardType::Gold;
    bool IsFeatured = false;
    std::string CustomLabel;
    int32_t RewardValue = 0;
    std::string ItemId;
    Guild::SkillType SkillType = Guild::SkillType::Trade;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
