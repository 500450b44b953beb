#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "guild/quests/DropTable.h"
#include "platform/serialization/Record.h"

namespace Guild {

enum class RewardType : int32_t { Gold = 0, Xp = 1, Item = 2, Damages = 3, ItemDrop = 4, Heal = 5 };

// One reward of a quest, a quest step, a bounty or a battle-pass step.
class GuildReward : public Platform::Record {
    VEXO_RECORD(GuildReward)
    using RewardType = Guild::RewardType;

    RewardType Type = RewardType::Gold;
    int32_t GoldReward = 0;
    int32_t XpReward = 0;
    std::string ItemMetaId;
    int32_t MinDamages = 0;
    int32_t MaxDamages = 0;
    int32_t MinHeal = 0;
    int32_t MaxHeal = 0;
    std::shared_ptr<Guild::DropTable> DropTable;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
