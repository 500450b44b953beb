#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/common/SportSeason.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/season/SoccerGameDay.h"
#include "engine/sports/soccer/season/SoccerTeamStats.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class IStringProvider;
class IPersonaEngine;
class ITreskoEngine;
class IPostmanEngine;
class IAnalyticsSender;
class INeverendingEngine;
class PlayerProfile;
class ITeam;
class SoccerPersonaEngine;
class MyFranchisePlayer;

// The soccer league's season: its teams and table rows and the calendar of game days (the season
// frame), and one match of a day played and applied to the teams, Elo ratings and the table.
class SoccerSeason : public StandardSeason<SoccerTeam, SoccerTeamStats, SoccerGameDay> {
    VEXO_RECORD(SoccerSeason)
public:
    using TeamMap = Platform::OrderedMap<std::string, TeamPtr>;
    // Game days the cache keeps between look-ups.
    static constexpr size_t CACHED_DAYS = 7;

    // After the standard season's fields.
    std::string RotyPlayerId, GoalYearPlayerId;

    SoccerSeason() : StandardSeason(CACHED_DAYS) {}
    explicit SoccerSeason(Platform::LoadTag) : StandardSeason(CACHED_DAYS) {}
    void Visit(Platform::Archive& a) override;

    int DraftDay() const override { return 1000; }
    int DaysInSeason() const override { return 40; }
    int DraftRoundsNumber() const override { return 2; }
    // One day of shuffled pairings; on day 1 a draw that leaves the first club last is shuffled again.
    void GenerateGameDayForDay(int day) override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;

    std::shared_ptr<SoccerTeamStats> GetSoccerTeamStatsById(const std::string& teamId) const { return TeamStatsById(teamId); }

    // Plays the match and applies it; a team missing from the map leaves the score unplayed.
    void GenerateScoreForGameScore(SoccerGameScore& gameScore, const TeamMap& mapIdsAndTeams, const std::string& playerTeamId);
    void UpdateTeamsFromGame(const SoccerGame& game, const std::string& playerTeamId);
    void UpdateTeamFromGame(const SoccerGame& game, const std::string& playerTeamId, SoccerTeam& team);
    static void UpdateEloFromGame(SoccerTeam& homeTeam, SoccerTeam& visitorTeam, const std::string& winnerTeamId);
    void UpdateTeamStatsAfterGame(const SoccerGame& game, SoccerTeam& team, SoccerTeamStats& stats);
    // After a win an AI team earns 15..22 training points and trains its best trainable player
    // when they cover his next level.
    void DoAiTraining(SoccerTeam& team, bool hasWon);
    // The user's minor team plays after his club's league game; a win may earn training points.
    void PlayMinorGame(SoccerTeam& team, bool hasWon);

    // ---- The day routine ----
    static constexpr int PRESEASON_LENGTH = 5;
    static constexpr int FIRST_RIVAL_DAY = 4;
    // Today's unplayed matches, the day's side events (one failure is logged and skips the rest of
    // them), the next day, the turn from preseason to league to playoffs, then the award votes. A
    // failure while playing the matches reaches the caller and the day stays where it is.
    void FinishCurrentGameDay(IStringProvider* context, const std::string& playerTeamId, IPersonaEngine* personaEngine,
                              ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                              INeverendingEngine* neverendingEngine);
    void GenerateGamesForCurrentDay(const std::shared_ptr<PlayerProfile>& player, const TeamPtr& playerTeam, IAnalyticsSender* analyticsSender,
                                    const TeamMap& mapIdsAndTeams, IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine);
    // The feed's posts after the user's match of the day (none on a day his team does not play).
    static constexpr int FAN_MESSAGES_PER_GAME = 3;
    void GenerateMessagesForUserGame(IStringProvider* context, const std::string& playerTeamId, SoccerPersonaEngine* personaEngine);
    // The side events of the calendar (the day played; the award votes see the next day).
    void SendNewsMessages(IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine, SoccerTeam* playerTeam);
    void GiveNicknameToAllStars(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine, SoccerTeam* playerTeam);
    void SendQelCoverAthleteMessage(IPostmanEngine* postmanEngine, SoccerTeam* playerTeam);
    void ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId);
    void ManageAwardsForPlayers(IStringProvider* context, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                const std::string& playerTeamId);
    // Days 0 to 6 and 20 to 24, and in the offseason only after its third day.
    bool AreTradesOpen() const override;
    void GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void ManageRebuildingState();
    // In franchise-player mode: the user's own player's line of today's match paid to his career
    // (nothing on a day he has no line).
    void FinishFranchisePlayerDay(const SoccerTeam& coachTeam);
    // The margin a loss must have to make the winner the user's rival: 5 on days 4 to 9, one less
    // every ten days after.
    static int RivalMarginForDay(int day) { return 5 - day / 10; }

    // ---- Playoffs: the best 16 in a single-match knockout ----
    static constexpr size_t PLAYOFF_TEAMS = 16;
    // Refused (std::invalid_argument) before anything changes when the league has fewer than 16 teams.
    void StartPlayoffs();
    void SetDraftOrder();
    void StartNextPlayoffsStep();
    void FinishPlayoffs(const std::shared_ptr<PlayerProfile>& player, const std::string& coachTeamId);
    int GetTeamPlayoffsRanking(const std::string& teamId) const override;
    void AddTeamTitlesAtSeasonEnd(SoccerTeam* coachTeam, IPostmanEngine* postmanEngine);
    int GetSeasonScore(const std::string& teamId) const;

    // ---- Offseason, contracts and free agency ----
    static constexpr size_t AI_FREE_AGENT_SEARCH_MAX_ROSTER = 17;
    static constexpr int FREE_AGENT_POOL_MIN_RATING = 24;
    static constexpr int NEGOTIATION_LAST_DAY = 30;
    static constexpr int REFUSED_EXTENSION_MORALE = -16;
    static constexpr double BIG_FREE_AGENT_PRICE = 10;
    static constexpr double BIG_FREE_AGENT_MIN_BUDGET = 5;
    static inline const std::string FREE_AGENTS_COLOR = "#b0120a";

    void StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    void AdvanceOffseason(const std::string& playerTeamId, ITeam* minorTeam, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void EndOffseason(const std::string& playerTeamId, ITeam* minorTeam, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                      IAnalyticsSender* analyticsSender);
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void ConsiderContract(const std::shared_ptr<SportsPlayer>& player, SportsTeam& owningPlayerTeam, bool isPlayerTeam,
                          const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void PlayerAcceptsContract(const std::shared_ptr<SportsPlayer>& player, SportsTeam& owningPlayerTeam, bool isPlayerTeam,
                               const std::string& playerTeamId, IPostmanEngine* postmanEngine, const std::shared_ptr<SportsContract>& bestOffer);
    TeamPtr GenerateNewFreeAgentsTeam() const;
    std::vector<std::shared_ptr<SportsPlayer>> ExpiredPlayersGoToFreeAgency(SoccerTeam& team);
    void ExpiredPlayersInListGoToFreeAgency(ITeam& team, const std::string& teamId, const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers,
                                            std::vector<std::shared_ptr<SportsPlayer>>& listNewFreeAgents);
    void addPlayersToFreeAgency(const std::vector<std::shared_ptr<SportsPlayer>>& listNewFreeAgents);
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);

    // ---- Spring training, season upgrades and the hall of fame ----
    void StartSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    void UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason);
    void AddPlayerToHallOfFame(const SportsTeam& team, const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine,
                               bool sendMessage) override;
    using Season::AddPlayerToHallOfFame;
    void RetirePlayer(SoccerTeam& team, const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine);
    void TrainPlayer(SoccerPlayer& selectedPlayer, SoccerTeam& selectedTeam, SoccerPlayer::TrainingType trainingType);
    static void TrainPlayerFromTeam(SoccerPlayer& player, SoccerTeam& team, SoccerPlayer::TrainingType trainingType);
    using Season::TrainPlayer;
    std::vector<TeamPtr> GetListAvailableTeamsForCoachCareer(const PlayerProfile& player) const;
    // The worst max(2, average rating / 3) teams by season points, best of them first, without the
    // profile's team.
    std::vector<TeamPtr> GetListAvailableTeamsForFranchisePlayer(const PlayerProfile& player, const MyFranchisePlayer& franchisePlayer) const;

    bool IsFranchisePlayerMode() const { return SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode; }

protected:
    // Every match of the day played: the day is written once so, not again with each day's save.
    bool IsGameDayFinished(const SoccerGameDay& day) const override;
    // The table ranks by season points.
    double StandingsKey(const SoccerTeamStats& stats) const override { return stats.GetSeasonPoints(); }
    // The pool: "Free Agents" drawn from the prepared players, nobody under contract.
    TeamPtr NewFreeAgentsTeam() const override { return GenerateNewFreeAgentsTeam(); }
};

} // namespace VexoEngine20
