/*
 * Runs the career of the user's own player on one cached record, which GetPlayer loads on demand
 * and SaveFranchisePlayer writes back whole. A null record means that there is no career, and most
 * methods then do nothing. Training and purchases feed the badge checks, which may pay points into
 * the same record, so the save comes after them. Questions that depend on the sport go to the
 * rules object picked by ChooseSportRules from the registered factories. Friends' messages live in
 * a second cache, the inbox, with a save key of its own.
 */
#include "engine/features/myplayer/MyPlayerEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/NumberExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/league/Season.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/inbox/CareerInboxBuilders.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("MyPlayerEngine: no saver in the data container");
    return *saver;
}

// The sports' rules by game type, filled by the sports' composition roots.
std::vector<std::pair<int32_t, MyPlayerEngine::SportRulesFactory>>& RulesFactories() {
    static std::vector<std::pair<int32_t, MyPlayerEngine::SportRulesFactory>> factories;
    return factories;
}

// A view of a player the caller holds, for the rules' shared signatures; owns nothing.
std::shared_ptr<SportsPlayer> Borrowed(SportsPlayer* player) { return std::shared_ptr<SportsPlayer>(std::shared_ptr<void>(), player); }

} // namespace

// Keeps one factory for each game type: a second registration replaces the first. Rules already
// built are not touched; the new factory is used the next time ChooseSportRules runs.
void MyPlayerEngine::RegisterSportRules(int32_t gameType, SportRulesFactory factory) {
    auto& factories = RulesFactories();
    for (auto& [type, f] : factories)
        if (type == gameType) {
            f = factory;
            return;
        }
    factories.emplace_back(gameType, factory);
}

// The rules are picked for the sport that is current when the engine is built, on the first
// GetInstance call. A sport set or a factory registered after that needs another ChooseSportRules.
MyPlayerEngine::MyPlayerEngine() { ChooseSportRules(); }

MyPlayerEngine& MyPlayerEngine::GetInstance() {
    static MyPlayerEngine instance;
    return instance;
}

void MyPlayerEngine::ChooseSportRules() {
    // Cleared first, so that a sport without a factory ends up with no rules instead of those of
    // the sport before it.
    sportSpecificEngine.reset();
    const auto type = static_cast<int32_t>(DataContainer::Instance().Type);
    for (const auto& [t, factory] : RulesFactories())
        if (t == type && factory) sportSpecificEngine = factory();
}

// A loaded record is kept for later calls. A null result is not remembered, so while there is no
// career each call asks the saver again.
std::shared_ptr<MyFranchisePlayer> MyPlayerEngine::GetPlayer() {
    if (!franchisePlayer) franchisePlayer = LoadSavedState<std::shared_ptr<MyFranchisePlayer>>(Saver(), PREFS_MY_FRANCHISE, true);
    return franchisePlayer;
}

void MyPlayerEngine::SaveFranchisePlayer() { Saver().Save(PREFS_MY_FRANCHISE, franchisePlayer, true); }

// Starts a career. The new record takes the place of a cached one and then overwrites the saved
// one; the player is updated from it before the save.
void MyPlayerEngine::CreateFranchisePlayer(SportsPlayer& player, bool isChallengeMode, bool dontWantToManageStadium) {
    auto record = std::make_shared<MyFranchisePlayer>(player.Id);
    record->FranchisePoints = STARTING_FRANCHISE_POINTS;
    record->IsChallengeMode = isChallengeMode;
    record->DoesNotWantToManageStadium = dontWantToManageStadium;
    franchisePlayer = record;
    player.UpdateFromFranchisePlayer(*record);
    SaveFranchisePlayer();
}

// Null is accepted: the cache is emptied and null goes to the saver, after which GetPlayer loads
// again.
void MyPlayerEngine::ImportGameSave(std::shared_ptr<MyFranchisePlayer> record) {
    franchisePlayer = std::move(record);
    SaveFranchisePlayer();
}

// The base is paid once per level plus one: a base of 11 at level 2 gives 11 * 3 = 33. The rookie
// deduction uses integer division, so with that base it takes back 5. The product is formed in 64
// bits, since two int32 values could overflow. The record is not saved here.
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

// The order matters: the record is trained, the player is updated from it, the badges are judged
// on the new values, and the save then covers both the training and any badge reward. A null
// player is allowed; badge conditions that read the player directly then count as unmet.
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
    // The quantity is the distance to the wanted value, read afresh for each of the indexes 0 to
    // 4: for a value of 80, a rating of 72 asks for 8 and a rating of 85 asks for -5. The training
    // is free.
    for (int index = 0; index < 5; ++index) TrainPlayer(index, value - record->GetRatingByIndex(index), player, true);
    SaveFranchisePlayer();
}

// Judges one threshold for badges and sponsor rewards alike. Conditions shared by the sports are
// answered here from the record or the player; the rest go to the sport. The test is "at least v",
// so reaching the value exactly is enough.
bool MyPlayerEngine::CheckIfConditionIsUnlocked(MyFranchisePlayer& record, SportsPlayer* player, UnlockCondition condition,
                                                int32_t v, const SportCondition& sport) const {
    switch (condition) {
    case UnlockCondition::SeasonGames: return player && player->SeasonGames >= v;
    case UnlockCondition::Train:
        // The best single rating decides: with 60, 72, 55, 40 and 68, a value of 70 is met.
        return std::max({record.Stat1, record.Stat2, record.Stat3, record.Stat4, record.Stat5}) >= v;
    case UnlockCondition::CareerGames: return player && player->PlayedGames() >= v;
    case UnlockCondition::AverageRating: return record.GetAverageRating() >= v;
    case UnlockCondition::Rings: return player && player->CupTitles >= v;
    case UnlockCondition::OwnedItemsCount: return record.GetOwnedItemsCount() >= v;
    case UnlockCondition::TotalFriendsCount: return record.GetFriendsCount() >= v;
    // The size is unsigned; the cast keeps the comparison signed, so a negative value counts as
    // met instead of turning into a huge number.
    case UnlockCondition::SponsorFriendsCount: return static_cast<int64_t>(record.ListFriendsId.size()) >= v;
    case UnlockCondition::CustomFriendsCount: return static_cast<int64_t>(record.ListCustomFriends.size()) >= v;
    // Bought items are tested only when bought.
    case UnlockCondition::BuyEpicItem:
    case UnlockCondition::BuyOrvalentItem: return false;
    default:
        // A test supplied by the caller takes precedence over the sport's rules. The rules take a
        // shared pointer to the record, and the engine holds one only for its cached record, so
        // with any other record the condition counts as unmet.
        if (sport) return sport(record, player, condition, v);
        return sportSpecificEngine && franchisePlayer.get() == &record &&
               sportSpecificEngine->CheckIfConditionIsUnlockedOutsideGame(franchisePlayer, Borrowed(player), condition, v);
    }
}

// Shared walk of both badge checks: unlocks the locked badges that pass `test` and rewards the
// categories completed by it. Nothing is saved here.
template <class Test>
void MyPlayerEngine::WalkBadges(MyFranchisePlayer& record, Test&& test) {
    if (!MyPlayerMetadata || !MyPlayerMetadata->BadgesCategories) return;
    for (const auto& category : MyPlayerMetadata->BadgesCategories->ListCategories) {
        if (!category) continue;
        bool unlockedOne = false;
        for (const auto& badge : category->ListBadges) {
            // Unlocked badges are skipped before the test, so a badge once earned is not judged
            // again even if its condition no longer holds.
            if (!badge || record.IsBadgeUnlocked(badge->Id) || !test(*badge)) continue;
            record.UnlockBadge(badge->Id);
            unlockedOne = true;
        }
        // The reward needs a badge unlocked in this very walk. In a category of three with two
        // already earned, the third pays the reward; on the next walk all three are skipped,
        // unlockedOne stays false and nothing is paid. Testing only for a complete category would
        // pay again on every walk.
        if (unlockedOne && category->HasAllBadgesUnlocked(record)) record.AddTrainingPoints(category->RewardFranchisePoints);
    }
}

void MyPlayerEngine::CheckForBadges(MyFranchisePlayer& record, SportsPlayer* player, const SportCondition& sport) {
    WalkBadges(record, [&](const MyPlayerBadge& badge) {
        return CheckIfConditionIsUnlocked(record, player, badge.Condition, badge.UnlockConditionValue, sport);
    });
}

// Judges a purchase by the rarity of the item just bought, not by the collection. Other conditions
// give false here and are left to CheckForBadges, which in turn refuses these two.
void MyPlayerEngine::CheckForItemBadges(MyFranchisePlayer& record, const MyPlayerItem& newItem) {
    WalkBadges(record, [&](const MyPlayerBadge& badge) {
        if (badge.Condition == UnlockCondition::BuyOrvalentItem) return newItem.Rarity == MyPlayerItem::ItemRarity::Orvalent;
        if (badge.Condition == UnlockCondition::BuyEpicItem) return newItem.Rarity == MyPlayerItem::ItemRarity::Epic;
        return false;
    });
}

// Needs a sponsor that the settings still list. Points and progress go into the record passed in,
// and saving it is left to the caller.
void MyPlayerEngine::CheckForSponsorRewards(MyFranchisePlayer& record, SportsPlayer* player, const SportCondition& sport) {
    if (record.SponsorId.empty() || !MyPlayerMetadata) return;
    const auto sponsor = MyPlayerMetadata->GetSponsorById(record.SponsorId);
    if (!sponsor) return;
    for (size_t i = 0; i < sponsor->ListRewards.size(); ++i) {
        const auto& reward = sponsor->ListRewards[i];
        // Rewards are numbered from 1 while the list counts from 0: the entry at index 0 is reward
        // 1.
        const int n = static_cast<int>(i) + 1;
        if (!reward || record.SponsorLevel < n) continue;
        if (!CheckIfConditionIsUnlocked(record, player, reward->UnlockCondition, reward->UnlockConditionValue, sport)) continue;
        record.AddTrainingPoints(reward->FranchisePointsReward);
        record.OnSponsorRewardUnlocked(n);
    }
}

// Unlike most methods here it throws without a career instead of returning quietly.
void MyPlayerEngine::SignWithSponsor(const MyPlayerSponsor& sponsor) {
    const auto record = GetPlayer();
    if (!record) throw std::logic_error("MyPlayerEngine: signing with a sponsor needs a career");
    record->SignWithSponsor(sponsor);
    // AddFriend does not save the career record, so it has to run before the save below.
    if (!sponsor.SigningNewFriendId.empty()) AddFriend(sponsor.SigningNewFriendId);
    SaveFranchisePlayer();
}

// True when the record accepted the friend, even if the settings don't know him; the greeting is
// sent only when they hold a text for him. The career record is left for the caller to save.
bool MyPlayerEngine::AddFriend(const std::string& friendId) {
    const auto record = GetPlayer();
    if (!record || !record->AddFriend(friendId)) return false;
    const auto known = MyPlayerMetadata ? MyPlayerMetadata->GetFriendById(friendId) : nullptr;
    if (known && !known->BecomeFriendMessage.empty()) SendFriendMessage(friendId, known->BecomeFriendMessage);
    return true;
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
    // Runs after the purchase because the number of owned items may now meet a condition. It also
    // runs when the purchase was refused. The empty test sends sport conditions to the sport's
    // rules.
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

// Points per rating times the average rating: 100 points and a rating of 99 propose 9900. The
// product is formed in 64 bits and clamped to the int32 range. Without a career or settings the
// proposal is 0.
int32_t MyPlayerEngine::GetProposedContractAmount() {
    const auto record = GetPlayer();
    if (!record || !MyPlayerMetadata) return 0;
    const int64_t amount = int64_t{MyPlayerMetadata->ContractRenewalPointsPerRating} * record->GetAverageRating();
    return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

// Grows in a straight line with the average rating, from about 0.10 at rating 1 to about 0.25 at
// rating 99; halfway, at 50, it is about 0.175. Without a career the lowest factor applies. The
// sum is done in float, so the result carries float rounding.
double MyPlayerEngine::GetRaiseRequestFactor() {
    const auto record = GetPlayer();
    const float mean = record ? static_cast<float>(record->GetAverageRating()) : 1.0f;
    return 0.1f + (mean - 1.0f) / 98.0f * 0.15f;
}

// Pays the outcome in points and returns it. With a proposal of 9900 at rating 99, plain
// acceptance pays 9900 and a granted raise 9900 * 1.25 = 12375, any fraction being cut off. A
// refused raise pays the last negotiated price instead of the proposal.
int32_t MyPlayerEngine::OnContractNegotiated(bool isRaise, bool isRaiseSuccess) {
    const auto record = GetPlayer();
    if (!record) return 0;
    const int32_t proposed = GetProposedContractAmount();
    int32_t amount = proposed;
    if (isRaise) amount = isRaiseSuccess ? Platform::TruncateToInt(proposed * (1.0 + GetRaiseRequestFactor())) : record->LastNegotiatedContractPrice;
    record->AddTrainingPoints(amount);
    // Stored after the payment was worked out, since a refused raise reads the previous value.
    // This amount is what the next refused raise will pay.
    record->LastNegotiatedContractPrice = amount;
    record->HasToNegotiateContract = false;
    return amount;
}

// When the season does not hold the player, null is passed on and the record is trained all the
// same. The local pointer keeps the player alive during the call.
void MyPlayerEngine::LevelUpToAllStat(const Season& season, int32_t value) {
    const auto player = GetPlayerFromSeason(season);
    LevelUpToAllStat(player.get(), value);
}

bool MyPlayerEngine::BuyItem(const Season& season, const MyPlayerItem& item, bool force, bool hasDeal) {
    const auto player = GetPlayerFromSeason(season);
    return BuyItem(player.get(), item, force, hasDeal);
}

std::shared_ptr<SportsPlayer> MyPlayerEngine::GetPlayerFromSeason(const Season& season) {
    const auto record = GetPlayer();
    return record ? season.GetPlayerById(record->PlayerId) : nullptr;
}

std::shared_ptr<SportsPlayer> MyPlayerEngine::GetPlayerFromTeam(const SportsTeam& coachTeam) {
    const auto record = GetPlayer();
    return record ? coachTeam.getPlayerById(record->PlayerId) : nullptr;
}

bool MyPlayerEngine::IsCareerFinished(const Season& season) {
    const auto player = GetPlayerFromSeason(season);
    // The comparison is strict: at exactly CAREER_END_AGE the career still goes on. A player the
    // season does not hold counts as not finished.
    return player && player->Age > CAREER_END_AGE;
}

// Replaces the player's contract with a new one of fixed length; what was left of the old one is
// not added. Only an extension gives the chance of a new friend.
void MyPlayerEngine::ProlongateContract(SportsTeam& coachTeam, bool isExtension) {
    const auto player = GetPlayerFromTeam(coachTeam);
    if (!player) return;
    auto contract = std::make_shared<SportsContract>(RENEWAL_CONTRACT_YEARS, 0.0, false, false);
    player->CurrentContract = contract;
    if (isExtension) PotentiallyGetFriendAtEndOfSeason(coachTeam);
}

void MyPlayerEngine::AddCustomFriend(const SportsPlayer& existingPlayer) {
    const auto record = GetPlayer();
    if (!record) return;
    auto newFriend = std::make_shared<MyPlayerFriend>();
    newFriend->Name = existingPlayer.Name;
    newFriend->Subtitle = existingPlayer.Nickname;
    newFriend->Avatar = DataContainer::Instance().GetPlayerAvatar(existingPlayer.Id);
    newFriend->ImportStatsFromRealPlayer(existingPlayer);
    record->AddCustomFriend(newFriend);
    // Refused beyond twenty friends, the player still gets his hello.
    if (MyPlayerMetadata && !MyPlayerMetadata->ListNewFriendGenericMessages.empty())
        SendFriendMessage(newFriend->Id, RandomExtension::GetRandomElementOfList(MyPlayerMetadata->ListNewFriendGenericMessages));
    SaveFranchisePlayer();
}

void MyPlayerEngine::PotentiallyGetFriendAtEndOfSeason(const SportsTeam& coachTeam) {
    const auto record = GetPlayer();
    if (!record || !MyPlayerMetadata) return;
    // A setting of 30 lets rolls below 30 through; 0 or less stops every roll that isn't negative.
    if (RandomExtension::RollD100() >= MyPlayerMetadata->ProbabilityToGetFriendAtSeasonEnd) return;
    const auto me = GetPlayerFromTeam(coachTeam);
    if (!me) return;
    std::vector<std::shared_ptr<SportsPlayer>> candidates;
    // Candidates are teammates with more than one year left on their contract. The user's player
    // is excluded by identity and by id, so a second object with his id does not slip in.
    for (const auto& p : coachTeam.GetListAllPlayers())
        if (p && p.get() != me.get() && p->Id != me->Id && p->CurrentContract && p->CurrentContract->remainingDuration > 1)
            candidates.push_back(p);
    const auto picked = RandomExtension::GetRandomElementOfList(candidates);
    // One draw only: if it falls on someone who is already a friend, nobody joins this time.
    if (picked && !record->IsSeasonPlayerAFriend(picked->Id)) AddCustomFriend(*picked);
}

// Refreshes the copied name, subtitle and avatar of custom friends from their season players.
// Friends whose player is not in the season keep what they had.
void MyPlayerEngine::UpdateCustomFriendsMetadata(const Season& season, const IStringProvider& stringProvider) {
    const auto record = GetPlayer();
    if (!record) return;
    bool changed = false;
    // Notes whether a value really differs, so the record is written once at the end, and not at
    // all when everything was up to date.
    auto set = [&changed](std::string& field, std::string value) {
        if (field == value) return;
        field = std::move(value);
        changed = true;
    };
    for (const auto& f : record->ListCustomFriends) {
        if (!f) continue;
        const auto player = season.GetPlayerById(f->PlayerId);
        if (!player) continue;
        set(f->Name, player->Name);
        std::string subtitle = sportSpecificEngine ? sportSpecificEngine->GetPlayerPositionLabel(stringProvider, *player) : "";
        // A nickname goes in front of the position: "Ace" and "Pitcher" give "Ace - Pitcher".
        if (!player->Nickname.empty()) subtitle = player->Nickname + " - " + subtitle;
        set(f->Subtitle, std::move(subtitle));
        set(f->Avatar, DataContainer::Instance().GetPlayerAvatar(player->Id));
    }
    if (changed) SaveFranchisePlayer();
}

// A random custom friend congratulates the player; friends listed by id in the record do not write
// here. Without custom friends, settings or a text, no message is sent.
void MyPlayerEngine::OnWin(const SportsTeam& opponentTeam, const SportsPlayer& player) {
    const auto record = GetPlayer();
    if (!record || record->ListCustomFriends.empty() || !MyPlayerMetadata) return;
    const auto writer = RandomExtension::GetRandomElementOfList(record->ListCustomFriends);
    const auto text = RandomExtension::GetRandomElementOfList(MyPlayerMetadata->ListPostGameFriendMessages);
    if (!writer || text.empty()) return;
    // The same object goes through all three replacements and on to the message builder, so the
    // final body and `values` belong together.
    VerbatimValues values;
    std::string body = values.Replace(text, "PLAYER", player.Name);
    body = values.Replace(body, "CITY", opponentTeam.City);
    body = values.Replace(body, "TEAM", opponentTeam.getTeamCompleteName(true));
    SendFriendMessage(writer->Id, body, values);
}

std::vector<std::shared_ptr<MyPlayerFriend>> MyPlayerEngine::GetListFriends() {
    std::vector<std::shared_ptr<MyPlayerFriend>> list;
    const auto record = GetPlayer();
    if (!record) return list;
    if (MyPlayerMetadata)
        for (const auto& id : record->ListFriendsId)
            if (auto f = MyPlayerMetadata->GetFriendById(id)) list.push_back(std::move(f));
    // These are the record's own objects, so changing one in the returned list changes the career.
    // Nulls are left out, which the sort below relies on.
    for (const auto& f : record->ListCustomFriends)
        if (f) list.push_back(f);
    // Stable, so of two friends with the same name the one known from the settings comes before
    // the custom one.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Name < b->Name; });
    return list;
}

void MyPlayerEngine::SendFriendMessage(const std::string& senderId, const std::string& text) {
    VerbatimValues values;
    SendFriendMessage(senderId, text, values);
}

// Adds to the inbox and writes it at once. The career record is told of the message afterwards but
// not saved; that change is written with the next SaveFranchisePlayer.
void MyPlayerEngine::SendFriendMessage(const std::string& senderId, const std::string& text, VerbatimValues& values) {
    GetInboxMessages().push_back(CareerInboxBuilders::BuildFriendMessage(senderId, text, values));
    SaveInboxMessages();
    if (const auto record = GetPlayer()) record->OnMessageReceived();
}

// The null pointer means "not loaded yet", which an empty list could not express; a loaded but
// empty inbox is therefore not read again. The reference is the cache itself, so changes made
// through it need SaveInboxMessages.
std::vector<std::shared_ptr<PostmanMessage>>& MyPlayerEngine::GetInboxMessages() {
    if (!listInboxMessages)
        listInboxMessages = std::make_unique<std::vector<std::shared_ptr<PostmanMessage>>>(
            LoadSavedState<std::vector<std::shared_ptr<PostmanMessage>>>(Saver(), PREFS_MY_FRANCHISE_INBOX, true));
    return *listInboxMessages;
}

// Goes through GetInboxMessages so that an inbox not yet loaded is read first, instead of being
// replaced by an empty one.
void MyPlayerEngine::SaveInboxMessages() { Saver().Save(PREFS_MY_FRANCHISE_INBOX, GetInboxMessages(), true); }

std::vector<std::shared_ptr<PostmanMessage>> MyPlayerEngine::GetInboxMessagesFromFriend(const std::string& friendId) {
    std::vector<std::shared_ptr<PostmanMessage>> list;
    for (const auto& m : GetInboxMessages())
        if (m && m->tagId == friendId) list.push_back(m);
    return list;
}

std::shared_ptr<MyPlayerItem> MyPlayerEngine::GetCurrentItemWithMeta() {
    const auto record = GetPlayer();
    return record && !record->CurrentItemId.empty() ? GetItemMeta(record->CurrentItemId) : nullptr;
}

// Owned ids that the settings cannot resolve are left out.
std::vector<std::shared_ptr<MyPlayerItem>> MyPlayerEngine::GetListOwnedItems() {
    std::vector<std::shared_ptr<MyPlayerItem>> list;
    const auto record = GetPlayer();
    if (!record) return list;
    for (const auto& id : record->ListOwnedItems)
        if (auto item = GetItemMeta(id)) list.push_back(std::move(item));
    // Highest rarity value first; the stable sort keeps items of equal rarity in the order the
    // record lists them.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Rarity > b->Rarity; });
    return list;
}

// Compares ids in the record, so an owned item that the settings do not know still counts.
bool MyPlayerEngine::IsOwningItem(const MyPlayerItem& item) {
    const auto record = GetPlayer();
    return record && std::find(record->ListOwnedItems.begin(), record->ListOwnedItems.end(), item.Id) != record->ListOwnedItems.end();
}

int32_t MyPlayerEngine::GetCareerScore(const std::shared_ptr<Season>& season) {
    const auto record = GetPlayer();
    if (!record || !season) return 0;
    return GetCareerScore(season, season->GetPlayerById(record->PlayerId), record);
}

// Adds up the career in 64 bits and clamps at the end. Level 3 gives 300, the sponsor at index 2
// with sponsor level 4 gives 30 * 2 * 4 = 240, one cup 50, a rating of 80 gives 800 and the hall
// of fame 1000: 2390 before the sport's own part. A null season only drops the hall bonus here,
// though it is also passed to the sport's rules.
int32_t MyPlayerEngine::GetCareerScore(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsPlayer>& player,
                                       const std::shared_ptr<MyFranchisePlayer>& record) {
    if (!record || !player) return 0;
    int64_t score = 100 * int64_t{player->PlayerLevel};
    if (!record->SponsorId.empty() && MyPlayerMetadata) {
        const auto& sponsors = MyPlayerMetadata->ListSponsors;
        for (size_t i = 0; i < sponsors.size(); ++i)
            if (sponsors[i] && sponsors[i]->Id == record->SponsorId) {
                // The position in ListSponsors is the weight, so reordering that list changes
                // scores. The sponsor at index 0 adds nothing at any level.
                score += 30 * static_cast<int64_t>(i) * record->SponsorLevel;
                break;
            }
    }
    if (sportSpecificEngine) score += sportSpecificEngine->GetCareerScore(season, player, record);
    score += 50 * int64_t{player->CupTitles};
    score += 10 * int64_t{record->GetAverageRating()};
    if (season && season->IsPlayerWorthyOfTheHall(*player)) score += 1000;
    return static_cast<int32_t>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX));
}

int32_t MyPlayerEngine::GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& player) {
    return sportSpecificEngine && player ? sportSpecificEngine->GetApprovalCoachScore(player) : 0;
}

// Needs the career record as well as the player, unlike the coach and teammates scores; with any
// of them or the rules absent the answer is 0.
int32_t MyPlayerEngine::GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& player) {
    const auto record = GetPlayer();
    return sportSpecificEngine && player && record ? sportSpecificEngine->GetApprovalFansScore(player, record) : 0;
}

int32_t MyPlayerEngine::GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& player) {
    return sportSpecificEngine && player ? sportSpecificEngine->GetApprovalTeammatesScore(player) : 0;
}

// Only the sponsor level is judged here; a condition of any other type passes.
bool MyPlayerEngine::CheckRandomEventCondition(const MyFranchisePlayer& record, const RandomEventCondition& condition) const {
    if (condition.Type == RandomEventCondition::ConditionType::FRANCHISE_PLAYER_LEVEL) return record.SponsorLevel >= condition.Value;
    return true;
}

// Picks a random event for the day, or null. The fixed conditions come before the roll: a career
// with a sponsor, outside the playoffs and not before FIRST_RANDOM_EVENT_DAY.
std::shared_ptr<RandomEvent> MyPlayerEngine::GetRandomEvent(const PlayerProfile& playerProfile, const Season& season,
                                                            const SportsTeam& coachTeam) {
    const auto record = GetPlayer();
    if (!record || !MyPlayerMetadata || season.IsInPlayoffs() || season.CurrentDay < FIRST_RANDOM_EVENT_DAY ||
        record->SponsorId.empty())
        return nullptr;
    if (RandomExtension::RollD100() >= MyPlayerMetadata->ProbabilityOfRandomEvent) return nullptr;
    // Takes the place of absent generic events, so the pool can be walked without a null check.
    static const std::vector<std::shared_ptr<RandomEvent>> none;
    const auto& generic = MyPlayerMetadata->GenericRandomEvents ? MyPlayerMetadata->GenericRandomEvents->ListEvents : none;
    const auto sponsor = MyPlayerMetadata->GetSponsorById(record->SponsorId);
    // With a known sponsor a coin toss chooses between his events and the generic ones; otherwise
    // the generic ones are used. The two lists are not mixed, so an empty choice gives no event
    // even if the other list has some.
    const auto& pool = sponsor && RandomExtension::GetRandomBool() ? sponsor->ListRandomEvents : generic;
    std::vector<std::shared_ptr<RandomEvent>> kept;
    for (const auto& e : pool) {
        if (!e) continue;
        const auto& done = playerProfile.ListUniqueEvents;
        // A unique event listed in the profile is not offered again. The profile is only read
        // here, so adding the event to that list is left to others.
        if (e->IsUnique && std::find(done.begin(), done.end(), e->Id) != done.end()) continue;
        // An event without conditions passes, and null conditions are ignored.
        const bool allPass = std::all_of(e->ListConditions.begin(), e->ListConditions.end(),
                                         [&](const auto& c) { return !c || CheckRandomEventCondition(*record, *c); });
        if (allPass) kept.push_back(e);
    }
    const auto picked = RandomExtension::GetRandomElementOfList(kept);
    if (!picked) return nullptr;
    // The pool holds shared pointers, so the players are written into the shared event itself;
    // picking it again later overwrites them.
    picked->SelectedPlayer = GetPlayerFromSeason(season);
    std::vector<std::shared_ptr<SportsPlayer>> others;
    for (const auto& p : coachTeam.GetListAllPlayers())
        if (p && (!picked->SelectedPlayer || p->Id != picked->SelectedPlayer->Id)) others.push_back(p);
    picked->SecondaryPlayer = RandomExtension::GetRandomElementOfList(others);
    // Comes last, so that the event already has both players when it is prepared.
    if (MyPlayerMetadata->GenericRandomEvents) MyPlayerMetadata->GenericRandomEvents->PrepareRandomEvent(*picked, playerProfile, nullptr);
    return picked;
}

} // namespace VexoEngine20
