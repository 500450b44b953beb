/*
 * Checks the configured in-game events and the feature releases against their rules and reports
 * what breaks them, leaving the configuration as it is. Validate collects the region ids of the
 * world, then sends the possible events and the fixed events through CheckEvent, which hands each
 * effect that is not null to CheckEffect. Both event lists share one set of ids, while start dates
 * and released features have duplicate checks of their own. A failed check does not stop the run,
 * so one pass can report several problems; a null entry is reported and skipped.
 */
#include "guild/events/InGameEventValidator.h"

#include <set>
#include <unordered_set>
#include <utility>

#include "guild/config/FeatureType.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/season/GuildSeason.h"
#include "guild/world/GuildWorld.h"

namespace Guild {

using VexoEngine20::AssetCheck;
using VexoEngine20::AssetSource;

namespace {

using EffectType = InGameEventEffect::EffectType;
// Highest day accepted, itself included: the day checks below compare with <=.
constexpr int32_t LAST_DAY = GuildSeason::DAYS_IN_SEASON;

// Looks only at the values the effect's own type uses, so the fields of other types may hold
// anything. `knowRegions` tells a missing world from a world without regions: without a world a
// region id passes unchecked, while an empty world leaves no id to be found.
void CheckEffect(const InGameEventEffect& e, const std::unordered_set<std::string>& regions, bool knowRegions,
                 const std::string& at, AssetCheck& c) {
    // A type out of range is reported here, falls to the default case below and still has its
    // region checked.
    c.InRange(e.Type, InGameEventEffect::EFFECT_TYPE_COUNT, at + ".Type");
    // A factor of 0 or less would wipe experience, prices or crafting gold.
    switch (e.Type) {
    case EffectType::XpBonus:
        c.Require(e.XpMultiplier > 0.0f, at + ".XpMultiplier", "must be above 0");
        break;
    case EffectType::ItemDiscount:
        c.Require(e.ItemDiscountMultiplier > 0.0f, at + ".ItemDiscountMultiplier", "must be above 0");
        c.InRange(e.ItemTag, ITEM_TAG_COUNT, at + ".ItemTag");
        break;
    case EffectType::CraftBonus:
        c.Require(e.CraftGoldBonusPercentage > 0.0f, at + ".CraftGoldBonusPercentage", "must be above 0");
        break;
    case EffectType::SkillProgressionBonus:
        c.InRange(e.EventSkill, SKILL_TYPE_COUNT, at + ".EventSkill");
        break;
    case EffectType::ElementalDamageBonus:
        c.InRange(e.PowerTag, POWER_TAG_COUNT, at + ".PowerTag");
        break;
    default:
        break;
    }
    if (e.IsRegionSpecific && knowRegions)
        c.Known(regions, e.RegionId, at + ".RegionId");
}

// `ids` grows from call to call and must be the same set for both event lists, or an id used once
// in each would go unnoticed.
void CheckEvent(const InGameEvent& event, const std::unordered_set<std::string>& regions, bool knowRegions,
                std::unordered_set<std::string>& ids, const std::string& at, AssetCheck& c) {
    c.Id(event.Id, ids, at + ".Id");
    c.NonEmpty(event.Name, at + ".Name");
    c.InRange(event.ConditionFeature, FEATURE_TYPE_COUNT, at + ".ConditionFeature");
    c.Require(event.MinDuration >= 1, at + ".MinDuration", "must be at least 1");
    c.Ordered(event.MinDuration, event.MaxDuration, at + ".MinDuration");
    // The rules read an event's first effect.
    c.NonEmpty(event.ListEffects, at + ".ListEffects");
    // An empty list was reported just above and simply gives this loop nothing to do.
    for (size_t j = 0; j < event.ListEffects.size(); ++j) {
        const std::string e = AssetCheck::At(at + ".ListEffects", j);
        if (c.NotNull(event.ListEffects[j], e))
            CheckEffect(*event.ListEffects[j], regions, knowRegions, e, c);
    }
}

} // namespace

void InGameEventValidator::Validate(const InGameEventMetadatas& events, const GuildWorld* world,
                                    const AssetSource& source, VexoEngine20::ValidationReport& report) {
    AssetCheck c(report, source);
    std::unordered_set<std::string> regions;
    if (world)
        for (const auto& r : world->ListRegions)
            if (r)
                regions.insert(r->Id);

    c.Percent(events.ProbabilityToGenerateEvent, "ProbabilityToGenerateEvent");
    c.NonEmpty(events.ListPossibleEvents, "ListPossibleEvents");
    // One id space: an instance finds its template by id, the possible events first.
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < events.ListPossibleEvents.size(); ++i) {
        const std::string at = AssetCheck::At("ListPossibleEvents", i);
        if (c.NotNull(events.ListPossibleEvents[i], at))
            CheckEvent(*events.ListPossibleEvents[i], regions, world != nullptr, ids, at, c);
    }
    // Season and day form one key: (0, 5) and (1, 5) can stand together, but a second (0, 5) is
    // refused by emplace and reported.
    std::set<std::pair<int32_t, int32_t>> dates;
    for (size_t i = 0; i < events.ListFixedEvents.size(); ++i) {
        const std::string at = AssetCheck::At("ListFixedEvents", i);
        const auto& e = events.ListFixedEvents[i];
        if (!c.NotNull(e, at))
            continue;
        CheckEvent(*e, regions, world != nullptr, ids, at, c);
        c.NotNegative(e->FixedSeasonIndex, at + ".FixedSeasonIndex");
        c.Require(e->FixedDayInSeason >= 0 && e->FixedDayInSeason <= LAST_DAY, at + ".FixedDayInSeason",
                  "must be a day of the season (0.." + std::to_string(LAST_DAY) + ")");
        // Only the first event of a date ever starts.
        c.Require(dates.emplace(e->FixedSeasonIndex, e->FixedDayInSeason).second, at + ".FixedDayInSeason",
                  "another dated event already starts on that day");
    }
    // The result of Require guards the dereference on the next line.
    if (c.Require(events.QuovEvent != nullptr, "QuovEvent", "missing"))
        c.NonEmpty(events.QuovEvent->Name, "QuovEvent.Name");

    // One flag for each feature type. std::exchange sets the flag and returns its old value, so
    // the first entry of a feature passes and a second one is reported.
    bool released[FEATURE_TYPE_COUNT] = {};
    for (size_t i = 0; i < events.ListReleasedFeatures.size(); ++i) {
        const std::string at = AssetCheck::At("ListReleasedFeatures", i);
        const auto& f = events.ListReleasedFeatures[i];
        if (!c.NotNull(f, at))
            continue;
        c.InRange(f->Type, FEATURE_TYPE_COUNT, at + ".Type");
        // The range check above only reports, so the bounds test below is still needed to keep a
        // bad type from indexing outside `released`.
        const auto type = static_cast<int32_t>(f->Type);
        // Only the first entry of a feature decides when it is on.
        if (type >= 0 && type < FEATURE_TYPE_COUNT)
            c.Require(!std::exchange(released[type], true), at + ".Type", "the feature already has a release");
        c.NotNegative(f->SeasonIndex, at + ".SeasonIndex");
        c.Require(f->DayIndex >= 0 && f->DayIndex <= LAST_DAY, at + ".DayIndex",
                  "must be a day of the season (0.." + std::to_string(LAST_DAY) + ")");
    }
}

} // namespace Guild
