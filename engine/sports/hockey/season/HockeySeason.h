#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/common/SportSeason.h"
#include "engine/sports/hockey/game/HockeyGame.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeyGameDay.h"
#include "engine/sports/hockey/season/HockeyTeamStats.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class IAnalyticsSender;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;
class PlayerProfile;

// The hockey league's season: its clubs (an even number; the league has 32) and their standings
// rows, the schedule of game days with its storage and look-ups (the season frame), the playoff
// round lists and the free-agent pool. Regular days 0..81, preseason days 0..7; playoff days run
// on behind them.
class HockeySeason : public StandardSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay> {
    VEXO_RECORD(HockeySeason)
public:
    static constexpr int32_t DAYS_IN_SEASON = 82;
    static constexpr int32_t PRESEASON_DAYS = 8;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DRAFT_ROUNDS = 2;
    static constexpr int32_t CLUBS_COUNT = 32;
    // Game days the cache keeps between look-ups.
    static constexpr size_t CACHED_DAYS = 7;

    // Its saved fields are the standard season's.
    HockeySeason() : StandardSeason(CACHED_DAYS) {}
    explicit HockeySeason(Platform::LoadTag) : StandardSeason(CACHED_DAYS) {}

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS; }
    // One day of shuffled pairings.
    void GenerateGameDayForDay(int day) override;
    // Comes with the offseason's hall of fame; until then no player is worthy.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }

    std::shared_ptr<HockeyTeamStats> GetHockeyTeamStatsById(const std::string& teamId) const { return TeamStatsById(teamId); }

    using TeamMap = Platform::OrderedMap<std::string, TeamPtr>;

    // ---- The game day ----
    // The day routine, run by the facade on its worker: the day's games (a failure there, or a
    // coach's club the league does not have, fails the day before it advances); then the day's
    // steps, whose failure is logged and skips the rest of them; then the day advances, the
    // playoffs start after the last regular day or move on during the playoffs (a failure there
    // reaches the caller). Engines may be none: their steps are skipped.
    void FinishCurrentGameDay(IStringProvider* context, const std::string& playerTeamId, IPersonaEngine* personaEngine,
                              ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                              INeverendingEngine* neverendingEngine);
    // Today's unplayed games simulated and recorded; after each game of the coach's club, played
    // now or before, a heavy enough loss with no rival yet makes the winner the rival.
    void GenerateGamesForCurrentDay(const std::shared_ptr<PlayerProfile>& player, const TeamPtr& playerTeam, IAnalyticsSender* analyticsSender,
                                    const TeamMap& mapIdsAndTeams, IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine);
    // The goals a loss needs to make the winner the rival on that day: 5 until day 9, one fewer
    // each ten days after.
    static int RivalMarginForDay(int day) { return 5 - day / 10; }

    // ---- Results ----
    // Plays the game to its end, records it and updates both clubs; a club missing from the map
    // leaves the game unplayed.
    void GenerateScoreForGameScore(HockeyGameScore& gameScore, const TeamMap& mapIdsAndTeams, const std::string& playerTeamId);
    // The Elo exchange, then the home club, then the visitor.
    void UpdateTeamsFromGame(const HockeyGame& game, const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    static void UpdateEloFromGame(HockeyTeam& home, HockeyTeam& visitor, const std::string& winnerTeamId);
    // One club's goals, lineup, rivalry, free training after a computer club's win and standings
    // row. A club the league does not have is refused (std::invalid_argument).
    void UpdateTeamFromGame(const HockeyGame& game, const std::string& playerTeamId, const HockeyTeam& gameTeam,
                            IPostmanEngine* postmanEngine);
    // Popularity, streak and the standings row: a regular-season overtime loss counts in both
    // Loses and OvertimeLoses, a playoff loss only in PlayoffsLoses.
    void UpdateTeamStatsAfterGame(const HockeyGame& game, HockeyTeam& foundTeam, HockeyTeamStats& row, bool hasWon);

    // ---- Training ----
    // The coach's player for his club's points; then every other club trains its best trainable
    // player for free; now and then the feed tells of it.
    void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) override;
    // The trainable player with the best rating, the first on equal ratings; none.
    static HockeyTeam::PlayerPtr BestTrainablePlayer(const HockeyTeam& team);

    // ---- Playoffs ----
    // After the last regular day: the draft order, then the bracket and its first day. A
    // conference too small to seed is refused (std::invalid_argument) before anything changes.
    void StartPlayoffs();
    // The finalist with more playoff wins is champion.
    void FinishPlayoffs();
    void StartNextPlayoffsStep();
    // By regular-season wins, fewest first: DraftOrder 0, 1, ...
    void SetDraftOrder();
    // The conference titles of the best regular-season clubs, the championship with its repeat
    // titles, and the coach's club's money bonuses. The champion must be a league club.
    void AddTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine* postmanEngine);

    // 10 per win, 50 for the playoffs, 75 for the finale, 100 for the title. A club without a
    // standings row is refused (std::invalid_argument).
    int GetSeasonScore(const std::string& teamId) const;

protected:
    // The standings rank by season points: 2 per win, 1 per overtime loss.
    double StandingsKey(const HockeyTeamStats& stats) const override { return stats.GetSeasonPoints(); }

private:
    void TrainAfterWin(HockeyTeam& team);
};

} // namespace VexoEngine20
