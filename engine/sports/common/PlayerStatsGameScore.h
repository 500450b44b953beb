#pragma once
// The game score of a sport whose result is two final scores, a summary, links to both teams and
// each side's per-player lines (hockey, soccer). The sport's score derives from it and adds what
// it reads from those lines. The record's fields, in saved order: FinalHomeTeamScore,
// FinalVisitorTeamScore, Summary, HomeTeam, VisitorTeam, HomeTeamStats, VisitorTeamStats.
// Visit is defined in PlayerStatsGameScoreVisit.h, which the sport's score file includes with its
// explicit instantiation, so this header stays free of the archive machinery.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sports/common/GameResult.h"
#include "engine/sports/common/SportGameScore.h"

namespace VexoEngine20 {

template <class Team, class StatsMap>
class PlayerStatsGameScore : public SportGameScore {
public:
    using TeamPtr = std::shared_ptr<Team>;

    int32_t FinalHomeTeamScore = 0;
    int32_t FinalVisitorTeamScore = 0;
    // Empty until the game is played; "Completed" after.
    std::string Summary;
    // Live links for the loaded season; cleared before the day is saved.
    TeamPtr HomeTeam;
    TeamPtr VisitorTeam;
    StatsMap HomeTeamStats;
    StatsMap VisitorTeamStats;

    void Visit(Platform::Archive& a) override;

    // Records a finished game: the teams' ids, the final scores, the game's own two player maps
    // (shared, not copied) and "Completed"; the score keeps its id. Nothing for no game. TGame
    // has the team pointers and scores GameResult::FinalScore reads, and HomeTeamStats and
    // VisitorTeamStats.
    template <class TGame>
    void InitFromGame(const TGame* game) {
        if (!game) return;
        const auto final = GameResult::FinalScore::Of(*game);
        homeTeamId = final.homeTeamId;
        visitorTeamId = final.visitorTeamId;
        FinalHomeTeamScore = final.homeScore;
        FinalVisitorTeamScore = final.visitorScore;
        HomeTeamStats = game->HomeTeamStats;
        VisitorTeamStats = game->VisitorTeamStats;
        Summary = GameResult::COMPLETED_SUMMARY;
    }
    // The id, final scores, player maps (shared) and summary of another score; team ids and
    // links stay.
    void Copy(const PlayerStatsGameScore& other) {
        id = other.id;
        FinalHomeTeamScore = other.FinalHomeTeamScore;
        FinalVisitorTeamScore = other.FinalVisitorTeamScore;
        HomeTeamStats = other.HomeTeamStats;
        VisitorTeamStats = other.VisitorTeamStats;
        Summary = other.Summary;
    }

    int GetHomeTeamScore() const override { return FinalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return FinalVisitorTeamScore; }
    int GetWinnerScore() const { return GameResult::WinnerScore(FinalHomeTeamScore, FinalVisitorTeamScore); }
    int GetLoserScore() const { return GameResult::LoserScore(FinalHomeTeamScore, FinalVisitorTeamScore); }
    // A scoreless result reads as not played.
    bool HasBeenPlayed() const { return FinalHomeTeamScore > 0 || FinalVisitorTeamScore > 0; }
    const TeamPtr& GetHomeTeam() const { return HomeTeam; }
    const TeamPtr& GetVisitorTeam() const { return VisitorTeam; }
    const StatsMap& GetTeamStats(bool isHome) const { return isHome ? HomeTeamStats : VisitorTeamStats; }
    // A level score names the visitor's lines.
    const StatsMap& GetWinnerTeamStats() const {
        return GameResult::Winner(FinalHomeTeamScore, FinalVisitorTeamScore, HomeTeamStats, VisitorTeamStats);
    }
    void PrepareForSave() {
        HomeTeam.reset();
        VisitorTeam.reset();
    }

protected:
    PlayerStatsGameScore() = default;
};

} // namespace VexoEngine20
