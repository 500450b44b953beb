#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sports/football/game/FootballGameHelper.h"
#include "engine/sports/football/game/FootballGameStats.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/game/FootballStrategyLearner.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ChallengesEngine;
class IFootballOnFieldPersonaEngine;

// The players a team sends on the field, taken from its roster once a game: a game's rosters do
// not change while it is played, and every snap asks for them. The squads are the team's first
// eleven offensive and first eleven defensive players in roster order; of them the linemen and the
// defensive front, each ordered by position code (stably), meet at the line.
class FootballLineup {
public:
    using PlayerPtr = std::shared_ptr<FootballPlayer>;
    using PlayerList = std::vector<PlayerPtr>;

    // The one place a lineup changes: the squads taken from the roster again.
    void Refresh(const FootballTeam& team);

    const PlayerList& Offense() const { return offense; }
    const PlayerList& Defense() const { return defense; }
    // Places in Offense() and Defense(), in the order they meet at the line.
    const std::vector<size_t>& Blockers() const { return blockers; }
    const std::vector<size_t>& Rushers() const { return rushers; }
    // The first quarterback of the offence, else its first player; none for an empty offence.
    const PlayerPtr* Quarterback() const;

private:
    PlayerList offense;
    PlayerList defense;
    std::vector<size_t> blockers;
    std::vector<size_t> rushers;
};

// What a team's learner advises for each leverage of a situation, offence and defence, taken once a
// game: a learner learns only once a game is over, and it rates a play by the situation's leverage
// alone (FootballStrategyNode::GetNodeRating).
class FootballPlayAdvice {
public:
    // The one place the advice changes: taken from the learner again (none: no advice).
    void Refresh(const FootballStrategyLearner* learner);
    // The learner's best play for the situation; none when it knows no play.
    const std::string* Best(const FootballStrategyContext& situation, bool isOffense) const;

private:
    static constexpr size_t LEVERAGES = FootballStrategyNode::HIGH_LEVERAGE + 1;
    std::array<std::optional<std::string>, LEVERAGES> offense;
    std::array<std::optional<std::string>, LEVERAGES> defense;
};

// One football game snap by snap: the team with the ball chooses an offence and a defence play,
// the rules of FootballGameHelper resolve the snap, the ball, downs, clock and score move, the
// players' season counters and the game's records are written and every play's result is filed
// for the team that ran it. Four periods of 200 seconds, then overtime periods while tied, the
// first score deciding. Saved whole while a game is live: a restored game plays on identically.
class FootballGame : public Platform::Record {
    VEXO_RECORD(FootballGame)
public:
    using TeamPtr = std::shared_ptr<FootballTeam>;
    using PlayerPtr = std::shared_ptr<FootballPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using StrategyPtr = std::shared_ptr<FootballGameStrategy>;
    using CounterMap = Platform::OrderedMap<int32_t, int32_t>;
    using YardsMap = Platform::OrderedMap<std::string, int32_t>;
    using StatsMap = Platform::OrderedMap<std::string, std::shared_ptr<FootballGameStats>>;
    using ResultList = std::vector<std::shared_ptr<FootballStrategyContext>>;

    static constexpr int32_t GAME_STAT_PASSING_YARDS = 0;
    static constexpr int32_t GAME_STAT_RUSHING_YARDS = 1;
    static constexpr int32_t GAME_STAT_PASSING_PLAYS = 2;
    static constexpr int32_t GAME_STAT_RUSHING_PLAYS = 3;
    static constexpr int32_t GAME_STAT_OTHER_PLAYS = 4;
    static constexpr int32_t TURN_HOME_TEAM = 0;
    static constexpr int32_t TURN_AWAY_TEAM = 1;
    static constexpr int32_t DRIVE_DURATION = 9;
    static constexpr int32_t DRIVE_DURATION_SHORT = 6;
    static constexpr int32_t START_DISTANCE_TO_GOAL = 65;
    // After this many snaps the game is scored 3 to 0 after every further snap until it closes.
    static constexpr int32_t IMPOSSIBLE_GAME_SNAPS = 500;
    // A game still open after this many snaps (one where no clock can run) closes as it stands.
    static constexpr int32_t MAX_SNAPS = 2000;
    // Overtime rounds in which a fourth down far from goal is punted, not kicked at: past them
    // the team in range kicks for the win, so that an overtime nobody can score in still ends.
    static constexpr int32_t OVERTIME_ROUNDS_WITH_PUNTS = 1;

    static inline const std::string TRIED_TO_INCREASE_FINISHED_LOG = "Tried to increase score but game was finished";

    TeamPtr homeTeam;
    TeamPtr visitorTeam;
    int32_t currentTurn = TURN_HOME_TEAM;
    int32_t startTurn = TURN_HOME_TEAM;
    int32_t homeTeamScore = 0;
    int32_t visitorTeamScore = 0;
    bool isFinished = false;
    // 1..4 in regulation; -1..4 counting periods of overtime.
    int32_t currentQuarter = 1;
    // Seconds played in the current period, 0..199.
    int32_t SecondsPlayed = 0;
    bool isOvertime = false;
    // The down 0..3.
    int32_t driveNumber = 0;
    // Yards still needed for a first down.
    int32_t driveDistance = 10;
    // Yards between the ball and the goal of the team on offence.
    int32_t distanceToGoal = START_DISTANCE_TO_GOAL;
    CounterMap homeTeamStats;
    CounterMap visitorTeamStats;
    ResultList HomeStrategiesResults;
    ResultList VisitorStrategiesResults;
    YardsMap HomeMapPlayerIdAndYards;
    YardsMap VisitorMapPlayerIdAndYards;
    StatsMap MapHomePlayerAndStats;
    StatsMap MapVisitorPlayerAndStats;
    int32_t HomeTrainingPointsBonus = 0;
    int32_t VisitorTrainingPointsBonus = 0;
    std::shared_ptr<FootballGameConfig> GameConfig;
    std::string CoachTeamId;
    // Snaps played by the game loop (PlayNextSnap).
    int32_t snapsPlayed = 0;
    // Overtime rounds begun (a round is the periods from -1 to 4).
    int32_t overtimeRounds = 0;
    // Not saved: the caller sets it again on a restored game.
    ChallengesEngine* challengesEngine = nullptr;

    FootballGame();
    FootballGame(TeamPtr homeTeam, TeamPtr visitorTeam);
    explicit FootballGame(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    void SetGameConfig(const std::shared_ptr<FootballGameConfig>& config);
    // The rules the snaps ask; the standard ones unless set (tests script outcomes through it).
    void SetPlayRules(const IFootballPlayRules* rules) { playRules = rules; }

    // One turn of the game loop: the team with the ball chooses both plays from the lists, the
    // snap is played, and past IMPOSSIBLE_GAME_SNAPS the score is set to 3 to 0; past MAX_SNAPS
    // the game closes.
    GameDriveResult PlayNextSnap(IFootballOnFieldPersonaEngine* personaEngine, const FootballGameStrategies& strategies);
    // One snap with the given plays; a missing play is read as a plain run or a plain defence.
    GameDriveResult playNextAction(IFootballOnFieldPersonaEngine* personaEngine, const StrategyPtr& offenseStrategy,
                                   const StrategyPtr& defenseStrategy);
    void onImpossibleGameSimulated();

    void AddSecondsPlayed(int seconds);
    void IncreaseCurrentTeamScore(int points);
    void closingGame();
    void startNextTurn(IFootballOnFieldPersonaEngine* personaEngine, bool reinitDistance);
    // True when the yards scored a touchdown.
    bool IncreaseDriveCounter(IFootballOnFieldPersonaEngine* personaEngine, int yardsProgress, bool isShortPlay);
    void turnover(IFootballOnFieldPersonaEngine* personaEngine);

    void increaseTeamStats(const FootballTeam& team, int statIndex, int bonus);
    const CounterMap& getTeamStats(const FootballTeam& team) const;
    void AddStrategyResult(const FootballGameStrategy& strategy, bool isOffense, bool isSuccess);
    void addYardsStatsForPlayer(const FootballPlayer& player, int yards);
    // Created on first use.
    FootballGameStats& GetGameStatsByPlayerId(const std::string& playerId, bool isHome);
    void addTrainingPointsForOffense(IFootballOnFieldPersonaEngine* personaEngine, const PlayerPtr& player, int bonus);
    void addTrainingPointsForDefense(IFootballOnFieldPersonaEngine* personaEngine, const PlayerPtr& player, int bonus);

    const TeamPtr& getPlayerTeam(const FootballTeam& team) const;
    const TeamPtr& getPlayerTeam(const std::string& teamId) const;
    const TeamPtr& getNonPlayerTeam(const FootballTeam& team) const;
    static PlayerPtr getDefenderAtIndex(const PlayerList& defenders, size_t index);
    bool replacePlayer(const FootballTeam&, const FootballPlayer&, int) { return false; }
    void DebugLog(const std::string&) {}

    int QuarterProgress() const { return SecondsPlayed * 100 / 200; }
    const TeamPtr& currentOffenseTeam() const { return currentTurn == TURN_HOME_TEAM ? homeTeam : visitorTeam; }
    const TeamPtr& currentDefenseTeam() const { return currentTurn == TURN_HOME_TEAM ? visitorTeam : homeTeam; }
    // A tie names the visitor.
    const TeamPtr& WinnerTeam() const { return visitorTeamScore < homeTeamScore ? homeTeam : visitorTeam; }
    const TeamPtr& LoserTeam() const { return visitorTeamScore < homeTeamScore ? visitorTeam : homeTeam; }
    int winnerScore() const { return std::max(homeTeamScore, visitorTeamScore); }
    int loserScore() const { return std::min(homeTeamScore, visitorTeamScore); }

private:
    // The situation and sides of the snap being played, fixed at its start: the results, counters
    // and credits of a play go to the team that ran it, also once the ball has changed hands.
    struct Snap {
        int32_t turn = TURN_HOME_TEAM;
        int32_t distanceToGoal = 0;
        int32_t down = 0;
        int32_t toGo = 0;
        const FootballGameStrategy* offense = nullptr;
        const FootballGameStrategy* defense = nullptr;
        bool countered = false;
        bool offenseIsCoach = false;
        bool defenseIsCoach = false;
    };

    const IFootballPlayRules& Rules() const { return playRules ? *playRules : IFootballPlayRules::Standard(); }
    bool IsCoachTeam(const FootballTeam& team) const { return !CoachTeamId.empty() && team.Id == CoachTeamId; }
    FootballTeam& SnapOffense() const { return *(snap.turn == TURN_HOME_TEAM ? homeTeam : visitorTeam); }
    FootballTeam& SnapDefense() const { return *(snap.turn == TURN_HOME_TEAM ? visitorTeam : homeTeam); }
    YardsMap& SnapYards() { return snap.turn == TURN_HOME_TEAM ? HomeMapPlayerIdAndYards : VisitorMapPlayerIdAndYards; }
    void FileResults(bool offenseSucceeded, bool defenseSucceeded);
    void applyCoachingBonus(FootballTeam& team);
    GameDriveResult playFieldGoal(IFootballOnFieldPersonaEngine* personaEngine);
    GameDriveResult PlayPunt(IFootballOnFieldPersonaEngine* personaEngine);
    GameDriveResult PlayFromScrimmage(IFootballOnFieldPersonaEngine* personaEngine, const StrategyPtr& offenseStrategy,
                                      const StrategyPtr& defenseStrategy);
    GameDriveResult doRunningPlay(IFootballOnFieldPersonaEngine* personaEngine, const PlayerPtr& quarterback,
                                  const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy);
    GameDriveResult passBallAndContinueOffense(IFootballOnFieldPersonaEngine* personaEngine, const PlayerPtr& quarterback,
                                               int malus, const StrategyPtr& offenseStrategy,
                                               const StrategyPtr& defenseStrategy);
    GameDriveResult PlaySack(IFootballOnFieldPersonaEngine* personaEngine, const PlayerPtr& quarterback,
                             const PlayerList& sackers);
    // The lineups of the snap's sides; both teams' lineups and advice are taken at the game's first
    // snap (TakeLineups).
    void TakeField();
    void FlipField();

    const IFootballPlayRules* playRules = nullptr;
    Snap snap;
    // Both teams' lineups (not saved: a restored game takes them again at its next snap).
    FootballLineup homeLineup;
    FootballLineup visitorLineup;
    FootballPlayAdvice homeAdvice;
    FootballPlayAdvice visitorAdvice;
    bool lineupsTaken = false;
    void TakeLineups();
    // The lineups on the field for the running snap.
    const FootballLineup* offenseLineup = nullptr;
    const FootballLineup* defenseLineup = nullptr;
    const PlayerList& OffenseOnField() const { return offenseLineup->Offense(); }
    const PlayerList& DefenseOnField() const { return defenseLineup->Defense(); }
    // Scratch lists refilled at every snap, kept for their room.
    PlayerList tacklers;
    PlayerList sackers;
    std::vector<int32_t> tacklerPositions;
};

// One turn of the game loop on the store's play catalogue, without commentary (PlayToEnd).
void PlayNextStep(FootballGame& game);

} // namespace VexoEngine20
