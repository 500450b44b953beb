#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/features/MyPlayerFriend.h"
#include "engine/league/IFranchisePlayerRatings.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class MyPlayerItem;
class MyPlayerMetadata;
class MyPlayerSponsor;

// The user's career player: the league player he plays, five base ratings, training points and
// the career's progress. The operations change the record only; the career engine saves it.
class MyFranchisePlayer : public Platform::Record, public IFranchisePlayerRatings {
    VEXO_RECORD(MyFranchisePlayer)
public:
    std::string PlayerId;
    int32_t Stat1 = 1;
    int32_t Stat2 = 1;
    int32_t Stat3 = 1;
    int32_t Stat4 = 1;
    int32_t Stat5 = 1;
    int32_t FranchisePoints = 0;
    std::vector<std::string> ListUnlockedBadges;
    std::string LastUnlockedBadge;
    std::string SponsorId;
    int32_t SponsorLevel = -1;
    int32_t SponsorReward0Count = 0;
    int32_t SponsorReward1Count = 0;
    int32_t SponsorReward2Count = 0;
    bool HasAskedForTrade = false;
    bool HasDoneActivityToday = false;
    std::vector<std::string> ListFriendsId;
    std::vector<std::shared_ptr<MyPlayerFriend>> ListCustomFriends;
    int32_t FriendGameWins = 0;
    int32_t FriendGameLoses = 0;
    bool HasNewMessages = false;
    // The equipped item; empty when none.
    std::string CurrentItemId;
    std::vector<std::string> ListOwnedItems;
    std::string DesiredItemId;
    bool IsChallengeMode = false;
    bool DoesNotWantToManageStadium = false;
    bool HasSelectedCollegeIntro = false;
    bool HasPlayedCollegeIntro = false;
    bool HasWonCollegeCup = false;
    bool HasToNegotiateContract = false;
    int32_t LastNegotiatedContractPrice = 0;
    double LastGameStats1 = 0;
    double LastGameStats2 = 0;
    double LastGameStats3 = 0;
    double LastGameStats4 = 0;
    double LastGameStats5 = 0;

    MyFranchisePlayer() = default;
    explicit MyFranchisePlayer(std::string playerId) : PlayerId(std::move(playerId)) {}

    // Base rating plus the matching bonus of the equipped item.
    int GetTotalStat1Rating() const override { return Stat1 + EquippedBonus(1); }
    int GetTotalStat2Rating() const override { return Stat2 + EquippedBonus(2); }
    int GetTotalStat3Rating() const override { return Stat3 + EquippedBonus(3); }
    int GetTotalStat4Rating() const override { return Stat4 + EquippedBonus(4); }
    int GetTotalStat5Rating() const override { return Stat5 + EquippedBonus(5); }

    // The career engine's item catalogue answers the bonus (1..5) of an item id; 0 for an id it
    // does not know. Unset: no bonus.
    using ItemBonusLookup = int (*)(const std::string& itemId, int statIndex);
    static void SetItemBonusLookup(ItemBonusLookup lookup) { BonusLookupSlot() = lookup; }

    void Visit(Platform::Archive& a) override;

    static constexpr int32_t MAX_FRANCHISE_POINTS = 1000000;
    static constexpr int32_t MAX_RATING = 99;
    static constexpr size_t MAX_CUSTOM_FRIENDS = 20;
    static constexpr int32_t MAX_SPONSOR_LEVEL = 10;
    // The remote factor of baseball upgrade prices; outside (0.1, 2.0) it is ignored.
    static constexpr const char UPGRADE_PRICE_FACTOR_KEY[] = "my_player_upgrade_price_factor";

    // 1 -> Stat2, 2 -> Stat3, 3 -> Stat4, 4 -> Stat5, any other -> Stat1.
    int32_t GetRatingByIndex(int index) const;
    int32_t GetAverageRating() const { return (Stat1 + Stat2 + Stat3 + Stat4 + Stat5) / 5; }
    // The points stay within 0..MAX_FRANCHISE_POINTS.
    void AddTrainingPoints(int64_t bonus);
    int32_t GetUpgradePrice(int index, int quantity, const MyPlayerMetadata& metadata) const;
    // False, nothing changed, when the points do not cover the price. A negative quantity is free
    // and lowers the rating.
    bool TrainPlayer(int index, int quantity, const MyPlayerMetadata& metadata, bool isFree);

    bool IsBadgeUnlocked(const std::string& badgeId) const;
    void UnlockBadge(const std::string& badgeId);

    bool CanSignWithNewSponsor() const { return SponsorId.empty() || SponsorLevel > 1; }
    void SignWithSponsor(const MyPlayerSponsor& sponsor);
    // 1, 2, 3: the sponsor's first, second, third reward.
    void OnSponsorRewardUnlocked(int id);
    void OnSeasonEnd();

    void AskForTrade() { HasAskedForTrade = true; }
    void DoActivity() { HasDoneActivityToday = true; }
    void EnableChallengeMode() { IsChallengeMode = true; }
    void OnActivityDone(bool isWin) { ++(isWin ? FriendGameWins : FriendGameLoses); }
    void OnMessageReceived() { HasNewMessages = true; }
    void OnMessagesRead() { HasNewMessages = false; }

    // False when the catalogue friend is already one.
    bool AddFriend(const std::string& friendId);
    bool HasFriends() const { return GetFriendsCount() > 0; }
    int32_t GetFriendsCount() const { return static_cast<int32_t>(ListFriendsId.size() + ListCustomFriends.size()); }
    bool IsSeasonPlayerAFriend(const std::string& playerId) const;
    // Nothing beyond MAX_CUSTOM_FRIENDS.
    void AddCustomFriend(std::shared_ptr<MyPlayerFriend> newFriend);

    // With `force` the item is given; else false, nothing changed, when the points are short.
    bool BuyItem(const MyPlayerItem& item, bool force, bool hasDeal);
    // The first item owned is equipped.
    void AddItemToCollection(const std::string& id);
    // Only an owned item.
    void EquipItem(const MyPlayerItem& item);
    int32_t GetOwnedItemsCount() const { return static_cast<int32_t>(ListOwnedItems.size()); }

    // The sport's line of the last game, in its order (at most five values; the fields after
    // the line keep theirs). The sports' own overloads come with their rules.
    void OnGameEnd(const std::vector<double>& gameLine);
    void OnGenericGameEnd() { HasDoneActivityToday = false; }

private:
    static ItemBonusLookup& BonusLookupSlot() {
        static ItemBonusLookup lookup = nullptr;
        return lookup;
    }
    int EquippedBonus(int statIndex) const {
        ItemBonusLookup lookup = BonusLookupSlot();
        return CurrentItemId.empty() || !lookup ? 0 : lookup(CurrentItemId, statIndex);
    }
};

} // namespace VexoEngine20
