/*
 * Computes what a challenge made from this model pays and saves the authored fields.
 */
#include "engine/features/challenges/ChallengeModel.h"

#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

int32_t ChallengeModel::GetReward(float x) const {
    if (Type == ChallengeType::STARTER) return STARTER_REWARD;
    // The fraction is dropped after multiplying: a factor of 0.5 and a target of 7 give 3.5, which
    // pays 3. The starter type has returned above, so its factor has no effect.
    return Platform::TruncateToInt<int32_t>(XFactor * x);
}

void ChallengeModel::Visit(Platform::Archive& a) {
    a.Field("Title", Title);
    a.Field("Description", Description);
    a.Field("Type", Type);
    a.Field("XFactor", XFactor);
    a.Field("XMinValue", XMinValue);
    a.Field("XMaxValue", XMaxValue);
    a.Field("IsDaily", IsDaily);
    a.Field("IsWeekly", IsWeekly);
    a.Field("StarterId", StarterId);
    a.Field("UnlockedChallengeId", UnlockedChallengeId);
    a.Field("IsLastStarterChallenge", IsLastStarterChallenge);
}

} // namespace VexoEngine20
