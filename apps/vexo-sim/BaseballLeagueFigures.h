#pragma once
// The league's batting per team-game of a finished baseball season (regular season and playoffs),
// and the offseason's moves, as vexo-sim baseball season prints them season after season.
#include <string>

namespace VexoEngine20 {
class BaseballSeason;
}

namespace VexoSim {

struct BaseballLeagueFigures {
    double teamGames = 0;
    double runs = 0, atBats = 0, hits = 0, doubles = 0, triples = 0, homeruns = 0, walks = 0, strikeouts = 0, steals = 0;

    double PerTeamGame(double count) const { return teamGames > 0 ? count / teamGames : 0; }
    double Average() const { return atBats > 0 ? hits / atBats : 0; }
    double OnBase() const { return atBats + walks > 0 ? (hits + walks) / (atBats + walks) : 0; }
    double Slugging() const {
        return atBats > 0 ? (hits + doubles + 2 * triples + 3 * homeruns) / atBats : 0;
    }
    // "R 4.51 AVG .262 ..." on one line.
    std::string Line() const;
};

// From the games the season played (two team-games each; BaseballSport::Checksum counts them as
// it reads the days) and the season lines of every batter of the league and the pool.
BaseballLeagueFigures MeasureBaseballLeague(const VexoEngine20::BaseballSeason& season, int playedGames);

// The offseason's moves of the season: big signings, signings, new free agents, retirements and
// the hall of fame, by kind with their counts and the names of the notable ones.
void PrintBaseballOffseasonMoves(const VexoEngine20::BaseballSeason& season);

} // namespace VexoSim
