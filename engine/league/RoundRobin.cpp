#include "engine/league/RoundRobin.h"

#include <stdexcept>

namespace VexoEngine20 {

RoundRobin::RoundRobin(int teams) : teams(teams), slots(teams + teams % 2) {
    if (teams < 2) throw std::invalid_argument("a round robin needs at least two teams");
}

std::vector<std::pair<int, int>> RoundRobin::Round(int round) const {
    const int circle = slots - 1; // every slot but the last turns around the circle
    round %= Rounds();
    // The second half plays the first half's rounds with home and away swapped.
    const bool returnLegs = round >= circle;
    const int r = round % circle;
    std::vector<std::pair<int, int>> games;
    games.reserve(static_cast<size_t>(slots / 2));
    auto add = [&](int a, int b, bool aAtHome) {
        if (a >= teams || b >= teams) return; // the bye
        if (aAtHome != returnLegs) games.emplace_back(a, b);
        else games.emplace_back(b, a);
    };
    // Home and away alternate by round for the fixed slot and by distance for the others, which
    // keeps every team's home share within one of half in each leg.
    add(circle, r, r % 2 == 1);
    for (int k = 1; k < slots / 2; ++k) add((r + k) % circle, (r + circle - k) % circle, k % 2 == 1);
    return games;
}

} // namespace VexoEngine20
