/*
 * Hands strategies to the archive field by field and finds one by a linear search over the loaded
 * list.
 */
#include "engine/sports/basketball/game/BasketballGameStrategy.h"

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void BasketballGameStrategy::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("IsOffense", IsOffense);
    a.Field("MainBonus", MainBonus);
    a.Field("SecondaryBonus", SecondaryBonus);
    a.Field("Position", Position);
    a.Field("Type", Type);
}

void BasketballGameStrategies::Visit(Platform::Archive& a) { a.Field("ListStrategies", ListStrategies); }

// The side is part of the key, so an offense and a defense strategy may share an id. The returned
// object is the list's own, not a copy.
std::shared_ptr<BasketballGameStrategy> BasketballGameStrategies::GetStrategyById(int id, bool isOffense) const {
    for (const auto& s : ListStrategies)
        if (s && s->IsOffense == isOffense && s->Id == id) return s;
    return nullptr;
}

} // namespace VexoEngine20
