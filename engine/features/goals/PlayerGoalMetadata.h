#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// An authored template of a favourite player's goal: its texts and the range its target is drawn
// from. Each sport derives its own with the statistic the goal counts.
class PlayerGoalMetadata : public Platform::Record {
    VEXO_ABSTRACT_RECORD(PlayerGoalMetadata)
public:
    // Goals refer to their template by this id.
    std::string Id;
    std::string Name;
    std::string Description;
    std::string SuccessText;
    // The drawn target lies in MinRange..MaxRange, both included.
    int32_t MinRange = 0;
    int32_t MaxRange = 0;
    // The drawn target is multiplied by (level + 1).
    bool CanRangeBeMultipliedByLevel = true;
    bool IsEnabled = true;

    void Visit(Platform::Archive& a) override;

protected:
    // A fresh short id.
    PlayerGoalMetadata();
    explicit PlayerGoalMetadata(Platform::LoadTag) {}
};

} // namespace VexoEngine20
