#pragma once
#include <memory>
#include <vector>

namespace VexoEngine20 {

class BasketballPlayer;

// Makes new basketball players for the league.
class BasketballGenerator {
public:
    // Count players in generation order, each with a family name of the league's list and a
    // position drawn from 0 to 4; rookies (level 0) also get a potential.
    static std::vector<std::shared_ptr<BasketballPlayer>> generateListPlayers(int count, int level);
};

} // namespace VexoEngine20
