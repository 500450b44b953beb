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

// The user's career player: the league player he plays, five base ratings, training points and
// the career's progress. So far only the ratings the league reads are operations here.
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
