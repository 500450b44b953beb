/*
 * Runs the small UI helpers and components and checks what they leave behind: a scale, a colour, a
 * tree, an alpha, the focus. Where a scene is needed, a test creates objects, adds the component
 * and lets time pass through the harness, since removals and animations finish only as frames run.
 * Wake and enable effects are checked without a frame, right after AddComponent or SetActive. The
 * device model is static state of UiScalerUtils rather than of the scene, so the test that sets it
 * puts a desktop name back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Install.h"
#include "app/ui/AnimationUtils.h"
#include "app/ui/ColorUtils.h"
#include "app/ui/DisableOnAwake.h"
#include "app/ui/GetFocusOnEnable.h"
#include "app/ui/OnlyInEditor.h"
#include "app/ui/ScaleProgressBar.h"
#include "app/ui/SceneExtensions.h"
#include "app/ui/UiScalerUtils.h"
#include "app/ui/WidgetUtils.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

using namespace Platform;
using namespace GuildApp;

namespace {

class UiUtilityTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the harness and its scene exist before
    // InstallApp is called.
    UiUtilityTest() { InstallApp(); }
    // Must stay above scene, whose initializer calls h.GetScene(): members are built in
    // declaration order.
    HeadlessHarness h;
    Scene& scene = h.GetScene();
};

TEST_F(UiUtilityTest, AProgressBarScalesItsForegroundToTheClampedPercent) {
    SceneObject& bar = scene.CreateObject("Bar");
    SceneObject& fill = scene.CreateObject("Fill", &bar);
    fill.Rect().localScale = {0.2f, 2, 3};
    auto& progress = bar.AddComponent<ScaleProgressBar>();
    progress.ForegroundBar.Reset(&fill);
    struct Case {
        float current, min, max, scale;
    };
    // An empty range has no percent to divide out, so the bar is full once current reaches min and
    // empty below it: 3 in 3..3 gives 1, 7 in 10..10 gives 0.
    for (const Case& c : std::vector<Case>{{5, 0, 10, 0.5f}, {15, 0, 10, 1}, {3, 3, 3, 1}, {-5, 0, 10, 0}, {7, 10, 10, 0}, {12, 10, 10, 1}}) {
        progress.UpdateBar(c.current, c.min, c.max, false);
        EXPECT_FLOAT_EQ(fill.Rect().localScale.x, c.scale) << c.current << " in " << c.min << ".." << c.max;
    }
    // Only x carries the percent; the 2 and 3 set at the start must survive the updates.
    EXPECT_EQ(fill.Rect().localScale.y, 2);
    EXPECT_EQ(fill.Rect().localScale.z, 3);

    progress.UpdateBar(2, 0, 10, true);
    progress.UpdateBar(8, 0, 10, true); // the newer value wins
    h.AdvanceUntilIdle();
    EXPECT_FLOAT_EQ(fill.Rect().localScale.x, 0.8f);
    progress.ResetBar();
    EXPECT_EQ(fill.Rect().localScale.x, 0);
}

TEST_F(UiUtilityTest, ColoursParseDarkenAndThePaletteHasOneInstance) {
    // Hex 8a is 8 * 16 + 10 = 138.
    EXPECT_EQ(ColorUtils::ParseColor("#8a8a8a"), Color::FromRgba8(138, 138, 138));
    EXPECT_EQ(ColorUtils::ParseColor("not a colour"), (Color{0, 0, 0, 0}));
    // The colour channels shrink, 0.8 to 0.4, while the alpha of 0.5 becomes 1.
    EXPECT_EQ(ColorUtils::Darker({0.8f, 0.4f, 0.2f, 0.5f}, 0.5f), (Color{0.4f, 0.2f, 0.1f, 1}));

    auto& first = scene.CreateObject("Palette").AddComponent<ColorUtils>();
    SceneObject& second = scene.CreateObject("Palette2");
    second.AddComponent<ColorUtils>();
    h.Frame();
    EXPECT_EQ(ColorUtils::Instance.Get(), &first);
    EXPECT_EQ(scene.Find("Palette2"), nullptr) << "the second palette removed its object";
}

TEST_F(UiUtilityTest, TreeHelpersFindBreadthFirstAndKeepInactiveTemplates) {
    SceneObject& list = scene.CreateObject("Item");
    // This Row is created first but sits two levels down, behind Wrapper, so a depth-first search
    // would return it instead of shallow.
    SceneObject& deep = scene.CreateObject("Row", &scene.CreateObject("Wrapper", &list));
    scene.CreateObject("Item", &deep);
    SceneObject& shallow = scene.CreateObject("Row", &list);
    SceneObject& cellTemplate = scene.CreateObject("Template", &list);
    cellTemplate.SetActive(false);
    EXPECT_EQ(WidgetUtils::FindDeepChild(&list, "Item"), &list) << "the parent itself first";
    EXPECT_EQ(WidgetUtils::FindDeepChild(&list, "Row"), &shallow) << "breadth first";
    EXPECT_EQ(WidgetUtils::FindDeepChild(&list, "row"), nullptr);
    EXPECT_EQ(WidgetUtils::FindDeepChild(nullptr, "Row"), nullptr);

    SceneExtensions::DestroyAllChildren(&list);
    SceneExtensions::DestroyAllChildren(nullptr);
    EXPECT_EQ(list.ChildCount(), 3u) << "removed at the end of the frame";
    h.Frame();
    ASSERT_EQ(list.ChildCount(), 1u);
    EXPECT_EQ(list.Child(0), &cellTemplate);
}

TEST_F(UiUtilityTest, AFadeInReplacesAFadeOutStillRunning) {
    SceneObject& popup = scene.CreateObject("Popup");
    auto& group = popup.AddComponent<CanvasGroup>();
    AnimationUtils::FadeOut(group);
    // Stops partway, so the fade-out's end is still to come when the fade-in starts.
    h.Advance(0.1);
    AnimationUtils::FadeIn(group, true);
    h.AdvanceUntilIdle();
    EXPECT_TRUE(popup.ActiveSelf()) << "the fade-out's end no longer hides it";
    EXPECT_EQ(group.alpha, 1);

    AnimationUtils::FadeOut(group);
    // AdvanceUntilIdle returns the time it took; the tolerance is one frame at sixty a second plus
    // a rounding margin.
    EXPECT_NEAR(h.AdvanceUntilIdle(), AnimationUtils::MEDIUM_ANIMATION_TIME, 1.0 / 60 + 1e-9);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_EQ(group.alpha, 0);
    AnimationUtils::FadeIn(group, true);
    EXPECT_TRUE(popup.ActiveSelf());
}

TEST_F(UiUtilityTest, TabletScalingAndWakeComponents) {
    Label label;
    // The factor is 0.4: 31.25 * 0.4 = 12.5 goes down to 12, and 33.75 * 0.4 = 13.5 goes up to 14.
    // Rounding halves up would give 13 here.
    label.fontSizeMax = 31.25f; // 12.5: halves go to the even neighbour
    UiScalerUtils::AutoScaleText(label);
    EXPECT_EQ(label.fontSizeMax, 12);
    EXPECT_EQ(label.fontSizeMin, 10);
    label.fontSizeMax = 33.75f; // 13.5
    UiScalerUtils::AutoScaleText(label);
    EXPECT_EQ(label.fontSizeMax, 14);

    EXPECT_FALSE(UiScalerUtils::IsIpad());
    UiScalerUtils::SetDeviceModel("iPad13,4");
    EXPECT_TRUE(UiScalerUtils::IsIpad());
    SceneObject& header = scene.CreateObject("Header");
    header.AddComponent<IPadHeaderImageScaler>();
    // The scaler took its 1.2 when it was added, so the later change of model leaves the header as
    // it is.
    UiScalerUtils::SetDeviceModel("Desktop");
    EXPECT_EQ(header.Rect().localScale, (Vec3{1.2f, 1.2f, 1.2f}));

    SceneObject& aid = scene.CreateObject("Aid");
    aid.AddComponent<OnlyInEditor>();
    SceneObject& hint = scene.CreateObject("Hint");
    hint.AddComponent<DisableOnAwake>();
    EXPECT_FALSE(aid.ActiveSelf());
    EXPECT_FALSE(hint.ActiveSelf());

    SceneObject& fieldObject = scene.CreateObject("Field");
    // Inactive while the components are added, so the first enabling happens with both in place.
    fieldObject.SetActive(false);
    auto& field = fieldObject.AddComponent<InputField>();
    fieldObject.AddComponent<GetFocusOnEnable>();
    fieldObject.SetActive(true);
    EXPECT_EQ(scene.Focused(), &field);
    // Cleared first, or the next check would pass on the focus left from before.
    scene.SetFocus(nullptr);
    fieldObject.SetActive(false);
    fieldObject.SetActive(true);
    EXPECT_EQ(scene.Focused(), &field) << "each time it is enabled";
}

} // namespace
