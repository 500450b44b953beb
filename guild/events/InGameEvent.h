#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/config/FeatureType.h"
#include "guild/events/InGameEventEffect.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A kind of in-game event: a few days of bonus experience, discounts, crafting or training.
// The rules read the first effect (and, for experience and discounts, the first of a type).
class InGameEvent : public Platform::Record {
    VEXO_RECORD(InGameEvent)
    std::string Id;
    std::string Name;
    std::string Icon;
    FeatureType ConditionFeature = FeatureType::Generic;
    std::string Description;
    int32_t MinDuration = 1;
    int32_t MaxDuration = 7;
    std::vector<std::shared_ptr<InGameEventEffect>> ListEffects;
    bool IsFixedDay = false; // informative: the date fields alone decide
    int32_t FixedSeasonIndex = 0;
    int32_t FixedDayInSeason = 0;

    InGameEvent(); // fresh short id
    explicit InGameEvent(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    const std::string& GetDescription() const { return Description; }
    // The first effect, or none for an event configured without effects.
    const InGameEventEffect* GetFirstEffect() const;
    // The first effect of that type, or none.
    const InGameEventEffect* GetFirstEffectOfType(InGameEventEffect::EffectType type) const;
};

} // namespace Guild
