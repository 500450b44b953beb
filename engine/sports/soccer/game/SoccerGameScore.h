#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sports/common/SportGameScore.h"
#include "engine/sports/soccer/game/SoccerGameStats.h"

namespace VexoEngine20 {

class SoccerGame;
class SoccerTeam;

// One scheduled match and, once played, its result with both sides' player lines. A draw names
// the visitor as winner and the home team as loser: callers that care test the scores first.
class SoccerGameScore : public SportGameScore, public ISoccerGameStatsCalculator {
    VEXO_RECORD(SoccerGameScore)
public:
    int32_t FinalHomeTeamScore = 0;
    int32_t FinalVisitorTeamScore = 0;
    std::string Summary;
    // Live references for display; dropped before saving.
    std::shared_ptr<SoccerTeam> HomeTeam;
    std::shared_ptr<SoccerTeam> VisitorTeam;
    SoccerStatsMap HomeTeamStats;
    SoccerStatsMap VisitorTeamStats;

    SoccerGameScore();
    explicit SoccerGameScore(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;

    void InitFromGame(const SoccerGame* game);
    void Copy(const SoccerGameScore& other);
    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    int GetHomeTeamScore() const override { return FinalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return FinalVisitorTeamScore; }
    int GetWinnerScore() const { return std::max(FinalHomeTeamScore, FinalVisitorTeamScore); }
    int GetLoserScore() const { return std::min(FinalHomeTeamScore, FinalVisitorTeamScore); }
    bool IsDraw() const { return FinalHomeTeamScore == FinalVisitorTeamScore; }
    // A goalless result reads as not played.
    bool HasBeenPlayed() const { return FinalHomeTeamScore > 0 || FinalVisitorTeamScore > 0; }
    const std::shared_ptr<SoccerTeam>& GetHomeTeam() const { return HomeTeam; }
    const std::shared_ptr<SoccerTeam>& GetVisitorTeam() const { return VisitorTeam; }
    void PrepareForSave() { HomeTeam.reset(); VisitorTeam.reset(); }
    const SoccerStatsMap& GetWinnerTeamStats() const;
    const SoccerStatsMap& GetTeamStats(bool isHome) const override { return isHome ? HomeTeamStats : VisitorTeamStats; }
    int GetAssists(bool isHome) const;
    // Ids of the winning side's best field players; empty when none scores above 0.
    std::string GetBestAttacker() const;
    std::string GetBestDefender() const;
};

} // namespace VexoEngine20
