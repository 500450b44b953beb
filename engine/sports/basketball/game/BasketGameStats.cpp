/*
 * Keeps one player's counters for one game and derives points, rebounds and shooting figures from
 * them on request, so no total is stored that could drift from its parts. Sums are made in 64 bits
 * and clamped to the 32-bit range instead of overflowing.
 */
#include "engine/sports/basketball/game/BasketGameStats.h"

#include <algorithm>

#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void BasketGameStats::Visit(Platform::Archive& a) {
    a.Field("IsStarter", IsStarter);
    a.Field("twoPointsFGAttempts", twoPointsFGAttempts);
    a.Field("twoPointsFGMade", twoPointsFGMade);
    a.Field("threePointsFGAttempts", threePointsFGAttempts);
    a.Field("threePointsFGMade", threePointsFGMade);
    a.Field("offensiveRebounds", offensiveRebounds);
    a.Field("defensiveRebounds", defensiveRebounds);
    a.Field("steals", steals);
    a.Field("turnovers", turnovers);
    a.Field("fouls", fouls);
    a.Field("freeThrowsAttempts", freeThrowsAttempts);
    a.Field("freeThrowsMade", freeThrowsMade);
    a.Field("assists", assists);
    a.Field("blocks", blocks);
    a.Field("GameSuccess", GameSuccess);
    a.Field("ShotBonus", ShotBonus);
    a.Field("ShotAssistBonus", ShotAssistBonus);
    a.Field("IsBlacktopMode", IsBlacktopMode);
}

void BasketGameStats::IncreaseGameSuccess(int bonus) {
    GameSuccess = Platform::SaturateToInt32(int64_t{GameSuccess} + bonus);
}

void BasketGameStats::IncreaseSteals() {
    ++steals;
    // Adds to what is pending: two steals before the next shot make 20.
    ShotBonus = Platform::SaturateToInt32(int64_t{ShotBonus} + STEAL_SHOT_BONUS);
}

void BasketGameStats::IncreaseAssists() {
    ++assists;
    // Raised after the basket, so it counts from the next pass: the first assist takes it from 1
    // to 2.
    ++ShotAssistBonus;
}

void BasketGameStats::OnShotAssistFailed() { ShotAssistBonus = std::max(0, ShotAssistBonus - 1); }

int BasketGameStats::PointsMade() const {
    // Four twos, two threes and three free throws give 8 + 6 + 3 = 17, or 4 + 4 = 8 in a street
    // game. Widening before the multiplication keeps the product itself from overflowing.
    const int64_t points = IsBlacktopMode ? int64_t{twoPointsFGMade} + 2 * int64_t{threePointsFGMade}
                                          : 2 * int64_t{twoPointsFGMade} + 3 * int64_t{threePointsFGMade} + freeThrowsMade;
    return Platform::SaturateToInt32(points);
}

int BasketGameStats::ReboundsMade() const {
    return Platform::SaturateToInt32(int64_t{offensiveRebounds} + defensiveRebounds);
}

int BasketGameStats::GetFieldGoals() const {
    return Platform::SaturateToInt32(int64_t{twoPointsFGMade} + threePointsFGMade);
}

int BasketGameStats::GetFieldGoalsAttempts() const {
    return Platform::SaturateToInt32(int64_t{twoPointsFGAttempts} + threePointsFGAttempts);
}

// A fraction, not a number out of a hundred: 3 made of 6 gives 0.5.
float BasketGameStats::GetFieldGoalPercentage() const {
    const int attempts = GetFieldGoalsAttempts();
    if (attempts == 0) return 0;
    return static_cast<float>(GetFieldGoals()) / static_cast<float>(attempts);
}

bool BasketGameStats::HasPlayed() const {
    // A game score of 0 can be a balance, such as a miss (-1) and a defensive rebound (+1), so the
    // counters are asked as well. Free throws count by attempts because missed ones leave no
    // points.
    return GameSuccess != 0 || freeThrowsAttempts > 0 || ReboundsMade() > 0 || PointsMade() > 0 || assists > 0 ||
           blocks > 0;
}

} // namespace VexoEngine20
