#pragma once
#include <cstdint>

namespace VexoEngine20 {

// The hockey game's constants and the league averages per 82-game season that generation and
// the ratings read.
struct HockeyGameConsts {
    static constexpr int32_t LINES_COUNT = 4;
    static constexpr int32_t QUARTER_DURATION = 1200;
    static constexpr int32_t ACTION_DURATION = 11;
    static constexpr int32_t ACTIONS_PER_GAME = 436;
    static constexpr double PUCK_INTERCEPT_PROBABILITY = 0.75;
    static constexpr int32_t MIN_OFFENSE_PLAYERS_COUNT = 12;
    static constexpr int32_t MIN_DEFENSE_PLAYERS_COUNT = 6;
    static constexpr int32_t MIN_GOALIES_PLAYERS_COUNT = 2;
    static constexpr int32_t DRAFT_ROUNDS_COUNT = 2;

    static constexpr double SEASON_GAMES = 82;
    static constexpr double OFFENSE_AVERAGE_GOALS = 15.182;
    static constexpr double OFFENSE_AVERAGE_ASSISTS = 22.091;
    static constexpr double OFFENSE_AVERAGE_SHOTS = 135.182;
    static constexpr double OFFENSE_AVERAGE_SHOOTING_PERCENTAGE = 0.09;
    static constexpr double OFFENSE_AVERAGE_BLOCKS = 38.818;
    static constexpr double OFFENSE_AVERAGE_HITS = 92.818;
    static constexpr double OFFENSE_FACEOFF_CENTER_PERCENTAGE = 0.52;
    static constexpr double OFFENSE_FACEOFF_WING_PERCENTAGE = 0.46;
    static constexpr double OFFENSE_FACEOFF_NUMBER = 300;
    static constexpr double DEFENSE_AVERAGE_GOALS = 8;
    static constexpr double DEFENSE_AVERAGE_ASSISTS = 21.8;
    static constexpr double DEFENSE_AVERAGE_SHOTS = 114.2;
    static constexpr double DEFENSE_AVERAGE_BLOCKS = 92.2;
    static constexpr double DEFENSE_AVERAGE_HITS = 89.4;
    static constexpr double DEFENSE_FACEOFF_PERCENTAGES = 0.5;
    static constexpr double DEFENSE_AVERAGE_SHOOTING_PERCENTAGE = 0.13;
    static constexpr double GOALIE_AVERAGE_WINS_PERCENTAGE = 0.66;
    static constexpr double GOALIE_AVERAGE_GOALS_AGAINST = 26.5;
    static constexpr double GOALIE_AVERAGE_SHOTS_AGAINST = 369.5;
    static constexpr double GOALIE_AVERAGE_SAVES = 343;
    // A generated player's penalty minutes per 82 games, about what the games give him: his foul
    // chance reads his minutes per game, so a career that starts elsewhere drifts towards it.
    static constexpr double AVERAGE_PENALTY_MINUTES = 15;
};

} // namespace VexoEngine20
