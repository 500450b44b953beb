#pragma once
#include <cstdint>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One player's box score in one game. The game creates it at the player's first event (at the
// tip-off for a starter), fills it action by action and hands it to the game's record, which
// shares it: nothing copies a box score.
class BasketGameStats : public Platform::Record {
    VEXO_RECORD(BasketGameStats)
public:
    // A steal earns the thief this bonus on his next shot, in hundredths of chance.
    static constexpr int32_t STEAL_SHOT_BONUS = 10;

    bool IsStarter = false;
    int32_t twoPointsFGAttempts = 0;
    int32_t twoPointsFGMade = 0;
    int32_t threePointsFGAttempts = 0;
    int32_t threePointsFGMade = 0;
    int32_t offensiveRebounds = 0;
    int32_t defensiveRebounds = 0;
    int32_t steals = 0;
    int32_t turnovers = 0;
    int32_t fouls = 0;
    int32_t freeThrowsAttempts = 0;
    int32_t freeThrowsMade = 0;
    int32_t assists = 0;
    int32_t blocks = 0;
    // The game score of the player's game.
    int32_t GameSuccess = 0;
    // Pending bonus of the player's next shot, in hundredths of chance; the shot spends it.
    int32_t ShotBonus = 0;
    // What this player's pass adds to a teammate's shot.
    int32_t ShotAssistBonus = 1;
    // A street game: baskets are worth one point less and free throws nothing.
    bool IsBlacktopMode = false;

    void Visit(Platform::Archive& a) override;

    void IncreaseTwoPointsFGAttempts() { ++twoPointsFGAttempts; }
    void increaseTwoPointsFGMade() { ++twoPointsFGMade; }
    void IncreaseThreePointsFGAttempts() { ++threePointsFGAttempts; }
    void IncreaseThreePointsFGMade() { ++threePointsFGMade; }
    void IncreaseOffensiveRebounds() { ++offensiveRebounds; }
    void IncreaseDefensiveRebounds() { ++defensiveRebounds; }
    void IncreaseTurnovers() { ++turnovers; }
    void IncreaseFreeThrowsMade() { ++freeThrowsMade; }
    void IncreaseFreeThrowsAttempts() { ++freeThrowsAttempts; }
    void IncreaseFouls() { ++fouls; }
    void IncreaseBlocks() { ++blocks; }
    void IncreaseGameSuccess() { ++GameSuccess; }
    // The game's signed changes of the game score (a steal +2, a turnover -2...).
    void IncreaseGameSuccess(int bonus);
    // A steal also earns the next shot its bonus.
    void IncreaseSteals();
    // Each assist makes the next pass worth one more.
    void IncreaseAssists();
    // A pass that led to a miss is worth one less, not below 0.
    void OnShotAssistFailed();

    int PointsMade() const;
    int ReboundsMade() const;
    int GetFieldGoals() const;
    int GetFieldGoalsAttempts() const;
    // Both kinds, 0 without attempts.
    float GetFieldGoalPercentage() const;
    // Whether anything of the player's game counts as playing: a game score, a free-throw
    // attempt, a rebound, a point, an assist or a block. Fouls alone do not.
    bool HasPlayed() const;
};

} // namespace VexoEngine20
