/*
 * Turns career numbers into scouting grades, combines them into one draft grade and maps a grade
 * to a letter. Each grade is a formula over rates or ratings; the pitcher rates share one innings
 * total and one per-nine helper. The draft grade for a general player finds the concrete kind at
 * run time and hands over to that overload.
 */
#include "engine/sports/baseball/roster/BaseballRatingHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

constexpr int MAX_GRADE = 80;

int Floor(double value) { return Platform::TruncateToInt(std::floor(value)); }
int Trunc(double value) { return Platform::TruncateToInt(value); }
int Clamp(int grade) { return std::max(0, std::min(MAX_GRADE, grade)); }

double PitcherInnings(const BaseballPitcher& p) { return p.InitialInningsPlayed + p.SeasonInningsPlayed; }

// Career count per nine innings, the counts summed as integers first.
double PerNine(int64_t initial, int64_t season, double innings) {
    return static_cast<double>(initial + season) / innings * 9;
}

} // namespace

// An on-base value of .270 grades 0, .320 about 40 and .370 about 80; lower values go negative.
int BaseballRatingHelper::GetHittingRating(const BaseballBatter& batter) {
    return Floor(((batter.ObpForRating() - 0.27) * 80) / 0.1);
}

// Slugging of .310 grades 0 and .510 about 80.
int BaseballRatingHelper::GetPowerRating(const BaseballBatter& batter) {
    return Floor(((batter.SluggingAverageForRating() - 0.31) * 80) / 0.2);
}

int BaseballRatingHelper::GetSpeedRating(const BaseballBatter& batter) {
    return Trunc(batter.StealPercentageForRating() * 80);
}

int BaseballRatingHelper::GetDefenseRating(const BaseballPlayer& player) { return Trunc(player.DefenseRating * 0.8); }

int BaseballRatingHelper::GetEraRating(const BaseballPitcher& pitcher) {
    const double innings = PitcherInnings(pitcher);
    // Guards the division below, and the negated test also catches innings that are not a number.
    if (!(innings > 0)) return 0;
    const double era = PerNine(pitcher.initialRuns, pitcher.seasonRuns, innings);
    // An ERA of 4 grades 27, 5 or more grades 0, and 2 would give 81 and is capped at 80.
    return Clamp(Floor((5 - era) * 27));
}

int BaseballRatingHelper::GetStrikeoutsRating(const BaseballPitcher& pitcher) {
    const double innings = PitcherInnings(pitcher);
    if (!(innings > 0)) return 0;
    const double k9 = PerNine(pitcher.initialStrikeouts, pitcher.seasonStrikeouts, innings);
    return Clamp(Floor(k9 * 5.5));
}

int BaseballRatingHelper::GetCommandRating(const BaseballPitcher& pitcher) {
    const double innings = PitcherInnings(pitcher);
    if (!(innings > 0)) return 0;
    const double bb9 = PerNine(pitcher.initialBaseOnBall, pitcher.seasonWalks, innings);
    // The curve peaks at about 80 near 1.5 walks per nine innings and falls off on both sides: no
    // walks grade 37 and three grade 34.
    return Clamp(Trunc(bb9 * 57.781 + bb9 * bb9 * -19.651 + 37.684));
}

int BaseballRatingHelper::GetDraftRating(const BaseballBatter& player) {
    // The weights 1, 2, 2 and 1 add up to the divisor 6: speed 40, power 50, hitting 60 and
    // defense 40 give 300 / 6 = 50.
    const int64_t sum = int64_t{GetSpeedRating(player)} + 2 * (int64_t{GetPowerRating(player)} + GetHittingRating(player)) +
                        GetDefenseRating(player);
    return std::min(MAX_GRADE, Floor(static_cast<double>(sum) / 6.0));
}

int BaseballRatingHelper::GetDraftRating(const BaseballPitcher& player) {
    // ERA makes up half of the grade.
    const int64_t sum = 3 * int64_t{GetEraRating(player)} + GetCommandRating(player) + GetStrikeoutsRating(player) +
                        GetDefenseRating(player);
    return std::min(MAX_GRADE, Floor(static_cast<double>(sum) / 6.0));
}

int BaseballRatingHelper::GetDraftRating(const BaseballPlayer& player) {
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) return GetDraftRating(*batter);
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) return GetDraftRating(*pitcher);
    return 0; // neither kind: nothing to grade
}

std::string BaseballRatingHelper::GetRatingLetter(int rating, bool over100) {
    // On the 80 scale 64 becomes 80, an A, while 47 becomes 58, a C. The product is widened so
    // that it cannot overflow.
    const int64_t value = over100 ? rating : int64_t{rating} * 100 / 80;
    if (value >= 80) return "A";
    if (value >= 60) return "B";
    if (value >= 40) return "C";
    if (value >= 20) return "D";
    return "F";
}

} // namespace VexoEngine20
