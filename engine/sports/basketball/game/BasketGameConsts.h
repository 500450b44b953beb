/*
 * Holds the basketball mode's fixed numbers in one place, as compile-time constants without any
 * state. BasketballGame takes its lineup size, quarter length, timeouts and assist chance from
 * here. Units differ from line to line: counts, days, seconds, and fractions or whole points for
 * bonuses.
 */
#pragma once
#include <cstdint>

namespace VexoEngine20 {

// The basketball mode's tuning constants. Days count from the first day of the regular season;
// durations are in seconds of game clock.
struct BasketGameConsts {
    static constexpr int32_t MAX_PLAYERS_COUNT = 15;
    static constexpr int32_t ENERGY_REST_BONUS = 20;
    // The rotation fills at most this many slots and falls back on the starters when it fills
    // fewer.
    static constexpr int32_t STARTERS_COUNT = 5;
    static constexpr int32_t MORAL_WIN_BONUS = 10;
    static constexpr int32_t MORAL_LOSS_MALUS = -7;
    static constexpr int32_t COACHING_MORAL_BONUS = 5;
    static constexpr int32_t END_SEASON_MONEY_BONUS = 120;
    static constexpr int32_t GAMES_BEFORE_CELEBRITY = 5;
    static constexpr double PLAYER_FANS_BONUS = 0.05;
    static constexpr double BASKET_COACHING_BONUS = 0.02;
    static constexpr int32_t TIMEOUTS_START_NUMBER = 7;
    // Nine minutes. BasketballGame uses the same length for each overtime period.
    static constexpr int32_t QUARTER_DURATION = 540;
    static constexpr int32_t MIN_PLAYERS_IN_TEAM = 10;
    static constexpr int32_t COACHING_STAFF_GIFT_BONUS = 5;
    // A fraction compared with a draw by NextDouble; strategies shift it in hundredths, so a bonus
    // of 10 makes it 0.55.
    static constexpr double ASSISTED_SHOT_PERCENTAGE = 0.45;
    static constexpr int32_t SEASON_LENGTH = 82;
    static constexpr int32_t MIN_PLAYERS_COUNT = 10;
    // Written as a positive amount, unlike MORAL_LOSS_MALUS and CONTRACT_MORALE_MALUS, which carry
    // their minus sign: check the sign before adding or subtracting a malus.
    static constexpr int32_t TRADE_MORALE_MALUS = 30;
    static constexpr int32_t SCOUT_REPORT_PRICE = 5;
    static constexpr int32_t SCOUT_SUCCESS_RATE = 70;
    static constexpr int32_t SCOUT_ERROR_RATE = 20;
    static constexpr int32_t DRAFT_ROUNDS_COUNT = 2;
    static constexpr int32_t MAX_CONTRACT_DURATION = 5;
    static constexpr int32_t AGE_OLD_PLAYER = 30;
    static constexpr int32_t CHALLENGE_ENERGY_BONUS = 20;
    static constexpr int32_t CONTRACT_MORALE_BONUS = 25;
    static constexpr int32_t CONTRACT_MORALE_MALUS = -20;
    static constexpr int32_t STADIUM_AWARDS_DAY = 72;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DRAFT_OPENING_DAY = 20;
    static constexpr int32_t DRAFT_DAY_HELP = 20;
    static constexpr int32_t BALLPARK_DAY_HELP = 4;
    static constexpr int32_t UNIVERSITY_CHAMPIONSHIP_END = 68;
    static constexpr int32_t PLAYER_SOON_RETIRING_DAY = 27;
    static constexpr int32_t TIMEOUT_DURATION = 24;
    static constexpr int32_t ENERGY_MALUS_AFTER_GAME = 1;
    static constexpr int32_t ENERGY_BONUS_REST = 25;
    static constexpr int32_t PRESEASON_LENGTH = 8;
    static constexpr int32_t QELK_COVER_DAY = 4;
    static constexpr int32_t PROBABILITY_OF_INJURY = 20;
    static constexpr int32_t MAX_PICKS = 6;
};

} // namespace VexoEngine20
