/*
 * Drives the real screen manager in a headless scene and checks which screens are stacked, which
 * one is current and what calls they receive. The fixture tests call Start(), which loads screen
 * A, then load or pop further screens and step frames. Results are read from StackText(), which
 * marks inactive screens with a dash, and from the shared log, which keeps arrivals, returns and
 * analytics events in call order. A finished screen stays in the stack until the frame ends, so
 * some tests look both before and after h.Frame().
 */
#include "ShellTestSupport.h"

#include "app/shell/BottomView.h"
#include "app/system/AppSettings.h"
#include "app/system/OsTaskHelper.h"
#include "app/ui/UiScalerUtils.h"
#include "platform/scene/CanvasGroup.h"

using namespace ShellTest;
using GuildApp::ScreenManager;

namespace {

TEST(ScreenSuffixTest, ScreenIsAppendedOnlyWhenMissingAnywhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"Lineup/Lineup", "Lineup/LineupScreen"},
        {"NextGameScreen", "NextGameScreen"},
        {"ScreenTests/Lineup", "ScreenTests/Lineup"}, // in the middle counts too
        {"Castle/CastleMain", "Castle/CastleMainScreen"},
        {"screen", "screenScreen"}, // the rule is case-sensitive
    };
    for (auto [path, expected] : cases) EXPECT_EQ(ScreenManager::WithSuffix(path), expected) << path;
}

class ScreenManagerTest : public ShellFixture {};

TEST_F(ScreenManagerTest, FirstScreenLoadsUnanimatedAndArrivalPrecedesItsAnalyticsEvent) {
    ScreenManager& screens = Start();
    EXPECT_EQ(StackText(), "A");
    EXPECT_EQ(screens.CurrentScreenName, "AScreen");
    EXPECT_EQ(Log(), (std::vector<std::string>{"A arrives", "event SCREEN_A"}));
    // The template of A names no scaler, so the one found was added in code. A count of two would
    // mean it was added twice.
    EXPECT_EQ(Top().GetCanvas().GetComponents<GuildApp::IPadCanvasScaler>().size(), 1u);

    screens.LoadScreen("B", nullptr, true);
    EXPECT_EQ(Log().back(), "event SCREEN_B");
    EXPECT_EQ(StackText(), "A- B");
    // The animated load fades in from 0 at three alpha units a second.
    auto* group = Top().GetGroup();
    EXPECT_EQ(group->alpha, 0.0f);
    h.Advance(0.2);
    // 0.2 s at three units a second gives 0.6, and the tolerance of 0.06 allows for 0.02 s of
    // timing error. After 0.3 s more the sum would be 1.5, so the exact 1.0 below shows that the
    // fade stops at full alpha.
    EXPECT_NEAR(group->alpha, 0.6f, 0.06f);
    h.Advance(0.3);
    EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(ScreenManagerTest, UnanimatedLoadLeavesTheScreenBelowActive) {
    ScreenManager& screens = Start();
    screens.LoadScreen("B", nullptr, false);
    h.Frame();
    // A has no dash here, while an animated load gives "A- B".
    EXPECT_EQ(StackText(), "A B");
    EXPECT_EQ(Top().GetGroup()->alpha, 1.0f);
}

TEST_F(ScreenManagerTest, BackKeyNeedsThreeScreensAndPopsOncePerPress) {
    ScreenManager& screens = Start();
    screens.LoadScreen("B", nullptr, true);
    h.PressBack();
    h.Frame();
    EXPECT_EQ(StackText(), "A- B") << "two screens: the back key does nothing";

    screens.LoadScreen("C", nullptr, true);
    screens.LoadScreen("D", nullptr, true);
    h.Frame();
    // Drops the arrivals of B, C and D, so the exact comparison below sees only what the key press
    // causes.
    Log().clear();
    // Held over many frames: one screen goes.
    h.Loop().GetInput().KeyDown(Platform::Key::Back);
    for (int i = 0; i < 10; ++i) h.Frame();
    h.Loop().GetInput().KeyUp(Platform::Key::Back);
    h.Frame();
    EXPECT_EQ(StackText(), "A- B- C");
    EXPECT_EQ(Log(), (std::vector<std::string>{"C returns"}));
    EXPECT_EQ(screens.CurrentScreen(), &Top());

    // A new press, another screen; now two are left and the key rests.
    h.PressBack();
    h.Frame();
    EXPECT_EQ(StackText(), "A- B");
    EXPECT_EQ(TopTest().returns, 1);
    h.PressBack();
    h.Frame();
    EXPECT_EQ(StackText(), "A- B");
}

TEST_F(ScreenManagerTest, FinishWithoutReactivationThenLoadReplacesTheScreenAtTheFrameEnd) {
    ScreenManager& screens = Start();
    screens.LoadScreen("B", nullptr, true);
    h.Frame();
    TestScreen& b = TopTest();
    b.Finish(false);
    // Removal waits for the end of the frame: B still counts, and becomes the previous screen.
    EXPECT_EQ(StackText(), "A- B");
    screens.LoadScreen("C", nullptr, true);
    EXPECT_EQ(StackText(), "A- B- C");
    h.Frame();
    EXPECT_EQ(StackText(), "A- C");
    // A would count a return if finishing B had woken it, even for the moment before C covered it.
    EXPECT_EQ(Stack().Child(0)->GetComponent<TestScreen>()->returns, 0) << "nothing was re-activated";
}

TEST_F(ScreenManagerTest, GoBackWithoutReactivationLeavesNoCurrentScreenOnceTheTopIsGone) {
    ScreenManager& screens = Start();
    screens.LoadScreen("B", nullptr, true);
    screens.GoBack(false, nullptr);
    EXPECT_NE(screens.CurrentScreen(), nullptr) << "until the end of the frame";
    h.Frame();
    // Only A is left and it was not re-activated, so there is no current screen although the stack
    // is not empty. The load that follows has to work from that state.
    EXPECT_EQ(screens.CurrentScreen(), nullptr);
    screens.LoadScreen("C", nullptr, true);
    h.Frame();
    EXPECT_EQ(StackText(), "A- C");
}

TEST_F(ScreenManagerTest, AMissingTemplateIsAnErrorAndChangesNothing) {
    ScreenManager& screens = Start();
    // The failed load must leave CurrentScreenName alone as well as the stack, or the name and the
    // shown screen would disagree.
    EXPECT_THROW(screens.LoadScreen("Nowhere", nullptr, true), Platform::TemplateError);
    h.Frame();
    EXPECT_EQ(StackText(), "A");
    EXPECT_EQ(screens.CurrentScreenName, "AScreen");
}

TEST_F(ScreenManagerTest, BottomBarTabOfTheShownScreenLoadsAFreshInstance) {
    ScreenManager& screens = Start();
    screens.LoadScreen("Tab", nullptr, true);
    h.Frame();
    auto* first = Top().Object().GetComponent<TabScreen>();
    ASSERT_TRUE(first);
    auto* bar = h.Get("Game/Screens/TabScreen/Bar").GetComponent<GuildApp::BottomView>();
    bar->NavigateToBottomScreen("Tab");
    h.Frame();
    EXPECT_EQ(StackText(), "A- Tab");
    auto* fresh = Top().Object().GetComponent<TabScreen>();
    EXPECT_NE(fresh, first);
    // The count belongs to the instance, so 1 means the new screen got its own arrival and took
    // nothing over from the old one.
    EXPECT_EQ(fresh->arrivals, 1);
    EXPECT_EQ(Stack().Child(0)->GetComponent<TestScreen>()->returns, 0);
}

} // namespace

namespace {

TEST_F(ScreenManagerTest, SupportMailGoesToTheLinkOpenerWithTheSubject) {
    std::vector<std::string> opened;
    // Replaces the launcher before the click, so the arguments are only recorded and no mail
    // program starts.
    GuildApp::OsTaskHelper::SetLauncherForTests([&](const std::vector<std::string>& argv, std::string&) {
        opened = argv;
        return true;
    });
    Start();
    Top().OnSupportClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"xdg-open", "mailto:" + GuildApp::AppSettings::Current()->SupportAddress +
                                                                 "?subject=ZMR"}));
}

} // namespace
