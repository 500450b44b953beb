#pragma once
#include <cstdint>

namespace VexoEngine20 {

// The football mode's tuning constants used by its players, teams and games. The AVERAGE_ values
// are a league season's figures for one regular player, the bases of generation.
struct FootballGameConsts {
    static constexpr int32_t AVERAGE_PASSING_MADE = 350;
    static constexpr int32_t AVERAGE_PASSING_ATTEMPTS = 580;
    static constexpr int32_t AVERAGE_PASSING_YARDS = 5208;
    static constexpr int32_t AVERAGE_PASSING_TD = 37;
    static constexpr int32_t AVERAGE_PASSING_INT = 15;
    static constexpr int32_t AVERAGE_PASSING_SACKS = 27;
    static constexpr int32_t AVERAGE_RECEIVING_TARGETS = 163;
    static constexpr int32_t AVERAGE_RECEIVING_RECEPTIONS = 115;
    static constexpr int32_t AVERAGE_RECEIVING_YARDS = 1023;
    static constexpr int32_t AVERAGE_DEFENSE_INTERCEPTIONS = 3;
    static constexpr int32_t AVERAGE_DEFENSE_YARDS = 38;
    static constexpr int32_t AVERAGE_DEFENSE_FUMBLES = 1;
    static constexpr int32_t AVERAGE_DEFENSE_SACKS = 2;
    static constexpr int32_t AVERAGE_DEFENSE_TKL = 108;
    static constexpr int32_t AVERAGE_DEFENSE_TKL_AST = 37;
    static constexpr int32_t AVERAGE_RUSHING_MADE = 347;
    static constexpr int32_t AVERAGE_RUSHING_YARDS = 1801;
    static constexpr int32_t AVERAGE_FG_ATTEMPTS = 42;
    static constexpr int32_t AVERAGE_FG_MADE = 34;
    static constexpr int32_t AVERAGE_FG_YARDS = 1030;
    static constexpr int32_t AVERAGE_PUNTS_MADE = 46;
    static constexpr int32_t AVERAGE_PUNTS_YARDS = 960;

    // Seconds of play in one period.
    static constexpr int32_t QUARTER_DURATION = 200;
    static constexpr int32_t GAME_ACTION_TRAINING_POINTS = 7;
    static constexpr int32_t MIN_PLAYERS_COUNT = 35;
    static constexpr int32_t MIN_SQUAD_PLAYERS_COUNT = 12;
    static constexpr int32_t MIN_SPECIAL_SQUAD_PLAYERS_COUNT = 2;
    // Snaps a team plays in a game, the scale of the per-game sack and interception rates.
    static constexpr int32_t PLAYS_PER_GAME = 160;
    // Percent of catches after which the receiver does not run.
    static constexpr int32_t PROBABILITY_TO_NOT_RUSH = 70;
};

} // namespace VexoEngine20
