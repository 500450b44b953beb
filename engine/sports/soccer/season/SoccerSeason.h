#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/common/SportSeason.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

// The soccer league's season: its teams and table rows and the calendar of game days (the season
// frame), and one match of a day played and applied to the teams, Elo ratings and the table.
class SoccerSeason : public StandardSeason<SoccerTeam, SoccerTeamStats, SoccerGameDay> {
    VEXO_RECORD(SoccerSeason)
public:
    using TeamMap = Platform::OrderedMap<std::string, TeamPtr>;
    // Game days the cache keeps between look-ups.
    static constexpr size_t CACHED_DAYS = 7;

    // After the standard season's fields.
    std::string RotyPlayerId, GoalYearPlayerId;

    SoccerSeason() : StandardSeason(CACHED_DAYS) {}
    explicit SoccerSeason(Platform::LoadTag) : StandardSeason(CACHED_DAYS) {}
    void Visit(Platform::Archive& a) override;

    int DraftDay() const override { return 1000; }
    int DaysInSeason() const override { return 40; }
    int DraftRoundsNumber() const override { return 2; }
    // One day of shuffled pairings; on day 1 a draw that leaves the first club last is shuffled again.
    void GenerateGameDayForDay(int day) override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override { return player.GetPlayerRating() >= 85; }

    std::shared_ptr<SoccerTeamStats> GetSoccerTeamStatsById(const std::string& teamId) const { return TeamStatsById(teamId); }

    // Plays the match and applies it; a team missing from the map leaves the score unplayed.
    void GenerateScoreForGameScore(SoccerGameScore& gameScore, const TeamMap& mapIdsAndTeams, const std::string& playerTeamId);
    void UpdateTeamsFromGame(const SoccerGame& game, const std::string& playerTeamId);
    void UpdateTeamFromGame(const SoccerGame& game, const std::string& playerTeamId, SoccerTeam& team);
    static void UpdateEloFromGame(SoccerTeam& homeTeam, SoccerTeam& visitorTeam, const std::string& winnerTeamId);
    void UpdateTeamStatsAfterGame(const SoccerGame& game, SoccerTeam& team, SoccerTeamStats& stats);
    // After a win an AI team earns 15..22 training points and trains its best trainable player
    // when they cover his next level.
    void DoAiTraining(SoccerTeam& team, bool hasWon);

protected:
    // The table ranks by season points.
    double StandingsKey(const SoccerTeamStats& stats) const override { return stats.GetSeasonPoints(); }
};

} // namespace VexoEngine20
