#pragma once
#include <array>
#include <cstddef>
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

    // What the clock and the duels read again and again, taken at each clock step from what
    // changed since the last one: each team's bench (its roster players off the floor), the box
    // scores of the players on its floor by court slot, and its strategy bonuses by type. A
    // player's box score never moves during a game: one who came on since is simply looked up.
    class CourtCache {
    public:
        static constexpr size_t STRATEGY_TYPES_COUNT = 10;
        void Refresh(BasketballGame& game);
        // The benches as RegenEnergyForBench finds them.
        const std::vector<BasketballPlayer*>& Bench(bool homeTeam) const { return (homeTeam ? home : visitor).bench; }
        // The player's box score when he was on a floor at the last step, else null.
        BasketGameStats* FloorStats(const BasketballPlayer& player) const;
        // The same for a player the caller found at that slot of that team's floor.
        BasketGameStats* FloorStats(bool homeTeam, size_t slot, const BasketballPlayer& player) const {
            const Side& side = homeTeam ? home : visitor;
            if (slot < side.floor.size() && side.floor[slot].get() == &player) return side.floorStats[slot].get();
            return FloorStats(player);
        }
        double Bonus(bool homeTeam, bool isOffense, BasketballGameStrategy::StrategyType type) const;

    private:
        struct Bonuses {
            const BasketballGameStrategies* strategies = nullptr;
            int32_t mainId = 0;
            int32_t secondaryId = 0;
            bool taken = false;
            std::array<double, STRATEGY_TYPES_COUNT> byType{};
            bool TakenFor(const BasketballGameStrategies* s, int32_t main, int32_t secondary) const {
                return taken && strategies == s && mainId == main && secondaryId == secondary;
            }
        };
        struct Side {
            PlayerList roster;
            PlayerList floor;
            std::vector<BasketballPlayer*> bench;
            std::vector<std::shared_ptr<BasketGameStats>> floorStats;
            // Floor players without a box score yet: taken again once they have one.
            size_t floorStatsMissing = 0;
            Bonuses offense;
            Bonuses defense;
        };
        static void RefreshSide(BasketballGame& game, Side& side, const BasketballTeam& team, const PlayerList& floor,
                                const BasketballGameStrategies* strategies);
        static void RefreshBonuses(Bonuses& bonuses, const BasketballGameStrategies* strategies, int32_t mainId,
                                   int32_t secondaryId, bool isOffense);
        Side home;
        Side visitor;
    };
    // For a test that compares the cache with the plain rules.
    const CourtCache& Cache() const { return cache; }

private:
    void PlayAction(IOnCourtPersonaEngine* engine);
    // A period from the fourth on has ended: a difference ends the game, a tie plays another.
    void EndOfRegulationPeriod();
    bool IsCoachTeam(const TeamPtr& team) const;
    bool IsOnHomeRoster(const PlayerPtr& player) const;
    // The field goals tried by the player at that slot of the offense's floor; 0 for an empty slot.
    int FieldGoalAttempts(const PlayerList& list, size_t slot);
    // The player's box score: the cache's during an action, else the plain look-up.
    BasketGameStats& Stats(const PlayerPtr& player);
    // A strategy bonus of the offense or the defense: the cache's during an action, else the rule.
    double Bonus(BasketballGameStrategy::StrategyType type, bool isOffense) const;

    CourtCache cache;
    // The clock step's energy rolls of both floors; kept to draw into without allocating.
    std::vector<int32_t> energyRolls;
    // playNextAction is playing an action; the clock's end of the game waits for its end.
    bool actionRunning = false;
    bool periodEndDue = false;
    bool closingDue = false;
};

// One step of PlayToEnd: the next action, without commentary.
inline void PlayNextStep(BasketballGame& game) { game.playNextAction(nullptr); }

} // namespace VexoEngine20
