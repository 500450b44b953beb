#include "engine/features/MyFranchisePlayer.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void MyFranchisePlayer::Visit(Platform::Archive& a) {
    a.Field("PlayerId", PlayerId);
    a.Field("Stat1", Stat1);
    a.Field("Stat2", Stat2);
    a.Field("Stat3", Stat3);
    a.Field("Stat4", Stat4);
    a.Field("Stat5", Stat5);
    a.Field("FranchisePoints", FranchisePoints);
    a.Field("ListUnlockedBadges", ListUnlockedBadges);
    a.Field("LastUnlockedBadge", LastUnlockedBadge);
    a.Field("SponsorId", SponsorId);
    a.Field("SponsorLevel", SponsorLevel);
    a.Field("SponsorReward0Count", SponsorReward0Count);
    a.Field("SponsorReward1Count", SponsorReward1Count);
    a.Field("SponsorReward2Count", SponsorReward2Count);
    a.Field("HasAskedForTrade", HasAskedForTrade);
    a.Field("HasDoneActivityToday", HasDoneActivityToday);
    a.Field("ListFriendsId", ListFriendsId);
    a.Field("ListCustomFriends", ListCustomFriends);
    a.Field("FriendGameWins", FriendGameWins);
    a.Field("FriendGameLoses", FriendGameLoses);
    a.Field("HasNewMessages", HasNewMessages);
    a.Field("CurrentItemId", CurrentItemId);
    a.Field("ListOwnedItems", ListOwnedItems);
    a.Field("DesiredItemId", DesiredItemId);
    a.Field("IsChallengeMode", IsChallengeMode);
    a.Field("DoesNotWantToManageStadium", DoesNotWantToManageStadium);
    a.Field("HasSelectedCollegeIntro", HasSelectedCollegeIntro);
    a.Field("HasPlayedCollegeIntro", HasPlayedCollegeIntro);
    a.Field("HasWonCollegeCup", HasWonCollegeCup);
    a.Field("HasToNegotiateContract", HasToNegotiateContract);
    a.Field("LastNegotiatedContractPrice", LastNegotiatedContractPrice);
    a.Field("LastGameStats1", LastGameStats1);
    a.Field("LastGameStats2", LastGameStats2);
    a.Field("LastGameStats3", LastGameStats3);
    a.Field("LastGameStats4", LastGameStats4);
    a.Field("LastGameStats5", LastGameStats5);
}

} // namespace VexoEngine20
