/*
 * Loads the stat view's template alone, without a game or engine, and checks how a rating within a
 * range becomes a label, a bar fill and a colour.
 */
#include <gtest/gtest.h>

#include "app/Install.h"
#include "app/screens/powers/StatView.h"
#include "app/ui/ScaleProgressBar.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

TEST(StatViewTest, TheRatingFillsItsBarWithinTheRangeInTheViewsColour) {
    Platform::ResetAllForTests();
    GuildApp::InstallApp();
    Platform::HeadlessHarness h;
    auto& view = *h.Load(GuildApp::StatView::TEMPLATE_PATH).GetComponent<GuildApp::StatView>();
    view.SetProgress("Attack", 14, 10, 20);
    EXPECT_EQ(h.LabelText("StatView/Label"), "Attack");
    EXPECT_EQ(h.LabelText("StatView/Value"), "14");
    // The fill is the position within the range: (14 - 10) / (20 - 10) = 0.4.
    EXPECT_FLOAT_EQ(view.RatingProgressBar->newPercent, 0.4f);
    EXPECT_EQ(view.Icon->sprite, view.IconSprite);
    EXPECT_EQ(view.Icon->color, view.Color);
    EXPECT_EQ(view.RatingProgressBarImage->color, view.Color);
    // The target is set at once, but the drawn scale needs time to reach it.
    h.Advance(1);
    EXPECT_FLOAT_EQ(view.RatingProgressBar->ForegroundBar->Rect().localScale.x, 0.4f);

    view.SetProgress("Attack", 25, 10, 20); // past the top: a full bar, the value as it is
    // Unclamped this would be (25 - 10) / 10 = 1.5.
    EXPECT_FLOAT_EQ(view.RatingProgressBar->newPercent, 1.0f);
    EXPECT_EQ(h.LabelText("StatView/Value"), "25");
    Platform::ResetAllForTests();
}

} // namespace
