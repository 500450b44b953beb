#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One player's line in one hockey game. The game creates it when the player is first involved
// and counts into it; the player's end-of-game bookkeeping and the stored game score read it.
class HockeyGameStats : public Platform::Record {
    VEXO_RECORD(HockeyGameStats)
public:
    int32_t ShotsMade = 0;
    int32_t Goals = 0;
    int32_t Assists = 0;
    int32_t Blocks = 0;
    int32_t Hits = 0;
    int32_t FaceoffWins = 0;
    int32_t FaceoffLosses = 0;
    // Penalty time in seconds.
    int32_t Penalties = 0;
    int32_t Saves = 0;
    int32_t ShotsAgainst = 0;
    int32_t GoalsAgainst = 0;
    int32_t GoalsOnIce = 0;
    int32_t GoalsAgainstOnIce = 0;
    // A running score of the player's game; his morale change at the end.
    int32_t GameSuccess = 0;

    void Visit(Platform::Archive& a) override;

    int Points() const { return Goals + Assists; }

    void IncreaseGoalsMade() { ++Goals; GameSuccess += 8; }
    void IncreaseAssistsMade() { ++Assists; GameSuccess += 3; }
    void IncreaseShotsMade() { ++ShotsMade; GameSuccess -= 1; }
    void IncreaseGoalsAgainst() { ++ShotsAgainst; ++GoalsAgainst; GameSuccess -= 5; }
    void IncreaseSaves() { ++Saves; ++ShotsAgainst; GameSuccess += 1; }
    void increaseBlocks() { ++Blocks; GameSuccess += 4; }
    void increaseHits() { ++Hits; GameSuccess += 1; }
    void IncreaseFaceoffWins() { ++FaceoffWins; }
    void IncreaseFaceoffLosses() { ++FaceoffLosses; }
    void IncreaseGoalsOnIce() { ++GoalsOnIce; }
    void IncreaseGoalsAgainstOnIce() { ++GoalsAgainstOnIce; }
    void IncreasePenaltiesMinutes(int n) { Penalties += n; }
    void IncreaseGameSuccess(int n) { GameSuccess += n; }

    // 1 without shots or goals against.
    double GetSavePercentage() const;
    float GetWeightedPoints() const;
    int GetGameScore() const;
};

// One side's lines of a game by player id, in the order the game created them.
using HockeyStatsMap = Platform::OrderedMap<std::string, std::shared_ptr<HockeyGameStats>>;

} // namespace VexoEngine20
