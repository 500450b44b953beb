/*
 * Advances a goal's progress up to its target and stores the goal.
 */
#include "engine/features/goals/PlayerGoal.h"

#include <algorithm>
#include <cstdlib>

#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void PlayerGoal::IncrementProgress(int32_t count) {
    // Widened to 64 bits so neither the sum nor the size of the lowest int32 overflows. Progress 7
    // with count -5 makes 12, which a Target of 10 caps at 10.
    const int64_t added = int64_t{CurrentProgress} + std::llabs(int64_t{count});
    CurrentProgress = Platform::SaturateToInt32(std::min<int64_t>(added, Target));
}

void PlayerGoal::Visit(Platform::Archive& a) {
    a.Field("MetadataId", MetadataId);
    a.Field("Target", Target);
    a.Field("CurrentProgress", CurrentProgress);
}

} // namespace VexoEngine20
