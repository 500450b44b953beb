#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;

// Invented players for a new league. So far the lists the yearly draft class takes its prospects
// from; the league, rosters and calendar of a new game are not built yet.
class BaseballGenerator {
public:
    // Each batter: a family name, then a position drawn from BaseballBatter::POSITIONS, then his
    // invented career at the level's own coefficient.
    static std::vector<std::shared_ptr<BaseballBatter>> GenerateListBatters(int battersCount, int level);
    // Pitcher i (from 0) is a starter when pitchersCount x 0.66 (single precision) < i: of ten,
    // the last three.
    static std::vector<std::shared_ptr<BaseballPitcher>> GenerateListPitchers(int pitchersCount, int level);

    // Family names to draw from instead of the data container's pool ("Data/lastnames"); none
    // puts the pool back.
    static void SetLastNames(std::shared_ptr<const std::vector<std::string>> lastNames);

private:
    static std::string DrawLastName();
};

} // namespace VexoEngine20
