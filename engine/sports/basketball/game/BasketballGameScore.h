#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sports/basketball/game/BasketGameStats.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/common/GameResult.h"
#include "engine/sports/common/SportGameScore.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

// One scheduled basketball game and its result, with both teams' box scores by player id.
class BasketballGameScore : public SportGameScore {
    VEXO_RECORD(BasketballGameScore)
public:
    using StatsMap = Platform::OrderedMap<std::string, std::shared_ptr<BasketGameStats>>;

    static constexpr int32_t GAME_TURN_HOME = 0;
    static constexpr int32_t GAME_TURN_AWAY = 1;
    static inline const std::string& COMPLETED_SUMMARY = GameResult::COMPLETED_SUMMARY;

    int32_t finalHomeTeamScore = 0;
    int32_t finalVisitorTeamScore = 0;
    std::string summary;
    // For use while the season is loaded; cleared before the day is saved (prepareForSave).
    std::shared_ptr<BasketballTeam> homeTeam;
    std::shared_ptr<BasketballTeam> visitorTeam;
    StatsMap HomeTeamStats;
    StatsMap VisitorTeamStats;

    // A new id.
    BasketballGameScore();
    explicit BasketballGameScore(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // The result of a finished game: its teams' ids, final scores and box scores (the same box
    // score objects), summary "Completed". Nothing for no game. TGame is the basketball game, or
    // anything with its members HomeTeam, VisitorTeam (team pointers), HomeTeamScore,
    // VisitorTeamScore, homeTeamStats and visitorTeamStats.
    template <class TGame>
    void initFromGame(const TGame* currentGame) {
        if (!currentGame) return;
        TakeFinalScore(GameResult::FinalScore::Of(*currentGame));
        HomeTeamStats = currentGame->homeTeamStats;
        VisitorTeamStats = currentGame->visitorTeamStats;
    }
    // Moves a result into this scheduled record: id, final scores, box scores and summary; the
    // team ids and team references stay.
    void copy(const BasketballGameScore& gameScore);

    int GetWinnerScore() const;
    int GetLoserScore() const;
    int GetHomeTeamScore() const override { return finalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return finalVisitorTeamScore; }
    bool hasBeenPlayed() const { return finalHomeTeamScore > 0 || finalVisitorTeamScore > 0; }
    const std::shared_ptr<BasketballTeam>& getHomeTeam() const { return homeTeam; }
    const std::shared_ptr<BasketballTeam>& GetVisitorTeam() const { return visitorTeam; }
    std::string GetBestHomePlayer() const { return {}; }
    std::string GetBestVisitorPlayer() const { return {}; }
    // No pitcher in basketball.
    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    void prepareForSave();

private:
    // The ids, final scores and "Completed" of initFromGame.
    void TakeFinalScore(const GameResult::FinalScore& final);
};

} // namespace VexoEngine20
