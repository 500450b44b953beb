/*
 * Saves one player's line and derives a save percentage and two scores from its counters, afresh
 * on each call.
 */
#include "engine/sports/hockey/game/HockeyGameStats.h"

#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void HockeyGameStats::Visit(Platform::Archive& a) {
    a.Field("ShotsMade", ShotsMade);
    a.Field("Goals", Goals);
    a.Field("Assists", Assists);
    a.Field("Blocks", Blocks);
    a.Field("Hits", Hits);
    a.Field("FaceoffWins", FaceoffWins);
    a.Field("FaceoffLosses", FaceoffLosses);
    a.Field("Penalties", Penalties);
    a.Field("Saves", Saves);
    a.Field("ShotsAgainst", ShotsAgainst);
    a.Field("GoalsAgainst", GoalsAgainst);
    a.Field("GoalsOnIce", GoalsOnIce);
    a.Field("GoalsAgainstOnIce", GoalsAgainstOnIce);
    a.Field("GameSuccess", GameSuccess);
}

double HockeyGameStats::GetSavePercentage() const {
    // The test for no shots also keeps the division below away from 0. With 30 shots and 3 goals
    // against the result is 0.9.
    if (ShotsAgainst == 0 || GoalsAgainst == 0) return 1;
    return 1 - static_cast<double>(GoalsAgainst) / ShotsAgainst;
}

float HockeyGameStats::GetWeightedPoints() const {
    // GetBestAttacker ranks by this value. One goal, one assist and 4 shots give 0.75 + 0.7 + 0.3
    // = 1.75.
    return static_cast<float>(Goals * 0.75 + Assists * 0.7 + ShotsMade * 0.075 + FaceoffWins * 0.01 -
                              FaceoffLosses * 0.01 + GoalsOnIce * 0.15 - GoalsAgainstOnIce * 0.15);
}

int HockeyGameStats::GetGameScore() const {
    // A single save selects the goalie formula: 30 saves and 2 goals against give (3 - 1.5) * 5 =
    // 7.5, cut to 7.
    if (Saves >= 1) return Platform::TruncateToInt((Saves * 0.1 - 0.75 * GoalsAgainst) * 5);
    return Platform::TruncateToInt((Goals * 0.75 + Assists * 0.7 + ShotsMade * 0.075 + Blocks * 0.05 +
                                    FaceoffWins * 0.01 - FaceoffLosses * 0.01 + GoalsOnIce * 0.15 -
                                    GoalsAgainstOnIce * 0.15) *
                                   10);
}

} // namespace VexoEngine20
