#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/features/goals/PlayerGoalMetadata.h"

namespace VexoEngine20 {

class ValidationReport;

// A basketball goal template: the statistic the goal counts.
class BasketPlayerGoalMetadata : public PlayerGoalMetadata {
    VEXO_RECORD(BasketPlayerGoalMetadata)
public:
    enum class GoalType : int32_t { POINTS = 0, REBOUNDS = 1, ASSISTS = 2, BLOCKS = 3, STEALS = 4 };
    static constexpr int32_t GOAL_TYPES_COUNT = 5;

    GoalType Type = GoalType::POINTS;

    BasketPlayerGoalMetadata() = default;
    explicit BasketPlayerGoalMetadata(Platform::LoadTag t) : PlayerGoalMetadata(t) {}

    void Visit(Platform::Archive& a) override;
};

// The authored basketball goal templates, read by the player-goals feature.
class BasketGoalMetadatas : public Platform::Record {
    VEXO_RECORD(BasketGoalMetadatas)
public:
    static constexpr std::string_view RESOURCE = "Data/BasketGoalMetadatas";

    std::vector<std::shared_ptr<BasketPlayerGoalMetadata>> ListGoalMetadatas;

    void Visit(Platform::Archive& a) override;
    // Every template present, with an id of its own, a known type and a range with min <= max.
    void Validate(ValidationReport& report, std::string_view asset) const;
    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<BasketGoalMetadatas> Load(std::string_view resourcePath = RESOURCE);
};

} // namespace VexoEngine20
