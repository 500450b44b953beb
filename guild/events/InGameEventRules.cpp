/*
 * Moves the running events on by one day and works out the bonuses they give to experience,
 * prices, crafting and training. The queries change no event and look templates up in the
 * installed configuration, so an event whose template is gone gives no bonus. Where several events
 * run, experience bonuses add up, craft factors apply one after another, and the first matching
 * discount wins.
 */
#include "guild/events/InGameEventRules.h"

#include <algorithm>

#include "guild/events/InGameEventInstance.h"
#include "platform/system/Numeric.h"

namespace Guild {

using EffectType = InGameEventEffect::EffectType;

namespace {

// The first effect of each running event with a configured template, in list order.
template <class F> void ForEachFirstEffect(const InGameEventRules::EventList& events, F f) {
    // Region is not checked here, so the craft and training rules count a region-specific event
    // everywhere.
    for (const auto& instance : events) {
        if (!instance)
            continue;
        auto eventTemplate = instance->GetTemplate();
        if (!eventTemplate)
            continue;
        if (const auto* effect = eventTemplate->GetFirstEffect())
            f(*effect);
    }
}

bool AnyFirstEffect(const InGameEventRules::EventList& events, EffectType type, SkillType skill, bool checkSkill) {
    bool found = false;
    ForEachFirstEffect(events, [&](const InGameEventEffect& e) {
        found = found || (e.Type == type && (!checkSkill || e.EventSkill == skill));
    });
    return found;
}

} // namespace

// Ageing comes before the draw, so a new event keeps its full duration until the next call: one
// drawn with duration 1 is removed at the next day end. Nothing is drawn while an event is still
// running, so even a dated event is passed over then.
std::shared_ptr<InGameEventInstance>
InGameEventRules::OnDayFinished(EventList& events, const InGameEventMetadatas& metadatas, int32_t seasonIndex,
                                int32_t seasonDay, const InGameEventMetadatas::FeaturePredicate& isFeatureEnabled) {
    for (const auto& instance : events)
        if (instance)
            instance->OnDayFinished();
    // Null entries go too; otherwise one would keep the list non-empty and block new events.
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const auto& instance) { return !instance || instance->IsFinished(); }),
                 events.end());
    if (!events.empty())
        return nullptr;
    auto eventTemplate = metadatas.GenerateNewEvent(seasonIndex, seasonDay, isFeatureEnabled);
    if (!eventTemplate)
        return nullptr;
    auto started = std::make_shared<InGameEventInstance>(*eventTemplate);
    events.push_back(started);
    return started;
}

float InGameEventRules::GetQuestXpMultiplier(const EventList& events, const std::string& questRegionId) {
    float multiplier = 1.0f;
    for (const auto& instance : events) {
        if (!instance || !instance->AppliesToRegion(questRegionId))
            continue;
        auto eventTemplate = instance->GetTemplate();
        if (!eventTemplate)
            continue;
        // Only the part above 1 is added, so multipliers of 1.5 and 1.2 give 1 + 0.5 + 0.2 = 1.7,
        // not their product 1.8.
        if (const auto* bonus = eventTemplate->GetFirstEffectOfType(EffectType::XpBonus))
            multiplier += bonus->XpMultiplier - 1.0f;
    }
    return multiplier;
}

float InGameEventRules::GetItemDiscountMultiplier(const EventList& events, ItemTags mainTag) {
    for (const auto& instance : events) {
        if (!instance)
            continue;
        auto eventTemplate = instance->GetTemplate();
        if (!eventTemplate)
            continue;
        // All effects are searched, not just the first, and the first match returns at once, so
        // discounts never stack.
        for (const auto& effect : eventTemplate->ListEffects)
            if (effect && effect->Type == EffectType::ItemDiscount && effect->ItemTag == mainTag)
                return effect->ItemDiscountMultiplier;
    }
    return 1.0f;
}

int32_t InGameEventRules::ApplyCraftBonus(const EventList& events, int32_t gold) {
    ForEachFirstEffect(events, [&](const InGameEventEffect& e) {
        // The result is cut to a whole number after each event: 5 gold with two factors of 1.5
        // becomes 7, then 10, where a single cut at the end would give 11.
        if (e.Type == EffectType::CraftBonus)
            gold = Platform::TruncateToInt(e.CraftGoldBonusPercentage * static_cast<float>(gold));
    });
    return gold;
}

bool InGameEventRules::HasSkillProgressionBonus(const EventList& events, SkillType skill) {
    return AnyFirstEffect(events, EffectType::SkillProgressionBonus, skill, true);
}

bool InGameEventRules::HasPowerShardTrainingBonus(const EventList& events) {
    // The skill passed is a filler: with checkSkill false it is never compared.
    return AnyFirstEffect(events, EffectType::PowerShardTrainingBonus, SkillType::Trade, false);
}

bool InGameEventRules::IsMerchantMarked(const EventList& events) {
    return AnyFirstEffect(events, EffectType::ItemDiscount, SkillType::Trade, false);
}

bool InGameEventRules::IsTrainingMarked(const EventList& events) {
    return AnyFirstEffect(events, EffectType::SkillProgressionBonus, SkillType::Trade, false) ||
           HasPowerShardTrainingBonus(events);
}

} // namespace Guild
