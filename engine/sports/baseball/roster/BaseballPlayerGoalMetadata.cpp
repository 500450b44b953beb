#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

bool BaseballPlayerGoalMetadata::IsForPlayer(const SportsPlayer& player) const {
    return IsForBatters == (dynamic_cast<const BaseballBatter*>(&player) != nullptr);
}

void BaseballPlayerGoalMetadata::Visit(Platform::Archive& a) {
    PlayerGoalMetadata::Visit(a);
    a.Field("Type", Type);
    a.Field("IsForBatters", IsForBatters);
}

void BaseballGoalMetadatas::Visit(Platform::Archive& a) { a.Field("ListGoalMetadatas", ListGoalMetadatas); }

} // namespace VexoEngine20
