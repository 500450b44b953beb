/*
 * Shows the experience sheet for made-up characters and reads its bar, label and visibility as the
 * harness clock moves. Sheet() loads the sheet on first use and keeps it, so the cases of one test
 * run on the same sheet. Each check rests on the time summed up by the Advance calls before it.
 */
#include "ReflexTestSupport.h"

#include <vector>

#include "app/screens/reflex/XpRewardBottomSheet.h"
#include "guild/characters/GuildCharacter.h"
#include "platform/scene/CanvasGroup.h"

using namespace GuildApp;

namespace {

class XpRewardBottomSheetTest : public ReflexTest::ReflexScreenTest {
protected:
    XpRewardBottomSheet& Sheet() {
        if (!sheet) sheet = H().Load(XpRewardBottomSheet::TEMPLATE_PATH).GetComponent<XpRewardBottomSheet>();
        return *sheet;
    }
    float Fill() { return H().Get("XpRewardBottomSheet/Sheet/Bar/Fill").Rect().localScale.x; }
    bool Shown() { return H().Get("XpRewardBottomSheet/Sheet").ActiveSelf(); }

    static Guild::GuildCharacter Avatar(int level, int xp) {
        Guild::GuildCharacter c;
        c.Level = level;
        c.Xp = xp;
        return c;
    }

    XpRewardBottomSheet* sheet = nullptr;
};

TEST_F(XpRewardBottomSheetTest, TheBarFillsFromBeforeTheRewardToNowThenTheSheetGoes) {
    // The shipped table: 180 to leave level 1, 380 to leave level 2, 660 to leave level 3.
    struct Case {
        int level, xp, reward;
        const char* label;
        float before, after;
    };
    // Xp is a running total, while the bar measures only the part inside the level: 450 between
    // 380 and 660 is 70/280 = 0.25. In the last case the character held 150 before the reward,
    // below the 180 where level 2 starts, so the bar begins at 0.
    for (const Case& c : std::vector<Case>{
             {1, 90, 36, "90/180", 54.0f / 180, 90.0f / 180},                  // level 1 starts at 0
             {3, 520, 70, "520/660", (450.0f - 380) / 280, (520.0f - 380) / 280}, // between 380 and 660
             {2, 190, 40, "190/380", 0, (190.0f - 180) / 200},                 // it levelled up: from the level's start
         }) {
        SCOPED_TRACE(c.label);
        const auto avatar = Avatar(c.level, c.xp);
        auto shown = Sheet().Show(avatar, c.reward);
        H().Frame();
        EXPECT_TRUE(Shown());
        EXPECT_EQ(H().LabelText("XpRewardBottomSheet/Sheet/Progress"), c.label);
        EXPECT_NEAR(Fill(), c.before, 1e-4);
        H().Advance(XpRewardBottomSheet::FILL_DELAY - 0.05);
        EXPECT_NEAR(Fill(), c.before, 1e-4) << "the bar waits half a second";
        H().Advance(0.6);
        EXPECT_NEAR(Fill(), c.after, 1e-4);
        // Brings the time since Show to FILL_DELAY + SHOWN_TIME - 0.05, just short of the hiding.
        H().Advance(XpRewardBottomSheet::SHOWN_TIME - 0.6);
        EXPECT_TRUE(Shown());
        H().Advance(0.5);
        EXPECT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(Shown()) << "hidden three seconds after the fill";
    }
}

TEST_F(XpRewardBottomSheetTest, AtTheLastLevelTheBarIsFull) {
    const auto& table = Guild::GuildConfiguration::Current()->GetGameMasterData().LevelUpXpRequired;
    // With n entries the table ends at leaving level n, so level n + 1 has no next threshold and
    // the label repeats the experience on both sides.
    const int last = static_cast<int>(table.size()) + 1;
    const auto avatar = Avatar(last, table.back() + 500);
    auto shown = Sheet().Show(avatar, 100);
    H().Advance(1.2);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(H().LabelText("XpRewardBottomSheet/Sheet/Progress"),
              std::to_string(avatar.Xp) + "/" + std::to_string(avatar.Xp));
}

TEST_F(XpRewardBottomSheetTest, ANewerRewardKeepsTheSheetUpForItsOwnTime) {
    const auto first = Avatar(1, 50);
    auto& sheetObject = Sheet().Group->Object();
    // Taken before the first Show, because the second one arrives when the sheet is off this
    // position.
    const Platform::Vec2 rest = sheetObject.Rect().anchoredPosition;
    auto one = Sheet().Show(first, 10);
    H().Advance(0.1);
    auto again = Sheet().Show(first, 10); // while it still rises
    H().Advance(0.5);
    EXPECT_EQ(sheetObject.Rect().anchoredPosition, rest) << "it comes to rest where it belongs";
    H().Advance(2.4);
    const auto second = Avatar(1, 120);
    auto two = Sheet().Show(second, 70);
    // This makes 4.5 seconds since the first Show, past its 3.5; the second began at 3.0 and lasts
    // to about 6.5, so the sheet is gone at 7.0.
    H().Advance(1.5); // the first show's time is over: the sheet stays for the second
    EXPECT_TRUE(Shown());
    EXPECT_EQ(H().LabelText("XpRewardBottomSheet/Sheet/Progress"), "120/180");
    H().Advance(2.5);
    EXPECT_FALSE(Shown());
}

} // namespace
