/*
 * Follows queued toasts through a headless scene by advancing its time and reading the text on
 * screen. The scene's service shows one toast at a time and starts the next when the current one
 * is gone. State shared between tests is reset after each of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/toasts/Toast.h"
#include "app/toasts/ToastService.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

using GuildApp::ToastService;

namespace {

class ToastTest : public ::testing::Test {
protected:
    void TearDown() override { Platform::ResetAllForTests(); }

    // The text of the toast on screen, "" when none.
    std::string Shown() {
        auto* toast = h.GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        return toast && toast->Label ? toast->Label->GetText() : std::string();
    }

    Platform::HeadlessHarness h;
};

// Each toast lives 0.25 s of fade-in overlapping 3 s of display, then 0.25 s of fade-out; the next
// follows at once, in arrival order, equal texts included.
TEST_F(ToastTest, QueuedToastsFollowOneAnotherEveryThreeSecondsAndAQuarter) {
    auto& service = ToastService::Instance(h.GetScene());
    EXPECT_EQ(&ToastService::Instance(h.GetScene()), &service) << "one service per scene";
    service.Toast("first");
    service.Toast("second");
    service.Toast("second");
    h.Frame();
    EXPECT_EQ(Shown(), "first");
    EXPECT_EQ(service.QueuedCount(), 2u);

    struct Step {
        double at;
        const char* shown;
    };
    // At 3.25 s per toast, the second starts at 3.25, the third at 6.5, and the last ends at 9.75.
    // The sample times stay at least 0.1 s from those changes; since two texts are equal, 6.4 and
    // 6.7 fall on either side of the second change.
    const Step steps[] = {{3.1, "first"}, {3.4, "second"}, {6.4, "second"}, {6.7, "second"}, {9.9, ""}};
    double now = 0;
    for (const auto& step : steps) {
        h.Advance(step.at - now);
        now = step.at;
        EXPECT_EQ(Shown(), step.shown) << "at " << step.at << " s";
    }
    EXPECT_FALSE(service.IsDisplayingSomething());
    EXPECT_EQ(service.QueuedCount(), 0u);
}

TEST_F(ToastTest, ATapFadesTheToastOutAtOnce) {
    ToastService::Instance(h.GetScene()).Toast("tap me");
    h.Advance(0.5);
    auto* toast = h.GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
    ASSERT_TRUE(toast);
    toast->OnToastClick();
    // The tap comes at 0.5 s and the check at 0.9 s, long before the toast would end by itself at
    // 3.25 s.
    h.Advance(0.4);
    EXPECT_EQ(Shown(), "");
}

} // namespace
