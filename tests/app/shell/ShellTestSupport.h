#pragma once
// Screens of the tests' own on the real screen manager: each records its arrivals and the
// analytics events sent, in one shared log, so tests can check the order of calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "app/shell/AbstractScreen.h"
#include "app/shell/ScreenManager.h"
#include "common/RecordingAnalyticsSender.h"
#include "engine/core/DataContainer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"

namespace ShellTest {

inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// A screen that logs "<name> arrives" / "<name> returns" and names itself for analytics.
class TestScreen : public GuildApp::AbstractScreen {
public:
    std::string Name;
    int arrivals = 0;
    int returns = 0;
    // Set by a test: run inside the next arrival (a handler that replaces the screen, say).
    std::function<void(TestScreen&)> onArrival;

    void OnNavigateTo(const GuildApp::NavigationArgs&, bool fromBack) override {
        (fromBack ? returns : arrivals)++;
        Log().push_back(Name + (fromBack ? " returns" : " arrives"));
        if (onArrival) {
            auto action = std::move(onArrival);
            action(*this);
        }
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_" + Name; }

    static void Describe(Platform::FieldTable& f) {
        AbstractScreen::Describe(f);
        f.Field("Name", &TestScreen::Name);
    }
};

// A screen with a tab bar whose tab is the screen itself. It reads no save.
class TabScreen : public GuildApp::AbstractPlayerScreen {
public:
    int arrivals = 0;
    void OnNavigateTo(const GuildApp::NavigationArgs&, bool fromBack) override {
        if (!fromBack) ++arrivals;
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TAB"; }
};

// A harness holding a screen manager whose first screen is "A"; screens "A" to "D" are
// TestScreens ("Prefabs/UI/Screens/AScreen", ...).
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::ResetAllForTests();
        Log().clear();
        Platform::ComponentRegistry::Instance().Register<TestScreen>("TestScreen");
        for (const char* name : {"A", "B", "C", "D"}) {
            std::string xml = std::string("<Object name=\"") + name +
                              "Screen\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\"><CanvasGroup/><TestScreen Name=\"" +
                              name + "\"/></Object>";
            Platform::Templates::Provide(std::string(GuildApp::ScreenManager::SCREENS_FOLDER) + name + "Screen",
                                         Platform::Templates::Compile(xml, name));
        }
        Platform::ComponentRegistry::Instance().Register<TabScreen>("TabScreen");
        Platform::Templates::Provide(std::string(GuildApp::ScreenManager::SCREENS_FOLDER) + "TabScreen",
                                     Platform::Templates::Compile(
                                         "<Object name=\"TabScreen\"><CanvasGroup/><TabScreen/>"
                                         "<Object name=\"Bar\"><BottomView ParentScreen=\".\"/></Object></Object>",
                                         "tab"));
        auto analytics = std::make_shared<VexoTest::RecordingAnalyticsSender>();
        analytics->OnEvent = [](const std::string& name) { Log().push_back("event " + name); };
        VexoEngine20::DataContainer::Instance().AnalyticsSender = analytics;
    }
    void TearDown() override { Platform::ResetAllForTests(); }

    // The game object with its screen stack; the first screen loads as the manager wakes.
    GuildApp::ScreenManager& Start(const std::string& firstScreen = "A") {
        std::string xml = "<Object name=\"Game\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                          "<Object name=\"Screens\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                          "<ScreenManager ScreensContainer=\"Screens\" CurrentScreenName=\"" +
                          firstScreen + "\"/></Object></Object>";
        Platform::Templates::Provide("Tests/Game", Platform::Templates::Compile(xml, "game"));
        h.Load("Tests/Game");
        return *h.Get("Game/Screens").GetComponent<GuildApp::ScreenManager>();
    }

    Platform::SceneObject& Stack() { return h.Get("Game/Screens"); }
    // The names of the stack's screens, bottom first, with "-" after an inactive one.
    std::string StackText() {
        std::string out;
        for (size_t i = 0; i < Stack().ChildCount(); ++i) {
            auto* o = Stack().Child(i);
            auto* s = o->GetComponent<TestScreen>();
            std::string name = s ? s->Name : o->GetComponent<TabScreen>() ? "Tab" : o->Name();
            out += (out.empty() ? "" : " ") + name + (o->ActiveSelf() ? "" : "-");
        }
        return out;
    }
    GuildApp::AbstractScreen& Top() { return *Stack().Child(Stack().ChildCount() - 1)->GetComponent<GuildApp::AbstractScreen>(); }
    TestScreen& TopTest() { return *Stack().Child(Stack().ChildCount() - 1)->GetComponent<TestScreen>(); }

    Platform::HeadlessHarness h;
};

} // namespace ShellTest
