/*
 * Moves between screens that live as child objects of one container. Loading appends an instance
 * of a template, makes it current and hands it the manager and its arguments; going back wakes the
 * child below before destroying the top one. The current screen is a separate reference set on
 * each move, while the tests for the top and for going back look at the container's children. The
 * fades are coroutines that advance one step per frame.
 */
#include "app/shell/ScreenManager.h"

#include <stdexcept>
#include <utility>

#include "app/shell/AbstractScreen.h"
#include "app/shell/GuildEngineHost.h"
#include "app/ui/UiScalerUtils.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IAnalyticsSender.h"
#include "engine/core/Logger.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

using Platform::SceneObject;

void ScreenManager::Describe(Platform::FieldTable& f) {
    f.Field("Camera", &ScreenManager::Camera);
    f.Field("ScreensContainer", &ScreenManager::ScreensContainer);
    f.Field("CurrentScreenName", &ScreenManager::CurrentScreenName);
}

void ScreenManager::Awake() {
    // A game that could not start (its save folder in use) shows no screen over its notice.
    if (!GuildEngineHost::Refusal().empty()) return;
    if (!CurrentScreenName.empty()) LoadScreen(CurrentScreenName, nullptr, false);
}

// A removed top still counts until the end of the frame, when the reference reads none.
AbstractScreen* ScreenManager::CurrentScreen() const { return currentScreen.Get(); }

void ScreenManager::SetCurrentScreen(AbstractScreen* screen) { currentScreen.Reset(screen); }

std::string ScreenManager::WithSuffix(std::string path) {
    // Applying the rule twice changes nothing, so a stored CurrentScreenName can be passed to
    // LoadScreen again.
    if (path.find(SCREEN_SUFFIX) == std::string::npos) path += SCREEN_SUFFIX;
    return path;
}

AbstractScreen& ScreenManager::LoadScreen(std::string path, NavigationArgs args, bool animate) {
    path = WithSuffix(std::move(path));
    // Read before SetCurrentScreen replaces it; the animated path needs it to hide the covered
    // screen.
    AbstractScreen* previous = CurrentScreen();
    VexoEngine20::Logger::Log("Loading " + path);

    // Without a container the screens become children of the manager's own object; IsOnTop falls
    // back the same way.
    SceneObject& container = ScreensContainer ? *ScreensContainer : Object();
    SceneObject& created = GetScene().Instantiate(std::string(SCREENS_FOLDER) + path, &container);
    auto* screen = created.GetComponent<AbstractScreen>();
    if (!screen) {
        // The failed instance must not stay behind as the top child. currentScreen and
        // CurrentScreenName still describe the screen before it.
        created.Destroy();
        throw std::logic_error("the screen template " + path + " holds no screen on its root");
    }
    SetCurrentScreen(screen);

    // Set before OnNavigateTo, so the screen already has its manager while it handles the
    // arguments.
    screen->SetScreenManager(this);
    screen->OnNavigateTo(args, false);

    if (auto sender = VexoEngine20::DataContainer::Instance().AnalyticsSender)
        sender->SendEvent(screen->GetScreenNameForAnalytics());

    SceneObject& canvas = screen->GetCanvas();
    if (!canvas.GetComponent<IPadCanvasScaler>()) canvas.AddComponent<IPadCanvasScaler>();

    CurrentScreenName = path;
    // One canvas fills the window here: binding it to the camera has nothing more to do.

    if (animate) {
        // The load does not wait for the fade: the caller gets the screen while its alpha is still
        // rising.
        if (auto* group = screen->GetGroup()) Run(FadeIn(*group));
        if (previous && previous != screen) previous->Object().SetActive(false);
    }
    return *screen;
}

// With children A, B and C, count is 3: B at index 1 becomes current and active, then C at index 2
// is destroyed. With a single child, or without the flag, the top goes and nothing is woken.
void ScreenManager::GoBack(bool shouldEnablePreviousScreen, NavigationArgs resultArgs) {
    if (!ScreensContainer) return;
    SceneObject& container = *ScreensContainer;
    const size_t count = container.ChildCount();
    if (count == 0) return;
    if (shouldEnablePreviousScreen && count > 1) {
        SceneObject& below = *container.Child(count - 2);
        auto* screen = below.GetComponent<AbstractScreen>();
        SetCurrentScreen(screen);
        below.SetActive(true);
        if (screen) screen->OnNavigateTo(resultArgs, true);
    }
    // The index dates from before OnNavigateTo, so a screen loaded by that handler is appended
    // after it and is not the one destroyed.
    container.Child(count - 1)->Destroy();
}

bool ScreenManager::CanGoBack() const { return ScreensContainer && ScreensContainer->ChildCount() > 2; }

bool ScreenManager::IsOnTop(const AbstractScreen& screen) const {
    const SceneObject& container = ScreensContainer ? *ScreensContainer : Object();
    const size_t count = container.ChildCount();
    return count > 0 && container.Child(count - 1) == &screen.Object();
}

bool ScreenManager::TakeBackPress() {
    const auto& input = GetScene().GetInput();
    if (!input.WasKeyPressed(Platform::Key::Back)) return false;
    const uint64_t frame = GetScene().Time().frameCount;
    // The first caller stores the frame number, and later callers in that frame find it equal. The
    // UINT64_MAX start value keeps frame 0 from counting as already taken.
    if (backPressFrame == frame) return false;
    backPressFrame = frame;
    return true;
}

Platform::Task<void> ScreenManager::FadeIn(Platform::CanvasGroup& group) {
    Platform::Ref<Platform::CanvasGroup> target(&group);
    group.alpha = 0;
    group.interactable = true;
    group.blocksRaycasts = true;
    while (target && target->Object().ActiveInHierarchy() && target->alpha < 1) {
        co_await Platform::NextFrame();
        if (!target || !target->Object().ActiveInHierarchy()) break;
        // At 3 per second and 0.1 s frames, alpha goes 0.3, 0.6, 0.9, then 1.2 cut to 1, which
        // ends the loop.
        target->alpha = std::min(1.0f, target->alpha + GetScene().Time().deltaTime * FADE_SPEED);
    }
}

Platform::Task<void> ScreenManager::FadeOut(AbstractScreen& screen) {
    Platform::Ref<AbstractScreen> target(&screen);
    auto* group = screen.GetGroup();
    if (!group) {
        screen.Object().SetActive(false);
        co_return;
    }
    Platform::Ref<Platform::CanvasGroup> fading(group);
    group->alpha = 1;
    // Input is cut at the start, so a screen on its way out takes no more presses.
    group->interactable = false;
    group->blocksRaycasts = false;
    while (fading && fading->alpha > 0) {
        co_await Platform::NextFrame();
        // The group may be destroyed during the wait, so the reference is tested again before
        // alpha is touched.
        if (!fading) co_return;
        fading->alpha = std::max(0.0f, fading->alpha - GetScene().Time().deltaTime * FADE_SPEED);
    }
    if (target) target->Object().SetActive(false);
}

} // namespace GuildApp
