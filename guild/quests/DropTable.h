#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "guild/items/ItemTags.h"
#include "platform/serialization/Record.h"

namespace Guild {

class LootDrop : public Platform::Record {
    VEXO_RECORD(LootDrop)
    ItemRarity Rarity = ItemRarity::Common;
    int32_t Probability = 0; // percent

    void Visit(Platform::Archive& a) override;
};

// Rolled to pick the rarity of a dropped item.
class DropTable : public Platform::Record {
    VEXO_RECORD(DropTable)
    std::vector<std::shared_ptr<LootDrop>> ListPossibleDrops;

    void Visit(Platform::Archive& a) override;

    // One d100 roll; the first drop whose running total of probabilities exceeds it, or none.
    std::shared_ptr<const LootDrop> GetDrop() const;
};

} // namespace Guild
