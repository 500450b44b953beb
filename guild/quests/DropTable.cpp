/*
 * Hands loot tables to the archive and picks at most one drop by laying the probabilities end to
 * end.
 */
#include "guild/quests/DropTable.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void LootDrop::Visit(Platform::Archive& a) {
    a.Field("Rarity", Rarity);
    a.Field("Probability", Probability);
}

void DropTable::Visit(Platform::Archive& a) {
    a.Field("ListPossibleDrops", ListPossibleDrops);
}

std::shared_ptr<const LootDrop> DropTable::GetDrop() const {
    int roll = VexoEngine20::RandomExtension::RollD100();
    int64_t total = 0;
    for (const auto& drop : ListPossibleDrops) {
        if (!drop)
            continue;
        total += drop->Probability;
        // Drops of 10 and 30 give totals 10 and 40: a roll of 9 takes the first, 25 the second, 40
        // neither.
        if (total > roll)
            return drop;
    }
    return nullptr;
}

} // namespace Guild
