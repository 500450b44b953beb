/*
 * Passes a friend's fields to an archive under fixed keys, and fills a friend from a league player
 * with the help of the current sport's rules.
 */
#include "engine/features/MyPlayerFriend.h"

#include "engine/features/myplayer/MyPlayerEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void MyPlayerFriend::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("PlayerId", PlayerId);
    a.Field("Name", Name);
    a.Field("Subtitle", Subtitle);
    a.Field("Avatar", Avatar);
    a.Field("Position", Position);
    a.Field("Stat1", Stat1);
    a.Field("Stat2", Stat2);
    a.Field("Stat3", Stat3);
    a.Field("Stat4", Stat4);
    a.Field("Stat5", Stat5);
    a.Field("Wins", Wins);
    a.Field("Loses", Loses);
    a.Field("BecomeFriendMessage", BecomeFriendMessage);
}

void MyPlayerFriend::ImportStatsFromRealPlayer(const SportsPlayer& player) {
    PlayerId = player.Id;
    // When there are no rules, Stat1 to Stat5 keep whatever they held before.
    if (const auto* rules = MyPlayerEngine::GetInstance().GetSportRules()) rules->ImportFriendRatings(*this, player);
}

} // namespace VexoEngine20
