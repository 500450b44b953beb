/*
 * Archives the cross-save profile and keeps its list of purchased event players free of
 * duplicates. The saga and battle-pass progress are records of their own, held by pointer and
 * passed on as single fields.
 */
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace VexoEngine20 {

void GlobalPlayerProfile::Visit(Platform::Archive& a) {
    a.Field("SagaProgression", SagaProgression);
    a.Field("BattlePassProgression", BattlePassProgression);
    a.Field("ListEventPlayerPurchased", ListEventPlayerPurchased);
    a.Field("LastSeenLiveEventId", LastSeenLiveEventId);
    a.Field("HasUnlockedGodMode", HasUnlockedGodMode);
    a.Field("CurrentTutorialStep", CurrentTutorialStep);
    a.Field("HasFinishedTutorial", HasFinishedTutorial);
}

void GlobalPlayerProfile::OnEventPlayerPurchased(const std::string& playerId) {
    // A repeated purchase of the same id changes nothing, so callers need not check first.
    if (!HasUnlockedEventPlayer(playerId)) ListEventPlayerPurchased.push_back(playerId);
}

bool GlobalPlayerProfile::HasUnlockedEventPlayer(const std::string& playerId) const {
    return std::find(ListEventPlayerPurchased.begin(), ListEventPlayerPurchased.end(), playerId) !=
           ListEventPlayerPurchased.end();
}

} // namespace VexoEngine20
