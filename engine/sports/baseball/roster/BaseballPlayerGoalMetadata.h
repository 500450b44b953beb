#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/features/goals/PlayerGoalMetadata.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// A baseball goal template: what the goal counts, and whether it is for batters or pitchers.
class BaseballPlayerGoalMetadata : public PlayerGoalMetadata {
    VEXO_RECORD(BaseballPlayerGoalMetadata)
public:
    // The values are saved: never renumber them.
    enum class GoalType : int32_t { HR = 0, HITS = 1, MVP = 2, STEALS = 3, K = 4, INNINGS = 5, WINS = 6 };
    static constexpr int32_t GOAL_TYPES_COUNT = 7;

    GoalType Type = GoalType::HR;
    // Otherwise for pitchers.
    bool IsForBatters = true;

    BaseballPlayerGoalMetadata() = default;
    explicit BaseballPlayerGoalMetadata(Platform::LoadTag t) : PlayerGoalMetadata(t) {}

    // Batters draw the batters' templates, every other player the pitchers'.
    bool IsForPlayer(const SportsPlayer& player) const override;

    void Visit(Platform::Archive& a) override;
};

// The authored baseball goal templates ("Data/BaseballGoalMetadatas"), handed to the player goals.
class BaseballGoalMetadatas : public Platform::Record {
    VEXO_RECORD(BaseballGoalMetadatas)
public:
    static constexpr std::string_view RESOURCE = "Data/BaseballGoalMetadatas";

    std::vector<std::shared_ptr<BaseballPlayerGoalMetadata>> ListGoalMetadatas;

    void Visit(Platform::Archive& a) override;
    // Every template present, with an id of its own, a name, a known type and a range with
    // 0 <= min <= max; batters and pitchers each have a template, or a favourite of that kind
    // could never get a goal.
    void Validate(ValidationReport& report, std::string_view asset) const;
    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<BaseballGoalMetadatas> Load(std::string_view resourcePath = RESOURCE);
};

} // namespace VexoEngine20
