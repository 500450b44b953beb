#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "guild/config/GuildFeature.h"
#include "guild/events/InGameEvent.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The in-game event catalogue (random and dated events, the special merchant day's display
// event) and the feature release calendar.
class InGameEventMetadatas : public Platform::Record {
    VEXO_RECORD(InGameEventMetadatas)
    int32_t ProbabilityToGenerateEvent = 0; // percent, against a d100 roll
    std::vector<std::shared_ptr<InGameEvent>> ListPossibleEvents;
    std::vector<std::shared_ptr<InGameEvent>> ListFixedEvents;
    std::shared_ptr<InGameEvent> QuovEvent; // shown on the special merchant day; no effect
    std::vector<std::shared_ptr<GuildFeature>> ListReleasedFeatures;

    using FeaturePredicate = std::function<bool(FeatureType)>;

    void Visit(Platform::Archive& a) override;

    // The event to start on that day: the first dated event of the day without any roll, else
    // (d100 below the chance) one drawn among the possible events whose feature is available.
    std::shared_ptr<const InGameEvent> GenerateNewEvent(int32_t seasonIndex, int32_t seasonDay,
                                                        const FeaturePredicate& isFeatureEnabled) const;
    // The same, asking the guild engine which features are available.
    std::shared_ptr<const InGameEvent> GenerateNewEvent(int32_t seasonIndex, int32_t seasonDay) const;

    // Possible events first, then the dated ones.
    std::shared_ptr<const InGameEvent> GetEventById(const std::string& eventId) const;

    // The calendar's answer for a feature on a given day: Interview and Generic always; else the
    // first entry of the type decides (none: available), from its day of its season on.
    bool IsFeatureEnabled(FeatureType type, int32_t currentSeasonIndex, int32_t currentDay) const;
    // The releases of that day, in list order.
    std::vector<std::shared_ptr<const GuildFeature>> GetReleasedFeatures(int32_t seasonIndex, int32_t day) const;
};

} // namespace Guild
