#pragma once
#include <cstdint>
#include <string>

namespace VexoEngine20 {

// One line of a box score, a batter's or a pitcher's game; built when asked, never saved.
class BaseballGameStats {
public:
    int32_t AtBat = 0;
    int32_t Hits = 0;
    int32_t Runs = 0;
    int32_t Hr = 0;
    int32_t Walks = 0;
    int32_t Rbis = 0;
    int32_t Strikeouts = 0;
    int32_t Steals = 0;
    // A pitcher's innings with thirds written .1 and .2; empty on a batter's line.
    std::string Innings;

    BaseballGameStats() = default;
    // A batter's line.
    BaseballGameStats(int atBat, int hits, int runs, int homeruns, int walks, int rbis, int strikeouts, int steals)
        : AtBat(atBat), Hits(hits), Runs(runs), Hr(homeruns), Walks(walks), Rbis(rbis), Strikeouts(strikeouts),
          Steals(steals) {}
    // A pitcher's line.
    BaseballGameStats(double innings, int hits, int runs, int walks, int strikeouts);

    // A batter's game score, in whole numbers.
    int GetGamescore() const { return 40 + 4 * Hits + 4 * Hr + 3 * (Runs - Strikeouts) + 2 * (Walks + Steals - AtBat); }
};

} // namespace VexoEngine20
