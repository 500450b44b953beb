/*
 * Hands the nine switches of one game's settings to the archive, each under its own name; a switch
 * added to the class needs its line here too, or the archive does not see it.
 */
#include "engine/sports/basketball/game/BasketGameConfig.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void BasketGameConfig::Visit(Platform::Archive& a) {
    a.Field("IsHardMode", IsHardMode);
    a.Field("IsExtremeMode", IsExtremeMode);
    a.Field("IsStreetGame", IsStreetGame);
    a.Field("AreThreePointersAllowed", AreThreePointersAllowed);
    a.Field("IsSuperBlockEnabled", IsSuperBlockEnabled);
    a.Field("IsSuperStealEnabled", IsSuperStealEnabled);
    a.Field("IsDunkBonusEnabled", IsDunkBonusEnabled);
    a.Field("IsFourPointsBonusEnabled", IsFourPointsBonusEnabled);
    a.Field("IsRookieFriday", IsRookieFriday);
}

} // namespace VexoEngine20
