/*
 * Turns a player's base averages and defence figures into grades by fixed formulas. The component
 * grades end in one of the two Grade overloads, which hold the shared cap of 99; the draft rating
 * and the letter start from a finished rating and skip that cap.
 */
#include "engine/sports/basketball/roster/BasketballRatingHelper.h"

#include <algorithm>
#include <cstdint>

#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

constexpr int MAX_GRADE = 99;

int Grade(double value) { return std::min(Platform::TruncateToInt(value), MAX_GRADE); }

// The cap is applied in 64 bits, so a large sum cannot overflow in the cast to int.
int Grade(int64_t value) { return static_cast<int>(std::min<int64_t>(value, MAX_GRADE)); }

} // namespace

int BasketballRatingHelper::GetShootingRating(const BasketballPlayer& player) {
    const double p = player.BasePointsPerGame;
    // 20 points give -28.36 + 106.39 + 0.56 = 78.59, graded 78. The curve peaks near 37.5 points
    // and falls after it.
    return Grade(-0.0709 * p * p + 5.3196 * p + 0.5612);
}

int BasketballRatingHelper::Get3PtsShootingRating(const BasketballPlayer& player) {
    int grade = Platform::TruncateToInt(
        (player.Base3FieldGoalPercentage - static_cast<double>(BasketballPlayer::LEAGUE_THREE_POINTS)) * 300 + 70);
    // Centers are not asked to shoot from far.
    if (player.Position == BasketballPlayer::POSITION_CENTER)
        grade = Platform::TruncateToInt(static_cast<float>(grade) * 0.6f);
    // The cap comes after the centre's cut: a raw 110 becomes 66 for a centre and 99 for the
    // others.
    return Grade(int64_t{grade});
}

int BasketballRatingHelper::GetPassingRating(const BasketballPlayer& player) {
    return Grade(player.BaseAssistsPerGame * 10 + 20);
}

int BasketballRatingHelper::GetReboundsRating(const BasketballPlayer& player) {
    const double r = player.BaseOffenseReboundsPerGame + player.BaseDefenseReboundsPerGame;
    return Grade(0.011 * r * r * r - 0.6421 * r * r + 13.455 * r - 2.931);
}

int BasketballRatingHelper::GetDefenseRating(const BasketballPlayer& player) {
    return Grade(int64_t{player.DefenseRating} + 20);
}

int BasketballRatingHelper::GetDefenseRatingWithTraining(const BasketballPlayer& player) {
    return Grade(int64_t{player.DefenseRating} + player.TrainingDefenseLevel + 20);
}

double BasketballRatingHelper::GetDraftRating(const BasketballPlayer& player) {
    // A rating of 80 gives (160 - 94) * 0.8 = 52.8; below 47 the result is negative.
    return (player.GetPlayerRating() * 2.0 - 94) * 0.8;
}

std::string BasketballRatingHelper::GetRatingLetter(int rating) {
    // The A+ bound is inclusive, the others are strict: 90 is a B+ and 50 an F.
    if (rating >= 96) return "A+";
    if (rating > 90) return "A";
    if (rating > 85) return "B+";
    if (rating > 80) return "B";
    if (rating > 70) return "C+";
    if (rating > 60) return "C";
    if (rating > 50) return "D";
    return "F";
}

} // namespace VexoEngine20
