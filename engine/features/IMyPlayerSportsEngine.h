#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace VexoEngine20 {

class IStringProvider;
class Season;
class SportsPlayer;
class MyFranchisePlayer;
class MyPlayerFriend;
class MyPlayerMetadata;
enum class UnlockCondition; // defined by the career features with an int underlying type

// What the career engine asks a sport's rules whatever game-statistics record the sport keeps:
// the career score, the approvals, and the sport's conditions outside a game.
class IMyPlayerSportsRules {
public:
    virtual ~IMyPlayerSportsRules() = default;
    virtual int32_t GetCareerScore(const std::shared_ptr<Season>& season,
                                   const std::shared_ptr<SportsPlayer>& originalPlayer,
                                   const std::shared_ptr<MyFranchisePlayer>& player) = 0;
    virtual int32_t GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) = 0;
    virtual int32_t GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                         const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) = 0;
    virtual int32_t GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) = 0;
    // A sport condition tested without a game (after training or a purchase).
    virtual bool CheckIfConditionIsUnlockedOutsideGame(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                                       const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                       UnlockCondition condition, int32_t conditionValue) = 0;
    // A friend's ratings from a league player of the sport (the id is set by the caller).
    virtual void ImportFriendRatings(MyPlayerFriend&, const SportsPlayer&) const {}
    // The player's position as the screens name it; empty when the sport has no label for it.
    virtual std::string GetPlayerPositionLabel(const IStringProvider&, const SportsPlayer&) const { return {}; }
};

// The my-player career rules of one sport; T is the sport's game-statistics record.
template <class T>
class IMyPlayerSportsEngine : public IMyPlayerSportsRules {
public:
    // Applies one game's statistics; returns the points gained.
    virtual int32_t OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                              const std::shared_ptr<SportsPlayer>& originalPlayer, const std::shared_ptr<T>& gameStats,
                              const std::shared_ptr<MyPlayerMetadata>& myPlayerMetadata) = 0;
    // `gameStats` may be none.
    virtual bool CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                            const std::shared_ptr<SportsPlayer>& originalPlayer,
                                            UnlockCondition condition, int32_t conditionValue,
                                            const std::shared_ptr<T>& gameStats) = 0;

    bool CheckIfConditionIsUnlockedOutsideGame(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                               const std::shared_ptr<SportsPlayer>& originalPlayer,
                                               UnlockCondition condition, int32_t conditionValue) final {
        return CheckIfConditionIsUnlocked(franchisePlayer, originalPlayer, condition, conditionValue, nullptr);
    }
};

} // namespace VexoEngine20
