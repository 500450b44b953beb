#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/league/SeasonConfig.h"
#include "engine/sports/baseball/roster/BaseballPlayer.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/common/SportSeason.h"

namespace VexoEngine20 {

class BaseballBatter;
class BaseballPitcher;
class BaseballGameScore;
class BaseballGame;
class BaseballMinorTeam;
class IAnalyticsSender;
class IMinorTeam;
class INeverendingEngine;
class ITeam;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;
class ScoutingMetadata;

// The baseball league's mode settings: the retro flag the day loop copies into every game.
class BaseballSeasonConfig : public SeasonConfig {
    VEXO_RECORD(BaseballSeasonConfig)
public:
    bool IsRetroMode = false;

    BaseballSeasonConfig() = default;
    explicit BaseballSeasonConfig(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;
};

// The baseball league of one year: teams and standings, the calendar of game days (the season
// frame: saved whole, its game days one by one under their own keys, only a few in memory), the
// playoff state and the free-agent pool.
class BaseballSeason : public SportSeason<BaseballTeam, SportsTeamStats, BaseballGameDay> {
    VEXO_RECORD(BaseballSeason)
public:
    // Game days the cache keeps between look-ups.
    static constexpr int32_t MAX_DAYS_TO_SAVE = 3;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DAYS_IN_SEASON = 82;
    static constexpr int32_t DRAFT_ROUNDS_NUMBER = 3;

    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    int32_t ShouldBalancePitching = 0;
    bool HasPickedInternationalProspect = false;
    bool IsUsingAutoBalanceV3 = false;
    std::string MvpBatterId;
    std::string MvpPitcherId;

    BaseballSeason() : SportSeason(MAX_DAYS_TO_SAVE) {}
    explicit BaseballSeason(Platform::LoadTag) : SportSeason(MAX_DAYS_TO_SAVE) {}

    void Visit(Platform::Archive& a) override;

    // Calendar constants.
    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }

    // Teams and players.
    TeamPtr GetBaseballTeamById(const std::string& teamId) const { return getTeamById(teamId); }
    TeamPtr GetBatterTeamById(const std::string& playerId) const;
    TeamPtr GetPitcherTeamById(const std::string& playerId) const;
    std::vector<std::shared_ptr<BaseballBatter>> AllListBatters() const;
    std::vector<std::shared_ptr<BaseballPitcher>> AllListPitchers() const;

    // The three teams offered to a coach changing team: worst first by win points, past as many
    // teams as his reputation (at most all but three), without his own team.
    std::vector<TeamPtr> GetListAvailableTeamsForCoachCareer(const PlayerProfile& profile) const;

    // Two days with the same shuffled pairings (the league plays two-game series).
    void GenerateGameDayForDay(int day) override;
    // A listed day not played yet whose key was lost: its games again, unplayed; none for a day
    // played or of the playoffs.
    DayPtr RebuildGameDay(const std::string& gamedayId) const override;

    // Playoffs. Opening: draft order, the playoff flags and the bracket's wildcard day.
    void StartPlayoffs();
    // Teams by wins, fewest first, get draft order 0, 1, 2, ...
    void SetDraftOrder();
    void StartNextPlayoffsStep();
    // Names the champion (the finalist with four playoff wins, else the other one) and closes the
    // playoffs; the profile and the coach team may be absent in a league without a user.
    void FinishPlayoffs(PlayerProfile* player, BaseballTeam* coachTeam);

    // Training: the user's player, then every other team's best trainable batter.
    void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) override;
    void TrainPlayer(BaseballPlayer& player, SportsTeam& team, BaseballPlayer::TrainingType type);
    static void TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team, BaseballPlayer::TrainingType type);

    // The awards of the day just finished (CurrentDay already raised); none in spring training or
    // the playoffs. Defined with the calendar of honours in BaseballSeasonAwards.cpp.
    void ManageAwardsForPlayers(const IStringProvider& context, IPersonaEngine& personaEngine, ITreskoEngine* treskoEngine,
                                IPostmanEngine& postmanEngine, const std::string& playerTeamId);
    void SetMvpPlayersForHistory(const SportsPlayer& mvpBatter, const SportsPlayer& mvpPitcher);
    static constexpr int32_t INTERVIEW_PROBABILITY = 3;
    static constexpr int32_t INTERNATIONAL_SCOUTING_START_DAY = 45;
    bool CanHaveInterview() const;
    bool ShouldHaveInterview() const;
    bool IsInternationalScoutingOpen() const;
    bool IsInternationalPickDay() const;
    void AdvanceInternationalScouting(IPostmanEngine&, ITreskoEngine*) {}
    // The user's pick (none: no pick) joins his team; every other team gets one international
    // player of a random continent; the pick day is over.
    void OnInternationalPickDone(BaseballTeam& coachTeam, const std::shared_ptr<BaseballPlayer>& prospect,
                                 const ScoutingMetadata& metadata);

    // ---- Contracts and free agency (BaseballSeasonContracts.cpp) ----
    static inline const std::string FREE_AGENTS_COLOR = "#b0120a";
    static constexpr const char EVENT_CONTRACT_ACCEPTED[] = "EVENT_CONTRACT_ACCEPTED";
    static constexpr const char NO_TEAM_SIGNED_LOG[] = " had no team, so he signed for ";
    static constexpr const char FOR_LOG[] = " for ";
    static constexpr double BIG_FREE_AGENT_PRICE = 18;
    static constexpr double BIG_FREE_AGENT_BUYER_MONEY = 8;
    using PlayerList = std::vector<std::shared_ptr<BaseballPlayer>>;

    // A pool of invented players without contracts, men unless the league is a women's league.
    TeamPtr GenerateNewFreeAgentsTeam();
    // Each joins the pool; then the pool's rotation goes in front and its batters dearest first.
    void AddPlayersToFreeAgency(const PlayerList& listNewFreeAgents);
    // The team's batters, then its pitchers, a year on: those left without a contract go to the
    // pool or, when their play says so, retire quietly. Returns the new free agents.
    PlayerList ExpiredPlayersGoToFreeAgency(BaseballTeam& team);
    void ExpiredPlayersInListGoToFreeAgency(ITeam& team, const PlayerList& listPlayers, PlayerList& listNewFreeAgents);
    // The daily pass: every league team's, then the pool's, players with offers decide.
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void ConsiderContract(const std::shared_ptr<BaseballPlayer>& player, BaseballTeam& owningPlayerTeam, bool isPlayerTeam,
                          const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void PlayerAcceptsContract(const std::shared_ptr<BaseballPlayer>& player, BaseballTeam& owningPlayerTeam, bool isPlayerTeam,
                               const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                               const std::shared_ptr<SportsContract>& bestOffer, IAnalyticsSender* analyticsSender);
    // The offseason's last signings: each AI team with 8 or more to spend, richest first, signs
    // the first big free agent left for a year.
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);

    // ---- Retirement and hall of fame (BaseballSeasonContracts.cpp) ----
    static constexpr size_t MAX_RETIRED_PLAYERS = 50;
    static constexpr int32_t HOF_MIN_AGE = 30;
    static constexpr int32_t HOF_MIN_RATING = 92;
    static constexpr double HOF_MIN_STARTER_CAREER_VORP = 500;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;
    // True when the player entered his team's hall; with `shouldSendMessage` (the user's team)
    // he also joins the retired list and the feed speaks of him.
    bool OnPlayerRetiring(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player, bool shouldSendMessage,
                          IPostmanEngine* postmanEngine);
    using Season::AddPlayerToHallOfFame;
    void AddPlayerToHallOfFame(const SportsTeam& team, const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine,
                               bool sendMessage) override;
    void AddRetiredPlayerToList(BaseballPlayer& player, bool isHof);
    void RetireAndReleasePlayer(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player, IPostmanEngine* postmanEngine);

    // ---- Offseason and spring training (BaseballSeasonOffseason.cpp) ----
    static constexpr int32_t OFFSEASON_DAYS = 32;
    static constexpr int32_t CONTRACTS_EXPIRE_DAY = 3;
    static constexpr int32_t SPRING_TRAINING_DAYS = 8;
    static constexpr size_t FREE_AGENCY_OPENING_PLAYERS = 5;
    void StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    // The offers an AI team makes in the pool where its roster is short (fewer than 13 batters,
    // 4 starters or fewer, fewer than 3 relievers), or for a batter when it has money to spare.
    void SearchForFreeAgents(BaseballTeam& team);
    void AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine* postmanEngine,
                          IAnalyticsSender* analyticsSender);
    void EndOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine* personaEngine,
                      IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void StartSpringTraining(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    // Never throws: a failure is logged and the whole step is tried once more (isRetry).
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                           bool isRetry);
    // What the offseason did, for the drivers' summaries; not saved (the season's moves of a run).
    struct OffseasonMove {
        enum class Kind { Retired, HallOfFame, FreeAgent, Signed, BigSigning };
        Kind kind;
        std::string playerName;
        std::string teamId;
        double money = 0;
    };
    std::vector<OffseasonMove> OffseasonMoves;

    // Steps of the day loop, each callable on its own (BaseballSeasonDay.cpp).
    static constexpr int32_t RELAX_TEAM_ENERGY = 20;
    static constexpr int32_t RELAX_COMPLETE_TEAM_ENERGY = 100;
    // The pitching level of the league's mean career batting average: hitters' years make it
    // harder to hit, pitchers' years easier (3 down to -2).
    static int32_t PitchingBalanceLevel(double leagueBattingAverage);
    // ShouldBalancePitching from every team's career batting average, raised or lowered as the
    // pitchers' careers moved from those they were generated with; handed to the next day's games.
    void BalancePitching();
    // The league pitchers' career runs against those their generated career ERA gives in the same
    // innings (1: where they started; 1 too when no pitcher has both).
    double PitchersCareerRunsDrift() const;
    // Elo moves by K (32, 24 from above 2100, 16 from 2400 on the home side) times the home
    // result less its expectation; the visitor loses what the home team gains.
    static void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId);
    // The winner takes a twentieth of the loser's popularity (one more between rivals), and
    // sometimes one more when he played as the fans like.
    void UpdatePopularityAfterGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const BaseballGame& game) const;
    // Energy back for every batter and pitcher of the team (none: nothing).
    void RelaxTeam(const std::string& teamId);
    void RelaxCompleteTeam(const std::string& teamId);

    // ---- The day loop (BaseballSeasonDay.cpp) ----
    static constexpr int32_t PRESEASON_LENGTH = 8;
    static constexpr int32_t STADIUM_RENEW_MENU_DAY = 2;
    static constexpr int32_t UNIVERSITY_CHAMPIONSHIP_END = 68;
    static constexpr int32_t UNIVERSITY_FRIENDSHIP_DAY = 72;
    static constexpr int32_t DAY_TRADE_FA = 30;
    static constexpr int32_t ALL_STAR_EVE_DAY = 39;
    static constexpr int32_t PROBABILITY_OF_INJURY = 30;
    static constexpr int32_t FIRST_INJURY_DAY = 8;
    static constexpr int32_t NO_INJURY_LAST_DAYS = 8;
    static constexpr int32_t FIRST_RIVAL_DAY = 4;
    static constexpr int32_t RIVAL_MARGIN = 5;
    static constexpr int32_t LAST_TRADE_DAY = 41;
    static constexpr int32_t TRADE_DAYS_EVERY = 5;
    static constexpr int32_t MAX_USER_TRADE_OFFERS = 3;
    static constexpr int32_t AI_TRAINING_MIN = 15;
    static constexpr int32_t AI_TRAINING_MAX = 22;
    static constexpr int32_t OPTIMIZED_LINEUP_AFTER_DAY = 12;
    static constexpr int32_t FINAL_WINS = 4;
    static constexpr const char* GAMESCORES_SAFE_LOG = "Gamescores are safe";
    static constexpr const char* END_OF_SPRING_TRAINING_LOG = "End of Spring training!";
    static constexpr const char* TRADES_TAG = "Trades";
    static constexpr const char* EVENT_NEVER_SPECIAL_PLAYER = "EVENT_NEVER_SPECIAL_PLAYER";
    using TeamMap = std::unordered_map<std::string, TeamPtr>;

    // One day of the calendar: the day's unplayed games, the league's business of the day, the
    // day advanced with the playoffs opened, moved on or closed, the awards of the day and the
    // international scouting day. A failure in the games, the advance, the awards or the scouting
    // reaches the caller; the business and the calendar turn log theirs and the day goes on.
    // The engines may be absent (a league without a user speaks to no one).
    void FinishCurrentGameDay(const IStringProvider* context, const std::string& playerTeamId, IPersonaEngine* personaEngine,
                              ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine,
                              IAnalyticsSender* analyticsSender);
    // The recap of a finished game by a random reporter, with both teams' standings; nothing for a
    // game without its play records. The article's id (empty when none was written).
    std::string WriteGameRecap(const BaseballGameScore& score, ITreskoEngine& treskoEngine, IPersonaEngine& personaEngine);
    // The day's games not played yet (a game the user played keeps its result), then the rival a
    // heavy loss of the user's team makes.
    void GenerateGamesForCurrentDay(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                    INeverendingEngine* neverendingEngine, IAnalyticsSender* analyticsSender,
                                    const std::shared_ptr<PlayerProfile>& player, const TeamPtr& playerTeam);
    // Plays one game to its end and applies it; a team the league does not have fails the day.
    void GenerateScoreForGameScore(BaseballGameScore& gameScore, const std::shared_ptr<PlayerProfile>& player,
                                   const TeamMap& mapIdsAndTeams, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                   IAnalyticsSender* analyticsSender);
    void UpdateTeamsFromGame(BaseballGame& game, const std::shared_ptr<PlayerProfile>& player, const std::string& playerTeamId,
                             IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void UpdateTeamFromGame(BaseballGame& game, const std::shared_ptr<PlayerProfile>& player, const std::string& playerTeamId,
                            BaseballTeam& foundTeam, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void UpdateTeamStatsAfterGame(BaseballTeam& team, SportsTeamStats& row, bool hasWon);
    // After a win an AI team earns training points and spends them on its best trainable batter.
    void DoAiTraining(BaseballTeam& foundTeam, bool hasWon);
    // Now and then a player of a random team is hurt for a few days (none in spring training, the
    // playoffs, the first days or the last week).
    void ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId);
    // The stored draft class's scout report, then the class saved (awaited).
    void ManageDraftClass(const SportsTeam* coachTeam, IPostmanEngine* postmanEngine);
    // Trade days: AI teams trade among themselves; a few offers to the user are kept and mailed.
    void GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                             const IStringProvider* context);
    void GiveSpecialPlayer(BaseballTeam& coachTeam, IAnalyticsSender* analyticsSender);
    void FinishFranchisePlayerDay(BaseballTeam& coachTeam);
    // The required winning margin for a loss to make a rival: 5 at first, one less every ten days.
    static int32_t RivalMarginForDay(int32_t day) { return RIVAL_MARGIN - day / 10; }
    static bool IsTradeDay(int32_t day) { return (day >= TRADE_DAYS_EVERY && day <= 40 && day % TRADE_DAYS_EVERY == 0) || day == LAST_TRADE_DAY; }

    // ---- Season end (BaseballSeasonPlayoffs.cpp) ----
    static constexpr double MONEY_BONUS_FOR_PLAYOFFS = 0.5;
    static constexpr double MONEY_BONUS_FOR_CUP = 1.0;
    static constexpr int32_t REBUILDING_MAX_WINS = 34;
    static constexpr int32_t BEST_OF_ALL_TIME_EVERY = 25;
    // The season is over and waits for the season change (titles, upgrades, RestartSeason and
    // the offseason): the playoffs have their champion.
    bool IsReadyForSeasonChange() const { return IsSeasonComplete(); }
    void AddTeamTitlesAtSeasonEnd(BaseballTeam* coachTeam, IPostmanEngine* postmanEngine);
    void UpgradeTeamsAfterSeason(bool isPreseason);
    // The base restart, then the baseball parts of a new year and the fans balanced.
    void RestartSeason();
    void BalanceFansAfterSeason();
    int32_t GetSeasonScore(const std::string& teamId) const;

protected:
    int DaysPerPairing() const override { return 2; }
    // An empty pool under the pool's name, city and colour.
    TeamPtr NewFreeAgentsTeam() const override;
    void ClearPlayoffRounds() override;
    // Every game has its result.
    bool IsGameDayFinished(const BaseballGameDay& day) const override;

private:
    // Among the team's batters that can still train, the best rated; none.
    static std::shared_ptr<BaseballBatter> BestTrainableBatter(const BaseballTeam& team);
};

} // namespace VexoEngine20
