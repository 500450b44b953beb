#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/common/SportGameScore.h"
#include "engine/sports/football/game/FootballGameStats.h"
#include "engine/sports/football/game/FootballStrategyLearner.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class FootballGame;
class FootballTeam;

// One scheduled football game and, once played, its result: the team counters, the play
// results filed for each team, yards by player id and the passers' statistics.
class FootballGameScore : public SportGameScore {
    VEXO_RECORD(FootballGameScore)
public:
    using CounterMap = Platform::OrderedMap<int32_t, int32_t>;
    using YardsMap = Platform::OrderedMap<std::string, int32_t>;
    using StatsMap = Platform::OrderedMap<std::string, std::shared_ptr<FootballGameStats>>;
    using ResultList = std::vector<std::shared_ptr<FootballStrategyContext>>;

    static constexpr int32_t GAME_TURN_HOME = 0;
    static constexpr int32_t GAME_TURN_AWAY = 1;

    int32_t finalHomeTeamScore = 0;
    int32_t finalVisitorTeamScore = 0;
    std::string summary;
    // Set while the season is loaded; dropped before saving.
    std::shared_ptr<FootballTeam> homeTeam;
    // Copies of the game's team counters; dropped before saving.
    CounterMap homeHitResults;
    CounterMap visitorHitResults;
    ResultList HomeStrategiesResults;
    ResultList VisitorStrategiesResults;
    YardsMap HomeMapPlayerIdAndYards;
    YardsMap VisitorMapPlayerIdAndYards;
    StatsMap MapHomePlayerAndStats;
    StatsMap MapVisitorPlayerAndStats;

    // A new id.
    FootballGameScore();
    explicit FootballGameScore(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // No pitcher in football.
    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    int GetHomeTeamScore() const override { return finalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return finalVisitorTeamScore; }
    int getWinnerScore() const;
    int getLoserScore() const;
    bool hasBeenPlayed() const { return finalHomeTeamScore > 0 || finalVisitorTeamScore > 0; }

    // The result of a played game; nothing for no game.
    void initFromGame(const FootballGame* game);
    // Takes the other score's result; the team ids stay.
    void copy(const FootballGameScore& other);

    // The id with the most yards, the first among equals; empty for an empty map.
    std::string GetBestHomePlayer() const;
    std::string GetBestVisitorPlayer() const;
    // 0 for an id not in the map.
    int GetYardsByPlayerId(const std::string& playerId, bool isHomeTeam) const;
    std::shared_ptr<FootballGameStats> GetQbStatsByPlayerId(const std::string& playerId, bool isHomeTeam) const;
    // None once the counters were dropped.
    const CounterMap* getTeamHitResults(const std::string& teamId) const;
    const CounterMap* getOtherTeamHitResults(const std::string& teamId) const;
    const CounterMap& GetHomeTeamHitResults() const { return homeHitResults; }
    const CounterMap& GetVisitorTeamHitResults() const { return visitorHitResults; }
    const std::shared_ptr<FootballTeam>& getHomeTeam() const { return homeTeam; }
    void prepareForSave();
};

} // namespace VexoEngine20
