#pragma once
#include <cstdint>
#include <memory>

namespace VexoEngine20 {

class Season;
class SportsPlayer;
class MyFranchisePlayer;
class MyPlayerMetadata;
enum class UnlockCondition; // defined by the career features with an int underlying type

// The my-player career rules of one sport; T is the sport's game-statistics record.
template <class T>
class IMyPlayerSportsEngine {
public:
    virtual ~IMyPlayerSportsEngine() = default;
    virtual int32_t GetCareerScore(const std::shared_ptr<Season>& season,
                                   const std::shared_ptr<SportsPlayer>& originalPlayer,
                                   const std::shared_ptr<MyFranchisePlayer>& player) = 0;
    // Applies one game's statistics; returns the points gained.
    virtual int32_t OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                              const std::shared_ptr<SportsPlayer>& originalPlayer, const std::shared_ptr<T>& gameStats,
                              const std::shared_ptr<MyPlayerMetadata>& myPlayerMetadata) = 0;
    virtual bool CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                            const std::shared_ptr<SportsPlayer>& originalPlayer,
                                            UnlockCondition condition, int32_t conditionValue,
                                            const std::shared_ptr<T>& gameStats) = 0;
    virtual int32_t GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) = 0;
    virtual int32_t GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                         const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) = 0;
    virtual int32_t GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) = 0;
};

} // namespace VexoEngine20
