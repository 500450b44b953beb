#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"
#include "platform/system/DateTime.h"

namespace Guild {

// One building of a castle: its level (finished constructions) and the running construction.
// End times are stored in UTC and compared with the injectable clock, so neither a time-zone
// change nor setting the clock back can end a construction before its time.
class GuildBuildingInstance : public Platform::Record {
    VEXO_RECORD(GuildBuildingInstance)
    std::string BuildingId;
    int32_t Level = 0;
    bool IsConstructionInProgress = false;
    Platform::DateTime EndConstructionTime; // meaningful only while a construction runs

    GuildBuildingInstance() = default;
    explicit GuildBuildingInstance(std::string buildingId) : BuildingId(std::move(buildingId)) {}

    void Visit(Platform::Archive& a) override;

    void StartBuilding(Platform::DateTime endTime);
    void FinishBuilding();
    // A construction runs and its end is strictly earlier than now.
    bool IsConstructionOver() const;
    // Milliseconds until the running construction ends; 0 when none runs or it is over.
    int64_t GetRemainingMs() const;

    // Now, as end times are stored.
    static Platform::DateTime NowUtc();
};

} // namespace Guild
