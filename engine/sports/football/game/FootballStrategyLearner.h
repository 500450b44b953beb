#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One play result filed by the game, or the situation a team asks advice for.
class FootballStrategyContext : public Platform::Record {
    VEXO_RECORD(FootballStrategyContext)
public:
    std::string StrategyId;
    bool IsSuccess = false;
    bool IsDefense = false;
    // The situation before the snap.
    int32_t DistanceToGoal = 0;
    int32_t CurrentDriveNumber = 0;
    int32_t DistanceToTenYards = 0;

    FootballStrategyContext() = default;
    FootballStrategyContext(std::string strategyId, bool isSuccess, int distanceToGoal, int currentDriveNumber,
                            int distanceToTenYards, bool isOffense)
        : StrategyId(std::move(strategyId)), IsSuccess(isSuccess), IsDefense(!isOffense),
          DistanceToGoal(distanceToGoal), CurrentDriveNumber(currentDriveNumber),
          DistanceToTenYards(distanceToTenYards) {}
    FootballStrategyContext(int distanceToGoal, int currentDriveNumber, int distanceToTenYards, bool isOffense)
        : IsDefense(!isOffense), DistanceToGoal(distanceToGoal), CurrentDriveNumber(currentDriveNumber),
          DistanceToTenYards(distanceToTenYards) {}

    void Visit(Platform::Archive& a) override;
};

// What a team knows about one play: its results overall and by the pressure of the situation.
class FootballStrategyNode : public Platform::Record {
    VEXO_RECORD(FootballStrategyNode)
public:
    static constexpr int32_t HIGH_LEVERAGE = 2;
    static constexpr int32_t MEDIUM_LEVERAGE = 1;
    static constexpr int32_t LOW_LEVERAGE = 0;
    static constexpr int32_t MAX_COUNT = 10000;

    std::string StrategyId;
    int32_t count = 0;
    int32_t successesCount = 0;
    int32_t failuresCount = 0;
    int32_t highLeveragesSuccess = 0;
    int32_t highLeveragesFailures = 0;
    int32_t mediumLeveragesSuccess = 0;
    int32_t mediumLeveragesFailures = 0;
    int32_t lowLeveragesSuccess = 0;
    int32_t lowLeveragesFailures = 0;

    FootballStrategyNode() = default;
    explicit FootballStrategyNode(std::string strategyId) : StrategyId(std::move(strategyId)) {}

    void Visit(Platform::Archive& a) override;

    // Learns nothing more once it holds MAX_COUNT results.
    void OnPlay(const FootballStrategyContext& context);
    static int getLeverageType(const FootballStrategyContext& context);
    double GetSuccessRate() const;
    // The mean of the rate in the context's leverage and the overall rate.
    double GetNodeRating(const FootballStrategyContext& context) const;
    std::string GetDebugKnowledge() const;
    bool IsCustom() const;
};

// A team's memory of its plays, one node per play id for offence and for defence, kept in the
// order the plays were first learned.
class FootballStrategyLearner : public Platform::Record {
    VEXO_RECORD(FootballStrategyLearner)
public:
    using NodePtr = std::shared_ptr<FootballStrategyNode>;
    using NodeMap = Platform::OrderedMap<std::string, NodePtr>;
    using ContextPtr = std::shared_ptr<FootballStrategyContext>;

    NodeMap mapOffenseStrategyIdAndNode;
    NodeMap mapDefenseStrategyIdAndNode;

    void Visit(Platform::Archive& a) override;

    // The best-rated play known for the situation; equal ratings keep the first learned; none
    // when nothing is known.
    const std::string* GetBestStrategy(const FootballStrategyContext& context, bool isOffense) const;
    // Offence results first, then defence results, each in list order.
    void OnGameFinished(const std::vector<ContextPtr>& results);
    static void AddKnowledgeToNode(NodeMap& map, const FootballStrategyContext& context);
    std::vector<NodePtr> GetListOffenseNodes() const;
    std::vector<NodePtr> GetListDefenseNodes() const;
    void DeleteStrategyNodeById(const std::string& id, bool isOffense);
    void Reset();
    std::string GetDebugKnowledge() const;
};

} // namespace VexoEngine20
