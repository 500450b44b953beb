// The tutorial from the companion's screen to the hub: steps advanced by the dialog's button, by
// reaching a screen and by a reported condition; its end saved once; the trigger messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScreenTestSupport.h"
#include "app/screens/hub/NextGameScreen.h"
#include "app/screens/tutorial/IlvaneTutorialScreen.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "guild/tutorial/TutorialSteps.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/serialization/TypeDesc.h"

using GuildApp::TutorialDialog;
using Guild::TutorialStep;

namespace {

constexpr const char TUTORIAL_SCREEN[] = "GameScene/Screens/IlvaneTutorialScreen/";
constexpr const char HUB[] = "GameScene/Screens/NextGameScreen/";

class TutorialTest : public ScreenTest::ScreenFixture {
protected:
    // A new guild founded through the form, on the companion's screen.
    void FoundGuild(const std::string& human = "Robin") {
        StartApp();
        CreateGuild("Aldwyn", human, "Lantern Keepers");
        ASSERT_EQ(StackText(), "NextGameScreen- IlvaneTutorialScreen");
    }
    TutorialDialog& TutorialScreenDialog() {
        return *H().Get(std::string(TUTORIAL_SCREEN) + "TutorialDialog").GetComponent<TutorialDialog>();
    }
    TutorialDialog& HubDialog() { return *H().Get(std::string(HUB) + "TutorialDialog").GetComponent<TutorialDialog>(); }
    static bool Shows(TutorialDialog& dialog) { return dialog.Group && dialog.Group->Object().ActiveSelf(); }
    std::shared_ptr<Guild::KnightPlayerProfile> StoredProfile() {
        Engine().WaitForSaves();
        return VexoEngine20::DataContainer::Instance().DataSaver->Load<std::shared_ptr<Guild::KnightPlayerProfile>>(
            Guild::GuildEngine::PREFS_PLAYER, true);
    }
    void Recruit() { ASSERT_TRUE(H().Tap(std::string(TUTORIAL_SCREEN) + "Candidate/Cell")); }
    void Next(const char* screen) {
        auto tapped = H().Tap(std::string(screen) + "TutorialDialog/Panel/Next");
        ASSERT_TRUE(tapped) << tapped.reason;
        H().Advance(0.5); // fades
    }
    // Through the companion's screen to the hub, at step 5.
    void ToHub() {
        Recruit();
        for (int i = 0; i < 3; ++i) Next(TUTORIAL_SCREEN);
        ASSERT_EQ(StackText(), "NextGameScreen");
    }
    // The hub shown again, as after a screen above it finished.
    void RefreshHub() { Screen<GuildApp::NextGameScreen>()->OnNavigateTo(nullptr, true); }
};

TEST_F(TutorialTest, RecruitingTheCompanionStartsTheTutorialOnce) {
    FoundGuild();
    EXPECT_EQ(H().LabelText(std::string(TUTORIAL_SCREEN) + "Candidate/Cell/Price/Text"), "Free");
    // Her character bears her own name: she is named once, on the character's line.
    EXPECT_EQ(H().LabelText(std::string(TUTORIAL_SCREEN) + "Candidate/Cell/HumanName"), "");
    EXPECT_EQ(H().LabelText(std::string(TUTORIAL_SCREEN) + "Candidate/Cell/CharacterName").rfind("Ilvane | ", 0), 0u);

    // The background takes the taps around the card.
    Screen<GuildApp::IlvaneTutorialScreen>()->OnClickOnOtherStuffThanIlvane();
    H().Frame();
    EXPECT_EQ(ShownToast().value_or(""), "Recruit Ilvane first: tap her card.");
    EXPECT_EQ(Profile()->CurrentTutorialStep, 0);

    Recruit();
    EXPECT_EQ(Profile()->CurrentTutorialStep, 1);
    EXPECT_TRUE(Shows(TutorialScreenDialog()));
    EXPECT_EQ(TutorialScreenDialog().ShownText().rfind("Welcome, Robin! I am Ilvane", 0), 0u) << TutorialScreenDialog().ShownText();
    H().AdvanceUntilIdle();
    EXPECT_EQ(H().LabelText(std::string(TUTORIAL_SCREEN) + "TutorialDialog/Panel/Text"), TutorialScreenDialog().ShownText())
        << "typed in full";

    Next(TUTORIAL_SCREEN);
    EXPECT_EQ(Profile()->CurrentTutorialStep, 2);
    Recruit();
    EXPECT_EQ(Profile()->CurrentTutorialStep, 2) << "a second recruiting does not restart it";
    H().AdvanceUntilIdle();
    ASSERT_FALSE(ShownToast());
    Screen<GuildApp::IlvaneTutorialScreen>()->OnClickOnOtherStuffThanIlvane();
    H().Frame();
    EXPECT_FALSE(ShownToast()) << "no reminder once the tutorial runs";
}

// Step 3's button reaches step 4: the screen closes, the hub comes back, and its refresh ends the
// step that waits for the hub and shows the next one at once.
TEST_F(TutorialTest, TheCompanionsScreenClosesAtStepFourAndTheHubGoesOn) {
    FoundGuild();
    Recruit();
    Next(TUTORIAL_SCREEN);
    Next(TUTORIAL_SCREEN);
    EXPECT_EQ(StackText(), "NextGameScreen- IlvaneTutorialScreen");
    Next(TUTORIAL_SCREEN);
    EXPECT_EQ(StackText(), "NextGameScreen");
    EXPECT_EQ(Profile()->CurrentTutorialStep, 5);
    EXPECT_TRUE(Shows(HubDialog()));
    EXPECT_EQ(HubDialog().ShownText().rfind("This is the guild hall.", 0), 0u);
    EXPECT_EQ(StoredProfile()->CurrentTutorialStep, 5) << "each change is saved at once";
}

TEST_F(TutorialTest, ARestrictedDialogHidesAStepOfAnotherScreen) {
    FoundGuild();
    Recruit();
    auto& dialog = TutorialScreenDialog();
    ASSERT_TRUE(Shows(dialog));
    Profile()->CurrentTutorialStep = 5;
    dialog.InitIfNeeded(PlayerGuild(), "IlvaneTutorial");
    H().Advance(0.5);
    EXPECT_FALSE(Shows(dialog));
    EXPECT_EQ(Profile()->CurrentTutorialStep, 5) << "the step stays current";
}

// Step 6 waits for the roster: its cursor shows, the button only hides the dialog, and a
// reported condition of another type changes nothing.
TEST_F(TutorialTest, AScreenStepShowsItsCursorAndItsButtonOnlyHides) {
    FoundGuild();
    ToHub();
    Next(HUB);
    auto& dialog = HubDialog();
    ASSERT_TRUE(Shows(dialog));
    ASSERT_TRUE(dialog.ShownCursor());
    EXPECT_EQ(dialog.ShownCursor()->Name(), "LineupCursor");
    EXPECT_TRUE(dialog.ShownCursor()->ActiveSelf());

    dialog.OnTutorialConditionComplete(PlayerGuild(), "NextGameScreen", TutorialStep::ConditionType::Dialog);
    EXPECT_EQ(Profile()->CurrentTutorialStep, 6);
    EXPECT_FALSE(analytics->Sent("EVENT_TUTORIAL_STEP_6"));

    Next(HUB);
    EXPECT_EQ(Profile()->CurrentTutorialStep, 6);
    EXPECT_FALSE(Shows(dialog));
    EXPECT_FALSE(H().Get(std::string(HUB) + "Actions/Lineup/LineupCursor").ActiveSelf()) << "the cursor goes with it";

    dialog.OnTutorialConditionComplete(PlayerGuild(), "LineupScreen", TutorialStep::ConditionType::Screen);
    EXPECT_TRUE(analytics->Sent("EVENT_TUTORIAL_STEP_6"));
    EXPECT_EQ(Profile()->CurrentTutorialStep, 7);
    EXPECT_EQ(StoredProfile()->CurrentTutorialStep, 7);
}

TEST_F(TutorialTest, TheLastStepFinishesTheTutorialOnceAndSavesIt) {
    FoundGuild();
    ToHub();
    Profile()->CurrentTutorialStep = 9;
    RefreshHub();
    EXPECT_TRUE(Profile()->HasFinishedTutorial);
    EXPECT_TRUE(StoredProfile()->HasFinishedTutorial);
    EXPECT_TRUE(Shows(HubDialog())) << "the last step is shown";
    RefreshHub();
    EXPECT_EQ(std::count(analytics->Events.begin(), analytics->Events.end(), "EVENT_TUTORIAL_COMPLETED"), 1);
    Next(HUB);
    EXPECT_FALSE(Shows(HubDialog())) << "no tutorial left: the button hides";
}

// Triggers wait while the tutorial runs; afterwards each refresh shows the oldest one, one
// without a message is consumed silently, and reading one shows the next waiting at once.
TEST_F(TutorialTest, TriggerMessagesShowOnePerRefreshOutsideTheTutorial) {
    FoundGuild();
    ToHub();
    Next(HUB);
    Next(HUB); // step 6 waits for the roster: the dialog hides
    auto& profile = *Profile();
    profile.TriggerTutorial("no_such_message");
    profile.TriggerTutorial("intro_tuesday");
    RefreshHub();
    H().Advance(0.5);
    EXPECT_TRUE(profile.HasTutorialTriggerToConsume()) << "the tutorial runs: the triggers wait";
    Next(HUB);

    profile.HasFinishedTutorial = true;
    RefreshHub();
    H().Advance(0.5);
    EXPECT_FALSE(Shows(HubDialog())) << "a trigger without a message is consumed silently";
    EXPECT_EQ(profile.GetTriggerToConsume().value_or(""), "intro_tuesday");
    RefreshHub();
    EXPECT_TRUE(Shows(HubDialog()));
    EXPECT_EQ(HubDialog().ShownText().rfind("A new day!", 0), 0u);
    EXPECT_FALSE(profile.HasTutorialTriggerToConsume());
    EXPECT_FALSE(StoredProfile()->HasTutorialTriggerToConsume());
    RefreshHub();
    H().Advance(0.5);
    EXPECT_FALSE(Shows(HubDialog())) << "nothing left: the dialog hides";

    // Two waiting at once: reading the first brings the next at once, on the same screen and day.
    profile.TriggerTutorial("intro_tuesday");
    profile.TriggerTutorial("intro_first_dungeon");
    RefreshHub();
    H().Advance(0.5);
    EXPECT_EQ(HubDialog().ShownText().rfind("A new day!", 0), 0u);
    H().AdvanceUntilIdle();
    Next(HUB);
    EXPECT_TRUE(Shows(HubDialog()));
    EXPECT_EQ(HubDialog().ShownText().rfind("The dungeon is open today!", 0), 0u);
    EXPECT_FALSE(profile.HasTutorialTriggerToConsume());
    H().AdvanceUntilIdle();
    Next(HUB);
    EXPECT_FALSE(Shows(HubDialog()));
}

// The step's text is expanded first; the names go in afterwards, so a name holding a token or a
// tag shows as typed.
TEST_F(TutorialTest, NamesInAStepShowAsTyped) {
    FoundGuild("GUILD <b>PLAYER</b>");
    Recruit();
    H().AdvanceUntilIdle();
    const std::string shown = H().LabelText(std::string(TUTORIAL_SCREEN) + "TutorialDialog/Panel/Text");
    EXPECT_EQ(shown.rfind("Welcome, GUILD <b>PLAYER</b>! I am Ilvane", 0), 0u) << shown;
    EXPECT_NE(shown.find("make Lantern Keepers the most famous"), std::string::npos) << shown;
}

} // namespace
