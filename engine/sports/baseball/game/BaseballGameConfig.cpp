/*
 * Hands a game's mode flags and bonuses to a Platform::Archive, each under a key equal to its
 * member's name.
 */
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// A setting added to the class has to be listed here too, or the archive never sees it.
void BaseballGameConfig::Visit(Platform::Archive& a) {
    a.Field("UserTeamId", UserTeamId);
    a.Field("IsHardMode", IsHardMode);
    a.Field("IsExtremeMode", IsExtremeMode);
    a.Field("IsMpMode", IsMpMode);
    a.Field("IsTowerMode", IsTowerMode);
    a.Field("IsCatcherSlugfest", IsCatcherSlugfest);
    a.Field("IsRetroMode", IsRetroMode);
    a.Field("IsSuperLegendsMode", IsSuperLegendsMode);
    a.Field("ContactBonus", ContactBonus);
    a.Field("PowerBonus", PowerBonus);
    a.Field("PitchingBonus", PitchingBonus);
    a.Field("StealBonus", StealBonus);
    a.Field("PositionBonus", PositionBonus);
    a.Field("PositionBonusValue", PositionBonusValue);
    a.Field("DdaLevel", DdaLevel);
}

} // namespace VexoEngine20
