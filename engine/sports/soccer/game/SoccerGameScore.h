#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sports/common/PlayerStatsGameScore.h"
#include "engine/sports/soccer/game/SoccerGameStats.h"

namespace VexoEngine20 {

class SoccerGame;
class SoccerTeam;

extern template class PlayerStatsGameScore<SoccerTeam, SoccerStatsMap>;

// One scheduled match and, once played, its result with both sides' player lines. A draw names
// the visitor as winner and the home team as loser: callers that care test the scores first.
class SoccerGameScore : public PlayerStatsGameScore<SoccerTeam, SoccerStatsMap>, public ISoccerGameStatsCalculator {
    VEXO_RECORD(SoccerGameScore)
public:
    SoccerGameScore();
    explicit SoccerGameScore(Platform::LoadTag) {}

    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    // The frame's scores and lines, also as the match statistics read them.
    int GetHomeTeamScore() const override { return FinalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return FinalVisitorTeamScore; }
    const SoccerStatsMap& GetTeamStats(bool isHome) const override { return isHome ? HomeTeamStats : VisitorTeamStats; }
    bool IsDraw() const { return FinalHomeTeamScore == FinalVisitorTeamScore; }
    int GetAssists(bool isHome) const;
    // Ids of the winning side's best field players; empty when none scores above 0.
    std::string GetBestAttacker() const;
    std::string GetBestDefender() const;
};

} // namespace VexoEngine20
