/*
 * Declares baseball's answers to the questions the my-player career asks of a sport: career score,
 * game bonus, unlocked conditions, approval, friend ratings and position label. Register has to
 * run before the career engine can find them, and the title numbers are shared by the score,
 * unlock and approval methods.
 */
#pragma once
#include <memory>

#include "engine/features/IMyPlayerSportsEngine.h"
#include "engine/sports/baseball/game/BaseballGameStats.h"

namespace VexoEngine20 {

// The my-player career judged as a baseball batter: his titles, his game's score, his home
// runs for the coach and his average for the teammates. Stateless.
class MyPlayerBaseballEngine final : public IMyPlayerSportsEngine<BaseballGameStats> {
public:
    // These numbers are what Rules::Titles looks up on a player, so they must agree with the
    // numbers his titles are stored under.
    static constexpr int32_t TITLE_PLAYER_WEEK = 1;
    static constexpr int32_t TITLE_PLAYER_MONTH = 2;
    static constexpr int32_t TITLE_DEFENDER_YEAR = 3;
    static constexpr int32_t TITLE_ALL_STAR = 5;
    static constexpr int32_t TITLE_POSITION_YEAR = 7;
    static constexpr int32_t TITLE_HR_TITLE = 10;
    static constexpr int32_t TITLE_MVP = 18;

    // Offers these rules to the career engine for baseball.
    static void Register();

    int32_t GetCareerScore(const std::shared_ptr<Season>& season, const std::shared_ptr<SportsPlayer>& originalPlayer,
                           const std::shared_ptr<MyFranchisePlayer>& player) override;
    // Changes the franchise player, not just the returned bonus, so call it once per game.
    int32_t OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                      const std::shared_ptr<SportsPlayer>& originalPlayer, const std::shared_ptr<BaseballGameStats>& gameStats,
                      const std::shared_ptr<MyPlayerMetadata>& myPlayerMetadata) override;
    // The statistics may be null when no game has just ended; title and career-games conditions
    // are still answered.
    bool CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                    const std::shared_ptr<SportsPlayer>& originalPlayer, UnlockCondition condition,
                                    int32_t conditionValue, const std::shared_ptr<BaseballGameStats>& gameStats) override;
    int32_t GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) override;
    int32_t GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                 const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) override;
    int32_t GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) override;
    // Writes into newFriend's four ratings and leaves its other fields alone.
    void ImportFriendRatings(MyPlayerFriend& newFriend, const SportsPlayer& player) const override;
    std::string GetPlayerPositionLabel(const IStringProvider& stringProvider, const SportsPlayer& player) const override;
};

} // namespace VexoEngine20
