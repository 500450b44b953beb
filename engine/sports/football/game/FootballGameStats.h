#pragma once
#include <cstdint>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One passer's statistics in one game, with the one-game score the career features read.
class FootballGameStats : public Platform::Record {
    VEXO_RECORD(FootballGameStats)
public:
    int32_t PassingAttempts = 0;
    int32_t PassingMade = 0;
    int32_t TotalPassingYards = 0;
    int32_t RushingAttempts = 0;
    int32_t TotalRushingYards = 0;
    int32_t Sacks = 0;
    int32_t Interceptions = 0;
    int32_t Touchdowns = 0;

    void Visit(Platform::Archive& a) override;

    int TotalYards() const;
    // 0 without attempts or completions.
    double GetPassingPercentage() const;
    double GetYardsPerAttempt() const;
    double GetRunningYardsPerAttempt() const;
    // 0..99.
    int GetGamescore() const;
};

// The difficulty and bonus modes of one game, relative to the user's team.
class FootballGameConfig : public Platform::Record {
    VEXO_RECORD(FootballGameConfig)
public:
    static constexpr int32_t MODIFIER_HARD = 1;
    static constexpr int32_t MODIFIER_EXTREME = 2;
    static constexpr int32_t MODIFIER_SUPER_PASSING = 3;
    static constexpr int32_t MODIFIER_SUPER_RUNNING = 4;
    static constexpr int32_t MODIFIER_ROOKIE_FRIDAY = 5;

    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsSuperPassingMode = false;
    bool IsSuperRunningMode = false;
    bool IsRookieFridayMode = false;
    bool IsEasyMode = false;

    FootballGameConfig() = default;
    // 1 hard, 2 extreme, 3 super passing, 4 super running, 5 rookie Friday; others are ignored.
    explicit FootballGameConfig(const std::vector<int32_t>& modifiers);

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
