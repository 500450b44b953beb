#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The favourite player's current goal: the template it was drawn from, the drawn target and the
// progress toward it.
class PlayerGoal : public Platform::Record {
    VEXO_RECORD(PlayerGoal)
public:
    std::string MetadataId;
    int32_t Target = 0;
    // Never above Target.
    int32_t CurrentProgress = 0;

    bool IsFinished() const { return CurrentProgress >= Target; }
    // Counts the size of `count` whatever its sign, then caps at Target.
    void IncrementProgress(int32_t count);

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
