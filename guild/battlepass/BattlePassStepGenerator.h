#pragma once
#include <cstdint>
#include <vector>

#include "guild/battlepass/BattlePassStep.h"
#include "guild/items/ItemTags.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The recipe of one pass step: its reward kind and the range its amount is drawn from.
class BattlePassStepGenerator : public Platform::Record {
    VEXO_RECORD(BattlePassStepGenerator)
    BattlePassStep::RewardType Type = BattlePassStep::RewardType::Gold;
    int32_t MinValue = 0;
    int32_t MaxValue = 0;
    Guild::ItemRarity ItemRarity = Guild::ItemRarity::Common;
    std::vector<ItemTags> ListItemAllowedMainTags;

    void Visit(Platform::Archive& a) override;

    // Uniform in MinValue..MaxValue, both included.
    int32_t GetValue() const;
};

} // namespace Guild
