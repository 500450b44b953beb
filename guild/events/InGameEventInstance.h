#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/serialization/Record.h"

namespace Guild {

class InGameEvent;
class InGameEventMetadatas;

// One running event. The guild engine keeps the running ones and saves them at each day end.
class InGameEventInstance : public Platform::Record {
    VEXO_RECORD(InGameEventInstance)
    std::string TemplateId;
    int32_t BaseDuration = 0;
    int32_t RemainingDuration = 0;
    bool IsRegionSpecific = false;
    std::string RegionSpecificId;

    InGameEventInstance() = default; // for loading: draws nothing
    explicit InGameEventInstance(Platform::LoadTag) {}
    // Starts the event for a duration drawn in its range (one draw).
    explicit InGameEventInstance(const InGameEvent& eventTemplate);

    void Visit(Platform::Archive& a) override;

    bool IsFinished() const { return RemainingDuration <= 0; }
    void OnDayFinished() { --RemainingDuration; }
    // The configured event it runs, in the installed guild configuration; none when that event
    // is no longer configured.
    std::shared_ptr<const InGameEvent> GetTemplate() const;
    std::shared_ptr<const InGameEvent> GetTemplate(const InGameEventMetadatas& metadatas) const;
    // Whether the event applies to a quest in that region (an empty id: no particular region).
    bool AppliesToRegion(const std::string& regionId) const;
};

} // namespace Guild
