/*
 * Passes a retired player's state to an archive, first whatever Npc visits, then the fields added
 * here, each under a fixed name.
 */
#include "engine/core/catalogue/RetiredPlayer.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void RetiredPlayer::Visit(Platform::Archive& a) {
    Npc::Visit(a);
    a.Field("Position", Position);
    a.Field("JerseyNumber", JerseyNumber);
    a.Field("IsNumberRetired", IsNumberRetired);
    a.Field("IsStarter", IsStarter);
    a.Field("IsHallOfFame", IsHallOfFame);
    a.Field("IsMvp", IsMvp);
    a.Field("IsAllStar", IsAllStar);
}

} // namespace VexoEngine20
