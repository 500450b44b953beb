#include "engine/features/goals/PlayerGoalMetadata.h"

#include "engine/core/RandomExtension.h"

namespace VexoEngine20 {

PlayerGoalMetadata::PlayerGoalMetadata() : Id(RandomExtension::GenerateShortId()) {}

void PlayerGoalMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("SuccessText", SuccessText);
    a.Field("MinRange", MinRange);
    a.Field("MaxRange", MaxRange);
    a.Field("CanRangeBeMultipliedByLevel", CanRangeBeMultipliedByLevel);
    a.Field("IsEnabled", IsEnabled);
}

} // namespace VexoEngine20
