#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/IMyPlayerSportsEngine.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "engine/league/SportsPlayer.h"

namespace VexoEngine20 {

class IStringProvider;
class PlayerProfile;
class PostmanMessage;
class RandomEvent;
class RandomEventCondition;
class Season;
class SportsTeam;
class VerbatimValues;

// The my-player career: owns the career record (loaded on first use from PREFS_MY_FRANCHISE,
// saved whole after each change) and its inbox (PREFS_MY_FRANCHISE_INBOX), and runs the
// sport-independent rules: points after games, training, equipment, badges and sponsor rewards,
// friends and their mails, the renewal, the career's events and scores. What a sport answers
// comes from its rules object, chosen by the game type among those the sports registered.
class MyPlayerEngine {
public:
    static constexpr const char PREFS_MY_FRANCHISE[] = "PREFS_MY_FRANCHISE";
    static constexpr const char PREFS_MY_FRANCHISE_INBOX[] = "PREFS_MY_FRANCHISE_INBOX";
    static constexpr int32_t STARTING_FRANCHISE_POINTS = 250;
    // Older than this, the career is over.
    static constexpr int32_t CAREER_END_AGE = 40;
    static constexpr int32_t RENEWAL_CONTRACT_YEARS = 2;
    // The career's events start on this day of a season.
    static constexpr int32_t FIRST_RANDOM_EVENT_DAY = 4;

    // A sport's answer to a condition it tests; the game's statistics are bound by the caller.
    using SportCondition = std::function<bool(MyFranchisePlayer&, SportsPlayer*, UnlockCondition, int32_t)>;
    // Each sport with a career registers its rules under its game type (DataContainer::GameType).
    using SportRulesFactory = std::shared_ptr<IMyPlayerSportsRules> (*)();
    static void RegisterSportRules(int32_t gameType, SportRulesFactory factory);

    static MyPlayerEngine& GetInstance();
    MyPlayerEngine(const MyPlayerEngine&) = delete;
    MyPlayerEngine& operator=(const MyPlayerEngine&) = delete;

    // Set by the sport-mode facade before use.
    std::shared_ptr<VexoEngine20::MyPlayerMetadata> MyPlayerMetadata;

    // The rules of the game type current when the engine was made; none for a sport without a
    // career. A test or a driver that changes the game type picks again.
    IMyPlayerSportsRules* GetSportRules() const { return sportSpecificEngine.get(); }
    void ChooseSportRules();

    // The cache, else the stored record (tried again on every call while none is stored); a
    // file that cannot be read is kept aside and gives none.
    std::shared_ptr<MyFranchisePlayer> GetPlayer();
    void SaveFranchisePlayer();
    void CreateFranchisePlayer(SportsPlayer& player, bool isChallengeMode, bool dontWantToManageStadium);
    void ImportGameSave(std::shared_ptr<MyFranchisePlayer> record);
    // Forgets the cached record only.
    void RestartGame() { franchisePlayer.reset(); }
    void ResetForTests() {
        franchisePlayer.reset();
        MyPlayerMetadata.reset();
        listInboxMessages.reset();
    }

    std::shared_ptr<SportsPlayer> GetPlayerFromSeason(const Season& season);
    std::shared_ptr<SportsPlayer> GetPlayerFromTeam(const SportsTeam& coachTeam);
    bool IsCareerFinished(const Season& season);

    // After a game of the career's league player: level points, the sport's game bonus and line,
    // badges and sponsor rewards; saved. Nothing without a record.
    template <class T>
    void OnGameEnd(const std::shared_ptr<SportsPlayer>& player, const std::shared_ptr<T>& gameStats,
                   IMyPlayerSportsEngine<T>* rules) {
        const auto record = GetPlayer();
        if (!record || !player) return;
        AddGameLevelPoints(*record, *player);
        if (gameStats && rules) {
            record->AddTrainingPoints(rules->OnGameEnd(record, player, gameStats, MyPlayerMetadata));
            const SportCondition sport = [&](MyFranchisePlayer&, SportsPlayer*, UnlockCondition c, int32_t v) {
                return rules->CheckIfConditionIsUnlocked(record, player, c, v, gameStats);
            };
            CheckForBadges(*record, player.get(), sport);
            CheckForSponsorRewards(*record, player.get(), sport);
        }
        SaveFranchisePlayer();
    }
    // The same with the chosen rules; a line of another sport's record gets no sport bonus.
    template <class T>
    void OnGameEnd(const std::shared_ptr<SportsPlayer>& player, const std::shared_ptr<T>& gameStats) {
        OnGameEnd(player, gameStats, dynamic_cast<IMyPlayerSportsEngine<T>*>(sportSpecificEngine.get()));
    }
    void OnSeasonEnd();
    // A new two-year contract with the coach's team; an extension may bring a friend.
    void ProlongateContract(SportsTeam& coachTeam, bool isExtension);

    void AddTrainingPoints(int32_t bonus);
    // The season is not read: the points are the career's.
    void AddTrainingPoints(const Season&, int32_t bonus) { AddTrainingPoints(bonus); }
    void TrainPlayer(int index, int quantity, SportsPlayer* player, bool isFree, const SportCondition& sport = {});
    // Every base rating set to `value` (at most 99), free of charge.
    void LevelUpToAllStat(SportsPlayer* player, int32_t value);
    void LevelUpToAllStat(const Season& season, int32_t value);

    // The engine's conditions; any other is the sport's (without `sport`, the chosen rules
    // outside a game; not met without rules).
    bool CheckIfConditionIsUnlocked(MyFranchisePlayer& record, SportsPlayer* player, UnlockCondition condition,
                                    int32_t value, const SportCondition& sport) const;
    void CheckForBadges(MyFranchisePlayer& record, SportsPlayer* player, const SportCondition& sport);
    void CheckForItemBadges(MyFranchisePlayer& record, const MyPlayerItem& newItem);
    void CheckForSponsorRewards(MyFranchisePlayer& record, SportsPlayer* player, const SportCondition& sport);

    // Needs a record; adds the sponsor's signing friend.
    void SignWithSponsor(const MyPlayerSponsor& sponsor);
    // A catalogue friend; his welcome mail when he has one. The record is not saved here.
    bool AddFriend(const std::string& friendId);
    // A league player becomes a custom friend (refused beyond twenty) and writes; saved.
    void AddCustomFriend(const SportsPlayer& existingPlayer);
    void PotentiallyGetFriendAtEndOfSeason(const SportsTeam& coachTeam);
    // Names, subtitles and avatars of the custom friends from the league; saved when one changed.
    void UpdateCustomFriendsMetadata(const Season& season, const IStringProvider& stringProvider);
    // After a win, a custom friend writes about it.
    void OnWin(const SportsTeam& opponentTeam, const SportsPlayer& player);
    // Catalogue friends then custom ones, by name.
    std::vector<std::shared_ptr<MyPlayerFriend>> GetListFriends();

    // Appended to the inbox and saved; the record is marked as having news (not saved here).
    void SendFriendMessage(const std::string& senderId, const std::string& text);
    std::vector<std::shared_ptr<PostmanMessage>>& GetInboxMessages();
    void SaveInboxMessages();
    std::vector<std::shared_ptr<PostmanMessage>> GetInboxMessagesFromFriend(const std::string& friendId);

    std::shared_ptr<MyPlayerItem> GetItemMeta(const std::string& id) const;
    std::shared_ptr<MyPlayerItem> GetCurrentItemWithMeta();
    // The owned catalogue items, rarest first, in purchase order within a rarity.
    std::vector<std::shared_ptr<MyPlayerItem>> GetListOwnedItems();
    bool IsOwningItem(const MyPlayerItem& item);
    bool BuyItem(SportsPlayer* player, const MyPlayerItem& item, bool force, bool hasDeal);
    bool BuyItem(const Season& season, const MyPlayerItem& item, bool force, bool hasDeal);
    void EquipItem(const MyPlayerItem& item);
    void UnlockDesiredItem();

    int32_t GetProposedContractAmount();
    double GetRaiseRequestFactor();
    // Adds the renewal's points (trunc(proposed x (1 + factor)) for a granted raise, the last
    // amount for a refused one, else the proposed one) and clears the pending renewal; not saved.
    int32_t OnContractNegotiated(bool isRaise, bool isRaiseSuccess);

    int32_t GetCareerScore(const std::shared_ptr<Season>& season);
    int32_t GetCareerScore(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsPlayer>& player,
                           const std::shared_ptr<MyFranchisePlayer>& record);
    int32_t GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& player);
    int32_t GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& player);
    int32_t GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& player);

    // The career's event of the day, prepared, or none.
    std::shared_ptr<RandomEvent> GetRandomEvent(const PlayerProfile& playerProfile, const Season& season,
                                                const SportsTeam& coachTeam);
    bool CheckRandomEventCondition(const MyFranchisePlayer& record, const RandomEventCondition& condition) const;

private:
    MyPlayerEngine();
    void AddGameLevelPoints(MyFranchisePlayer& record, const SportsPlayer& player);
    void SendFriendMessage(const std::string& senderId, const std::string& text, VerbatimValues& values);
    // Pays a category once, in the check that unlocks its last badge.
    template <class Test>
    void WalkBadges(MyFranchisePlayer& record, Test&& test);

    std::shared_ptr<MyFranchisePlayer> franchisePlayer;
    // Null until first read.
    std::unique_ptr<std::vector<std::shared_ptr<PostmanMessage>>> listInboxMessages;
    std::shared_ptr<IMyPlayerSportsRules> sportSpecificEngine;
};

} // namespace VexoEngine20
