/*
 * Describes a contract's terms and its running state to an archive.
 */
#include "engine/league/SportsContract.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SportsContract::Visit(Platform::Archive& a) {
    a.Field("duration", duration);
    a.Field("money", money);
    a.Field("isExtension", isExtension);
    a.Field("isMinorTeam", isMinorTeam);
    a.Field("isInternational", isInternational);
    // Kept apart from duration because the yearly step lowers only this one: a three-year contract
    // reads 3 and 2 after one year.
    a.Field("remainingDuration", remainingDuration);
    a.Field("teamId", teamId);
    a.Field("fanFactor", fanFactor);
    a.Field("IsScrubContract", IsScrubContract);
    a.Field("IsRestrictedByFa", IsRestrictedByFa);
}

} // namespace VexoEngine20
