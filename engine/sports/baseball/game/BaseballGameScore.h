#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sports/baseball/game/GameHit.h"
#include "engine/sports/common/GameResult.h"
#include "engine/sports/common/SportGameScore.h"

namespace VexoEngine20 {

class BaseballTeam;

// One scheduled baseball game and, once played, its result with both teams' play records.
class BaseballGameScore : public SportGameScore {
    VEXO_RECORD(BaseballGameScore)
public:
    static constexpr int32_t GAME_TURN_HOME = 0;
    static constexpr int32_t GAME_TURN_AWAY = 1;
    static inline const std::string& COMPLETED_SUMMARY = GameResult::COMPLETED_SUMMARY;

    // Innings played: the keys of the visitor's record.
    int32_t inningsCount = 0;
    InningHitResults HomeHitResults;
    InningHitResults VisitorHitResults;
    int32_t homeTeamScore = 0;
    int32_t visitorTeamScore = 0;
    // Empty while unplayed, "Completed" once recorded.
    std::string summary;
    // Optional references; the league leaves them empty.
    std::shared_ptr<BaseballTeam> homeTeam;
    std::shared_ptr<BaseballTeam> visitorTeam;

    // A new id.
    BaseballGameScore();
    explicit BaseballGameScore(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    int WinnerScore() const { return GameResult::WinnerScore(homeTeamScore, visitorTeamScore); }
    int LoserScore() const { return GameResult::LoserScore(homeTeamScore, visitorTeamScore); }
    int GetHomeTeamScore() const override { return homeTeamScore; }
    int GetVisitorTeamScore() const override { return visitorTeamScore; }
    // A recorded 0-0 is "not played" here, though its summary says it was.
    bool HasBeenPlayed() const { return homeTeamScore > 0 || visitorTeamScore > 0; }
    const InningHitResults& GetHitResultsForTeam(const std::string& teamId) const {
        return teamId == homeTeamId ? HomeHitResults : VisitorHitResults;
    }
    // The starter's game score of that team, from the opponents' record.
    int GetGameScoreForPitcher(const SportsTeam& pitcherTeam) const override;

    // The result of a finished game: team ids, scores and play records (sharing the game's
    // entries), the innings count and "Completed". Nothing for no game. TGame is the baseball
    // game or anything with its members HomeTeam, VisitorTeam (team pointers), HomeTeamScore,
    // VisitorTeamScore, homeHitResults and visitorHitResults.
    template <class TGame>
    void initFromGame(const TGame* game) {
        if (!game) return;
        TakeFinalScore(GameResult::FinalScore::Of(*game));
        HomeHitResults = game->homeHitResults;
        VisitorHitResults = game->visitorHitResults;
        inningsCount = static_cast<int32_t>(VisitorHitResults.size());
    }
    // Moves a result into this scheduled record; team ids and references stay.
    void copy(const BaseballGameScore& other);
    void PrepareForSave() {}

private:
    // The ids, scores and "Completed" of initFromGame.
    void TakeFinalScore(const GameResult::FinalScore& final);
};

} // namespace VexoEngine20
