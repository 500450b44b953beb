/*
 * Holds the state of one building from the start of a construction to its end. StartBuilding
 * records the end time, the queries compare it with the clock, and the level rises only when
 * FinishBuilding is called. The end time keeps its old value afterwards, so the progress flag must
 * be tested before it is read.
 */
#include "guild/castle/GuildBuildingInstance.h"

#include <algorithm>

#include "platform/serialization/Archive.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"

namespace Guild {

namespace {

// Now on the same scale as `t`: a value written as local wall-clock time (older files) is
// compared with the local clock, anything else with UTC.
int64_t NowTicksLike(const Platform::DateTime& t) {
    const auto& clock = Platform::GetClock();
    if (t.TimeKind == Platform::DateTime::Kind::Local)
        return clock.LocalNow().Ticks;
    return Platform::DateTime::FromUnixMs(clock.UtcNowMs()).Ticks;
}

} // namespace

void GuildBuildingInstance::Visit(Platform::Archive& a) {
    a.Field("BuildingId", BuildingId);
    a.Field("Level", Level);
    a.Field("IsConstructionInProgress", IsConstructionInProgress);
    a.Field("EndConstructionTime", EndConstructionTime);
}

void GuildBuildingInstance::StartBuilding(Platform::DateTime endTime) {
    IsConstructionInProgress = true;
    EndConstructionTime = endTime;
}

// Neither the flag nor the clock is checked here; GuildCastle::InstaFinishBuilding uses this to
// add a level with no construction running.
void GuildBuildingInstance::FinishBuilding() {
    ++Level;
    IsConstructionInProgress = false;
}

bool GuildBuildingInstance::IsConstructionOver() const {
    // At the exact end tick the construction is not over yet; it is from the next tick on.
    return IsConstructionInProgress && EndConstructionTime.Ticks < NowTicksLike(EndConstructionTime);
}

int64_t GuildBuildingInstance::GetRemainingMs() const {
    if (!IsConstructionInProgress)
        return 0;
    // The division drops part milliseconds, so 0 can come back just before IsConstructionOver
    // turns true. Use that method to decide whether to finish.
    return std::max<int64_t>(0, (EndConstructionTime.Ticks - NowTicksLike(EndConstructionTime)) /
                                    Platform::DateTime::TICKS_PER_MS);
}

Platform::DateTime GuildBuildingInstance::NowUtc() {
    return Platform::DateTime::FromUnixMs(Platform::GetClock().UtcNowMs(), Platform::DateTime::Kind::Utc);
}

} // namespace Guild
