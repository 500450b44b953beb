/*
 * Gives a new event its id, maps its fields to the archive and looks up its effects for the rules.
 */
#include "guild/events/InGameEvent.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace Guild {

InGameEvent::InGameEvent() : Id(VexoEngine20::RandomExtension::GenerateShortId()) {}

void InGameEvent::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Icon", Icon);
    a.Field("ConditionFeature", ConditionFeature);
    a.Field("Description", Description);
    a.Field("MinDuration", MinDuration);
    a.Field("MaxDuration", MaxDuration);
    a.Field("ListEffects", ListEffects);
    a.Field("IsFixedDay", IsFixedDay);
    a.Field("FixedSeasonIndex", FixedSeasonIndex);
    a.Field("FixedDayInSeason", FixedDayInSeason);
}

// Only the front slot is looked at: a null entry there gives null even when later effects exist.
const InGameEventEffect* InGameEvent::GetFirstEffect() const {
    return ListEffects.empty() ? nullptr : ListEffects.front().get();
}

// Null entries are skipped here, so a later effect of the type is still found, and list order
// decides between duplicates.
const InGameEventEffect* InGameEvent::GetFirstEffectOfType(InGameEventEffect::EffectType type) const {
    for (const auto& effect : ListEffects)
        if (effect && effect->Type == type)
            return effect.get();
    return nullptr;
}

} // namespace Guild
