#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/popups/GamePopup.h"
#include "guild/tutorial/TutorialStep.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildTeam;
class KnightPlayerProfile;
class TutorialSteps;
} // namespace Guild

namespace Platform {
class FieldTable;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class AnimatedText;

// The tutorial's dialog, which every tutorial-aware screen carries: shows the current step of the
// tutorial, advances it when its condition is met, and shows the game's trigger messages before
// the tutorial starts and after it ends. The progress lives in the guild profile, saved at once.
class TutorialDialog : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "TutorialDialog";
    static constexpr const char CONCLUSION_LOG[] = "Conclusion";
    static constexpr const char CURRENT_STEP_LOG[] = "Current step is ";
    // Tokens of a step's text, filled with the guild's names after the text engine's passes.
    static constexpr const char COACH_TOKEN[] = "COACH";
    static constexpr const char PLAYER_TOKEN[] = "PLAYER";
    static constexpr const char GUILD_TOKEN[] = "GUILD";

    Platform::Ref<AnimatedText> DialogText;
    float DialogStartDelay = 0.1f;
    // A restricted dialog shows only the steps listed here (and hides itself on the others).
    bool IsStepRestricted = false;
    std::vector<int> ListStepsThatCanBeDisplayed;

    // Both lists come from the guild configuration's assets when the dialog wakes; tests may set
    // their own before.
    std::shared_ptr<const Guild::TutorialSteps> Tutorial;
    std::shared_ptr<const Guild::TutorialSteps> TriggerMessages;

    // Each tutorial-aware screen calls it when it refreshes, with its screen's name.
    void InitIfNeeded(const std::shared_ptr<Guild::GuildTeam>& team, const std::string& screenName);
    std::shared_ptr<const Guild::TutorialStep> CheckIfStepIsOver(Guild::KnightPlayerProfile& profile,
                                                                 std::shared_ptr<const Guild::TutorialStep> step,
                                                                 const std::string& screenName);
    void ShowTutorialStep(const Guild::TutorialStep& step, const Guild::GuildTeam& team);
    void FinishTutorial(Guild::KnightPlayerProfile& profile);
    // A screen reports that a condition of this type was met.
    void OnTutorialConditionComplete(const std::shared_ptr<Guild::GuildTeam>& team, const std::string& screenName,
                                     Guild::TutorialStep::ConditionType conditionType);
    void OnNextStepClick();
    void Hide() override;
    void HideIfNeeded();
    // The dialog is up (its panel active).
    bool IsShown() const override;
    // A bubble: the screen around its panel stays usable.
    bool CoversScreen() const override { return false; }

    // The cursor the current step shows, or none.
    Platform::SceneObject* ShownCursor() const { return shownCursor.Get(); }
    // The text of the step on show with the names in place, as it is typed.
    const std::string& ShownText() const { return shownText; }

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;

private:
    void HideCursor();
    static void SaveProfile();

    Platform::Ref<Platform::SceneObject> shownCursor;
    std::shared_ptr<Guild::GuildTeam> team;
    std::string screenName; // of the last InitIfNeeded
    std::string shownText;
};

} // namespace GuildApp
