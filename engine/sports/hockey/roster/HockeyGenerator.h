#pragma once
#include <memory>
#include <vector>

namespace VexoEngine20 {

class HockeyPlayer;

// Makes new hockey players for the league.
class HockeyGenerator {
public:
    // Count players in generation order, each with a family name of the league's list, a position
    // drawn from 0 to 4 and a coefficient of 1; rookies (level 0) also get a potential.
    static std::vector<std::shared_ptr<HockeyPlayer>> GenerateListPlayers(int count, int level);
};

} // namespace VexoEngine20
