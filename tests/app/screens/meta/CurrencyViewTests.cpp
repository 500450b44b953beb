/*
 * Checks the currency counters and the sandbox scene's mapping from screen to world. The counter
 * tests change the guild, its castle or the profile, let a frame pass and read the label, because
 * a counter refreshes itself per frame and not at the moment of the change. One test puts a
 * counter outside any screen and expects a log message instead of a value. The sandbox test
 * compares points and a rectangle in pixels with world units worked out by hand.
 */
#include "MetaTestSupport.h"

#include <string>

#include "app/screens/meta/CurrencyView.h"
#include "app/screens/meta/ProcKnightScene.h"
#include "app/screens/meta/SeasonScreen.h"
#include "common/LogCapture.h"
#include "guild/castle/GuildCastle.h"
#include "guild/sandbox/KnightWorldEngine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Label.h"

using namespace GuildApp;
using Type = CurrencyView::CurrencyType;

namespace {

class CurrencyViewTest : public MetaTest::GuildScreenTest {};

TEST_F(CurrencyViewTest, TheGoldCounterFollowsTheGuildsGoldOnlyWhenItChanges) {
    Open<SeasonScreen>(SeasonScreen::SCREEN_PATH);
    auto& label = *H().Get("Game/Screens/SeasonScreen/Header/Gold/Value").GetComponent<Platform::Label>();
    EXPECT_EQ(label.GetText(), std::to_string(PlayerGuild()->Gold));

    // Unchanged gold: the label is left alone.
    label.SetText("untouched");
    H().Frame();
    EXPECT_EQ(label.GetText(), "untouched");
    // A real change makes the counter write again, which replaces the marker.
    PlayerGuild()->AddGold(35);
    H().Frame();
    EXPECT_EQ(label.GetText(), std::to_string(PlayerGuild()->Gold));
}

TEST_F(CurrencyViewTest, EachTypeCountsItsCurrency) {
    // A screen of the test's own holding one counter of each kind.
    Platform::Templates::Provide(
        "Prefabs/UI/Screens/Tests/CountersScreen",
        Platform::Templates::Compile("<Object name=\"CountersScreen\"><CanvasGroup/><MoreScreen/>"
                                     "<Object name=\"Gold\"><Label/><CurrencyView Type=\"Gold\" Label=\"Gold\"/></Object>"
                                     "<Object name=\"Bounty\"><Label/><CurrencyView Type=\"BountyPoints\" Label=\"Bounty\"/></Object>"
                                     "<Object name=\"Soft\"><Label/><CurrencyView Type=\"CastleSoftCurrency\" Label=\"Soft\"/></Object>"
                                     "<Object name=\"Hard\"><Label/><CurrencyView Type=\"CastleHardCurrency\" Label=\"Hard\"/></Object>"
                                     "</Object>",
                                     "counters"));
    auto guild = PlayerGuild();
    // The castle is removed before the screen loads, so the two castle counters start with nothing
    // to read and must stay empty instead of showing 0.
    guild->GuildCastle.reset();
    // The name is relative to the screens' folder, so this finds the template provided above.
    // Providing it has to come first.
    Manager().LoadScreen("Tests/CountersScreen", nullptr, false);
    H().Frame();
    auto text = [&](const char* name) { return H().LabelText(std::string("Game/Screens/CountersScreen/") + name); };
    EXPECT_EQ(text("Gold"), std::to_string(guild->Gold));
    EXPECT_EQ(text("Bounty"), std::to_string(Guild::GuildEngine::Instance().GetPlayerProfile()->BountyPoints));
    EXPECT_EQ(text("Soft"), ""); // no castle yet: nothing to count
    EXPECT_EQ(text("Hard"), "");

    // The castle appears while the screen is already open, so the counters must look for it again
    // and not only once at the start.
    guild->InitCastle();
    guild->GuildCastle->SoftCurrency = 12;
    guild->GuildCastle->HardCurrency = 3;
    Guild::GuildEngine::Instance().GetPlayerProfile()->AddBountyPoints(5);
    H().Frame();
    EXPECT_EQ(text("Soft"), "12");
    EXPECT_EQ(text("Hard"), "3");
    EXPECT_EQ(text("Bounty"), std::to_string(Guild::GuildEngine::Instance().GetPlayerProfile()->BountyPoints));
}

TEST_F(CurrencyViewTest, ACounterOutsideAScreenSaysSo) {
    // The capture has to exist before the frames run, or it would miss the message.
    VexoTest::LogCapture log;
    auto& orphan = H().GetScene().CreateObject("Orphan");
    orphan.AddComponent<Platform::Label>();
    auto& view = orphan.AddComponent<CurrencyView>();
    // Outside a template nothing fills in the label reference, so the test sets it by hand before
    // the first frame.
    view.Label.Reset(orphan.GetComponent<Platform::Label>());
    H().Frame();
    H().Frame();
    // The view counts as initialised even without a parent screen, and its label stays empty.
    EXPECT_TRUE(view.IsInit());
    EXPECT_TRUE(log.Has(std::string(CurrencyView::NO_PARENT_LOG) + "Orphan"));
    EXPECT_EQ(orphan.GetComponent<Platform::Label>()->GetText(), "");
}

TEST_F(CurrencyViewTest, TheSandboxSceneHoldsOneWorldAndMapsTheScreenOntoIt) {
    auto& object = H().GetScene().CreateObject("Sandbox");
    auto& scene = object.AddComponent<ProcKnightScene>(); // wakes: the world is generated
    auto world = Guild::KnightWorldEngine::Instance().World;
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(scene.GetWorld(), world);
    // Asking for a world again must leave the existing one in place, so pointers to it stay valid.
    Guild::KnightWorldEngine::Instance().OnGenerateWorldClick();
    EXPECT_EQ(scene.GetWorld(), world); // kept

    // The 1080 x 1920 canvas seen by a camera 10 units away showing 5 units up and down.
    struct Case {
        float x, y;
        Platform::Vec3 world;
    };
    // The height spans 10 units over 1920 pixels, and the width keeps the same scale: 5 * 1080 /
    // 1920 = 2.8125 units on each side of the centre.
    const float halfWidth = 5.0f * 1080 / 1920;
    // Pixels count down from the top left, while world y grows upwards. In the last case 480 is a
    // quarter of the way down, so y is 5 - 10 * 480 / 1920 = 2.5.
    const Case cases[] = {
        {0, 0, {-halfWidth, 5, 0}},          // top left
        {540, 960, {0, 0, 0}},                // centre
        {1080, 1920, {halfWidth, -5, 0}},     // bottom right
        {1080, 480, {halfWidth, 2.5f, 0}},
    };
    for (const auto& c : cases) {
        const Platform::Vec3 p = scene.ScreenToWorld(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.world.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.world.y) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.z, c.world.z) << c.x << "," << c.y;
    }
    const Platform::Rect r = scene.ScreenRect(540, 960, 540, 480);
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, halfWidth);
    // The rectangle starts at the centre and reaches 480 pixels down, which is 2.5 units. The
    // height is negative because down on the screen is towards smaller y in the world.
    EXPECT_FLOAT_EQ(r.height, -2.5f);
}

} // namespace
