#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sports/common/GameResult.h"
#include "engine/sports/hockey/game/HockeyGameConfig.h"
#include "engine/sports/hockey/game/HockeyGameHelper.h"
#include "engine/sports/hockey/game/HockeyGameStats.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

// The last notable event of a game, for display: a goal, a block or a save.
class HockeyGameAction : public Platform::Record {
    VEXO_RECORD(HockeyGameAction)
public:
    int32_t Type = 0;
    std::shared_ptr<HockeyPlayer> Player;
    std::shared_ptr<HockeyTeam> Team;

    HockeyGameAction() = default;
    explicit HockeyGameAction(Platform::LoadTag) {}
    HockeyGameAction(int32_t type, std::shared_ptr<HockeyPlayer> player, std::shared_ptr<HockeyTeam> team)
        : Type(type), Player(std::move(player)), Team(std::move(team)) {}
    void Visit(Platform::Archive& a) override;
};

// One hockey game as possession actions of 11 game seconds: three periods of 1200 seconds with
// line changes at fixed seconds, penalties that run on their own clock, and sudden-death
// overtime periods while the score is level. At the end every player of both teams books his
// game. Saved whole while it is live: restored mid-period it plays on identically.
class HockeyGame : public Platform::Record {
    VEXO_RECORD(HockeyGame)
public:
    enum class GameTurn : int32_t { HomeTeamTurn = 0, VisitorTeamTurn = 1 };

    using PlayerPtr = std::shared_ptr<HockeyPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using TeamPtr = std::shared_ptr<HockeyTeam>;
    using StatsMap = HockeyStatsMap;
    using PenaltyMap = Platform::OrderedMap<std::string, int32_t>;

    static constexpr int32_t ACTION_GOAL_LEAD = 0;
    static constexpr int32_t ACTION_GOAL_INCREASE_LEAD = 1;
    static constexpr int32_t ACTION_GOAL_TIE = 2;
    static constexpr int32_t ACTION_BLOCK = 3;
    static constexpr int32_t ACTION_SAVE = 4;
    static constexpr int32_t OVERTIME_QUARTER = 4;
    // Overtime periods still level after this many (two sides that cannot score) end the game
    // on a drawn winner, so every game ends and none ends tied.
    static constexpr int32_t MAX_OVERTIME_PERIODS = 20;

    static inline const std::string GAME_FINISHED_TEXT = "Game finished";
    static inline const std::string ARTIFICIAL_FACEOFF_LOST_TEXT = "Artificial faceoffs won by defender";
    static inline const std::string FACEOFF_KEPT_TEXT = "Faceoff won! Attacker keeps the puck!";
    static inline const std::string BLOCK_TEXT = "BLOCK by ";
    static inline const std::string GOAL_TEXT = "GOAL!";
    static inline const std::string MISS_TEXT = "FAIL";

    TeamPtr HomeTeam;
    TeamPtr VisitorTeam;
    GameTurn currentTurn = GameTurn::HomeTeamTurn;
    GameTurn startTurn = GameTurn::HomeTeamTurn;
    int32_t HomeTeamScore = 0;
    int32_t VisitorTeamScore = 0;
    PlayerList ListHomeTeamAttackers;
    PlayerList ListHomeTeamDefenders;
    PlayerPtr HomeTeamGoalie;
    std::vector<std::string> ListHomeTeamPenalizedPlayers;
    PenaltyMap homeTeamMapPenalizedPlayersIdAndTime;
    PlayerList ListVisitorTeamAttackers;
    PlayerList ListVisitorTeamDefenders;
    PlayerPtr VisitorTeamGoalie;
    std::vector<std::string> ListVisitorTeamPenalizedPlayers;
    PenaltyMap visitorTeamMapPenalizedPlayersIdAndTime;
    bool IsFinished = false;
    bool WentToOvertime = false;
    StatsMap HomeTeamStats;
    StatsMap VisitorTeamStats;
    std::string CoachTeamId;
    int32_t CurrentQuarter = 1;
    int32_t secondsPlayed = 0;
    int32_t remainingHomeTimeouts = 0;
    int32_t remainingVisitorTimeouts = 0;
    int32_t currentHomeOffenseLine = 0;
    int32_t currentHomeDefenseLine = 0;
    int32_t currentVisitorOffenseLine = 0;
    int32_t currentVisitorDefenseLine = 0;
    bool isFastBreak = false;
    std::shared_ptr<HockeyGameAction> lastAction;
    std::shared_ptr<HockeyGameConfig> GameConfig;
    // Overtime periods begun; bounds a game nobody can win.
    int32_t overtimePeriods = 0;
    // The power plays each side was given (the other side a man down after a penalty, where it
    // was not before) and the goals each side scored with a man more on the ice.
    int32_t homePowerPlays = 0;
    int32_t visitorPowerPlays = 0;
    int32_t homePowerPlayGoals = 0;
    int32_t visitorPowerPlayGoals = 0;

    HockeyGame() = default;
    explicit HockeyGame(Platform::LoadTag) {}
    HockeyGame(TeamPtr homeTeam, TeamPtr visitorTeam);

    void Visit(Platform::Archive& a) override;

    void Init();
    std::string PlayNextAction();
    // Not saved: the rules the game draws from (the standard ones unless a test puts its own).
    void SetRules(const HockeyGameRules* rules) { this->rules = rules ? rules : &HockeyGameRules::Standard(); }

    std::shared_ptr<HockeyGameStats> GetGameStats(const HockeyPlayer& player, bool create);
    StatsMap& GetTeamGameStats(bool isHome) { return isHome ? HomeTeamStats : VisitorTeamStats; }
    const StatsMap& GetTeamGameStats(bool isHome) const { return isHome ? HomeTeamStats : VisitorTeamStats; }

    void StartNextTurn();
    void AddSecondsPlayed(int seconds);
    void OnGoalScored(const HockeyPlayer& scorer);
    void SwitchLines();
    void ChangeOffensiveLine(const HockeyTeam& team, bool isHome, int index);
    void ChangeDefensiveLine(const HockeyTeam& team, bool isHome, int index);
    void HandlePenaltiesDuration(int seconds);
    void AddPenalty(const HockeyPlayer& attacker, const HockeyPlayer& defender);
    void AddPenaltyToPlayer(const HockeyPlayer& player, int seconds, bool isHome);
    void ApplyCoachingBonus(const HockeyTeam& team);
    void ClosingGame();

    bool OnTimeoutCalled(const HockeyTeam& team);
    bool CanTeamAskForTimeout(const HockeyTeam& team) const;
    int GetRemainingTimeouts(const HockeyTeam& team) const;
    void SwapPlayers(const HockeyTeam& team, const HockeyPlayer& player, const PlayerPtr& benchPlayer);

    bool IsHomeInPossession() const { return currentTurn == GameTurn::HomeTeamTurn; }
    const TeamPtr& CurrentOffenseTeam() const { return IsHomeInPossession() ? HomeTeam : VisitorTeam; }
    const TeamPtr& CurrentDefenseTeam() const { return IsHomeInPossession() ? VisitorTeam : HomeTeam; }
    int GetCurrentOffenseLine() const { return IsHomeInPossession() ? currentHomeOffenseLine : currentVisitorOffenseLine; }
    int GetCurrentDefenseLine() const { return IsHomeInPossession() ? currentVisitorDefenseLine : currentHomeDefenseLine; }
    PlayerList& GetAttackersOffense() { return IsHomeInPossession() ? ListHomeTeamAttackers : ListVisitorTeamAttackers; }
    PlayerList& GetAttackersDefense() { return IsHomeInPossession() ? ListHomeTeamDefenders : ListVisitorTeamDefenders; }
    std::vector<std::string>& GetAttackersDisabledPlayers() {
        return IsHomeInPossession() ? ListHomeTeamPenalizedPlayers : ListVisitorTeamPenalizedPlayers;
    }
    PlayerList& GetDefendersOffense() { return IsHomeInPossession() ? ListVisitorTeamAttackers : ListHomeTeamAttackers; }
    PlayerList& GetDefendersDefense() { return IsHomeInPossession() ? ListVisitorTeamDefenders : ListHomeTeamDefenders; }
    std::vector<std::string>& GetDefendersDisabledPlayers() {
        return IsHomeInPossession() ? ListVisitorTeamPenalizedPlayers : ListHomeTeamPenalizedPlayers;
    }
    const PlayerPtr& GetDefendersGoalie() const { return IsHomeInPossession() ? VisitorTeamGoalie : HomeTeamGoalie; }
    int QuarterProgress() const { return secondsPlayed * 100 / 1200; }

    const TeamPtr& WinnerTeam() const { return GameResult::Winner(HomeTeamScore, VisitorTeamScore, HomeTeam, VisitorTeam); }
    const TeamPtr& LoserTeam() const { return GameResult::Loser(HomeTeamScore, VisitorTeamScore, HomeTeam, VisitorTeam); }
    int WinnerScore() const { return GameResult::WinnerScore(HomeTeamScore, VisitorTeamScore); }
    int LoserScore() const { return GameResult::LoserScore(HomeTeamScore, VisitorTeamScore); }

private:
    bool IsOnHomeRoster(const HockeyPlayer& player) const;
    HockeyGameStats& Stats(const HockeyPlayer& player) { return *GetGameStats(player, true); }
    // The same when the player's side is known (the action's sides), without the roster search.
    HockeyGameStats& Stats(const HockeyPlayer& player, bool isHome);
    // The faceoff of an action; true when the offense won it. Counts both takers' stats.
    bool Faceoff();
    void HandlePenaltiesForTeam(int seconds, const HockeyTeam* team, PlayerList& forwards, PlayerList& defenders,
                                PenaltyMap& penalties, std::vector<std::string>& penalized);
    void EndOfPeriod();

    // The player lines already looked up this game, by the player: the actions ask for the same
    // few players' lines again and again. Filled only by Stats(player, side); the lines never
    // move during a game. Not saved, and a copied game starts its own.
    class StatsMemo {
    public:
        StatsMemo() = default;
        StatsMemo(const StatsMemo&) {}
        StatsMemo& operator=(const StatsMemo&) {
            entries.clear();
            return *this;
        }
        HockeyGameStats* Find(const HockeyPlayer* player) const {
            for (const auto& [p, stats] : entries)
                if (p == player) return stats;
            return nullptr;
        }
        void Add(const HockeyPlayer* player, HockeyGameStats* stats) { entries.emplace_back(player, stats); }

    private:
        std::vector<std::pair<const HockeyPlayer*, HockeyGameStats*>> entries;
    };
    StatsMemo homeMemo;
    StatsMemo visitorMemo;

    const HockeyGameRules* rules = &HockeyGameRules::Standard();
    // Not saved: the attacking side's players on the ice, gathered for the assist of each shot.
    PlayerList onIce;
};

// One step of PlayToEnd: the next action.
inline void PlayNextStep(HockeyGame& game) { game.PlayNextAction(); }

} // namespace VexoEngine20
