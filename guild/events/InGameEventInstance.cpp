/*
 * Starts a running event from a configured one and finds that configured event again by id. Only
 * the id, durations and region are kept here, so effects are read from the configuration at each
 * lookup, and an id no longer found there gives null.
 */
#include "guild/events/InGameEventInstance.h"

#include "engine/core/RandomExtension.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/events/InGameEventMetadatas.h"
#include "platform/serialization/Archive.h"

namespace Guild {

InGameEventInstance::InGameEventInstance(const InGameEvent& eventTemplate) {
    BaseDuration = VexoEngine20::RandomExtension::NextInt(eventTemplate.MinDuration, eventTemplate.MaxDuration);
    RemainingDuration = BaseDuration;
    TemplateId = eventTemplate.Id;
    // The first region-specific effect sets the region for the whole event; a second one naming
    // another region is ignored.
    for (const auto& effect : eventTemplate.ListEffects) {
        if (effect && effect->IsRegionSpecific) {
            IsRegionSpecific = true;
            RegionSpecificId = effect->RegionId;
            break;
        }
    }
}

void InGameEventInstance::Visit(Platform::Archive& a) {
    a.Field("TemplateId", TemplateId);
    a.Field("BaseDuration", BaseDuration);
    a.Field("RemainingDuration", RemainingDuration);
    a.Field("IsRegionSpecific", IsRegionSpecific);
    a.Field("RegionSpecificId", RegionSpecificId);
}

std::shared_ptr<const InGameEvent> InGameEventInstance::GetTemplate() const {
    auto configuration = GuildConfiguration::Current();
    if (!configuration)
        return nullptr;
    const auto& events = configuration->GetGameMasterData().InGameEventMetadatas;
    return events ? GetTemplate(*events) : nullptr;
}

std::shared_ptr<const InGameEvent> InGameEventInstance::GetTemplate(const InGameEventMetadatas& metadatas) const {
    return metadatas.GetEventById(TemplateId);
}

// For an event bound to a region, an empty regionId matches only if the event's own region id is
// empty too.
bool InGameEventInstance::AppliesToRegion(const std::string& regionId) const {
    return !IsRegionSpecific || RegionSpecificId == regionId;
}

} // namespace Guild
