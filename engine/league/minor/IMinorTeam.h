#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/ITeam.h"

namespace VexoEngine20 {

class IPostmanEngine;
class SportsPlayer;
class SportsTeam;

// What a sport's minor team offers the league: payrolls, its players and its game day.
class IMinorTeam : public ITeam {
public:
    virtual double GetCurrentPayroll() const = 0;
    virtual double GetNextYearPayroll() const = 0;
    // The minor game of the day after a game of the big-league team; the minor team's result.
    virtual bool HandleMinorTeam(SportsTeam& foundTeam, bool hasWon, IPostmanEngine* postmanEngine) = 0;
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const = 0;
    virtual std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const = 0;
};

} // namespace VexoEngine20
