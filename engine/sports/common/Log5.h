#pragma once
// Log5 and its league-average form: how two sides' rates combine into one chance. Inline: the
// game rules call them in their inner loops.
#include <algorithm>
#include <cmath>

namespace VexoEngine20::Log5 {

// Keeps the league average off 0 and 1, where the advanced formula divides by zero.
inline constexpr double LEAGUE_AVERAGE_MARGIN = 1e-12;

// The chance that A beats B when A wins with rate pa and B with rate pb:
// (pa - pa*pb) / (pa + pb - 2*pa*pb); 0.5 when both are certain alike (both 0 or both 1).
inline double Probability(double pa, double pb) {
    const double result = (pa - pa * pb) / (pa + pb - 2 * pa * pb);
    return std::isfinite(result) ? result : 0.5;
}

// Log5 against a league average: the outcome's chance when a side of rate pa meets a side of
// rate pb in a league whose rate is avg. An average of 0 or 1 is read as its limit; two
// certainties that contradict each other (1 against 0) give 0.5.
inline double AdvancedProbability(double pa, double pb, double avg) {
    const double league = std::clamp(avg, LEAGUE_AVERAGE_MARGIN, 1 - LEAGUE_AVERAGE_MARGIN);
    const double q = pa * pb / league;
    const double result = q / (q + (1 - pa) * (1 - pb) / (1 - league));
    return std::isfinite(result) ? result : 0.5;
}

} // namespace VexoEngine20::Log5
