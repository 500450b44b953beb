#pragma once
#include <string>

#include "app/shell/NavigationArgs.h"
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class FieldTable;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class ScreenManager;

// The base of every screen: a full-screen page on the screen manager's stack.
class AbstractScreen : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "AbstractScreen";
    static constexpr const char SUPPORT_MAIL_SUBJECT[] = "?subject=ZMR";

    // Set in the template: the root fade group and the canvas object (the screen's own object
    // when unset).
    Platform::Ref<Platform::CanvasGroup> Group;
    Platform::Ref<Platform::SceneObject> Canvas;

    // Set by the screen manager when it loads the screen.
    ScreenManager* GetScreenManager() const { return screenManager.Get(); }
    void SetScreenManager(ScreenManager* manager);

    // Once per arrival: fromBack false when loaded, true each time a screen above finishes.
    virtual void OnNavigateTo(const NavigationArgs& args, bool fromBack) = 0;
    virtual std::string GetScreenNameForAnalytics() const = 0;
    virtual void Finish(bool shouldEnablePreviousScreen);
    virtual void OnBackPressed();

    Platform::CanvasGroup* GetGroup() const;
    Platform::SceneObject& GetCanvas() const;

    void NavigateToScreen(const std::string& screenName);
    void NavigateToScreen(const std::string& screenName, NavigationArgs args);

    // The support mail, through the system's link opener.
    void OnSupportClick();
    // Opens the link with the system's opener; on a machine without one the link is put on the
    // clipboard and shown in a toast, so the player can still read and use it.
    static constexpr const char LINK_NOT_OPENED_KEY[] = "link_not_opened"; // string key: link_not_opened
    bool OpenLinkOrShow(const std::string& url);

    static void Describe(Platform::FieldTable& f);

protected:
    // The back key: presses the topmost back or close control shown on this screen; without one,
    // and when `mayGoBack`, goes back as the stack allows. Only the screen on top answers.
    void Update() override;
    bool HandleBackKey(bool mayGoBack);

private:
    Platform::Ref<ScreenManager> screenManager;
};

} // namespace GuildApp
