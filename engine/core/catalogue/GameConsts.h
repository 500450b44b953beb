/*
 * Holds compile-time numbers and printf patterns without any state, so code that uses them must be
 * rebuilt after a change. Several values only make sense relative to each other and should be
 * changed together.
 */
#pragma once
#include <cstdint>

namespace VexoEngine20 {

// League-wide tuning constants. Days count from the first day of the regular season.
struct GameConsts {
    static constexpr int32_t ENERGY_REST_BONUS = 20;
    static constexpr int32_t MORAL_WIN_BONUS = 10;
    // Already negative, so adding it lowers a value; subtracting it would raise one.
    static constexpr int32_t MORAL_LOSS_MALUS = -7;
    static constexpr int32_t MORALE_NOT_PLAYING_MALUS = -1;
    // Neither pattern scales its value or prints a percent sign: 0.2857 gives 0.286 here and 12.34
    // gives 12.3 with the next.
    static constexpr const char* PERCENTAGE_FORMATTER = "%.3f";
    static constexpr const char* SIMPLE_PERCENTAGE_FORMATTER = "%.1f";
    static constexpr const char* NUMBER_FORMATTER = "%d";
    // In seconds, unlike TimeUtils::DAY_MS: 86400 * 1000 = 86400000.
    static constexpr int32_t ONE_DAY_S = 86400;
    static constexpr int32_t ALL_STAR_DAY = 40;
    static constexpr int32_t ALL_STAR_PREVIEW_DAY = 30;
    // The election days are not declared in calendar order; they fall on days 76, 78, 79, 80 and
    // 81, no two on the same day.
    static constexpr int32_t MVP_ELECTION_DAY = 79;
    static constexpr int32_t POSITION_PLAYERS_YEAR_ELECTION_DAY = 78;
    static constexpr int32_t DEFENSIVE_PLAYERS_YEAR_ELECTION_DAY = 76;
    static constexpr int32_t ROTY_ELECTION_DAY = 80;
    static constexpr int32_t CROWNS_ELECTION_DAY = 81;
    static constexpr int32_t REBUILDING_START_DAY = 35;
    static constexpr int32_t TRADE_PERIOD_END_DAY = 45;
    static constexpr int32_t OFFSEASON_MIN_DAYS = 32;
    static constexpr int32_t OFFSEASON_FREE_AGENCY_DAY = 3;
    static constexpr int32_t GAME_START_PAYROLL_BONUS = 5;
    static constexpr int32_t PLAYER_RETIREMENT_MIN_AGE = 33;
    static constexpr int32_t AGE_TO_RETIRE_FOR_GOOD = 42;
    // The lowest of the three ages: 38, then 42, then 45.
    static constexpr int32_t AGE_TO_RETIRE_FOR_GOOD_AI = 38;
    static constexpr int32_t AGE_TO_RETIRE_FOR_GOOD_LEGENDARY = 45;
    static constexpr int32_t HOF_RATING_THRESHOLD = 93;
    static constexpr int32_t HOF_VORP_THRESHOLD = 500;
    static constexpr int32_t MAX_PRICE_FREE_AGENT = 32;
    static constexpr int32_t OFFSEASON_DAY_BEFORE_MAX_BUDGET = 20;
    static constexpr int32_t LEGENDS_CONTEST_CITY_DAY = 22;
    static constexpr int32_t TRADE_MAX_RATING_FOR_AUTO_TRADE = 85;
    static constexpr int32_t TRAINING_MAX_LEVEL = 5;
    static constexpr int32_t VANTREL_DAY = 13;
    static constexpr int32_t MAX_FANS_POPULARITY = 10000;
};

} // namespace VexoEngine20
