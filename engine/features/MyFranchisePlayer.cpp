/*
 * Implements the rules that change the career player's record: ratings bought with points, badges,
 * sponsor, friends and items. Training and shopping share one pattern: work out the price, compare
 * it with FranchisePoints, then pay through AddTrainingPoints, which keeps the balance in range.
 * The methods alter fields in memory only, and Visit passes those fields to an archive.
 */
#include "engine/features/MyFranchisePlayer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/IAnalyticsSender.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

// The quoted names are the archive's keys, so changing one changes the data format even if the
// member keeps its name. Only base ratings are passed; totals are worked out again from
// CurrentItemId.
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

// This index counts from 0, while item bonuses count from 1: index 1 reads Stat2, whose bonus has
// number 2.
int32_t MyFranchisePlayer::GetRatingByIndex(int index) const {
    switch (index) {
    case 1: return Stat2;
    case 2: return Stat3;
    case 3: return Stat4;
    case 4: return Stat5;
    default: return Stat1;
    }
}

void MyFranchisePlayer::AddTrainingPoints(int64_t bonus) {
    int64_t sum = 0;
    // A bonus near the int64 limits could overflow the sum, so its sign then picks the cap or 0.
    // Ordinary sums are clamped below: 999990 + 50 gives 1000000, and 30 - 50 gives 0.
    if (__builtin_add_overflow(int64_t{FranchisePoints}, bonus, &sum)) sum = bonus > 0 ? MAX_FRANCHISE_POINTS : 0;
    FranchisePoints = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, MAX_FRANCHISE_POINTS));
}

// Adds up one price per level, each dearer than the last if the coefficient is above 1. With
// coefficient 2, base price 10 and rating 1, two levels cost 2^2 * 10 + 2^3 * 10 = 120, or 240 in
// challenge mode. A quantity of 0 or less skips the loop and costs 0.
int32_t MyFranchisePlayer::GetUpgradePrice(int index, int quantity, const MyPlayerMetadata& metadata) const {
    const int32_t rating = GetRatingByIndex(index);
    int64_t price = 0;
    for (int i = 0; i < quantity; ++i) {
        const double term = std::pow(metadata.UpgradePriceCoefficient, rating + i + 1) * metadata.BaseUpgradePrice;
        price = std::min<int64_t>(price + Platform::TruncateToInt(term), INT32_MAX);
    }
    if (IsChallengeMode) price = std::min<int64_t>(price * 2, INT32_MAX);
    auto& data = DataContainer::Instance();
    if (data.Type == DataContainer::GameType::Baseball && data.AnalyticsSender) {
        const float f = static_cast<float>(data.AnalyticsSender->GetRemoteConfigDouble(UPGRADE_PRICE_FACTOR_KEY, 1.0));
        // The factor applies after the challenge doubling. A NaN fails both comparisons and leaves
        // the price as it was.
        if (f > 0.1f && f < 2.0f) price = Platform::TruncateToInt(static_cast<float>(price) * f);
    }
    return static_cast<int32_t>(price);
}

bool MyFranchisePlayer::TrainPlayer(int index, int quantity, const MyPlayerMetadata& metadata, bool isFree) {
    const int32_t rating = GetRatingByIndex(index);
    // Trimmed before pricing, so that only levels really gained are paid for: rating 97 with
    // quantity 5 becomes quantity 2. At 99 the quantity becomes 0, and the call succeeds at no
    // cost.
    if (rating + quantity >= MAX_RATING + 1) quantity = MAX_RATING - rating;
    const int32_t price = isFree ? 0 : GetUpgradePrice(index, quantity, metadata);
    if (FranchisePoints < price) return false;
    AddTrainingPoints(-int64_t{price});
    int32_t* stats[] = {&Stat1, &Stat2, &Stat3, &Stat4, &Stat5};
    // This must pick the same rating as GetRatingByIndex, or the price would be worked out from
    // one rating and another raised.
    int32_t& chosen = index >= 1 && index <= 4 ? *stats[index] : Stat1;
    chosen += quantity;
    // Caps all five ratings, not just the trained one; there is no lower limit here.
    for (int32_t* stat : stats) *stat = std::min(*stat, MAX_RATING);
    return true;
}

bool MyFranchisePlayer::IsBadgeUnlocked(const std::string& badgeId) const {
    return std::find(ListUnlockedBadges.begin(), ListUnlockedBadges.end(), badgeId) != ListUnlockedBadges.end();
}

// A repeated badge also leaves LastUnlockedBadge alone.
void MyFranchisePlayer::UnlockBadge(const std::string& badgeId) {
    if (IsBadgeUnlocked(badgeId)) return;
    ListUnlockedBadges.push_back(badgeId);
    LastUnlockedBadge = badgeId;
}

// Level 1 blocks a change of sponsor, since CanSignWithNewSponsor wants a level above 1; the next
// OnSeasonEnd raises it to 2 and lifts the block.
void MyFranchisePlayer::SignWithSponsor(const MyPlayerSponsor& sponsor) {
    SponsorId = sponsor.Id;
    SponsorLevel = 1;
    SponsorReward0Count = SponsorReward1Count = SponsorReward2Count = 0;
}

void MyFranchisePlayer::OnSponsorRewardUnlocked(int id) {
    // A count that reached the int range stays there.
    auto bump = [](int32_t& count) {
        if (count < INT32_MAX) ++count;
    };
    // Ids count from 1 but the counters from 0; other ids change nothing.
    if (id == 1) bump(SponsorReward0Count);
    else if (id == 2) bump(SponsorReward1Count);
    else if (id == 3) bump(SponsorReward2Count);
}

void MyFranchisePlayer::OnSeasonEnd() {
    if (!SponsorId.empty() && SponsorLevel < MAX_SPONSOR_LEVEL) ++SponsorLevel;
    HasAskedForTrade = false;
    HasToNegotiateContract = true;
}

bool MyFranchisePlayer::AddFriend(const std::string& friendId) {
    if (std::find(ListFriendsId.begin(), ListFriendsId.end(), friendId) != ListFriendsId.end()) return false;
    ListFriendsId.push_back(friendId);
    return true;
}

bool MyFranchisePlayer::IsSeasonPlayerAFriend(const std::string& playerId) const {
    // Searches custom friends only, because ListFriendsId holds catalogue ids, not league player
    // ids. Null entries are skipped.
    return std::any_of(ListCustomFriends.begin(), ListCustomFriends.end(),
                       [&](const auto& f) { return f && f->PlayerId == playerId; });
}

void MyFranchisePlayer::AddCustomFriend(std::shared_ptr<MyPlayerFriend> newFriend) {
    // A null friend or a 21st one is dropped without any signal to the caller.
    if (newFriend && ListCustomFriends.size() < MAX_CUSTOM_FRIENDS) ListCustomFriends.push_back(std::move(newFriend));
}

bool MyFranchisePlayer::BuyItem(const MyPlayerItem& item, bool force, bool hasDeal) {
    if (!force) {
        const int32_t price = item.GetPrice(hasDeal);
        if (FranchisePoints < price) return false;
        AddTrainingPoints(-int64_t{price});
    }
    AddItemToCollection(item.Id);
    return true;
}

void MyFranchisePlayer::AddItemToCollection(const std::string& id) {
    ListOwnedItems.push_back(id);
    if (CurrentItemId.empty()) CurrentItemId = id;
}

void MyFranchisePlayer::EquipItem(const MyPlayerItem& item) {
    if (std::find(ListOwnedItems.begin(), ListOwnedItems.end(), item.Id) != ListOwnedItems.end()) CurrentItemId = item.Id;
}

void MyFranchisePlayer::OnGameEnd(const std::vector<double>& gameLine) {
    double* fields[] = {&LastGameStats1, &LastGameStats2, &LastGameStats3, &LastGameStats4, &LastGameStats5};
    // A line of three values overwrites the first three fields; an empty one changes none of them.
    for (size_t i = 0; i < gameLine.size() && i < 5; ++i) *fields[i] = gameLine[i];
    HasDoneActivityToday = false;
}

} // namespace VexoEngine20
