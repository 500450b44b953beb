#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/features/IMyPlayerSportsEngine.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "engine/league/SportsPlayer.h"

namespace VexoEngine20 {

class Season;
class SportsTeam;

// The my-player career: owns the career record (loaded on first use from PREFS_MY_FRANCHISE,
// saved whole after each change), and runs the sport-independent rules: points after games,
// training, equipment, badges and sponsor rewards, the contract renewal. What a sport answers
// (its game lines, its own badge conditions) comes from its rules object, handed in by the sport.
class MyPlayerEngine {
public:
    static constexpr const char PREFS_MY_FRANCHISE[] = "PREFS_MY_FRANCHISE";
    static constexpr const char PREFS_MY_FRANCHISE_INBOX[] = "PREFS_MY_FRANCHISE_INBOX";
    static constexpr int32_t STARTING_FRANCHISE_POINTS = 250;

    // A sport's answer to a condition it tests; the game's statistics are bound by the caller.
    using SportCondition = std::function<bool(MyFranchisePlayer&, SportsPlayer*, UnlockCondition, int32_t)>;

    static MyPlayerEngine& GetInstance();
    MyPlayerEngine(const MyPlayerEngine&) = delete;
    MyPlayerEngine& operator=(const MyPlayerEngine&) = delete;

    // Set by the sport-mode facade before use.
    std::shared_ptr<VexoEngine20::MyPlayerMetadata> MyPlayerMetadata;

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
    }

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
    void OnSeasonEnd();

    void AddTrainingPoints(int32_t bonus);
    void TrainPlayer(int index, int quantity, SportsPlayer* player, bool isFree, const SportCondition& sport = {});
    // Every base rating set to `value` (at most 99), free of charge.
    void LevelUpToAllStat(SportsPlayer* player, int32_t value);

    // The engine's conditions; any other is the sport's (not met without one).
    bool CheckIfConditionIsUnlocked(MyFranchisePlayer& record, SportsPlayer* player, UnlockCondition condition,
                                    int32_t value, const SportCondition& sport) const;
    void CheckForBadges(MyFranchisePlayer& record, SportsPlayer* player, const SportCondition& sport);
    void CheckForItemBadges(MyFranchisePlayer& record, const MyPlayerItem& newItem);
    void CheckForSponsorRewards(MyFranchisePlayer& record, SportsPlayer* player, const SportCondition& sport);

    // Needs a record; adds the sponsor's signing friend.
    void SignWithSponsor(const MyPlayerSponsor& sponsor);
    // The record is not saved here.
    bool AddFriend(const std::string& friendId);

    std::shared_ptr<MyPlayerItem> GetItemMeta(const std::string& id) const;
    bool BuyItem(SportsPlayer* player, const MyPlayerItem& item, bool force, bool hasDeal);
    void EquipItem(const MyPlayerItem& item);
    void UnlockDesiredItem();

    int32_t GetProposedContractAmount();
    double GetRaiseRequestFactor();
    // Adds the renewal's points (trunc(proposed x (1 + factor)) for a granted raise, the last
    // amount for a refused one, else the proposed one) and clears the pending renewal; not saved.
    int32_t OnContractNegotiated(bool isRaise, bool isRaiseSuccess);

private:
    MyPlayerEngine() = default;
    void AddGameLevelPoints(MyFranchisePlayer& record, const SportsPlayer& player);
    // Pays a category once, in the check that unlocks its last badge.
    template <class Test>
    void WalkBadges(MyFranchisePlayer& record, Test&& test);

    std::shared_ptr<MyFranchisePlayer> franchisePlayer;
};

} // namespace VexoEngine20
