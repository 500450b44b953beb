/*
 * Shows the tutorial's current step or, outside the tutorial, a message waiting on the player
 * profile. InitIfNeeded decides what to show, and the two entry points that advance a step,
 * OnNextStepClick and OnTutorialConditionComplete, call it again afterwards. The profile holds the
 * progress and is saved after each change made here. The dialog itself remembers the team, the
 * screen name and the one pointer it has switched on.
 */
#include "app/screens/tutorial/TutorialDialog.h"

#include <algorithm>
#include <exception>

#include "app/screens/tutorial/TutorialCursor.h"
#include "app/shell/AbstractScreen.h"
#include "app/system/AnalyticsNames.h"
#include "app/ui/AnimatedText.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildTeam.h"
#include "guild/tutorial/TutorialSteps.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/LabelMarkup.h"

namespace GuildApp {

using Guild::TutorialStep;

void TutorialDialog::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Field("DialogText", &TutorialDialog::DialogText);
    f.Field("DialogStartDelay", &TutorialDialog::DialogStartDelay);
    f.Field("IsStepRestricted", &TutorialDialog::IsStepRestricted);
    f.Field("ListStepsThatCanBeDisplayed", &TutorialDialog::ListStepsThatCanBeDisplayed);
    f.Handler("OnNextStepClick", &TutorialDialog::OnNextStepClick);
}

void TutorialDialog::Awake() {
    const auto& data = Guild::GuildEngine::Instance().GameMasterData();
    // Loaded only when not already set, so steps or messages supplied beforehand are kept.
    if (!Tutorial) Tutorial = Guild::TutorialSteps::LoadTutorial(data);
    if (!TriggerMessages) TriggerMessages = Guild::TutorialSteps::LoadTriggerMessages(data);
}

void TutorialDialog::SaveProfile() {
    try {
        Guild::GuildEngine::Instance().SavePlayer();
    } catch (const std::exception&) {
        // The save has logged its line and the day's save tells the player; the tutorial goes
        // on, and its step is kept by the next save that succeeds.
    }
}

void TutorialDialog::InitIfNeeded(const std::shared_ptr<Guild::GuildTeam>& guild, const std::string& shownOn) {
    const std::string& screenName = shownOn;
    team = guild;
    this->screenName = shownOn;
    // Runs before every early return, so the pointer of an earlier step does not outlast a
    // refresh.
    HideCursor();
    auto profile = Guild::GuildEngine::Instance().GetPlayerProfile();
    if (!profile || !team) return;
    if (profile->IsTutorialInProgress()) {
        auto step = Tutorial ? Tutorial->GetCurrentStep(*profile) : nullptr;
        if (!step) {
            VexoEngine20::Logger::Log(CONCLUSION_LOG);
            return;
        }
        VexoEngine20::Logger::Log(CURRENT_STEP_LOG + std::to_string(step->Id));
        // At most one step is completed per call: the step that follows is shown even if its own
        // condition names this same screen.
        step = CheckIfStepIsOver(*profile, step, screenName);
        if (!step) return;
        const auto& allowed = ListStepsThatCanBeDisplayed;
        if (IsStepRestricted && std::find(allowed.begin(), allowed.end(), step->Id) == allowed.end()) {
            HideIfNeeded(); // another screen's step: it stays current
            return;
        }
        ShowTutorialStep(*step, *team);
        // The last step counts as finished as soon as it is shown, without waiting for a tap.
        if (step->IsEndOfTutorial) {
            FinishTutorial(*profile);
            SaveProfile();
        }
        return;
    }
    if (profile->HasTutorialTriggerToConsume()) {
        // The trigger is copied before it is consumed, as it is still needed for the lookup.
        // Consuming comes first, so a trigger without a message is used up too and cannot hold
        // back those behind it.
        const std::string trigger = profile->GetTriggerToConsume().value_or("");
        profile->ConsumeTutorialTrigger();
        SaveProfile();
        if (auto step = TriggerMessages ? TriggerMessages->GetStepByTrigger(trigger) : nullptr) ShowTutorialStep(*step, *team);
        return;
    }
    HideIfNeeded();
}

// Returns the given step while it is not over, otherwise the one that follows, or null when there
// is none. The screen name only has to contain the condition: "Triumphs" is met by
// "Lineup/Triumphs". An empty screen name never ends a step.
std::shared_ptr<const TutorialStep> TutorialDialog::CheckIfStepIsOver(Guild::KnightPlayerProfile& profile,
                                                                      std::shared_ptr<const TutorialStep> step,
                                                                      const std::string& screenName) {
    // A Screen step without a screen name is a content slip: it waits instead of ending anywhere.
    if (!step || step->Condition != TutorialStep::ConditionType::Screen || step->ConditionScreenName.empty() ||
        screenName.find(step->ConditionScreenName) == std::string::npos)
        return step;
    HideCursor();
    profile.CompleteTutorialStep();
    if (step->IsEndOfTutorial) FinishTutorial(profile);
    SaveProfile();
    return Tutorial ? Tutorial->GetCurrentStep(profile) : nullptr;
}

// The text engine's passes run first; the names go in afterwards, protected and escaped, so a name
// holding a token or a tag shows as it was typed.
void TutorialDialog::ShowTutorialStep(const TutorialStep& step, const Guild::GuildTeam& guild) {
    std::string text = step.Text;
    if (auto& engine = VexoEngine20::DataContainer::Instance().ProceduralTextEngine) text = engine->ReplaceAllProceduralText(text);
    VexoEngine20::VerbatimValues names;
    // The first member supplies both names: the coach is the member, the player is that member's
    // character. A missing one gives an empty name.
    const auto first = guild.ListPlayers.empty() ? nullptr : guild.ListPlayers.front();
    const std::string coach = first ? first->GetCompleteName() : std::string();
    const std::string player = first && first->Character ? first->Character->GetCompleteName() : std::string();
    text = names.Replace(text, COACH_TOKEN, Platform::EscapeLabelMarkup(coach));
    text = names.Replace(text, PLAYER_TOKEN, Platform::EscapeLabelMarkup(player));
    text = names.Replace(text, GUILD_TOKEN, Platform::EscapeLabelMarkup(guild.teamCompleteName()));
    shownText = names.Resolve(text);

    Show();
    if (auto* typer = DialogText.Get()) typer->AnimateText(DialogStartDelay, shownText);

    if (step.ElementToEnable.empty()) return;
    // Pointers are looked for across the whole screen, or under the dialog alone when it has no
    // screen above it. Inactive objects are included because pointers stay inactive until shown.
    auto* screen = Object().GetComponentInParent<AbstractScreen>();
    const Platform::SceneObject& holder = screen ? screen->Object() : Object();
    for (auto* cursor : holder.GetComponentsInChildren<TutorialCursor>(true)) {
        if (cursor->Object().Name() != step.ElementToEnable) continue;
        cursor->Object().SetActive(true);
        // Remembered so that HideCursor can switch off this pointer later without searching again.
        shownCursor.Reset(&cursor->Object());
        break;
    }
}

void TutorialDialog::FinishTutorial(Guild::KnightPlayerProfile& profile) {
    // Both the showing and the completing of a last step can lead here; a profile already finished
    // sends no second event.
    if (profile.HasFinishedTutorial) return;
    profile.FinishTutorial();
    SendEvent(AnalyticsNames::EVENT_TUTORIAL_COMPLETED);
}

void TutorialDialog::OnTutorialConditionComplete(const std::shared_ptr<Guild::GuildTeam>& guild, const std::string& screenName,
                                                 TutorialStep::ConditionType conditionType) {
    auto profile = Guild::GuildEngine::Instance().GetPlayerProfile();
    if (!profile || !profile->IsTutorialInProgress() || !Tutorial) return;
    auto step = Tutorial->GetCurrentStep(*profile);
    // Only the kind of condition the current step waits for moves it on; any other report is
    // ignored.
    if (!step || step->Condition != conditionType) return;
    SendEvent(AnalyticsNames::TutorialStepEvent(step->Id));
    // The step is completed before InitIfNeeded runs, since that reads the current step from the
    // profile.
    profile->CompleteTutorialStep();
    SaveProfile();
    InitIfNeeded(guild, screenName);
}

void TutorialDialog::OnNextStepClick() {
    auto profile = Guild::GuildEngine::Instance().GetPlayerProfile();
    if (!profile || !profile->IsTutorialInProgress()) {
        // The next message waiting is read now, on the day and screen it belongs to, not at
        // some later visit (one message per refresh would leave a day's tip for the next week).
        while (profile && team && profile->HasTutorialTriggerToConsume()) {
            const std::string trigger = profile->GetTriggerToConsume().value_or("");
            // Checked before InitIfNeeded, which consumes the trigger. With two triggers waiting
            // and a message only for the second, the first pass shows nothing and the second shows
            // its message and returns.
            const bool hasMessage = TriggerMessages && TriggerMessages->GetStepByTrigger(trigger);
            InitIfNeeded(team, screenName);
            if (hasMessage) return;
        }
        Hide();
        return;
    }
    auto step = Tutorial ? Tutorial->GetCurrentStep(*profile) : nullptr;
    if (!step) return;
    // Such a step is not completed by a tap: the popup closes and the step stays current until its
    // condition is met.
    if (step->Condition != TutorialStep::ConditionType::Dialog) {
        Hide();
        return;
    }
    profile->CompleteTutorialStep();
    SaveProfile();
    // The empty name keeps this tap from also completing a following Screen step. It replaces the
    // remembered screen name as well.
    InitIfNeeded(team, "");
}

void TutorialDialog::Hide() {
    GamePopup::Hide();
    // The pointer lies outside the popup's own fade, so it is switched off separately.
    HideCursor();
}

void TutorialDialog::HideIfNeeded() {
    if (IsShown()) Hide();
}

bool TutorialDialog::IsShown() const {
    // Without a fade group the dialog counts as hidden, and HideIfNeeded does nothing.
    auto* group = Group.Get();
    return group && group->Object().ActiveSelf();
}

void TutorialDialog::HideCursor() {
    if (auto* cursor = shownCursor.Get()) cursor->SetActive(false);
    shownCursor.Reset();
}

} // namespace GuildApp
