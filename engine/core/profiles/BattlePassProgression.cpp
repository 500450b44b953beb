/*
 * Passes each battle-pass counter to the archive under a fixed name; the game rules for these
 * fields are inline in the class.
 */
#include "engine/core/profiles/BattlePassProgression.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void BattlePassProgression::Visit(Platform::Archive& a) {
    a.Field("CurrentWeek", CurrentWeek);
    a.Field("LastClaimedFreeRewardLevel", LastClaimedFreeRewardLevel);
    a.Field("LastClaimedPremiumRewardLevel", LastClaimedPremiumRewardLevel);
    a.Field("Xp", Xp);
    a.Field("SeasonsPlayed", SeasonsPlayed);
}

} // namespace VexoEngine20
