#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/features/goals/PlayerGoalMetadata.h"

namespace VexoEngine20 {

class ValidationReport;

// A soccer favourite-player goal template: the statistic the goal counts.
class SoccerPlayerGoalMetadata : public PlayerGoalMetadata {
    VEXO_RECORD(SoccerPlayerGoalMetadata)
public:
    enum class GoalType : int32_t { GOALS = 0, ASSISTS = 1, INTERCEPTIONS = 2, PASSES = 3 };
    static constexpr int32_t GOAL_TYPES_COUNT = 4;

    GoalType Type = GoalType::GOALS;

    SoccerPlayerGoalMetadata() = default;
    explicit SoccerPlayerGoalMetadata(Platform::LoadTag t) : PlayerGoalMetadata(t) {}

    void Visit(Platform::Archive& a) override;
};

// The authored soccer goal templates ("Data/SoccerGoalMetadatas"), handed to the player goals.
class SoccerGoalMetadatas : public Platform::Record {
    VEXO_RECORD(SoccerGoalMetadatas)
public:
    static constexpr std::string_view RESOURCE = "Data/SoccerGoalMetadatas";

    std::vector<std::shared_ptr<SoccerPlayerGoalMetadata>> ListGoalMetadatas;

    void Visit(Platform::Archive& a) override;
    // Every template present, with an id of its own, a name, a known type and a range with min <= max.
    void Validate(ValidationReport& report, std::string_view asset) const;
    // Reads and validates the asset; a missing or bad file throws, naming the file and member.
    static std::shared_ptr<SoccerGoalMetadatas> Load(std::string_view resourcePath = RESOURCE);
};

} // namespace VexoEngine20
