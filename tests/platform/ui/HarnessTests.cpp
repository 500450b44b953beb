/*
 * Drives the sample screen through the headless harness the way a player would, by object path,
 * and checks both what succeeds and what is refused. A tap or typed text yields a HarnessResult
 * that tests as a bool and carries a reason, and handlers in HelloSample leave their traces in
 * labels and counters. The tests share one fixture that loads the screen afresh for each.
 */
#include "UiTestSupport.h"

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

using namespace Platform;
using namespace UiTest;

namespace {

class HarnessTest : public UiFixture {
protected:
    // The base fixture's constructor has finished before these initialisers run, so HelloSample is
    // already registered when the template is loaded. The order of the two members matters as
    // well, since the second reads the first.
    SceneObject& screen = h.Load("Prefabs/Samples/HelloScreen");
    HelloSample& sample = *screen.GetComponent<HelloSample>();
};

TEST_F(HarnessTest, TypingANameAndTappingOkGreetsIt) {
    EXPECT_EQ(h.ActiveScreenName(), "HelloScreen");
    EXPECT_EQ(h.LabelText("HelloScreen/Body/Title"), "What is your name?");
    EXPECT_EQ(h.LabelText("HelloScreen/Body/Ok"), "OK") << "a button's caption, from the label below it";

    HarnessResult typed = h.Type("HelloScreen/Body/NameField", "Al");
    ASSERT_TRUE(typed) << typed.reason;
    HarnessResult tapped = h.Tap("HelloScreen/Body/Ok");
    ASSERT_TRUE(tapped) << tapped.reason;
    EXPECT_EQ(h.LabelText("HelloScreen/Body/Greeting"), "Hello Al");
    // OnOkClick sets alpha to 0 and fades to 1 over 0.25 s. Time advances in whole frames, so the
    // result may miss 0.25 by up to a sixtieth of a second.
    EXPECT_NEAR(h.AdvanceUntilIdle(), 0.25, 1.0 / 60 + 1e-9) << "the greeting fades in";
    EXPECT_EQ(screen.Find("Body/Greeting")->GetComponent<CanvasGroup>()->alpha, 1);

    h.PressBack();
    EXPECT_EQ(sample.backs, 1);
    h.SetActiveScreenNameHook([] { return std::string("Game/Quest"); });
    EXPECT_EQ(h.ActiveScreenName(), "Game/Quest");
}

TEST_F(HarnessTest, ATapThatAPlayerCouldNotMakeFailsWithTheReason) {
    struct Case {
        const char* what;
        const char* path;
        std::function<void()> arrange;
        const char* reason;
    };
    SceneObject& ok = *screen.Find("Body/Ok");
    // The arrange lambdas alter the one shared screen, so whatever a new row changes must also be
    // undone at the end of the loop.
    const std::vector<Case> cases = {
        {"covered", "HelloScreen/Later", [] {}, "'HelloScreen/Later' is covered by 'HelloScreen/Banner' at (540, 1650)"},
        {"inactive", "HelloScreen/Secret", [] {}, "'HelloScreen/Secret' is inactive"},
        {"inactive parent", "HelloScreen/Body/Ok", [&] { screen.Find("Body")->SetActive(false); },
         "'HelloScreen/Body/Ok' is inactive ('HelloScreen/Body' is not active)"},
        {"not interactable", "HelloScreen/Body/Ok", [&] { ok.GetComponent<Button>()->interactable = false; },
         "'HelloScreen/Body/Ok' is not interactable (its Button has interactable off)"},
        {"group not interactable", "HelloScreen/Body/Ok", [&] { screen.GetComponent<CanvasGroup>()->interactable = false; },
         "'HelloScreen/Body/Ok' is not interactable (the canvas group on 'HelloScreen' turns interaction off)"},
        {"off the screen", "HelloScreen/Body/Ok", [&] { screen.Find("Body")->Rect().anchoredPosition.x = 1500; },
         "'HelloScreen/Body/Ok' is outside the screen"},
        {"no such object", "HelloScreen/Body/Cancel", [] {}, "no object at 'HelloScreen/Body/Cancel' (found up to 'HelloScreen/Body')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        h.Frame();
        HarnessResult r = h.Tap(c.path);
        EXPECT_FALSE(r);
        // Only the start of the reason is compared, so a row may leave out any detail that
        // follows.
        EXPECT_EQ(r.reason.substr(0, std::string(c.reason).size()), c.reason) << r.reason;
        // Put the screen back.
        screen.Find("Body")->SetActive(true);
        screen.Find("Body")->Rect().anchoredPosition.x = 0;
        ok.GetComponent<Button>()->interactable = true;
        screen.GetComponent<CanvasGroup>()->interactable = true;
    }
    EXPECT_EQ(sample.laterClicks, 0);
    // The last row's restore has had no frame yet; this one applies it before the tap that must
    // succeed.
    h.Frame();
    EXPECT_TRUE(h.Tap("HelloScreen/Body/Ok"));
    EXPECT_THROW(h.LabelText("HelloScreen/Background"), HarnessError);
}

} // namespace
