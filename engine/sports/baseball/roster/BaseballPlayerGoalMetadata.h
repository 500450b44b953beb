#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/features/goals/PlayerGoalMetadata.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A baseball goal template: what the goal counts, and whether it is for batters or pitchers.
class BaseballPlayerGoalMetadata : public PlayerGoalMetadata {
    VEXO_RECORD(BaseballPlayerGoalMetadata)
public:
    // The values are saved: never renumber them.
    enum class GoalType : int32_t { HR = 0, HITS = 1, MVP = 2, STEALS = 3, K = 4, INNINGS = 5, WINS = 6 };

    GoalType Type = GoalType::HR;
    // Otherwise for pitchers.
    bool IsForBatters = true;

    BaseballPlayerGoalMetadata() = default;
    explicit BaseballPlayerGoalMetadata(Platform::LoadTag t) : PlayerGoalMetadata(t) {}

    // Batters draw the batters' templates, every other player the pitchers'.
    bool IsForPlayer(const SportsPlayer& player) const override;

    void Visit(Platform::Archive& a) override;
};

// The authored baseball goal templates.
class BaseballGoalMetadatas : public Platform::Record {
    VEXO_RECORD(BaseballGoalMetadatas)
public:
    std::vector<std::shared_ptr<BaseballPlayerGoalMetadata>> ListGoalMetadatas;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
