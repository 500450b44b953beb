#include "engine/features/myplayer/MyPlayerEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/SavedState.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("MyPlayerEngine: no saver in the data container");
    return *saver;
}

} // namespace

MyPlayerEngine& MyPlayerEngine::GetInstance() {
    static MyPlayerEngine instance;
    return instance;
}

std::shared_ptr<MyFranchisePlayer> MyPlayerEngine::GetPlayer() {
    if (!franchisePlayer) franchisePlayer = LoadSavedState<std::shared_ptr<MyFranchisePlayer>>(Saver(), PREFS_MY_FRANCHISE, true);
    return franchisePlayer;
}

void MyPlayerEngine::SaveFranchisePlayer() { Saver().Save(PREFS_MY_FRANCHISE, franchisePlayer, true); }

void MyPlayerEngine::CreateFranchisePlayer(SportsPlayer& player, bool isChallengeMode, bool dontWantToManageStadium) {
    auto record = std::make_shared<MyFranchisePlayer>(player.Id);
    record->FranchisePoints = STARTING_FRANCHISE_POINTS;
    record->IsChallengeMode = isChallengeMode;
    record->DoesNotWantToManageStadium = dontWantToManageStadium;
    franchisePlayer = record;
    player.UpdateFromFranchisePlayer(*record);
    SaveFranchisePlayer();
}

void MyPlayerEngine::ImportGameSave(std::shared_ptr<MyFranchisePlayer> record) {
    franchisePlayer = std::move(record);
    SaveFranchisePlayer();
}

void MyPlayerEngine::AddGameLevelPoints(MyFranchisePlayer& record, const SportsPlayer& player) {
    const int32_t base = MyPlayerMetadata ? MyPlayerMetadata->BaseBonusTpPerGamePerLevel : 0;
    record.AddTrainingPoints(int64_t{base} * (player.PlayerLevel + 1));
    // A rookie's first twenty games pay half a level less.
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE && player.SeasonGames < 20) record.AddTrainingPoints(-(base / 2));
}

void MyPlayerEngine::OnSeasonEnd() {
    const auto record = GetPlayer();
    if (!record) return;
    record->OnSeasonEnd();
    SaveFranchisePlayer();
}

void MyPlayerEngine::AddTrainingPoints(int32_t bonus) {
    const auto record = GetPlayer();
    if (!record) return;
    record->AddTrainingPoints(bonus);
    SaveFranchisePlayer();
}

void MyPlayerEngine::TrainPlayer(int index, int quantity, SportsPlayer* player, bool isFree, const SportCondition& sport) {
    const auto record = GetPlayer();
    if (!record || !MyPlayerMetadata) return;
    record->TrainPlayer(index, quantity, *MyPlayerMetadata, isFree);
    if (player) player->UpdateFromFranchisePlayer(*record);
    CheckForBadges(*record, player, sport);
    SaveFranchisePlayer();
}

void MyPlayerEngine::LevelUpToAllStat(SportsPlayer* player, int32_t value) {
    const auto record = GetPlayer();
    if (!record) return;
    for (int index = 0; index < 5; ++index) TrainPlayer(index, value - record->GetRatingByIndex(index), player, true);
    SaveFranchisePlayer();
}

bool MyPlayerEngine::CheckIfConditionIsUnlocked(MyFranchisePlayer& record, SportsPlayer* player, UnlockCondition condition,
                                                int32_t v, const SportCondition& sport) const {
    switch (condition) {
    case UnlockCondition::SeasonGames: return player && player->SeasonGames >= v;
    case UnlockCondition::Train:
        return std::max({record.Stat1, record.Stat2, record.Stat3, record.Stat4, record.Stat5}) >= v;
    case UnlockCondition::CareerGames: return player && player->PlayedGames() >= v;
    case UnlockCondition::AverageRating: return record.GetAverageRating() >= v;
    case UnlockCondition::Rings: return player && player->CupTitles >= v;
    case UnlockCondition::OwnedItemsCount: return record.GetOwnedItemsCount() >= v;
    case UnlockCondition::TotalFriendsCount: return record.GetFriendsCount() >= v;
    case UnlockCondition::SponsorFriendsCount: return static_cast<int64_t>(record.ListFriendsId.size()) >= v;
    case UnlockCondition::CustomFriendsCount: return static_cast<int64_t>(record.ListCustomFriends.size()) >= v;
    // Bought items are tested only when bought.
    case UnlockCondition::BuyEpicItem:
    case UnlockCondition::BuyOrvalentItem: return false;
    default: return sport && sport(record, player, condition, v);
    }
}

template <class Test>
void MyPlayerEngine::WalkBadges(MyFranchisePlayer& record, Test&& test) {
    if (!MyPlayerMetadata || !MyPlayerMetadata->BadgesCategories) return;
    for (const auto& category : MyPlayerMetadata->BadgesCategories->ListCategories) {
        if (!category) continue;
        bool unlockedOne = false;
        for (const auto& badge : category->ListBadges) {
            if (!badge || record.IsBadgeUnlocked(badge->Id) || !test(*badge)) continue;
            record.UnlockBadge(badge->Id);
            unlockedOne = true;
        }
        if (unlockedOne && category->HasAllBadgesUnlocked(record)) record.AddTrainingPoints(category->RewardFranchisePoints);
    }
}

void MyPlayerEngine::CheckForBadges(MyFranchisePlayer& record, SportsPlayer* player, const SportCondition& sport) {
    WalkBadges(record, [&](const MyPlayerBadge& badge) {
        return CheckIfConditionIsUnlocked(record, player, badge.Condition, badge.UnlockConditionValue, sport);
    });
}

void MyPlayerEngine::CheckForItemBadges(MyFranchisePlayer& record, const MyPlayerItem& newItem) {
    WalkBadges(record, [&](const MyPlayerBadge& badge) {
        if (badge.Condition == UnlockCondition::BuyOrvalentItem) return newItem.Rarity == MyPlayerItem::ItemRarity::Orvalent;
        if (badge.Condition == UnlockCondition::BuyEpicItem) return newItem.Rarity == MyPlayerItem::ItemRarity::Epic;
        return false;
    });
}

void MyPlayerEngine::CheckForSponsorRewards(MyFranchisePlayer& record, SportsPlayer* player, const SportCondition& sport) {
    if (record.SponsorId.empty() || !MyPlayerMetadata) return;
    const auto sponsor = MyPlayerMetadata->GetSponsorById(record.SponsorId);
    if (!sponsor) return;
    for (size_t i = 0; i < sponsor->ListRewards.size(); ++i) {
        const auto& reward = sponsor->ListRewards[i];
        const int n = static_cast<int>(i) + 1;
        if (!reward || record.SponsorLevel < n) continue;
        if (!CheckIfConditionIsUnlocked(record, player, reward->UnlockCondition, reward->UnlockConditionValue, sport)) continue;
        record.AddTrainingPoints(reward->FranchisePointsReward);
        record.OnSponsorRewardUnlocked(n);
    }
}

void MyPlayerEngine::SignWithSponsor(const MyPlayerSponsor& sponsor) {
    const auto record = GetPlayer();
    if (!record) throw std::logic_error("MyPlayerEngine: signing with a sponsor needs a career");
    record->SignWithSponsor(sponsor);
    if (!sponsor.SigningNewFriendId.empty()) AddFriend(sponsor.SigningNewFriendId);
    SaveFranchisePlayer();
}

bool MyPlayerEngine::AddFriend(const std::string& friendId) {
    const auto record = GetPlayer();
    return record && record->AddFriend(friendId);
}

std::shared_ptr<MyPlayerItem> MyPlayerEngine::GetItemMeta(const std::string& id) const {
    return MyPlayerMetadata && MyPlayerMetadata->MyPlayerItems ? MyPlayerMetadata->MyPlayerItems->GetItemById(id) : nullptr;
}

bool MyPlayerEngine::BuyItem(SportsPlayer* player, const MyPlayerItem& item, bool force, bool hasDeal) {
    const auto record = GetPlayer();
    if (!record) return false;
    const bool bought = record->BuyItem(item, force, hasDeal);
    // A purchase refused for want of points earns no buying badge.
    if (bought) CheckForItemBadges(*record, item);
    CheckForBadges(*record, player, {});
    SaveFranchisePlayer();
    return bought;
}

void MyPlayerEngine::EquipItem(const MyPlayerItem& item) {
    const auto record = GetPlayer();
    if (!record) return;
    record->EquipItem(item);
    SaveFranchisePlayer();
}

void MyPlayerEngine::UnlockDesiredItem() {
    const auto record = GetPlayer();
    if (!record) return;
    if (!record->DesiredItemId.empty()) record->AddItemToCollection(record->DesiredItemId);
    SaveFranchisePlayer();
}

int32_t MyPlayerEngine::GetProposedContractAmount() {
    const auto record = GetPlayer();
    if (!record || !MyPlayerMetadata) return 0;
    const int64_t amount = int64_t{MyPlayerMetadata->ContractRenewalPointsPerRating} * record->GetAverageRating();
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

double MyPlayerEngine::GetRaiseRequestFactor() {
    const auto record = GetPlayer();
    const float mean = record ? static_cast<float>(record->GetAverageRating()) : 1.0f;
    return 0.1f + (mean - 1.0f) / 98.0f * 0.15f;
}

int32_t MyPlayerEngine::OnContractNegotiated(bool isRaise, bool isRaiseSuccess) {
    const auto record = GetPlayer();
    if (!record) return 0;
    const int32_t proposed = GetProposedContractAmount();
    int32_t amount = proposed;
    if (isRaise) amount = isRaiseSuccess ? Platform::TruncateToInt(proposed * (1.0 + GetRaiseRequestFactor())) : record->LastNegotiatedContractPrice;
    record->AddTrainingPoints(amount);
    record->LastNegotiatedContractPrice = amount;
    record->HasToNegotiateContract = false;
    return amount;
}

} // namespace VexoEngine20
