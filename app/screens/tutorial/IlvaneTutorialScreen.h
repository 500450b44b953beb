#pragma once
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

class CandidateCell;
class TutorialDialog;

// Opens over the hub right after the guild is founded: the player recruits the companion, which
// starts the tutorial; the screen closes itself once its steps are done.
class IlvaneTutorialScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "IlvaneTutorialScreen";
    static constexpr const char SCREEN_ANALYTICS_NAME[] = "SCREEN_ILVANE_TUTORIAL";
    static constexpr const char SCREEN_NAME[] = "IlvaneTutorial";
    static constexpr const char WELCOME_KEY[] = "tutorial_intro_welcome";
    static constexpr const char HIRE_PRICE_KEY[] = "create_ilvane_hire";
    static constexpr const char HIRE_FIRST_KEY[] = "tutorial_you_should_hire_ilvane";
    // The step reached when this screen's part of the tutorial is over.
    static constexpr int LAST_STEP_HERE = 4;

    Platform::Ref<Platform::Label> WelcomeLabel;
    Platform::Ref<GuildApp::CandidateCell> IlvaneCandidateCell;
    Platform::Ref<GuildApp::TutorialDialog> TutorialDialog;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_ANALYTICS_NAME; }

    void DisplayCandidateUi();
    void OnIlvaneRecruited();
    void OnStepFinished();
    void OnClickOnOtherStuffThanIlvane();

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
