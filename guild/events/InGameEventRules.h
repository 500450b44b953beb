#pragma once
// What the running in-game events do to the rest of the game, and their day-end turnover.
// Events are read through their templates in the installed guild configuration; an event whose
// template is no longer configured does nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/config/SkillType.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/items/ItemTags.h"

namespace Guild {

class InGameEventInstance;

class InGameEventRules {
public:
    using EventList = std::vector<std::shared_ptr<InGameEventInstance>>;

    // The day end's part, after the day has advanced: every running event counts one day down,
    // the finished ones are removed, and when none is left the event of the new day (if any)
    // starts. Returns the started instance, or none.
    static std::shared_ptr<InGameEventInstance> OnDayFinished(EventList& events, const InGameEventMetadatas& metadatas,
                                                              int32_t seasonIndex, int32_t seasonDay,
                                                              const InGameEventMetadatas::FeaturePredicate& isFeatureEnabled);

    // Quest experience multiplier: 1 plus (XpMultiplier - 1) of the first XpBonus effect of every
    // event that is not tied to a region or is tied to `questRegionId`.
    static float GetQuestXpMultiplier(const EventList& events, const std::string& questRegionId);
    // Price multiplier of an item of that main tag: the first ItemDiscount effect for the tag of
    // the first event having one; 1 without. Regions do not matter here.
    static float GetItemDiscountMultiplier(const EventList& events, ItemTags mainTag);
    // Crafting gold through every event whose first effect is a CraftBonus, in list order.
    static int32_t ApplyCraftBonus(const EventList& events, int32_t gold);
    // Training counts twice while an event's first effect is the matching bonus.
    static bool HasSkillProgressionBonus(const EventList& events, SkillType skill);
    static bool HasPowerShardTrainingBonus(const EventList& events);
    // The action picker's marks: a discount event for the merchant, a training event for training.
    static bool IsMerchantMarked(const EventList& events);
    static bool IsTrainingMarked(const EventList& events);
};

} // namespace Guild
