#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sports/common/GameResult.h"
#include "engine/sports/common/SportGameScore.h"
#include "engine/sports/hockey/game/HockeyGameStats.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class HockeyGame;

// One scheduled hockey game and, once played, its result with both sides' player lines (the very
// maps the game produced, in the order the game created them).
class HockeyGameScore : public SportGameScore {
    VEXO_RECORD(HockeyGameScore)
public:
    using StatsMap = Platform::OrderedMap<std::string, std::shared_ptr<HockeyGameStats>>;

    static constexpr int32_t GAME_TURN_HOME = 0;
    static constexpr int32_t GAME_TURN_AWAY = 1;

    int32_t FinalHomeTeamScore = 0;
    int32_t FinalVisitorTeamScore = 0;
    // Empty until the game is played; "Completed" after.
    std::string Summary;
    // Live links for the loaded season; cleared before the day is saved.
    std::shared_ptr<HockeyTeam> HomeTeam;
    std::shared_ptr<HockeyTeam> VisitorTeam;
    StatsMap HomeTeamStats;
    StatsMap VisitorTeamStats;

    // A new id.
    HockeyGameScore();
    explicit HockeyGameScore(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    // Nothing for no game.
    void InitFromGame(const HockeyGame* game);
    // The id, final scores, player lines (shared) and summary of another score; team ids and
    // links stay.
    void Copy(const HockeyGameScore& other);

    int GetGameScoreForPitcher(const SportsTeam&) const override { return 0; }
    int GetHomeTeamScore() const override { return FinalHomeTeamScore; }
    int GetVisitorTeamScore() const override { return FinalVisitorTeamScore; }
    int GetWinnerScore() const { return GameResult::WinnerScore(FinalHomeTeamScore, FinalVisitorTeamScore); }
    int GetLoserScore() const { return GameResult::LoserScore(FinalHomeTeamScore, FinalVisitorTeamScore); }
    bool HasBeenPlayed() const { return FinalHomeTeamScore > 0 || FinalVisitorTeamScore > 0; }
    const std::shared_ptr<HockeyTeam>& GetHomeTeam() const { return HomeTeam; }
    const std::shared_ptr<HockeyTeam>& GetVisitorTeam() const { return VisitorTeam; }
    const StatsMap& GetTeamStats(bool isHome) const { return isHome ? HomeTeamStats : VisitorTeamStats; }
    const StatsMap& GetWinnerTeamStats() const;
    // Empty when no line of the winning side has a value above 0.
    std::string GetBestAttacker() const;
    std::string GetBestDefender() const;
    int GetShotsMade(bool isHome) const;
    int GetSaves(bool isHome) const;
    int GetAssists(bool isHome) const;
    int GetBlocks(bool isHome) const;
    int GetFaceoffWins(bool isHome) const;
    int GetGoals(bool isHome) const;
    void PrepareForSave();
};

} // namespace VexoEngine20
