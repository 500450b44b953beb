#include "engine/features/goals/PlayerGoalMetadata.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PlayerGoalGenericMetadatas::Visit(Platform::Archive& a) {
    a.Field("TrainingPointsRequiredForLevelUp", TrainingPointsRequiredForLevelUp);
    a.Field("MaxLevel", MaxLevel);
    a.Field("ResetGoalPrice", ResetGoalPrice);
}

bool PlayerGoalMetadata::IsForPlayer(const SportsPlayer&) const { return true; }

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
