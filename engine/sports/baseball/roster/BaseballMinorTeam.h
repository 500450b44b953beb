#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/minor/MinorTeam.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"

namespace VexoEngine20 {

class BaseballTeam;

// The user's baseball farm team: the batters and pitchers sent down, a farm game after each game
// of the big-league club, the farm payroll, moves between the two rosters and the season end.
class BaseballMinorTeam : public MinorTeam {
    VEXO_RECORD(BaseballMinorTeam)
public:
    // Single precision, as the farm's odds have always been reckoned.
    static constexpr float WIN_CHANCE_AFTER_WIN = 0.4f;
    static constexpr float WIN_CHANCE_AFTER_LOSS = 0.25f;
    static constexpr float CHANCE_PER_FARM_PLAYER = 1.0f / 20;

    std::vector<std::shared_ptr<BaseballBatter>> ListBatters;
    std::vector<std::shared_ptr<BaseballPitcher>> ListPitchers;

    BaseballMinorTeam() = default;
    explicit BaseballMinorTeam(Platform::LoadTag t) : MinorTeam(t) {}
    void Visit(Platform::Archive& a) override;

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    // The chance of the farm winning today's game.
    float GetWinChance(bool hasBigLeagueTeamWon) const;
    // Batters, then pitchers.
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override;

    // A player of the team's roster goes down to the farm; anyone else stays where he is.
    void AddPlayerToMinorTeam(BaseballTeam& selectedTeam, const std::shared_ptr<BaseballPlayer>& selectedPlayer);
    // A farm player joins the team; anyone else stays where he is.
    void RecallPlayerFromMinorTeam(BaseballTeam& selectedTeam, const std::shared_ptr<BaseballPlayer>& selectedPlayer);

    void UpgradeTeamAfterSeason(bool isPreseason) override;
    bool CanPlayerBeTrained(const SportsPlayer& player) const override;
    // The coach's batting skill for a batter, his pitching skill for anyone else; 0 without coach.
    int32_t GetTrainingThreshold(const SportsPlayer& player) const override;
    void ChangeTeamInCareerMode(const SportsTeam& newTeam) override;

protected:
    // The farm game of the day (the league's minor day): won when NextDouble() is below the win chance.
    bool DrawMinorGameResult(bool hasBigLeagueTeamWon) override;
    // The farm may play without a coach: no coach is made for it.
    std::shared_ptr<VexoEngine20::MinorCoach> CoachOfTheDay() override { return MinorCoach; }
};

} // namespace VexoEngine20
