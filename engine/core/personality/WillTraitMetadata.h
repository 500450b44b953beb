#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ValidationReport;

// The authored definition of one trait. Name is the label pattern: "{0}" stands for the other
// person (the coach, a teammate) that Condition picks.
class WillTraitMetadata : public Platform::Record {
    VEXO_RECORD(WillTraitMetadata)
public:
    enum class OtherPlayerCondition : int32_t { NONE = 0, PLAYER = 1, BATTER = 2, PITCHER = 3, COACH = 4 };

    std::string Id = RandomExtension::GenerateId();
    std::string Name;
    std::string RewardLabel;
    bool NeedsOtherPlayer = false;
    OtherPlayerCondition Condition = OtherPlayerCondition::NONE;
    std::string Description;
    bool IsHidden = false;

    WillTraitMetadata() = default;
    // Loaded definitions keep the id of their file.
    explicit WillTraitMetadata(Platform::LoadTag) : Id() {}

    // An id, a known condition, and a label pattern that takes exactly the one name its condition
    // gives (no "{0}" for NONE). `prefix` leads the member paths ("" for a file of its own).
    void Validate(ValidationReport& report, std::string_view asset, const std::string& prefix = "") const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
