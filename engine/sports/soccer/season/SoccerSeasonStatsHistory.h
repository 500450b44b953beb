#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SoccerPlayer;
class SoccerSeason;

// One player's season counters frozen at the season's end, kept after they are folded into his
// career. A goalkeeper's SeasonGoals are the goals he conceded.
class SoccerPlayerHistory : public Platform::Record {
    VEXO_RECORD(SoccerPlayerHistory)
public:
    std::string PlayerId;
    std::string TeamId;
    int32_t SeasonGames = 0;
    int32_t SeasonGoals = 0;
    int32_t SeasonShots = 0;
    int32_t SeasonShotsOnTarget = 0;
    double SeasonXg = 0;
    int32_t SeasonAssists = 0;
    int32_t SeasonPassesAttempts = 0;
    int32_t SeasonPassesMade = 0;
    int32_t SeasonFouls = 0;
    int32_t SeasonYellowCards = 0;
    int32_t SeasonRedCards = 0;
    int32_t SeasonStops = 0;
    int32_t SeasonInterceptions = 0;
    int32_t GoalieSeasonWins = 0;
    int32_t GoalieSeasonDraws = 0;
    int32_t GoalieSeasonLoses = 0;
    int32_t GoalieSeasonCleanSheets = 0;

    SoccerPlayerHistory() = default;
    explicit SoccerPlayerHistory(Platform::LoadTag) {}
    SoccerPlayerHistory(const SoccerPlayer& player, std::string teamId);

    void Visit(Platform::Archive& a) override;

    // Each 0 when its divisor is 0.
    double GetSeasonPassingCompletion() const;
    double GetSeasonShootingPercentage() const;
    double GetSeasonInterceptionsPerGame() const;
    int GetGoalieSeasonShotsOnTarget() const { return SeasonStops + SeasonGoals; }
    double GetSeasonSavePercentage() const;
    double GetSeasonCleanSheetPercentage() const;
};

// The season lines of one year, by player id: every league player under his club, and the user's
// minor-team players under the user's team. A player's first line wins.
class SoccerSeasonStatsHistory : public Platform::Record {
    VEXO_RECORD(SoccerSeasonStatsHistory)
public:
    int32_t Year = 0;
    Platform::OrderedMap<std::string, std::shared_ptr<SoccerPlayerHistory>> MapPlayerIdAndHistory;

    SoccerSeasonStatsHistory() = default;
    explicit SoccerSeasonStatsHistory(Platform::LoadTag) {}
    // The user's minor-team players are handed in by the store that keeps the minor team.
    SoccerSeasonStatsHistory(const SoccerSeason& season, int year, const std::string& userTeamId,
                             const std::vector<std::shared_ptr<SoccerPlayer>>& userMinorPlayers = {});

    void Visit(Platform::Archive& a) override;

private:
    void AddLine(const std::shared_ptr<SoccerPlayer>& player, const std::string& teamId);
};

} // namespace VexoEngine20
