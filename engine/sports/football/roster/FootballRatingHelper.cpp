/*
 * Turns a player's career counters, bonuses and line ratings into whole-number scores. The
 * functions keep no state and read the player alone; the two long-play ratings start from another
 * rating here and add or take points for yards per catch. Results are not clamped to 0..99, so
 * callers can meet negative values.
 */
#include "engine/sports/football/roster/FootballRatingHelper.h"

#include "engine/sports/football/roster/FootballPlayer.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

double Ratio(double numerator, double denominator) { return denominator == 0 ? 0.0 : numerator / denominator; }
int Whole(double value) { return Platform::TruncateToInt(value); }

// Career completion rate with the potential and training bonuses.
double PassingRate(const FootballPlayer& p) {
    // PotentialBonus 25 adds 0.1 to the rate and TrainingBonus 5 adds 0.05, so the sum can pass 1.
    return Ratio(p.careerPassingMade, p.careerPassingAttempts) + p.PotentialBonus / 250.0 + p.TrainingBonus / 100.0;
}

} // namespace

int FootballRatingHelper::GetPassingRating(const FootballPlayer& p) {
    // 16 is what the formula below gives for a rate of 0: (0 + 20) * 0.8.
    if (p.careerPassingMade <= 0) return 16;
    return Whole((PassingRate(p) * 100 + 20) * 0.8);
}

int FootballRatingHelper::getReceivingRating(const FootballPlayer& p) {
    if (p.careerReceivingTargets <= 0) return 0;
    return Whole((Ratio(p.careerReceivingReceptions, p.careerReceivingTargets) * 100 + 15) * 0.8);
}

int FootballRatingHelper::getRunningRating(const FootballPlayer& p) {
    if (p.careerRushingAttempts <= 0) return 0;
    // The average loses its fraction before scaling: 4.9 yards count as 4 and score 48. The 64-bit
    // product cannot overflow before it is saturated.
    const int64_t yardsPerCarry = Whole(Ratio(p.careerRushingYards, p.careerRushingAttempts));
    return Platform::SaturateToInt32(yardsPerCarry * 1200 / 100);
}

int FootballRatingHelper::getOffenseRating(const FootballPlayer& p) {
    return p.offensiveLineRunningRating / 2 + p.offensiveLinePassingRating / 2;
}

int FootballRatingHelper::getDefenseRating(const FootballPlayer& p) {
    return p.defensiveLineRunningRating / 2 + p.defensiveLinePassingRating / 2;
}

int FootballRatingHelper::getSacksRating(const FootballPlayer& p) {
    // 30 sacks in 20 initial games make 1.5, which is not below 1.5 and so scores 40.
    const double s = Ratio(p.careerDefenseSacks, p.InitialGames);
    if (s < 1) return 0;
    if (s < 1.5) return 20;
    if (s < 2) return 40;
    if (s < 2.5) return 60;
    return 80;
}

int FootballRatingHelper::getFieldGoalRating(const FootballPlayer& p) {
    return Whole((p.getFieldGoalSuccessPercentage()) * 100 * 0.8);
}

int FootballRatingHelper::getPuntRating(const FootballPlayer& p) {
    if (p.careerPuntsYards == 0) return 0;
    return Whole(p.getPuntYardsAverage() * 2.8);
}

int FootballRatingHelper::GetPassingRatingForDisplay(const FootballPlayer& p) {
    const int pct = p.careerPassingMade <= 0 ? 0 : Whole(PassingRate(p) * 100);
    if (pct < 60) return 19;
    if (pct < 64) return 39;
    if (pct < 68) return 59;
    return 79;
}

int FootballRatingHelper::GetLongPassingRatingForDisplay(const FootballPlayer& p) {
    // Each yard per completion above 13 adds 10 points: 14.5 adds 15. Without completions the
    // result is 19 - 120 = -101.
    const int added = p.careerPassingMade <= 0
                          ? -120
                          : Whole((Ratio(p.careerPassingTotalYards, p.careerPassingMade) - 13) * 10);
    return Platform::SaturateToInt32(int64_t{GetPassingRatingForDisplay(p)} + added);
}

int FootballRatingHelper::GetLongReceivingRating(const FootballPlayer& p) {
    return Platform::SaturateToInt32(int64_t{getReceivingRating(p)} + Whole((p.getReceivingAverageYards() - 10.7) * 5));
}

int FootballRatingHelper::GetDraftRating(const FootballPlayer& p) { return p.GetPlayerRating() * 2 - 120; }

} // namespace VexoEngine20
