#pragma once
// The baseball cups played to their end and printed: the teams, every day's results, the
// round-robin table, the semifinals, the final and the champion. Shared by `vexo-sim baseball
// cups` and the season's summary.
#include <memory>
#include <string>

namespace VexoEngine20 {
class BaseballSeason;
class WorldCup;
} // namespace VexoEngine20

namespace VexoSim {

class Checksum;

// Starts the cup and plays every day to its champion (the feed and inbox of the data container).
void PlayCupToEnd(VexoEngine20::WorldCup& cup);
// The cup's teams, days, table and champion; `league` tells how many of a team's players are
// the league's own.
void PrintCup(const std::string& title, const VexoEngine20::WorldCup& cup, const VexoEngine20::BaseballSeason& league,
              Checksum& checksum);
// The world, alumni and college cups on the league (the college cup's player is the first team's
// first batter), each printed; a cup that cannot be built is named with why. False when one failed.
bool PlayAndPrintCups(VexoEngine20::BaseballSeason& league, Checksum& checksum);

// The season summary's part: the cup kept in the store when this season's spring training played
// it (the season's counter of that cup stands at its full wait).
void PrintSpringCup(const VexoEngine20::BaseballSeason& season);

} // namespace VexoSim
