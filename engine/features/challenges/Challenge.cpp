/*
 * Moves a challenge's progress towards its target and saves its fields. Both ways of changing
 * progress cap it first and then test for the target.
 */
#include "engine/features/challenges/Challenge.h"

#include <algorithm>

#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void Challenge::AddProgress(float progress) {
    Progress = std::min(Progress + progress, ValueToAchieve);
    WaitIfReached();
}

void Challenge::SetProgress(float progress) {
    Progress = std::min(progress, ValueToAchieve);
    WaitIfReached();
}

void Challenge::WaitIfReached() {
    // Exact equality holds because the cap yields the target itself: 8 of 10 plus 5 gives 13,
    // capped to 10, and the state turns to WAITING.
    if (Progress == ValueToAchieve) State = ChallengeState::WAITING;
}

// Progress 2 of 3 gives 66.
int32_t Challenge::GetProgressPercentage() const { return Platform::TruncateToInt<int32_t>(Progress * 100 / ValueToAchieve); }

void Challenge::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("StarterId", StarterId);
    a.Field("Title", Title);
    a.Field("Description", Description);
    a.Field("Type", Type);
    a.Field("State", State);
    a.Field("IsDaily", IsDaily);
    a.Field("IsWeekly", IsWeekly);
    a.Field("IsStarter", IsStarter);
    a.Field("ValueToAchieve", ValueToAchieve);
    a.Field("Progress", Progress);
    a.Field("Reward", Reward);
    a.Field("RewardValue", RewardValue);
    a.Field("EndChallengeTs", EndChallengeTs);
    a.Field("UnlockedChallengeId", UnlockedChallengeId);
}

} // namespace VexoEngine20
