#pragma once
#include <cstdint>

namespace VexoEngine20 {

// What a challenge counts. The values are saved: never renumber them.
enum class ChallengeType : int32_t {
    SCORE_POINTS = 0,
    HR = 1,
    STRIKEOUTS = 2,
    COMPLETE_GAME = 3,
    STADIUM_EVENT = 4,
    TRAIN_PLAYER = 5,
    PLAY_X_GAMES = 6,
    PLAY_MP_GAMES = 7,
    PLAYER_WEEK_TITLE = 8,
    MVP_TITLE = 9,
    COTY_TITLE = 10,
    STARTER = 11,
    PLAY_SAGA_MODE = 12,
    PLAY_CONTEST_GAMES = 13,
    PLAY_ROAD_GAMES = 14,
    PASSING_YARDS = 15,
    RUSHING_YARDS = 16,
    THREE_POINTS = 17,
    REBOUNDS = 18,
    ASSISTS = 19,
    BLOCKS = 20,
    SAVES = 21,
    CHALLENGE_ACCOMPLISHED = 22,
    TRAIN_COACHES = 23,
    SUMMER_GAMES = 24,
    STADIUM_MENU = 25,
    STEALS_X_BASES = 26,
};

// IN_PROGRESS counts progress; WAITING has reached its target and waits to be claimed; COMPLETED
// is set just before a claimed challenge leaves the list.
enum class ChallengeState : int32_t { IN_PROGRESS = 0, WAITING = 1, COMPLETED = 2 };

enum class ChallengeReward : int32_t { TRAINING_POINTS = 0 };

// The types only a multiplayer session can count.
constexpr bool IsMultiplayerChallengeType(ChallengeType type) {
    switch (type) {
    case ChallengeType::PLAY_MP_GAMES:
    case ChallengeType::PLAY_SAGA_MODE:
    case ChallengeType::PLAY_CONTEST_GAMES:
    case ChallengeType::PLAY_ROAD_GAMES:
    case ChallengeType::SUMMER_GAMES: return true;
    default: return false;
    }
}

} // namespace VexoEngine20
