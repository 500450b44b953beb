#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/minor/MinorTeam.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"

namespace VexoEngine20 {

class HockeyTeam;

// The user's hockey farm team: the players sent down, a farm game after each regular-season game
// of the big-league club, rookie training on a win, the farm payroll and the moves between rosters.
class HockeyMinorTeam : public MinorTeam {
    VEXO_RECORD(HockeyMinorTeam)
public:
    // Single precision, as the farm's odds have always been reckoned.
    static constexpr float WIN_CHANCE_AFTER_WIN = 0.4f;
    static constexpr float WIN_CHANCE_AFTER_LOSS = 0.3f;
    static constexpr float CHANCE_PER_FARM_PLAYER = 1.0f / 20;
    static constexpr int32_t ENERGY_PER_FARM_GAME = 25;

    std::vector<std::shared_ptr<HockeyPlayer>> ListPlayers;

    HockeyMinorTeam() = default;
    HockeyMinorTeam(std::string name, std::string color) : MinorTeam(std::move(name), std::move(color)) {}
    explicit HockeyMinorTeam(Platform::LoadTag t) : MinorTeam(t) {}
    void Visit(Platform::Archive& a) override;

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    std::shared_ptr<HockeyPlayer> GetHockeyPlayerById(const std::string& playerId) const;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) override;

    // The farm's chance today: the base after the big league's result, less the difficulty, a
    // twentieth a farm player and the coach's bonus (16 players win even the hardest game).
    float GetWinChance(bool hasBigLeagueWon) const;
    // One farm game against the first of the shuffled computer teams; on a win the rookies train
    // and the farm recovers, and a coach who has just become able to level up is announced; then
    // the rest of the farm league plays. True for a farm win.
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueWon, IPostmanEngine* postmanEngine) override;

    // A player of the club's roster goes down to the farm; anyone else stays where he is.
    void AddPlayerToMinorTeam(HockeyTeam& selectedTeam, const HockeyPlayer& selectedPlayer);
    // A farm player joins the club; anyone else stays where he is.
    void RecallPlayerFromMinorTeam(HockeyTeam& selectedTeam, const HockeyPlayer& selectedPlayer);

    // The farm's season end, then every farm player's.
    void UpgradeTeamAfterSeason(bool isPreseason) override;

protected:
    bool DrawMinorGameResult(bool hasBigLeagueWon) override;

private:
    void GivePotentialTrainingToPlayers();
    void OnMinorTeamPlayed(HockeyPlayer& player);
};

} // namespace VexoEngine20
