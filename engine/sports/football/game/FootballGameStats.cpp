/*
 * Derives a passer's rates and a single 0..99 game score from raw counters, and turns modifier
 * codes into the mode flags of a game. The rates are worked out at each call and Visit stores only
 * the counters, so the two cannot drift apart.
 */
#include "engine/sports/football/game/FootballGameStats.h"

#include <algorithm>

#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

// Taking doubles keeps integer counters from being divided as integers: 3 of 4 gives 0.75, not 0.
double Ratio(double numerator, double denominator) { return denominator == 0 ? 0.0 : numerator / denominator; }

} // namespace

void FootballGameStats::Visit(Platform::Archive& a) {
    a.Field("PassingAttempts", PassingAttempts);
    a.Field("PassingMade", PassingMade);
    a.Field("TotalPassingYards", TotalPassingYards);
    a.Field("RushingAttempts", RushingAttempts);
    a.Field("TotalRushingYards", TotalRushingYards);
    a.Field("Sacks", Sacks);
    a.Field("Interceptions", Interceptions);
    a.Field("Touchdowns", Touchdowns);
}

// Adds in 64 bits because two large 32-bit totals could overflow before the result is limited.
int FootballGameStats::TotalYards() const {
    return Platform::SaturateToInt32(int64_t{TotalPassingYards} + TotalRushingYards);
}

double FootballGameStats::GetPassingPercentage() const { return Ratio(PassingMade, PassingAttempts); }

// Divides by completed passes: 277 yards on 20 completions out of 25 attempts give 13.85.
double FootballGameStats::GetYardsPerAttempt() const { return Ratio(TotalPassingYards, PassingMade); }

double FootballGameStats::GetRunningYardsPerAttempt() const { return Ratio(TotalRushingYards, RushingAttempts); }

// Five parts earn 20 points each at their reference value, such as 7 touchdowns or 554 yards, and
// more above it; a sack costs 1 and an interception 5. With 277 passing yards, 20 of 25 passes, no
// rushing, no touchdown, 2 sacks and 1 interception: 10 + 16.67 + 13.51 - 7 = 33.18, so 33.
int FootballGameStats::GetGamescore() const {
    const double score = Touchdowns / 7.0 * 20 + TotalYards() / 554.0 * 20 + GetPassingPercentage() / 0.96 * 20 +
                         GetYardsPerAttempt() / 20.5 * 20 + GetRunningYardsPerAttempt() / 20.5 * 20 - Sacks -
                         5.0 * Interceptions;
    return std::clamp(Platform::TruncateToInt(score), 0, 99);
}

// Flags only get switched on, so codes combine in any order and repeats change nothing. No code
// sets IsEasyMode.
FootballGameConfig::FootballGameConfig(const std::vector<int32_t>& modifiers) {
    for (int32_t m : modifiers) {
        switch (m) {
        case MODIFIER_HARD: IsHardMode = true; break;
        case MODIFIER_EXTREME: IsExtremeMode = true; break;
        case MODIFIER_SUPER_PASSING: IsSuperPassingMode = true; break;
        case MODIFIER_SUPER_RUNNING: IsSuperRunningMode = true; break;
        case MODIFIER_ROOKIE_FRIDAY: IsRookieFridayMode = true; break;
        default: break;
        }
    }
}

void FootballGameConfig::Visit(Platform::Archive& a) {
    a.Field("IsHardMode", IsHardMode);
    a.Field("IsExtremeMode", IsExtremeMode);
    a.Field("IsSuperPassingMode", IsSuperPassingMode);
    a.Field("IsSuperRunningMode", IsSuperRunningMode);
    a.Field("IsRookieFridayMode", IsRookieFridayMode);
    a.Field("IsEasyMode", IsEasyMode);
}

} // namespace VexoEngine20
