#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/minor/MinorTeam.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"

namespace VexoEngine20 {

class BasketballTeam;

// The user's basketball farm team: the players sent down, a farm game after each regular-season
// game of the big-league team, the farm payroll, moves between the two rosters and the season end.
class BasketballMinorTeam : public MinorTeam {
    VEXO_RECORD(BasketballMinorTeam)
public:
    // Single precision, as the farm's odds have always been reckoned.
    static constexpr float WIN_CHANCE_AFTER_WIN = 0.55f;
    static constexpr float WIN_CHANCE_AFTER_LOSS = 0.4f;
    static constexpr float CHANCE_PER_FARM_PLAYER = 0.0625f;
    static constexpr int32_t ENERGY_PER_FARM_GAME = 25;

    std::vector<std::shared_ptr<BasketballPlayer>> ListPlayers;

    BasketballMinorTeam() = default;
    BasketballMinorTeam(std::string name, std::string color) : MinorTeam(std::move(name), std::move(color)) {}
    explicit BasketballMinorTeam(Platform::LoadTag t) : MinorTeam(t) {}
    void Visit(Platform::Archive& a) override;

    double GetCurrentPayroll() const override;
    // Next year's money of the farm players under contract.
    double GetNextYearPayroll() const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    std::shared_ptr<BasketballPlayer> GetBasketballPlayerById(const std::string& playerId) const;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) override;

    // The chance of the farm winning today's game (above 1 with ten farm players: a sure win).
    float GetWinChance(bool hasBigLeagueWon) const;
    // One farm game: the record, then every farm player plays; true for a farm win. The farm plays
    // no league of its own and the inbox is not written.
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueWon, IPostmanEngine* postmanEngine) override;
    // A farm game's rest: energy and a day of injury rest.
    void OnMinorTeamPlayed(BasketballPlayer& player);

    // A player of the team's roster goes down to the farm; anyone else stays where he is.
    void AddPlayerToMinorTeam(BasketballTeam& selectedTeam, const BasketballPlayer& selectedPlayer);
    // A farm player joins the team; anyone else stays where he is.
    void RecallPlayerFromMinorTeam(BasketballTeam& selectedTeam, const BasketballPlayer& selectedPlayer);

    // The farm's season end, then every farm player's, whatever the flag.
    void UpgradeTeamAfterSeason(bool isPreseason) override;

protected:
    bool DrawMinorGameResult(bool hasBigLeagueWon) override;
};

} // namespace VexoEngine20
