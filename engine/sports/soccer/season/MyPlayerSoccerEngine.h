#pragma once
#include <memory>

#include "engine/features/IMyPlayerSportsEngine.h"
#include "engine/sports/soccer/game/SoccerGameStats.h"

namespace VexoEngine20 {

// The my-player career judged as a soccer player: his titles, his goals for the coach, his
// match ratings for the teammates, the match's score for the bonus. Stateless.
class MyPlayerSoccerEngine final : public IMyPlayerSportsEngine<SoccerGameStats> {
public:
    // Offers these rules to the career engine for soccer.
    static void Register();

    int32_t GetCareerScore(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsPlayer>& originalPlayer,
                           const std::shared_ptr<MyFranchisePlayer>& player) override;
    int32_t OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                      const std::shared_ptr<SportsPlayer>& originalPlayer, const std::shared_ptr<SoccerGameStats>& gameStats,
                      const std::shared_ptr<MyPlayerMetadata>& myPlayerMetadata) override;
    bool CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                    const std::shared_ptr<SportsPlayer>& originalPlayer, UnlockCondition condition,
                                    int32_t conditionValue, const std::shared_ptr<SoccerGameStats>& gameStats) override;
    int32_t GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) override;
    int32_t GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                 const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) override;
    int32_t GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) override;
    std::string GetPlayerPositionLabel(const IStringProvider& stringProvider, const SportsPlayer& player) const override;
};

} // namespace VexoEngine20
