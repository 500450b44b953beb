/*
 * Welcomes the coach, presents the companion as a candidate and starts the tutorial once the
 * companion is recruited. The handlers registered in Describe drive the flow: recruiting starts
 * the tutorial and passes control to the dialog, and a finished step may close the screen. The
 * player profile holds the progress they all check.
 */
#include "app/screens/tutorial/IlvaneTutorialScreen.h"

#include "app/screens/lineup/CandidateCell.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void IlvaneTutorialScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("WelcomeLabel", &IlvaneTutorialScreen::WelcomeLabel);
    f.Field("IlvaneCandidateCell", &IlvaneTutorialScreen::IlvaneCandidateCell);
    f.Field("TutorialDialog", &IlvaneTutorialScreen::TutorialDialog);
    f.Handler("OnIlvaneRecruited", &IlvaneTutorialScreen::OnIlvaneRecruited);
    f.Handler("OnStepFinished", &IlvaneTutorialScreen::OnStepFinished);
    f.Handler("OnClickOnOtherStuffThanIlvane", &IlvaneTutorialScreen::OnClickOnOtherStuffThanIlvane);
}

void IlvaneTutorialScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (auto* label = WelcomeLabel.Get()) {
        // Without a coach or a character the welcome text is still set, with an empty name.
        const std::string name = CoachHuman && CoachHuman->Character ? CoachHuman->Character->GetCompleteName() : std::string();
        label->SetText(GetString(WELCOME_KEY, name)); // string key: tutorial_intro_welcome (a plain label)
    }
    DisplayCandidateUi();
}

// The companion is the guild's second member from the start.
void IlvaneTutorialScreen::DisplayCandidateUi() {
    auto* cell = IlvaneCandidateCell.Get();
    // The companion sits at index 1, so a team of one member leaves the cell untouched.
    if (!cell || !CoachTeam || CoachTeam->ListPlayers.size() < 2 || !CoachTeam->ListPlayers[1]) return;
    cell->SetCandidate(*CoachTeam->ListPlayers[1]);
    if (auto* price = cell->HiringPrice.Get()) price->SetText(GetString(HIRE_PRICE_KEY)); // string key: create_ilvane_hire
}

void IlvaneTutorialScreen::OnIlvaneRecruited() {
    // A second recruit tap during the tutorial stops here and cannot start it again.
    if (!PlayerProfile || PlayerProfile->IsTutorialInProgress()) return;
    // Saved with the tutorial's first change.
    PlayerProfile->StartTutorial();
    // Must follow StartTutorial, as the dialog shows a step only while the tutorial is in
    // progress.
    if (auto* dialog = TutorialDialog.Get()) dialog->InitIfNeeded(CoachTeam, SCREEN_NAME);
}

void IlvaneTutorialScreen::OnStepFinished() {
    // Closes on step 4 exactly; at step 3 the screen stays open.
    if (PlayerProfile && PlayerProfile->CurrentTutorialStep == LAST_STEP_HERE) Finish(true);
}

void IlvaneTutorialScreen::OnClickOnOtherStuffThanIlvane() {
    if (PlayerProfile && !PlayerProfile->IsTutorialInProgress()) ToastWithTranslation(HIRE_FIRST_KEY); // string key: tutorial_you_should_hire_ilvane
}

} // namespace GuildApp
