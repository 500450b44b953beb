/*
 * Chooses the event to start on a day, finds events by id and answers from the release calendar
 * which features are available. The choice tries dated events, then the chance roll, then a draw
 * among the possible events that pass the feature predicate. The lists may hold null entries,
 * which the loops skip.
 */
#include "guild/events/InGameEventMetadatas.h"

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "guild/engine/GuildEngine.h"
#include "platform/serialization/Archive.h"

namespace Guild {

using VexoEngine20::ListExtensions;
using VexoEngine20::RandomExtension;

void InGameEventMetadatas::Visit(Platform::Archive& a) {
    a.Field("ProbabilityToGenerateEvent", ProbabilityToGenerateEvent);
    a.Field("ListPossibleEvents", ListPossibleEvents);
    a.Field("ListFixedEvents", ListFixedEvents);
    a.Field("QuovEvent", QuovEvent);
    a.Field("ListReleasedFeatures", ListReleasedFeatures);
}

std::shared_ptr<const InGameEvent>
InGameEventMetadatas::GenerateNewEvent(int32_t seasonIndex, int32_t seasonDay,
                                       const FeaturePredicate& isFeatureEnabled) const {
    // A dated event returns before the roll, so it ignores both the chance and its own
    // ConditionFeature.
    for (const auto& fixed : ListFixedEvents)
        if (fixed && fixed->FixedSeasonIndex == seasonIndex && fixed->FixedDayInSeason == seasonDay)
            return fixed;
    // With a chance of 30, a roll of 29 goes on to the draw and a roll of 30 starts nothing.
    if (RandomExtension::RollD100() >= ProbabilityToGenerateEvent)
        return nullptr;
    std::vector<std::shared_ptr<const InGameEvent>> candidates;
    // An empty predicate lets every event through; testing it first also avoids calling an empty
    // std::function, which would throw.
    for (const auto& e : ListPossibleEvents)
        if (e && (e->ConditionFeature == FeatureType::Generic || !isFeatureEnabled ||
                  isFeatureEnabled(e->ConditionFeature)))
            candidates.push_back(e);
    return ListExtensions::Sample(candidates);
}

std::shared_ptr<const InGameEvent> InGameEventMetadatas::GenerateNewEvent(int32_t seasonIndex,
                                                                          int32_t seasonDay) const {
    return GenerateNewEvent(seasonIndex, seasonDay,
                            [](FeatureType t) { return GuildEngine::Instance().IsFeatureEnabled(t); });
}

// When both lists hold the same id, the possible event hides the dated one.
std::shared_ptr<const InGameEvent> InGameEventMetadatas::GetEventById(const std::string& eventId) const {
    for (const auto* list : {&ListPossibleEvents, &ListFixedEvents})
        for (const auto& e : *list)
            if (e && e->Id == eventId)
                return e;
    return nullptr;
}

bool InGameEventMetadatas::IsFeatureEnabled(FeatureType type, int32_t currentSeasonIndex,
                                            int32_t currentDay) const {
    if (type == FeatureType::Interview || type == FeatureType::Generic)
        return true;
    for (const auto& release : ListReleasedFeatures) {
        if (!release || release->Type != type)
            continue;
        // Days are compared only within the release season. For a release in season 2 on day 5,
        // season 1 day 9 gives false, season 2 day 4 false, season 2 day 5 true and season 3 day 1
        // true.
        if (release->SeasonIndex != currentSeasonIndex)
            return release->SeasonIndex < currentSeasonIndex;
        return currentDay >= release->DayIndex;
    }
    return true;
}

std::vector<std::shared_ptr<const GuildFeature>> InGameEventMetadatas::GetReleasedFeatures(int32_t seasonIndex,
                                                                                           int32_t day) const {
    std::vector<std::shared_ptr<const GuildFeature>> released;
    for (const auto& release : ListReleasedFeatures)
        if (release && release->SeasonIndex == seasonIndex && release->DayIndex == day)
            released.push_back(release);
    return released;
}

} // namespace Guild
