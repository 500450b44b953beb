#pragma once
// What a finished game does to two league teams in the sports that share these rules (hockey,
// soccer): the Elo exchange and the popularity a win gains and a loss costs.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/league/SportsTeam.h"

namespace VexoEngine20::GameOutcomeRules {

// Elo points the home team gains (the visitor loses as many): K by the home team's rating alone,
// rounded down, so a visitor's gain is rounded up.
inline double HomeEloChange(int homeElo, int visitorElo, bool homeWon) {
    const double k = homeElo <= 2100 ? 32 : homeElo < 2400 ? 24 : 16;
    const float exponent = static_cast<float>(visitorElo - homeElo) / 400.0f;
    const double expected = 1.0 / (std::pow(10.0, static_cast<double>(exponent)) + 1.0);
    return std::floor(k * ((homeWon ? 1.0 : 0.0) - expected));
}

inline void ExchangeElo(SportsTeam& home, SportsTeam& visitor, const std::string& winnerTeamId) {
    const double change = HomeEloChange(home.Elo, visitor.Elo, winnerTeamId == home.Id);
    home.addElo(change);
    visitor.addElo(-change);
}

// A win is worth the beaten team's popularity / 20, a loss costs the team's own / 22; either
// 1.2 times against the rival, and never less than 1.
inline int PopularityWon(const SportsTeam& team, const SportsTeam& loser) {
    double gain = loser.Popularity() / 20.0;
    if (loser.Id == team.RivalTeamId) gain *= 1.2;
    return std::max(1, static_cast<int>(gain));
}
inline int PopularityLost(const SportsTeam& team, const SportsTeam& winner) {
    double loss = team.Popularity() / 22.0;
    if (winner.Id == team.RivalTeamId) loss *= 1.2;
    return std::max(1, static_cast<int>(loss));
}

} // namespace VexoEngine20::GameOutcomeRules
