#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/profiles/BattlePassProgression.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The player's record in a guild game: own guild and member, bounty points, tutorial progress
// and pending triggers, battle-pass progress. Saved whole under "PREFS_PLAYER" by its callers.
class KnightPlayerProfile : public Platform::Record {
    VEXO_RECORD(KnightPlayerProfile)
    static constexpr int32_t STARTING_BOUNTY_POINTS = 40;

    std::string CoachTeamId;
    std::string CoachHumanId;
    int32_t BountyPoints = STARTING_BOUNTY_POINTS;
    double LastDailyChallengesGen = 0; // ms since 1970-01-01 UTC; 0: never
    int32_t CurrentTutorialStep = 0;
    bool HasFinishedTutorial = false;

    void Visit(Platform::Archive& a) override;

    void OnDailyChallengesGenerated(double now);
    void AddBountyPoints(int32_t points);
    void StartTutorial();
    void CompleteTutorialStep() { CurrentTutorialStep += 1; }
    bool IsTutorialInProgress() const { return CurrentTutorialStep > 0 && !HasFinishedTutorial; }
    void FinishTutorial();
    void TriggerTutorial(const std::string& trigger) { listTutorialTriggers.push_back(trigger); }
    bool HasTutorialTriggerToConsume() const { return !listTutorialTriggers.empty(); }
    std::optional<std::string> GetTriggerToConsume() const;
    void ConsumeTutorialTrigger();
    VexoEngine20::BattlePassProgression& GetBattlePassProgression();
    void ResetBattlePassProgression();

private:
    std::vector<std::string> listTutorialTriggers;
    std::shared_ptr<VexoEngine20::BattlePassProgression> battlePassProgression =
        std::make_shared<VexoEngine20::BattlePassProgression>();
};

} // namespace Guild
