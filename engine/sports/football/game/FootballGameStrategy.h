#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// One play of the catalogue or a play the user composed. An offence play is read by its type
// (run, short, medium or long pass, punt, field goal); a defence play by what it counters and
// the yards and hundredths it takes from runs and passes. The id keys the strategy learner.
class FootballGameStrategy : public Platform::Record {
    VEXO_RECORD(FootballGameStrategy)
public:
    static constexpr int32_t TYPE_RUNNING_PLAY = 0;
    static constexpr int32_t TYPE_PASSING_SHORT_PLAY = 1;
    static constexpr int32_t TYPE_PASSING_MEDIUM_PLAY = 2;
    static constexpr int32_t TYPE_PASSING_LONG_PLAY = 3;
    static constexpr int32_t TYPE_PUNT = 4;
    static constexpr int32_t TYPE_FG = 5;
    static constexpr int32_t CUSTOM_RUNNING_BASE = 4;
    static constexpr int32_t CUSTOM_SHORT_PASS = -2;
    static inline const std::string CUSTOM_ID_PREFIX = "custom_";

    enum class RiskLevel : int32_t { Regular = 0, Intermediate = 1, Extreme = 2 };
    enum class PassingPlayBalance : int32_t { RunMax = 0, RunHigh = 1, Balanced = 2, PassingHigh = 3, PassingMax = 4 };

    std::string id = "0";
    std::string name;
    std::string description;
    int32_t type = 0;
    bool isLongPass = false;
    // 0 short, 1 medium: which coaching style adds to or takes from the completion chance.
    int32_t distanceType = 0;
    int32_t passBonus = 0;
    int32_t runBonus = 0;
    // A defence play counters the offence plays of this type.
    int32_t counter = 0;
    int32_t malusRun = 0;
    int32_t malusShortPass = 0;
    int32_t malusMediumPass = 0;
    // Percent: a run loses 10 yards; the second chance of an interception after a failed catch.
    int32_t RiskProbability = 0;
    bool IsCustom = false;
    bool IsOffense = false;
    // Position codes of the players who may carry or receive.
    std::vector<int32_t> listPlayerPositions;

    FootballGameStrategy() = default;
    // A custom play: the bonuses derive from the kind, risk, positions and balance.
    FootballGameStrategy(const std::string& name, int type, bool isOffense, RiskLevel riskLevel,
                         std::vector<int32_t> listPositions, PassingPlayBalance passingBalance);

    void Visit(Platform::Archive& a) override;

    // Hundredths this defence play takes from a pass of the given offence type; 20 for any type
    // but the short and medium passes.
    int getPassingMalus(int offensiveStrategyType) const;
    std::string GetFormattedPassingMalus() const;

    static int GetRunBonusForCustomStrategy(int playType, const std::vector<int32_t>& listIncludedPositions,
                                            RiskLevel riskLevel, PassingPlayBalance passingBalance);
    static int GetPassingBonusForCustomStrategy(int playType, const std::vector<int32_t>& listIncludedPositions,
                                                RiskLevel riskLevel, PassingPlayBalance passingBalance);
};

// The play catalogue: the offence and the defence plays, read once from "Data/strategies".
class FootballGameStrategies : public Platform::Record {
    VEXO_RECORD(FootballGameStrategies)
public:
    static constexpr std::string_view RESOURCE = "Data/strategies";
    using StrategyPtr = std::shared_ptr<FootballGameStrategy>;

    std::vector<StrategyPtr> listOffenseStrategies;
    std::vector<StrategyPtr> listDefenseStrategies;

    void Visit(Platform::Archive& a) override;
    // The offence list holds a punt, a field goal and a run, a short and a medium pass; ids are
    // unique within each list; every play names its kind within range.
    void Validate(ValidationReport& report, std::string_view asset) const;

    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<FootballGameStrategies> Load(std::string_view resourcePath = RESOURCE);
    // The asset, else (logged, with the reason) the small playbook built in.
    static std::shared_ptr<FootballGameStrategies> LoadOrBuiltIn(std::string_view resourcePath = RESOURCE);
    static std::shared_ptr<FootballGameStrategies> BuiltIn();
};

} // namespace VexoEngine20
