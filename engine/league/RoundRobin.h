#pragma once
#include <utility>
#include <vector>

namespace VexoEngine20 {

// A balanced double round robin over teams 0..n-1 (circle method): every team meets every other
// twice, once at home and once away, so each is at home in half its games; within the first half
// a team's home games differ by at most one from its away games. An odd number of teams gives
// each team a bye in turn. The rounds repeat after the last one, as season follows season.
class RoundRobin {
public:
    explicit RoundRobin(int teams);

    int Teams() const { return teams; }
    // Rounds in one double round robin: 2(n-1) for an even n, 2n for an odd one.
    int Rounds() const { return 2 * (slots - 1); }
    // The (home, visitor) pairs of a round; the round number wraps at Rounds().
    std::vector<std::pair<int, int>> Round(int round) const;

private:
    int teams;
    int slots; // teams, plus the bye when they are odd
};

} // namespace VexoEngine20
