#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/soccer/game/SoccerGameHelper.h"
#include "engine/sports/soccer/game/SoccerGameSettings.h"
#include "engine/sports/soccer/game/SoccerGameStats.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One soccer match as a sequence of actions. The ball sits on a grid of five columns by five
// lines, its line counted from the side that has it (0 its keeper .. 3 its attack, 4 ready to
// shoot); in every action the attacker closest to the ball faces the defender closest to its
// mirror cell and the duels decide passes, dribbles, tackles and shots. A saved record: restored
// in the middle of a half it plays on identically.
class SoccerGame : public Platform::Record, public ISoccerGameStatsCalculator {
    VEXO_RECORD(SoccerGame)
public:
    using Line = SoccerPlayer::PositionType;
    using Wing = SoccerPlayer::WingPosition;
    using PlayerPtr = std::shared_ptr<SoccerPlayer>;
    using SubMap = Platform::OrderedMap<std::string, std::string>;

    static constexpr int32_t MAX_SUBS = 3;
    // A knockout match still level after this many regulation lengths of extra time (two sides that
    // cannot score, such as one with nobody on the pitch) is decided by lot.
    static constexpr int32_t MAX_EXTRA_TIME_LENGTHS = 20;
    static inline const std::string GAME_OVER_LOG = "Game is over!";

    std::shared_ptr<SoccerTeam> HomeTeam;
    std::shared_ptr<SoccerTeam> VisitorTeam;
    bool IsBallAtHomeTeam = true;
    Wing CurrentBallPositionX = Wing::PureCenter;
    Line CurrentBallPositionY = Line::Middle;
    int32_t HomeScore = 0;
    int32_t VisitorScore = 0;
    SoccerStatsMap HomeTeamStats;
    SoccerStatsMap VisitorTeamStats;
    std::string CoachTeamId;
    std::shared_ptr<SoccerGameConfig> GameConfig;
    std::shared_ptr<SoccerGameMetadata> GameMetadata;
    int32_t ActionsPlayed = 0;
    bool isShootingFreeKick = false;
    std::string assistPlayerId;
    bool isRealAssist = false;
    std::string movingPlayerId;
    bool isBallFromGoalKeeper = false;
    std::string MessageToDisplay;
    int32_t RemainingSubs = MAX_SUBS;
    std::string LastLoopGoalPlayerId;
    std::string LastLoopStopPlayerId;
    std::string homeTeamOriginalStrategiesJson;
    std::string visitorTeamOriginalStrategiesJson;
    SubMap mapHomeSubReplacedAndReplacingId;
    SubMap mapVisitorSubReplacedAndReplacingId;

    SoccerGame();
    explicit SoccerGame(Platform::LoadTag) {}
    SoccerGame(std::shared_ptr<SoccerTeam> home, std::shared_ptr<SoccerTeam> visitor);
    void Visit(Platform::Archive& a) override;

    void PrepareStrategiesForCoachGames();
    bool IsFinished() const;
    bool IsOvertime() const;
    int GameProgress() const;
    void PlayNextAction();

    SoccerTeam& GetTeamWithBall() const { return IsBallAtHomeTeam ? *HomeTeam : *VisitorTeam; }
    SoccerTeam& GetDefensiveTeam() const { return IsBallAtHomeTeam ? *VisitorTeam : *HomeTeam; }
    std::shared_ptr<SoccerGameStats> GetGameStats(const SoccerPlayer& player, bool addToStats);
    void IncreaseScore() { (IsBallAtHomeTeam ? HomeScore : VisitorScore) += 1; }
    int GetScoreByTeamId(const std::string& teamId) const { return teamId == HomeTeam->Id ? HomeScore : VisitorScore; }
    SoccerTeam& GetPlayerTeam(const std::string& teamId) const { return teamId == HomeTeam->Id ? *HomeTeam : *VisitorTeam; }
    // None on a tie.
    std::shared_ptr<SoccerTeam> WinnerTeam() const;
    std::shared_ptr<SoccerTeam> LoserTeam() const;
    int WinnerScore() const { return std::max(HomeScore, VisitorScore); }
    int LoserScore() const { return std::min(HomeScore, VisitorScore); }

    bool CanSub() const { return RemainingSubs > 0; }
    SoccerTeam::PlayerList GetPotentialSubs(const std::string& teamId) const;
    void SubPlayer(const std::string& teamId, const std::string& replacedPlayerId, const std::string& replacingPlayerId);
    void ResetSubsAndLineup(SoccerTeam& team);

    const SoccerStatsMap& GetTeamStats(bool isHome) const override { return isHome ? HomeTeamStats : VisitorTeamStats; }
    int GetHomeTeamScore() const override { return HomeScore; }
    int GetVisitorTeamScore() const override { return VisitorScore; }

    // The steps of an action, open to tests that script the dice.
    void PatiencePass(PlayerPtr& holder, PlayerPtr& defender);
    void MovingByDefenseOrPassing(const PlayerPtr& holder, const PlayerPtr& defender);
    bool PlayAttackAction(const PlayerPtr& holder, const PlayerPtr& defender, int& defense);
    bool SimulatePotentialFoul(const PlayerPtr& defender, const SoccerSkillTestResult& r, bool aggressive);
    void BookFoul(const PlayerPtr& defender);
    void OnPassSuccessful(const PlayerPtr& holder, const PlayerPtr& defender, const SoccerSkillTestResult& r);
    void AdjustBallOwner();
    void ChangeBallOwner();
    void ShootToGoal(const PlayerPtr& holder, const PlayerPtr& goalKeeper, int range);
    void ClosingGame();

private:
    // One action, without the match's end.
    void PlayAction();
    void InitKickOff();
    bool IsUserTeam(const SoccerTeam& team) const;
    bool HasRedCard(const PlayerPtr& player);
    SubMap& SubsOf(const SoccerTeam& team);
};

// One action: the step the sports frame's play loops take.
inline void PlayNextStep(SoccerGame& game) { game.PlayNextAction(); }

} // namespace VexoEngine20
