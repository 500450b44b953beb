#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "app/shell/NavigationArgs.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class CanvasGroup;
class FieldTable;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class AbstractScreen;

// The screen stack: the children of ScreensContainer, in order, the last one on top. Loading
// appends, going back removes the last child at the end of the frame (until then it still
// counts), so a screen may Finish(false) and load its successor in one handler.
class ScreenManager : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "ScreenManager";
    static constexpr float FADE_SPEED = 3.0f; // alpha per second
    static constexpr const char SCREEN_SUFFIX[] = "Screen";
    static constexpr const char SCREENS_FOLDER[] = "Prefabs/UI/Screens/";

    // The object each screen's canvas is bound to. The desktop has one canvas, so this only
    // records the binding.
    Platform::Ref<Platform::SceneObject> Camera;
    Platform::Ref<Platform::SceneObject> ScreensContainer;
    // In the scene: the first screen's path; then the path of the last screen loaded.
    std::string CurrentScreenName;

    // The screen loaded or re-activated last; none once a removed top has gone.
    AbstractScreen* CurrentScreen() const;
    void SetCurrentScreen(AbstractScreen* screen);

    // "Lineup/Lineup" loads Prefabs/UI/Screens/Lineup/LineupScreen; a path holding "Screen"
    // anywhere is taken as it is. TemplateError when there is no template there; std::logic_error
    // when its root holds no screen.
    AbstractScreen& LoadScreen(std::string path, NavigationArgs args, bool animate);
    void GoBack(bool shouldEnablePreviousScreen, NavigationArgs resultArgs);
    bool CanGoBack() const;
    // The screen is the last child of the container.
    bool IsOnTop(const AbstractScreen& screen) const;

    // Fades a screen's group in from 0 at FADE_SPEED while it exists and is active.
    Platform::Task<void> FadeIn(Platform::CanvasGroup& group);
    // The reverse, then deactivates the screen's object.
    Platform::Task<void> FadeOut(AbstractScreen& screen);

    // True once per press of the back key, for the first screen that asks in the frame the key
    // went down: a press pops one screen even while several screens run their updates.
    bool TakeBackPress();

    // The path with the screen suffix rule applied.
    static std::string WithSuffix(std::string path);

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;

private:
    Platform::Ref<AbstractScreen> currentScreen;
    uint64_t backPressFrame = UINT64_MAX;
};

} // namespace GuildApp
