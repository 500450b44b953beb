#pragma once
#include <memory>

#include "engine/features/IMyPlayerSportsEngine.h"
#include "engine/sports/basketball/game/BasketGameStats.h"

namespace VexoEngine20 {

// The my-player career judged as a basketball player: his titles, his box score for the
// badges, his assists and rebounds for the teammates; a game pays no bonus. Stateless.
class MyPlayerBasketEngine final : public IMyPlayerSportsEngine<BasketGameStats> {
public:
    // Offers these rules to the career engine for basketball.
    static void Register();

    int32_t GetCareerScore(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsPlayer>& originalPlayer,
                           const std::shared_ptr<MyFranchisePlayer>& player) override;
    int32_t OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                      const std::shared_ptr<SportsPlayer>& originalPlayer, const std::shared_ptr<BasketGameStats>& gameStats,
                      const std::shared_ptr<MyPlayerMetadata>& myPlayerMetadata) override;
    bool CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                    const std::shared_ptr<SportsPlayer>& originalPlayer, UnlockCondition condition,
                                    int32_t conditionValue, const std::shared_ptr<BasketGameStats>& gameStats) override;
    int32_t GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) override;
    int32_t GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                 const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) override;
    int32_t GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) override;
    void ImportFriendRatings(MyPlayerFriend& newFriend, const SportsPlayer& player) const override;
    std::string GetPlayerPositionLabel(const IStringProvider& stringProvider, const SportsPlayer& player) const override;
};

} // namespace VexoEngine20
