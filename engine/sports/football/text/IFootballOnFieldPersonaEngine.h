/*
 * Hands the outcome of football plays to a commentary engine and reads back the line to show. The
 * event handlers return nothing, so text reaches the caller through GetMessageToDisplay alone.
 * Teams, players and strategies travel as shared pointers to types that are just declared here, so
 * an implementation must include their definitions before it looks inside one.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class FootballTeam;
class FootballPlayer;
class FootballGameStrategy;

// Live football commentary: play events may produce a line the screen then shows.
class IFootballOnFieldPersonaEngine {
public:
    using TeamPtr = std::shared_ptr<FootballTeam>;
    using PlayerPtr = std::shared_ptr<FootballPlayer>;
    using StrategyPtr = std::shared_ptr<FootballGameStrategy>;
    // Virtual so that an engine held through this interface is destroyed as its concrete type.
    virtual ~IFootballOnFieldPersonaEngine() = default;
    virtual void Init() = 0;
    virtual void onTurnChange(const TeamPtr& currentOffenseTeam) = 0;
    virtual void onPunt(int32_t distanceToGoal) = 0;
    // One handler serves both outcomes: success tells a made kick from a missed one.
    virtual void onFieldGoal(const PlayerPtr& kicker, bool success, int32_t distanceToGoal) = 0;
    virtual void onSack(const PlayerPtr& quarterback, const std::vector<PlayerPtr>& listSackingPlayers) = 0;
    virtual void onPassFailed(const PlayerPtr& quarterback, const StrategyPtr& offenseStrategy,
                              const StrategyPtr& defenseStrategy) = 0;
    virtual void onPassSuccessful(const PlayerPtr& quarterback, const PlayerPtr& receiver, int32_t yardsForPass,
                                  const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy) = 0;
    // Passing and rushing yards arrive as two numbers; an implementation that wants the play's
    // total has to add them.
    virtual void onPassAndRush(const PlayerPtr& quarterback, const PlayerPtr& receiver, int32_t yardsForPass,
                               int32_t yardsRush, const StrategyPtr& offenseStrategy,
                               const StrategyPtr& defenseStrategy) = 0;
    virtual void onInterception(const PlayerPtr& quarterback, const PlayerPtr& defender) = 0;
    virtual void onReceptionFailed(const PlayerPtr& quarterback, const PlayerPtr& receiver,
                                   const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy) = 0;
    virtual void onRushFailed(const PlayerPtr& quarterback, const PlayerPtr& rusher, int32_t yardsRush,
                              const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy) = 0;
    virtual void onRunningPlay(const PlayerPtr& quarterback, const PlayerPtr& rusher, int32_t yardsRush,
                               const StrategyPtr& offenseStrategy, const StrategyPtr& defenseStrategy) = 0;
    virtual void onTouchdown(const TeamPtr& currentOffenseTeam) = 0;
    virtual void onTurnover(const TeamPtr& currentOffenseTeam) = 0;
    virtual void OnTrainingBonusEarned(const PlayerPtr& player, int32_t bonus) = 0;
    virtual void onFumble(const PlayerPtr& quarterback, const PlayerPtr& footballPlayer) = 0;
    // Not const, so an implementation may change its own state while answering; do not assume that
    // two calls in a row return the same text.
    virtual std::string GetMessageToDisplay() = 0;
    virtual void OnPlayCountered() = 0;
    virtual void Clear() = 0;
};

} // namespace VexoEngine20
