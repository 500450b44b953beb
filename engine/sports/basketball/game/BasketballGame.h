#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/basketball/game/BasketGameConfig.h"
#include "engine/sports/basketball/game/BasketGameStats.h"
#include "engine/sports/basketball/game/BasketballGameStrategy.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/text/IOnCourtPersonaEngine.h"
#include "engine/sports/common/GameResult.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class ChallengesEngine;

// One basketball game played action by action on a game clock: four quarters of 540 seconds and
// as many overtime periods as a tie needs, or a street game to 21. Every event goes into the
// players' season counters and the game's box scores. Saved whole while a game is live.
class BasketballGame : public Platform::Record {
    VEXO_RECORD(BasketballGame)
public:
    enum class GameTurn : int32_t { HomeTeam = 0, VisitorTeam = 1 };

    using PlayerPtr = std::shared_ptr<BasketballPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using TeamPtr = std::shared_ptr<BasketballTeam>;
    using StatsMap = Platform::OrderedMap<std::string, std::shared_ptr<BasketGameStats>>;

    static constexpr int32_t NEXT_TURN_DURATION = 8;
    static constexpr double ACTION_DURATION = 3.0;
    static constexpr int32_t BLACKTOP_PTS = 21;
    static constexpr int32_t MIN_TIME_FOR_TIMEOUT_PLAYERS = 180;
    static constexpr int32_t KEEP_STARTERS_SECOND = 320;
    // A tied game keeps going period after period; this many overtimes still tied (a game where
    // nobody can score) ends it as it stands, so a game always ends.
    static constexpr int32_t MAX_OVERTIME_PERIODS = 50;

    TeamPtr HomeTeam;
    TeamPtr VisitorTeam;
    PlayerList HomePlayersOnFloor;
    PlayerList VisitorPlayersOnFloor;
    int32_t HomeTeamScore = 0;
    int32_t VisitorTeamScore = 0;
    std::shared_ptr<BasketGameConfig> GameConfig;
    bool IsFinished = false;
    int32_t CurrentQuarter = 1;
    bool IsEasyMode = false;
    bool IsSuperEasyMode = false;
    bool isHardMode = false;
    bool isExtremeMode = false;
    bool HasManualSubsEnabled = false;
    GameTurn currentTurn = GameTurn::HomeTeam;
    int32_t remainingHomeTimeouts = 0;
    int32_t currentBallOwnerIndex = 0;
    PlayerPtr assistingPlayer;
    double secondsPlayed = 0;
    bool isInTimeout = false;
    double secondsSinceLastManualTimeout = 0;
    StatsMap homeTeamStats;
    StatsMap visitorTeamStats;
    std::string CoachTeamId;
    // Not saved: the caller sets it again on a restored game.
    std::shared_ptr<ChallengesEngine> challengesEngine;
    bool IsBlacktopGame = false;
    bool IsMpgame = false;
    // Overtime periods begun; bounds a game nobody can win.
    int32_t overtimePeriods = 0;

    BasketballGame();
    BasketballGame(TeamPtr homeTeam, TeamPtr visitorTeam, bool isBlacktopMode, bool isMpMode);
    explicit BasketballGame(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    void InitGameConfig(const std::shared_ptr<BasketGameConfig>& config);
    void playNextAction(IOnCourtPersonaEngine* onCourtPersonaEngine);

    std::shared_ptr<BasketGameStats> GetGameStats(const PlayerPtr& player);
    void IncreaseGameSuccess(const PlayerPtr& player, int bonus);

    void ReplaceTiredPlayers(bool checkCoachTeamTimeout);
    PlayerList ReplaceTiredPlayers(const BasketballTeam& team);
    void RegenEnergyForBench(const BasketballTeam& team, const PlayerList& listPlayersOnFloor);
    void SwapPlayers(const BasketballTeam& team, const PlayerPtr& player, const PlayerPtr& replacement);

    bool CanAskForTimeout() const { return remainingHomeTimeouts > 0; }
    void AskForTimeout();
    void OnTimeoutDone();
    int GetRemainingTimeouts() const { return remainingHomeTimeouts; }

    std::shared_ptr<BasketballGameStrategy> GetStrategy(bool isOffenseTeam, bool isMainStrategy) const;
    double GetBonusForStrategyType(BasketballGameStrategy::StrategyType type, bool isOffense) const;

    void AddSecondsPlayed(double seconds);
    void StartNextTurn();
    void ClosingGame();

    const TeamPtr& OffenseTeam() const { return currentTurn == GameTurn::HomeTeam ? HomeTeam : VisitorTeam; }
    const TeamPtr& DefenseTeam() const { return currentTurn == GameTurn::HomeTeam ? VisitorTeam : HomeTeam; }
    PlayerList& OffensePlayers() { return currentTurn == GameTurn::HomeTeam ? HomePlayersOnFloor : VisitorPlayersOnFloor; }
    PlayerList& DefensePlayers() { return currentTurn == GameTurn::HomeTeam ? VisitorPlayersOnFloor : HomePlayersOnFloor; }
    // A tie names the visitor.
    const TeamPtr& winnerTeam() const { return GameResult::Winner(HomeTeamScore, VisitorTeamScore, HomeTeam, VisitorTeam); }
    const TeamPtr& loserTeam() const { return GameResult::Loser(HomeTeamScore, VisitorTeamScore, HomeTeam, VisitorTeam); }
    int winnerScore() const { return GameResult::WinnerScore(HomeTeamScore, VisitorTeamScore); }
    int loserScore() const { return GameResult::LoserScore(HomeTeamScore, VisitorTeamScore); }
    int QuarterProgress() const;

    void PlayStealAction(const PlayerPtr& shooter, const PlayerPtr& defender, IOnCourtPersonaEngine* engine);
    void PlayFreeThrows(const PlayerPtr& shooter);
    void DoShoot(const PlayerPtr& shooter, const PlayerPtr& defender, IOnCourtPersonaEngine* engine);
    void OnShotMade(const PlayerPtr& shooter, const PlayerPtr& defender, bool isThreePointer, bool isPaintShot,
                    IOnCourtPersonaEngine* engine);
    void OnShotFailed(const PlayerPtr& shooter, bool isThreePointer);

private:
    static constexpr size_t STRATEGY_TYPES_COUNT = 10;

    // One side's strategy bonuses by type, kept while the asset, the team and its two ids stay.
    struct StrategyBonuses {
        const BasketballGameStrategies* strategies = nullptr;
        const BasketballTeam* team = nullptr;
        int32_t mainId = 0;
        int32_t secondaryId = 0;
        bool valid = false;
        std::array<double, STRATEGY_TYPES_COUNT> bonus{};
    };

    // A player's box score found by his address instead of his id; the box-score maps stay the
    // record and only grow during a game. Not saved: a restored game finds its entries again.
    struct StatsSlot {
        const BasketballPlayer* player = nullptr;
        std::shared_ptr<BasketGameStats> stats;
    };

    // One team's bench, kept while its roster and its floor stay as they were.
    struct BenchCache {
        // The roster's and the floor's entries as they were, byte for byte: equal bytes are the
        // same players (a different holder of the same player only costs a rebuild).
        std::vector<unsigned char> roster;
        std::vector<unsigned char> floor;
        std::vector<BasketballPlayer*> bench;
        // The game changed this floor during the running action.
        bool stale = true;
    };

    // While an action runs, only the game itself changes its floors, and neither rosters nor
    // strategies change: the caches checked once at its start hold until the game changes a floor.
    class ActionScope {
    public:
        explicit ActionScope(BasketballGame& game);
        ~ActionScope() {
            game.FlushBenches();
            game.inAction = false;
        }
        ActionScope(const ActionScope&) = delete;
        ActionScope& operator=(const ActionScope&) = delete;

    private:
        BasketballGame& game;
    };

    bool IsCoachTeam(const TeamPtr& team) const;
    void UseFloorEnergy();
    void RegenBench(BenchCache& cache, int32_t steps);
    // The bench restores the clock owed during the running action.
    void FlushBenches();
    static bool BenchHolds(BenchCache& cache, const BasketballTeam& team, const PlayerList& floor);
    static void RebuildBench(BenchCache& cache, const BasketballTeam& team, const PlayerList& floor);
    void CheckBenches();
    const StrategyBonuses& CheckBonuses(const TeamPtr& team, bool isOffense) const;
    // The substitution pass would hand the team its current lineup back.
    bool KeepsLineup(const BasketballTeam& team) const;
    BasketGameStats& AddStats(const PlayerPtr& player);
    bool IsOnHomeRoster(const PlayerPtr& player) const;
    int FieldGoalAttempts(const PlayerList& list, size_t slot);
    BasketGameStats& Stats(const PlayerPtr& player);
    const StrategyBonuses& Bonuses(bool isOffense) const;
    double Bonus(const StrategyBonuses& side, BasketballGameStrategy::StrategyType type) const;

    std::vector<StatsSlot> statsByPlayer;
    size_t statsByPlayerCount = 0;
    // By team (home, visitor) and side (offense, defense).
    mutable StrategyBonuses bonuses[2][2];
    BenchCache homeBench;
    BenchCache visitorBench;
    bool inAction = false;
    // Inside an action the benches' restoring waits until a bench player's energy is read (a
    // substitution, the final buzzer, the action's end): clock steps owed to both benches.
    int32_t benchSteps = 0;
    // A bench player is also on the other floor or bench: no waiting then.
    bool benchesShared = true;
    // The strategy bonuses checked in the running action, a bit by team and side.
    mutable unsigned bonusesChecked = 0;
};

// One step of PlayToEnd: the next action, without commentary.
inline void PlayNextStep(BasketballGame& game) { game.playNextAction(nullptr); }

} // namespace VexoEngine20
