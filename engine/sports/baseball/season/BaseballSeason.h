#pragma once
#include <cstdint>
#include <memory>
#include <string>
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

    // The yearly upgrade of every team: outside spring training the season's WAR is kept and a
    // weak AI team (34 wins or fewer) starts rebuilding under a new coach, a strong one (more than
    // half the days won) stops; then every standings row starts again.
    static constexpr int32_t REBUILDING_MAX_WINS = 34;
    void UpgradeTeamsAfterSeason(bool isPreseason);

    // ---- Offseason and spring training (BaseballSeasonOffseason.cpp) ----
    static constexpr int32_t OFFSEASON_DAYS = 32;
    static constexpr int32_t CONTRACTS_EXPIRE_DAY = 3;
    static constexpr int32_t SPRING_TRAINING_DAYS = 8;
    static constexpr size_t FREE_AGENCY_OPENING_PLAYERS = 5;
    void StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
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
    // ShouldBalancePitching from every team's career batting average; handed to the next day's games.
    void BalancePitching();
    // Elo moves by K (32, 24 from above 2100, 16 from 2400 on the home side) times the home
    // result less its expectation; the visitor loses what the home team gains.
    static void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId);
    // The winner takes a twentieth of the loser's popularity (one more between rivals), and
    // sometimes one more when he played as the fans like.
    void UpdatePopularityAfterGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const BaseballGame& game) const;
    // Energy back for every batter and pitcher of the team (none: nothing).
    void RelaxTeam(const std::string& teamId);
    void RelaxCompleteTeam(const std::string& teamId);

protected:
    int DaysPerPairing() const override { return 2; }
    // An empty pool under the pool's name, city and colour.
    TeamPtr NewFreeAgentsTeam() const override;
    void ClearPlayoffRounds() override;

private:
    // Among the team's batters that can still train, the best rated; none.
    static std::shared_ptr<BaseballBatter> BestTrainableBatter(const BaseballTeam& team);
};

} // namespace VexoEngine20
