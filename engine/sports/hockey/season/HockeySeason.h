#pragma once
#include <cstdint>
#include <functional>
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
class IMinorTeam;
class ITeam;
class SportsContract;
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
    // Five all-star titles, two MVP titles, a legend, or more than 410 games at rating 91 or more
    // on the all-star level.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;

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

    // ---- The day's news, injuries and award votes ----
    // Power rankings, reminders, the playoffs' mail and coach of the year, expiring contracts,
    // moods, nicknames; in the preseason only the cover athlete on day 4; nothing in the offseason.
    void SendNewsMessages(IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                          const TeamPtr& playerTeam);
    // Each all-star without a nickname gets one at a 2 % chance; the coach hears of his own.
    void GiveNicknameToAllStars(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine, const TeamPtr& playerTeam);
    // One of the three best-rated players of one of the three most popular clubs.
    void SendQelCoverAthleteMessage(IPostmanEngine* postmanEngine, const TeamPtr& playerTeam);
    // Every 7th day of the regular season: the computer clubs' offers, those between them carried
    // out at once, those to the coach kept (a random 1 to 3 of them when more than 3), announced
    // and saved. A failure is logged.
    void GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    // Regular days 8 to 74: a 19 % chance of one random player injured for 1 to 7 days.
    void ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId);
    // The votes of the day that has just begun (weekly, monthly, all-stars, MVP, rookie, goalie,
    // statistics titles); a failure is logged and ends the step.
    void ManageAwardsForPlayers(IStringProvider* context, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                const std::string& playerTeamId);

    // ---- Offseason, free agency and contracts ----
    static constexpr int32_t FREE_AGENT_SEARCH_MAX_PLAYERS = 11;
    static constexpr int32_t LAST_NEGOTIATION_DAY = 30;
    static constexpr int32_t OFFSEASON_DAYS = 32;
    static constexpr int32_t FREE_AGENCY_DAY = 2;
    static constexpr double BIG_FREE_AGENT_MIN_BUDGET = 8;
    static constexpr int BIG_FREE_AGENT_MIN_PRICE = 18;
    static inline const std::string FREE_AGENTS_COLOR = "#b0120a";

    // The past season's unsigned free agents leave (the worthy enter the hall first), computer
    // clubs offer extensions, old players retire.
    void StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // One offseason day: short computer rosters look for free agents, offers are decided; on day 2
    // the expired contracts send their players into free agency.
    void AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine* postmanEngine,
                          IAnalyticsSender* analyticsSender);
    // The missing offseason days up to 32, the big free agents placed, rosters filled, spring training.
    void EndOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine* personaEngine,
                      IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    // Every player of the clubs and the pool with an offer decides. An offer from a club the
    // league does not have is refused (std::invalid_argument).
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void ConsiderContract(HockeyPlayer& player, HockeyTeam& owner, bool isPlayerTeam, const std::string& playerTeamId,
                          IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void PlayerAcceptsContract(HockeyPlayer& player, HockeyTeam& owner, bool isPlayerTeam, const std::string& playerTeamId,
                               IPostmanEngine* postmanEngine, const std::shared_ptr<SportsContract>& bestOffer);
    void GenerateNewFreeAgentsTeam();
    void addPlayersToFreeAgency(const HockeyTeam::PlayerList& players);
    HockeyTeam::PlayerList ExpiredPlayersGoToFreeAgency(HockeyTeam& team);
    void ExpiredPlayersInListGoToFreeAgency(ITeam& team, const std::string& teamId, const HockeyTeam::PlayerList& players,
                                            HockeyTeam::PlayerList& newFreeAgents);
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);
    void StartSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    // Every club's season update, Elo reset and strategy change; a club past 41 wins stops
    // rebuilding at the season's end; the standings rows start again.
    void UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason);
    void RetirePlayer(HockeyTeam& team, const std::shared_ptr<HockeyPlayer>& player, IPostmanEngine* postmanEngine);

    // ---- Results ----
    // A headless driver's seam: told of every game the season plays, once it is recorded.
    static inline std::function<void(const HockeySeason&, const HockeyGame&)> GamePlayedObserver;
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

    // The pool, a new empty one first when missing.
    TeamPtr NewFreeAgentsTeam() const override;
    // Every game of the day played: nothing changes it any more, so it is saved once.
    bool IsGameDayFinished(const HockeyGameDay& day) const override;

private:
    void TrainAfterWin(HockeyTeam& team);
    HockeyTeam& Pool();
};

} // namespace VexoEngine20
