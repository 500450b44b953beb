/*
 * Loads two assets of the same shape, the step-by-step tutorial and the messages shown on a
 * trigger, and looks up steps in them. Each loader passes its own validation, because the rules
 * conflict: the tutorial refuses the Trigger condition, which the trigger messages require. The
 * tutorial is then searched by the player's current step number with GetCurrentStep, and the
 * messages by trigger name with GetStepByTrigger.
 */
#include "guild/tutorial/TutorialSteps.h"

#include <unordered_set>

#include "guild/config/GameMasterData.h"
#include "guild/config/GuildAsset.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "platform/serialization/Archive.h"

namespace Guild {

using VexoEngine20::AssetCheck;

void TutorialSteps::Visit(Platform::Archive& a) {
    a.Field("Label", Label);
    a.Field("DefaultIcon", DefaultIcon);
    a.Field("ConclusionText", ConclusionText);
    a.Field("ListSteps", ListSteps);
}

using Condition = TutorialStep::ConditionType;

std::shared_ptr<const TutorialSteps> TutorialSteps::LoadTutorial(const GameMasterData& data) {
    return GuildAsset::Load<TutorialSteps>(TUTORIAL_PATH, data,
                                           [](const TutorialSteps& steps, const GameMasterData&, const std::string& file,
                                              VexoEngine20::ValidationReport& report) { steps.ValidateAsTutorial(file, report); });
}

std::shared_ptr<const TutorialSteps> TutorialSteps::LoadTriggerMessages(const GameMasterData& data) {
    return GuildAsset::Load<TutorialSteps>(TRIGGERS_PATH, data,
                                           [](const TutorialSteps& steps, const GameMasterData&, const std::string& file,
                                              VexoEngine20::ValidationReport& report) {
                                               steps.ValidateAsTriggerMessages(file, report);
                                           });
}

// Holds the list to the numbering that GetCurrentStep relies on, and to at least one step that
// ends the tutorial.
void TutorialSteps::ValidateAsTutorial(const std::string& file, VexoEngine20::ValidationReport& report) const {
    AssetCheck c(report, file);
    c.NonEmpty(ListSteps, "ListSteps");
    bool hasEnd = false;
    for (size_t i = 0; i < ListSteps.size(); ++i) {
        const std::string at = AssetCheck::At("ListSteps", i);
        const auto& step = ListSteps[i];
        // A null entry still takes up its position: if the second of three is null, the third must
        // have Id 3.
        if (!c.NotNull(step, at)) continue;
        // The profile moves one step at a time from 1: a gap would end the tutorial there.
        c.Require(step->Id == static_cast<int32_t>(i) + 1, at + ".Id", "must be " + std::to_string(i + 1));
        c.NonEmpty(step->Text, at + ".Text");
        c.InRange(step->Condition, TutorialStep::CONDITION_TYPE_COUNT, at + ".Condition");
        c.Require(step->Condition != Condition::Trigger, at + ".Condition", "a tutorial step cannot wait for a trigger");
        // The screen name is required only here, since a Dialog step does not wait for a screen.
        if (step->Condition == Condition::Screen)
            c.NonEmpty(step->ConditionScreenName, at + ".ConditionScreenName");
        // Any step may carry the end flag, not just the last one; the flag is gathered here and
        // judged after the loop.
        hasEnd = hasEnd || step->IsEndOfTutorial;
    }
    c.Require(hasEnd, "ListSteps", "needs a step with IsEndOfTutorial");
}

// Ids are not checked here, because these messages are found by their trigger and not by number.
void TutorialSteps::ValidateAsTriggerMessages(const std::string& file, VexoEngine20::ValidationReport& report) const {
    AssetCheck c(report, file);
    c.NonEmpty(ListSteps, "ListSteps");
    std::unordered_set<std::string> triggers;
    for (size_t i = 0; i < ListSteps.size(); ++i) {
        const std::string at = AssetCheck::At("ListSteps", i);
        const auto& step = ListSteps[i];
        if (!c.NotNull(step, at)) continue;
        c.NonEmpty(step->Text, at + ".Text");
        c.Require(step->Condition == Condition::Trigger, at + ".Condition", "a trigger message must have the Trigger condition");
        // Triggers must be unique, since GetStepByTrigger returns the first match and a second
        // message under the same trigger would not be shown.
        c.Id(step->Trigger, triggers, at + ".Trigger");
    }
    // GuildSeason names these two triggers in code, so the asset must answer both; without a
    // message GetStepByTrigger would return null for them.
    for (const char* queued : {GuildSeason::TUTORIAL_TUESDAY, GuildSeason::TUTORIAL_FIRST_DUNGEON})
        c.Require(triggers.count(queued) != 0, "ListSteps", std::string("needs a message for the trigger \"") + queued + "\"");
}

// Matches the step's Id and not its index. When no step has the player's number, for example 6 in
// a tutorial of 5 steps, the result is null.
std::shared_ptr<const TutorialStep> TutorialSteps::GetCurrentStep(const KnightPlayerProfile& playerProfile) const {
    for (const auto& step : ListSteps)
        if (step && step->Id == playerProfile.CurrentTutorialStep) return step;
    return nullptr;
}

// The Condition test keeps a step of another kind from matching, even if its Trigger text is the
// same.
std::shared_ptr<const TutorialStep> TutorialSteps::GetStepByTrigger(const std::string& trigger) const {
    for (const auto& step : ListSteps)
        if (step && step->Condition == Condition::Trigger && step->Trigger == trigger) return step;
    return nullptr;
}

} // namespace Guild
