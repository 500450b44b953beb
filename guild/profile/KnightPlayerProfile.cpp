/*
 * Holds the player's bounty balance, tutorial state and battle-pass progress and hands them to the
 * archive. Tutorial triggers form a first-in, first-out queue: GetTriggerToConsume reads the
 * oldest without removing it, and ConsumeTutorialTrigger then drops it.
 */
#include "guild/profile/KnightPlayerProfile.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

void KnightPlayerProfile::Visit(Platform::Archive& a) {
    a.Field("CoachTeamId", CoachTeamId);
    a.Field("CoachHumanId", CoachHumanId);
    a.Field("BountyPoints", BountyPoints);
    a.Field("LastDailyChallengesGen", LastDailyChallengesGen);
    a.Field("CurrentTutorialStep", CurrentTutorialStep);
    a.Field("HasFinishedTutorial", HasFinishedTutorial);
    a.Field("listTutorialTriggers", listTutorialTriggers);
    a.Field("battlePassProgression", battlePassProgression);
}

void KnightPlayerProfile::OnDailyChallengesGenerated(double now) {
    LastDailyChallengesGen = now;
    // The balance is replaced, not topped up: 70 unspent points become 40, and so do 5.
    BountyPoints = STARTING_BOUNTY_POINTS;
}

void KnightPlayerProfile::AddBountyPoints(int32_t points) {
    // Adding in 64 bits avoids overflow before the result is limited to the int32 range and to
    // zero: 40 points with -100 added give 0.
    BountyPoints = std::max(0, Platform::SaturateToInt32(int64_t{BountyPoints} + points));
}

void KnightPlayerProfile::StartTutorial() {
    CurrentTutorialStep = 1;
    HasFinishedTutorial = false;
}

void KnightPlayerProfile::FinishTutorial() {
    VexoEngine20::Logger::Log("Tutorial is now finished!");
    HasFinishedTutorial = true;
}

std::optional<std::string> KnightPlayerProfile::GetTriggerToConsume() const {
    if (listTutorialTriggers.empty())
        return std::nullopt;
    return listTutorialTriggers.front();
}

void KnightPlayerProfile::ConsumeTutorialTrigger() {
    if (!listTutorialTriggers.empty())
        listTutorialTriggers.erase(listTutorialTriggers.begin());
}

VexoEngine20::BattlePassProgression& KnightPlayerProfile::GetBattlePassProgression() {
    // The object is created on demand, so the reference has a target even if the pointer was null.
    // Callers should not keep it across ResetBattlePassProgression, which swaps in a new object.
    if (!battlePassProgression)
        battlePassProgression = std::make_shared<VexoEngine20::BattlePassProgression>();
    return *battlePassProgression;
}

void KnightPlayerProfile::ResetBattlePassProgression() {
    battlePassProgression = std::make_shared<VexoEngine20::BattlePassProgression>();
}

} // namespace Guild
