/*
 * Supplies the baseball rules with fixed numbers known at compile time; nothing here is computed,
 * stored or changed at run time, and no object of the struct is needed to read them. Units differ
 * from group to group: days, fractions of 1, whole percents, money and player counts. Related
 * values are separate literals, so moving one leaves its neighbours where they were. Signs and
 * directions also vary, which a caller has to know before adding or comparing.
 */
#pragma once
#include <array>
#include <cstdint>

namespace VexoEngine20 {

// The baseball module's tuning table: calendar days, league rates, player levels, roster limits,
// prices and chances. Every baseball rule reads its constants from here.
struct BaseballGameConsts {
    // Calendar (0-based days of the regular season).
    static constexpr int32_t SEASON_LENGTH = 82;
    static constexpr int32_t PRESEASON_LENGTH = 8;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DRAFT_ROUNDS_COUNT = 3;
    // This day and the interview day fall 5 and 4 days before DRAFT_DAY (60 - 55 and 60 - 56).
    // They are not derived from it, so a moved draft needs both moved as well.
    static constexpr int32_t DRAFT_DAY_PROJECTIONS = 55;
    static constexpr int32_t DRAFT_DAY_PROSPECT_INTERVIEW = 56;
    static constexpr int32_t DRAFT_OPENING_DAY = 20;
    static constexpr int32_t DRAFT_DAY_HELP = 20;
    static constexpr int32_t STADIUM_AWARDS_DAY = 72;
    static constexpr int32_t STADIUM_RENEW_MENU_DAY = 2;
    static constexpr int32_t BALLPARK_DAY_HELP = 4;
    static constexpr int32_t UNIVERSITY_FRIENDSHIP_DAY = 72;
    static constexpr int32_t UNIVERSITY_CHAMPIONSHIP_END = 68;
    static constexpr int32_t PLAYER_SOON_RETIRING_DAY = 27;
    static constexpr int32_t LEGENDS_CONTEST_CITY_DAY = 22;
    static constexpr int32_t NICKNAME_DAY = 62;
    static constexpr int32_t QEL_COVER_DAY = 4;
    static constexpr int32_t INTERNATIONAL_SCOUTING_START_DAY = 45;
    // Lies 33 days after the start day and before the season's last day, which is 81 because days
    // count from 0.
    static constexpr int32_t INTERNATIONAL_SCOUTING_END_DAY = 78;
    static constexpr int32_t INTERNATIONAL_SCOUTING_PICK_DAY = 0;
    static constexpr int32_t DAY_TRADE_FA = 30;

    // The array size is written by hand: with fewer values than 4 the rest would be filled with 0,
    // which reads as the season's first day. The days rise and stay below SEASON_LENGTH.
    static constexpr std::array<int32_t, 4> LIST_MVP_RACE_DAYS{46, 58, 66, 73};
    static constexpr std::array<int32_t, 3> LIST_EXPIRING_CONTRACTS_DAY{52, 64, 71};

    // League rates ("f" values are single precision, widened where doubles read them).
    static constexpr double AVG_AT_BAT = 225.0;
    static constexpr double AVG_AVG = 0.248;
    static constexpr double MAX_AVG = 0.3;
    static constexpr float AVG_PLAYED_INNINGS_PITCHERS = 220.0f;
    // Rounded to single precision first and then widened, so it differs from a plain 0.509 in the
    // last digits. The four rates from here to LEAGUE_HR add up to about 0.837, not 1, so they
    // cannot serve as a complete split.
    static constexpr double LEAGUE_SINGLE = static_cast<double>(0.509f);
    static constexpr double LEAGUE_DOUBLE = 0.18;
    static constexpr double LEAGUE_TRIPLE = 0.018;
    static constexpr double LEAGUE_HR = 0.13;
    static constexpr float LEAGUE_BB = 0.0737f;
    static constexpr double AVERAGE_BB_PER_GAME = 0.25;
    static constexpr float LEAGUE_STEALS_ATTEMPTS = 0.3f;
    static constexpr float LEAGUE_STEALS_SUCCESS = 0.7f;
    static constexpr double LEAGUE_STRIKEOUTS = 0.2;
    static constexpr double DOUBLE_PLAY_PROBABILITY = 0.18;

    // Game.
    static constexpr int32_t MAX_BONUS_HITS = 5;
    // Already negative, like the batter's value below: it is a change to add, and subtracting it
    // would raise energy.
    static constexpr int32_t PITCHER_INNING_ENERGY_MALUS = -4;
    static constexpr int32_t BATTER_GAME_ENERGY_MALUS = -3;
    static constexpr int32_t BATTING_LINEUP_COUNT = 9;
    static constexpr int32_t INNINGS_PER_MATCH = 9;
    // GetHitResult changes its limits in innings 13 and 17, the first ones past this count and the
    // next. It holds those innings as literals, so a new value here does not reach it.
    static constexpr int32_t INNINGS_BEFORE_LATE_GAME = 12;
    static constexpr int32_t INNINGS_BEFORE_STUPID_GAME = 16;
    static constexpr int32_t INNINGS_MIN_BEFORE_RELIEF = 7;
    static constexpr int32_t INNING_PITCHER_ROTATION = 8;
    static constexpr int32_t MIN_STEALS_ATTEMPTS = 5;
    static constexpr double PITCHER_NO_AUTO_BALANCE_THRESHOLD = 2.5;
    static constexpr double BATTER_NO_AUTO_BALANCE_THRESHOLD = 1.0;

    // Player levels.
    static constexpr double MIN_AT_BAT_FOR_EVOLUTION = 160.0;
    static constexpr double LEVEL_BATTER_REGULAR = 250.0;
    static constexpr double LEVEL_BATTER_ELITE = 0.29;
    static constexpr double LEVEL_BATTER_REGULAR_OPS = 0.766;
    static constexpr double LEVEL_BATTER_ELITE_OPS = 0.833;
    // The pitcher levels fall from rookie to elite while the two OPS levels above rise, so the
    // comparison has to run the other way.
    static constexpr double LEVEL_PITCHER_ROOKIE = 4.0;
    static constexpr double LEVEL_PITCHER_REGULAR = 2.8;
    static constexpr double LEVEL_PITCHER_ELITE = 2.3;

    // Rosters.
    static constexpr int32_t MIN_BATTERS_COUNT = 12;
    // With a lineup of nine, a roster of 12 to 16 batters leaves 3 to 7 on the bench.
    static constexpr int32_t MAX_BATTERS_COUNT = 16;
    static constexpr int32_t MAX_PITCHERS_COUNT = 10;
    static constexpr int32_t MIN_STARTERS_COUNT = 4;
    static constexpr int32_t IDEAL_STARTERS_COUNT = 5;
    static constexpr int32_t MIN_RELIEVERS_COUNT = 2;
    // The ideal staff is 5 + 3 = 8 pitchers, two below MAX_PITCHERS_COUNT; the minimum staff is 4
    // + 2 = 6.
    static constexpr int32_t IDEAL_RELIEVERS_COUNT = 3;

    // Coaching and training.
    static constexpr int32_t COACHING_MORALE_BONUS = 5;
    static constexpr int32_t GAMES_BEFORE_CELEBRITY = 5;
    static constexpr int32_t PLAYER_FANS_BONUS = 1;
    static constexpr int32_t TRAINING_ENERGY_BOOST = 50;
    static constexpr int32_t TRAINING_HITS = 1;
    static constexpr int32_t CHALLENGE_ENERGY_BONUS = 20;
    static constexpr double COACHING_BATTER_BONUS = 5.0;
    static constexpr double COACHING_PITCHER_BONUS = 5.0;

    // Contracts and money.
    static constexpr int32_t TRADE_MORALE_MALUS = 30;
    static constexpr int32_t CONTRACT_MORALE_BONUS = 25;
    // Carries its own minus sign, unlike TRADE_MORALE_MALUS, which is a positive 30: this one is
    // added, that one subtracted.
    static constexpr int32_t CONTRACT_MORALE_MALUS = -16;
    static constexpr int32_t MAX_CONTRACT_DURATION = 5;
    static constexpr int32_t AGE_OLD_PLAYER = 30;
    static constexpr int32_t TRADE_MAX_RATING_FOR_AUTO_TRADE = 88;
    static constexpr int32_t IN_APP_MONEY_BONUS = 500;
    static constexpr int32_t STADIUM_AWARD_MONEY_BONUS = 50;
    static constexpr int32_t LEGENDS_CONTEST_BALLPARK_BONUS = 100;
    static constexpr int32_t INTERNATIONAL_PLAYER_PRICE = 8;
    static constexpr double MAX_CONTRACT_MONEY = 40.0;
    static constexpr double MAX_CONTRACT_MONEY_PITCHER = 30.0;
    static constexpr double MONEY_BONUS_FOR_PLAYOFFS = 0.5;
    static constexpr double MONEY_BONUS_FOR_CUP = 1.0;
    static constexpr double MIN_PAYROLL = 150.0;
    static constexpr double INTERNATIONAL_RELIEVER_PRICE = 2.0;

    // Scouting and events (chances in percent).
    static constexpr int32_t SCOUT_REPORT_PRICE = 5;
    static constexpr int32_t SCOUT_SUCCESS_RATE = 70;
    static constexpr int32_t SCOUT_ERROR_RATE = 20;
    static constexpr int32_t UNIVERSITIES_PER_LEAGUE = 10;
    static constexpr int32_t PROBABILITY_OF_INJURY = 30;
    static constexpr int32_t RANDOM_EVENT_PROBABILITY = 4;
    static constexpr int32_t MINOR_TEAM_TRAINING_PROBABILITY = 1;
    static constexpr int32_t INTERVIEW_PROBABILITY = 3;
    static constexpr int32_t ALL_STAR_GAME_WM_FORMAT_AGE = 24;
};

} // namespace VexoEngine20
