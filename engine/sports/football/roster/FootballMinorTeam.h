#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/league/minor/MinorTeam.h"
#include "engine/sports/football/roster/FootballPlayer.h"

namespace VexoEngine20 {

class FootballTeam;

// The user's football farm team: the players sent down, a farm game after each game of the user's
// team, the farm payroll, the moves between the two rosters and the season end.
class FootballMinorTeam : public MinorTeam {
    VEXO_RECORD(FootballMinorTeam)
public:
    // Single precision, as the farm's odds are reckoned.
    static constexpr float WIN_CHANCE_AFTER_WIN = 0.4f;
    static constexpr float WIN_CHANCE_AFTER_LOSS = 0.25f;
    static constexpr float CHANCE_PER_FARM_PLAYER = 1.0f / 20;
    static constexpr int32_t TRAINING_POINTS_PER_WIN = 4;

    std::vector<std::shared_ptr<FootballPlayer>> ListPlayers;

    FootballMinorTeam() = default;
    FootballMinorTeam(std::string name, std::string color) : MinorTeam(std::move(name), std::move(color)) {}
    explicit FootballMinorTeam(Platform::LoadTag t) : MinorTeam(t) {}

    void Visit(Platform::Archive& a) override;

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    // 0.4 after a win of the user's team, else 0.25; less the difficulty / 100, plus a twentieth a
    // farm player and the coach's bonus / 100.
    float GetWinChance(bool hasBigLeagueTeamWon) const;
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override;
    // A player of the team's roster goes down, his offers cleared; anyone else stays where he is.
    void AddPlayerToMinorTeam(FootballTeam& selectedTeam, const std::shared_ptr<FootballPlayer>& selectedPlayer);
    // A farm player rejoins the team; anyone else stays where he is.
    void RecallPlayerFromMinorTeam(FootballTeam& selectedTeam, const std::shared_ptr<FootballPlayer>& selectedPlayer);
    void UpgradeTeamAfterSeason(bool isPreseason) override;
    // Not a legend, and a training bonus below 5.
    bool CanPlayerBeTrained(const SportsPlayer& player) const override;
    // The coach's batting bonus for an offensive player, his pitching bonus for the others; 0 without a coach.
    int32_t GetTrainingThreshold(const SportsPlayer& player) const override;
    int32_t GetTrainingPointPerWin() const override { return TRAINING_POINTS_PER_WIN; }
    void ChangeTeamInCareerMode(const SportsTeam& newTeam) override;

protected:
    bool DrawMinorGameResult(bool hasBigLeagueTeamWon) override;
    // The farm may play without a coach: none is made for it.
    std::shared_ptr<VexoEngine20::MinorCoach> CoachOfTheDay() override { return MinorCoach; }
};

} // namespace VexoEngine20
