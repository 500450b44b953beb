/*
 * Holds the progress that does not depend on a save slot: saga maps, battle pass, live events, god
 * mode and the tutorial. The small operations only set fields and save nothing themselves. The
 * tutorial runs on two fields together: StartTutorial sets the step to 1, each completed step
 * raises it, and only FinishTutorial ends it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/profiles/BattlePassProgression.h"
#include "engine/core/profiles/SagaProgression.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The cross-save profile: one per installation, kept whatever save slot is played.
class GlobalPlayerProfile : public Platform::Record {
    VEXO_RECORD(GlobalPlayerProfile)
public:
    // The member has the name of its type, so the type must be written with its namespace.
    std::shared_ptr<VexoEngine20::SagaProgression> SagaProgression = std::make_shared<VexoEngine20::SagaProgression>();
    std::shared_ptr<VexoEngine20::BattlePassProgression> BattlePassProgression =
        std::make_shared<VexoEngine20::BattlePassProgression>();
    std::vector<std::string> ListEventPlayerPurchased; // event ids of live-event players acquired
    int32_t LastSeenLiveEventId = -1;
    bool HasUnlockedGodMode = false;
    int32_t CurrentTutorialStep = 0; // 0: tutorial not started
    bool HasFinishedTutorial = false;

    void OnEventPlayerPurchased(const std::string& playerId);
    bool HasUnlockedEventPlayer(const std::string& playerId) const;
    // The latest id simply replaces the former one, even when it is lower.
    void OnNewLiveEventLoaded(int32_t id) { LastSeenLiveEventId = id; }
    void UnlockGodMode() { HasUnlockedGodMode = true; }
    void StartTutorial() {
        CurrentTutorialStep = 1;
        HasFinishedTutorial = false;
    }
    void CompleteTutorialStep() { ++CurrentTutorialStep; }
    // Step 0 counts as not in progress. FinishTutorial keeps the step number, so the flag alone
    // tells a finished tutorial from a running one.
    bool IsTutorialInProgress() const { return CurrentTutorialStep > 0 && !HasFinishedTutorial; }
    void FinishTutorial() { HasFinishedTutorial = true; }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
