#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeamStats.h"
#include "engine/sports/common/SportSeason.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballGameDay.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class IAnalyticsSender;
class IFootballOnFieldPersonaEngine;
class IMinorTeam;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;
class MyFranchisePlayer;
class PlayerProfile;
class FootballGameStrategies;

// The football league's season: 32 teams in two conferences, a spring training of 4 game days, a
// regular season of 17 (one game a team a day, each day an independent random pairing), single-game
// playoffs between the four best of each conference, and the offseason between two seasons.
class FootballSeason : public SportSeason<FootballTeam, SportsTeamStats, FootballGameDay> {
    VEXO_RECORD(FootballSeason)
public:
    enum class PlayoffsStep : int32_t { None = 0, FirstRound = 1, SecondRound = 2, Finale = 3, Finished = 4 };

    static constexpr int32_t SEASON_LENGTH = 17;
    static constexpr int32_t PRESEASON_LENGTH = 4;
    static constexpr int32_t DRAFT_DAY = 10;
    static constexpr int32_t DRAFT_ROUNDS_NUMBER = 4;
    static constexpr int32_t TRADE_PERIOD_END_DAY = 8;
    static constexpr int32_t UNIVERSITY_CHAMPIONSHIP_END = 12;
    static constexpr int32_t UNIVERSITY_FRIENDSHIP_DAY = 13;
    static constexpr int32_t DRAV_COVER_DAY = 2;
    static constexpr int32_t NICKNAME_DAY = 11;
    static constexpr int32_t ALL_STAR_DAY = 12;
    static constexpr int32_t POSITION_YEAR_DAY = 14;
    static constexpr int32_t MVP_ELECTION_DAY = 15;
    static constexpr int32_t ROTY_ELECTION_DAY = 15;
    static constexpr int32_t POWER_RANKINGS_LAST_DAY = 14;
    static constexpr int32_t DRAFT_MAIL_DAY = 2;
    static constexpr double MONEY_BONUS_FOR_PLAYOFFS = 0.5;
    static constexpr double MONEY_BONUS_FOR_CUP = 1.0;
    static constexpr int32_t PROBABILITY_OF_INJURY = 90;
    static constexpr int32_t NICKNAME_ROLL = 2;
    static constexpr double ANGRY_PLAYER_CHANCE = 0.1;
    static constexpr int32_t FIRST_RIVAL_DAY = 4;
    static constexpr int32_t RIVAL_MARGIN = 10;
    static constexpr int32_t TRADE_OFFERS_DAY = 7;
    static constexpr int32_t MAX_KEPT_TRADE_OFFERS = 3;
    // A game told after each further snap that it cannot end normally.
    static constexpr int32_t PLAYS_BEFORE_IMPOSSIBLE = 500;
    static constexpr int32_t OFFSEASON_LENGTH = 32;
    static constexpr int32_t FREE_AGENCY_OPENING_DAY = 2;
    static constexpr int32_t MAX_NEGOTIATION_DAY = 30;
    static constexpr int32_t ROSTER_SIZE_TO_SHOP = 40;
    static constexpr int32_t REFUSED_EXTENSION_MORALE = -16;
    static constexpr int32_t MAX_RETIRED_PLAYERS = 50;
    static constexpr int32_t MIN_FREE_AGENT_RATING = 50;
    static constexpr size_t TOP_FREE_AGENTS_ANNOUNCED = 5;
    static inline const std::string FREE_AGENTS_COLOR = "#b0120a";
    // Game days the cache keeps between look-ups (the frame's keep policy: past it, the cached
    // days are saved, then let go). The day routine reads today's day and yesterday's; every save
    // of the season with its days writes the cached ones again, so a small cache writes less.
    static constexpr size_t CACHED_DAYS = 2;

    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    std::string MvpId;

    FootballSeason() : SportSeason(CACHED_DAYS) {}
    explicit FootballSeason(Platform::LoadTag) : SportSeason(CACHED_DAYS) {}

    void Visit(Platform::Archive& a) override;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return SEASON_LENGTH; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }
    // One day of shuffled pairings; on day 1 a user's team drawn last is shuffled once more.
    void GenerateGameDayForDay(int day) override;
    // The league phase past its last day, or the playoffs finished.
    bool IsSeasonComplete() const override;
    // Up to day 7, and in the offseason only past its third day.
    bool AreTradesOpen() const override;
    // More than 4 all-star titles, more than 1 MVP title, a legend, or more than 75 games at a
    // rating of 91 or more at the all-star level.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;
    // The base training, then every other team's best player with a training bonus below 5 trains
    // the same way, paying without a check of its points.
    void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) override;

    std::shared_ptr<SportsTeamStats> getTeamStatsById(const std::string& teamId) const { return TeamStatsById(teamId); }
    const std::vector<TeamPtr>& GetListTeams() const { return ListTeams; }
    TeamPtr getFreeAgentsTeam() const { return GetFreeAgentsTeam(); }
    // The stored football step and the base integer step move together.
    void SetPlayoffsStep(PlayoffsStep step);
    void StartNextPlayoffsStep();

    using TeamMap = Platform::OrderedMap<std::string, TeamPtr>;

    // ---- The game day ----
    // The day routine: the day's games and rivalry (unguarded: a failure there, or a missing day,
    // fails before anything else), the contract offers, then the day's steps outside spring
    // training (guarded: a failure is logged and the day still ends), then the calendar moves on
    // (spring training's end, the playoffs' start, the next playoff round; unguarded). Engines may
    // be none: their steps are skipped.
    void FinishCurrentGameDay(IStringProvider* context, const std::string& playerTeamId, IPersonaEngine* personaEngine,
                              ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine,
                              IAnalyticsSender* analyticsSender, const std::shared_ptr<PlayerProfile>& player);
    // Plays an unplayed game (no summary, 0-0) to its end, books it and updates both teams; a team
    // missing from the map leaves it unplayed.
    void GenerateScoreForGameScore(FootballGameScore& gameScore, const TeamMap& mapIdsAndTeams, const std::string& coachTeamId,
                                   IFootballOnFieldPersonaEngine* onFieldPersonaEngine, const FootballGameStrategies& strategies,
                                   IAnalyticsSender* analyticsSender);
    // The game loop: the team with the ball picks both plays; from play 501 on the game is told
    // after each play that it cannot end normally.
    static void PlayGame(FootballGame& game, IFootballOnFieldPersonaEngine* onFieldPersonaEngine, const FootballGameStrategies& strategies);
    void UpdateTeamsFromGame(const FootballGame& game, const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                             IAnalyticsSender* analyticsSender);
    void UpdateTeamFromGame(const FootballGame& game, const std::string& playerTeamId, const FootballTeam& gameTeam,
                            IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    // K by the home team's Elo (32 up to 2100, 24 below 2400, else 16), rounded down.
    static void UpdateEloFromGame(FootballTeam& homeTeam, FootballTeam& visitorTeam, const std::string& winnerTeamId);
    void updateTeamStatsAfterGame(const FootballGame& game, FootballTeam& foundTeam, SportsTeamStats& teamStats, bool hasWon);
    // The winner gains the loser's popularity / 20, the loser loses its own / 21, 1.2 times against
    // the rival, truncated toward zero (no minimum).
    static int PopularityWon(const FootballTeam& winner, const FootballTeam& loser);
    static int PopularityLost(const FootballTeam& loser, const FootballTeam& winner);
    // On day 7 only: the trader's offers between the AI teams carried out, the user's kept (at most
    // 3, none in the franchise-player mode), announced and stored.
    void GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                             IStringProvider* context);

    // ---- Playoffs ----
    // The draft order, then the bracket and its first day. A conference with fewer than four teams
    // is refused (std::invalid_argument) before anything changes.
    void startPlayoffs();
    // The finalist with more playoff wins is champion (the second on a tie); the profile's
    // reputation follows.
    void FinishPlayoffs(const std::shared_ptr<PlayerProfile>& player, const FootballTeam* coachTeam);
    // By regular-season wins, fewest first: DraftOrder 0, 1, ...
    void SetDraftOrder();

    // ---- Offseason, contracts and spring training ----
    void startOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    void AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine* postmanEngine,
                          IAnalyticsSender* analyticsSender);
    // Plays the offseason to its day 32, fills every roster and starts spring training.
    void endOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine* personaEngine,
                      IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void manageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void ConsiderContract(const FootballTeam::PlayerPtr& player, const TeamPtr& owningPlayerTeam, bool isPlayerTeam,
                          const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void PlayerAcceptsContract(const FootballTeam::PlayerPtr& player, const TeamPtr& owningPlayerTeam, bool isPlayerTeam,
                               const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                               const std::shared_ptr<SportsContract>& bestOffer, IAnalyticsSender* analyticsSender);
    // The threshold under which a D100 roll decides today: max(100 - 5 x offers, 80).
    static int DecisionThreshold(size_t offers);
    // The pool: "Free Agents", generated rosters without contracts.
    void GenerateNewFreeAgentsTeam();
    FootballTeam::PlayerList expiredPlayersGoToFreeAgency(FootballTeam& team);
    // The team's or the farm team's players of the list: a contract year passes, and those left
    // without one leave it (to the pool above the rating floor, else out of the game).
    void ExpiredPlayersInListGoToFreeAgency(ITeam& team, const FootballTeam::PlayerList& listPlayers,
                                            FootballTeam::PlayerList& listNewFreeAgents);
    void addPlayersToFreeAgency(const FootballTeam::PlayerList& listNewFreeAgents);
    void OnPlayerRetiring(const FootballTeam& team, const FootballTeam::PlayerPtr& player, bool shouldSendMessage,
                          IPostmanEngine* postmanEngine);
    void AddRetiredPlayerToList(const FootballPlayer& player, bool isHof);
    void RetireAndReleasePlayer(FootballTeam& team, const FootballTeam::PlayerPtr& player, IPostmanEngine* postmanEngine);
    void StartSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    void UpgradeTeamsAfterSeason(bool isPreseason);
    // In the franchise-player mode, after the day's games: the career player's passing line of his
    // team's game today goes to the career; a missing player, record or game ends it quietly.
    void FinishFranchisePlayerDay(const FootballTeam& coachTeam);
    void relaxTeam(const std::string& teamId);
    void improveTeamMorale(const std::string& teamId, int moraleBonus);
    // The teams offered to the coach after a season: worst first by win percentage, his reputation
    // skips that many of them (never past the best three), the next three, his own team dropped.
    std::vector<TeamPtr> GetListAvailableTeamsForCoachCareer(const PlayerProfile& player) const;
    // The teams offered to the my-player: the worst (his average rating / 3) teams, best of them
    // first, his own team dropped.
    std::vector<TeamPtr> GetListAvailableTeamsForFranchisePlayer(const PlayerProfile& player,
                                                                 const MyFranchisePlayer& franchisePlayer) const;

    // ---- News, awards, titles and injuries ----
    // The day's news before the counter moves on: the cover athlete in spring training; then the
    // power rankings (days 1 to 14), the draft mail (day 2), the playoffs mail and the coach of the
    // year (day 16), an angry player now and then (days 8 and 16), nicknames (day 11).
    void SendNewsMessages(IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                          const TeamPtr& playerTeam);
    // An all-star without a nickname gets one on a D100 roll of 2 or less.
    void GiveNicknameToAllStars(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine, const TeamPtr& playerTeam);
    void SendQelCoverAthleteMessage(IPostmanEngine* postmanEngine, const TeamPtr& playerTeam);
    // The elections of the day after the counter moved on (regular season only); a failure is
    // logged and skips the day's later elections.
    void manageAwardsForPlayers(IStringProvider* context, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                const std::string& playerTeamId);
    // With injuries on, on regular days 3 to 14: 89 times in 100 a random player of a random team is
    // hurt for 1 to 7 days (a legend is spared).
    void ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId);
    void SetMvpPlayersForHistory(const SportsPlayer& mvp) { MvpId = mvp.Id; }
    // 50 a regular-season win, 50 for the playoffs, 75 for the finale, 100 for the title. A team
    // without a standings row is refused (std::invalid_argument).
    int GetSeasonScore(const std::string& teamId) const;
    // The conference titles of the best regular-season teams, the coach's playoff bonus, and the
    // champion's titles with its repeat awards.
    void addTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine* postmanEngine);

    // What the offseason and the season change did, counted for the drivers (not saved).
    struct Moves {
        int Retired = 0;
        int NewFreeAgents = 0;
        int Signings = 0;
        int Extensions = 0;
        int LeftTheGame = 0;
    };
    Moves& OffseasonMoves() { return moves; }

protected:
    TeamPtr NewFreeAgentsTeam() const override;
    // Every game of the day played: the day cannot change any more, and is written once so.
    bool IsGameDayFinished(const FootballGameDay& day) const override;
    void ClearPlayoffRounds() override {
        CurrentPlayoffsStep = PlayoffsStep::None;
        ListPlayoffsSecondRoundTeamIds.clear();
    }

private:
    bool IsFranchiseMode() const;
    static FootballTeam::PlayerPtr BestTrainablePlayer(const FootballTeam& team);
    Moves moves;
};

} // namespace VexoEngine20
