/*
 * Drives the list of triumph categories and the screen of a single category, from a member's
 * statistics to claimed triumphs and their points. Tests write the statistics straight into the
 * player's own gamer, then open a screen, which shows progress from them, and tap cells to claim.
 * TriumphEngine holds both the table of triumphs and the claims, so statistics and any table of
 * the test's own are put in place before the screen opens. The list's header counts triumphs, the
 * category's header counts points.
 */
#include "TriumphsTestSupport.h"

#include "app/screens/triumphs/TriumphCategoryScreen.h"
#include "app/screens/triumphs/TriumphsScreen.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/characters/GuildCharacterStats.h"
#include "guild/members/GuildHuman.h"
#include "guild/config/GameMasterData.h"
#include "guild/triumphs/TriumphEngine.h"
#include "guild/world/GuildRegion.h"
#include "guild/world/GuildWorld.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

using Guild::TriumphEngine;
using GuildApp::TriumphCategoryScreen;
using GuildApp::TriumphsScreen;

namespace {

constexpr const char LIST[] = "Game/Screens/TriumphsScreen";
constexpr const char CATEGORY[] = "Game/Screens/TriumphCategoryScreen";

std::string InList(const std::string& path) { return std::string(LIST) + "/" + path; }
std::string Category(const std::string& id) { return InList("List/Content/TriumphCategoryCell" + id); }
// Without a part this is the path of the cell itself, with one it is a child: Triumph("TRQST01",
// "Claim") ends in "TriumphCellTRQST01/Claim".
std::string Triumph(const std::string& id, const std::string& part = "") {
    return std::string(CATEGORY) + "/List/Content/TriumphCell" + id + (part.empty() ? "" : "/" + part);
}

class TriumphsScreenTest : public TriumphsTest::Fixture {
protected:
    // Looked up at each call instead of being kept, so that the helpers built on it can also be
    // used after Restart().
    std::shared_ptr<Guild::GuildHuman> Gamer() { return PlayerGuild()->GetHumanById(Profile()->CoachHumanId); }
    // A reference to the member's own statistics: what a test assigns here is what the screens
    // read.
    Guild::GuildCharacterStats& Stats() { return Gamer()->Character->GetCharacterStats(); }
    GuildApp::NavigationArgs Member() {
        return std::make_shared<GuildApp::CharacterDetailsArgs>(PlayerGuild()->Id, Profile()->CoachHumanId);
    }
    bool Active(const std::string& path) { return H().Get(path).ActiveInHierarchy(); }
    size_t Claimed() { return TriumphEngine::Instance().GetCharacterTriumphs(*Gamer()->Character).ListClaimedTriumphes.size(); }
    // Counts the live children only, since a destroyed cell may still be among the children when
    // the list is counted.
    size_t Cells(const std::string& content) {
        size_t live = 0;
        for (size_t i = 0; i < H().Get(content).ChildCount(); ++i) live += H().Get(content).Child(i)->IsDestroyed() ? 0 : 1;
        return live;
    }
};

TEST_F(TriumphsScreenTest, AMembersStatisticsAndTheCategoriesOfReleasedFeatures) {
    auto& stats = Stats();
    stats.QuestsPlayed = 7;
    stats.QuestsSuccess = 5;
    stats.DungeonsPlayed = 3;
    stats.DungeonSuccess = 1;
    stats.MonstersKilled = 42;
    // The numbers below need this region to be locked: once released, its category would be listed
    // as a fifth cell.
    ASSERT_FALSE(Guild::GuildEngine::Instance().IsFeatureEnabled(Guild::FeatureType::RegionDarkForestSol));
    Open<TriumphsScreen>(TriumphsScreen::SCREEN_PATH, Member());

    auto* stat = H().Get(InList("Stats/Content")).Child(0)->GetComponent<Platform::Label>();
    // GetText keeps the markup, while LabelText and PlainText give the words without it.
    EXPECT_EQ(stat->GetText(), "<b>Quests completed:</b> 5/7");
    EXPECT_EQ(H().LabelText(InList("Stats/Content")), "Quests completed: 5/7");
    EXPECT_EQ(H().Get(InList("Stats/Content")).Child(1)->GetComponent<Platform::Label>()->PlainText(),
              "Dungeons completed: 1/3");
    EXPECT_EQ(H().Get(InList("Stats/Content")).Child(2)->GetComponent<Platform::Label>()->PlainText(), "Monsters Killed: 42");

    // The far lands wait for their region: not listed, but their three triumphs count.
    EXPECT_EQ(Cells(InList("List/Content")), 4u);
    EXPECT_EQ(H().Find(Category("TCLANDS")), nullptr);
    // The total covers the hidden category too: 17 triumphs in the four listed ones and 3 in the
    // far lands make 20.
    EXPECT_EQ(H().LabelText(InList("Header/Points/Value")), "0/20");
    EXPECT_EQ(H().LabelText(Category("TCFIRST") + "/Name"), "First Steps");
    EXPECT_EQ(H().LabelText(Category("TCFIRST") + "/Subtitle"), "0 triumphs claimed out of 4");
}

TEST_F(TriumphsScreenTest, AReachedTriumphIsClaimedOnceAndTheCountsFollow) {
    // Far above the target of 1, to show that the progress stops at "1/1" and does not read
    // "12/1".
    Stats().QuestsPlayed = 12; // "Off the Porch": 1 quest
    Stats().QuestsSuccess = 3; // "Getting the Hang of It": 3 quests finished
    Open<TriumphsScreen>(TriumphsScreen::SCREEN_PATH); // no member given: the player's own gamer
    ASSERT_TRUE(H().Tap(Category("TCFIRST")));
    H().Frame();
    auto* screen = dynamic_cast<TriumphCategoryScreen*>(Manager().CurrentScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(H().LabelText(std::string(CATEGORY) + "/Header/Title"), "First Steps");
    EXPECT_EQ(H().LabelText(std::string(CATEGORY) + "/Header/Points/Value"), "0/120");

    // Beyond the target: the progress at its target (never past it) and the claim button; below
    // it: the bar. A count of one reads in the singular.
    EXPECT_EQ(H().LabelText(Triumph("TRQST01", "Progress")), "1/1");
    EXPECT_TRUE(Active(Triumph("TRQST01", "Claim")));
    EXPECT_FALSE(Active(Triumph("TRQST01", "Bar")));
    EXPECT_EQ(H().LabelText(Triumph("TRQST01", "Description")), "Play 1 quest");
    EXPECT_EQ(H().LabelText(Triumph("TRLVL02", "Progress")), "1/2");
    EXPECT_TRUE(Active(Triumph("TRLVL02", "Bar")));
    // The fill is the share of the target reached, 1 of 2.
    EXPECT_NEAR(H().Get(Triumph("TRLVL02", "Bar/Fill")).Rect().localScale.x, 0.5f, 0.001f);
    EXPECT_FALSE(Active(Triumph("TRLVL02", "Claim")));
    // A tap on a cell below its target must change nothing and raise no message.
    ASSERT_TRUE(H().Tap(Triumph("TRLVL02")));
    EXPECT_EQ(Claimed(), 0u);
    EXPECT_EQ(ToastCount(), 0u);

    ASSERT_TRUE(H().Tap(Triumph("TRQST01", "Claim")));
    EXPECT_TRUE(Active(Triumph("TRQST01", "Claimed")));
    EXPECT_FALSE(Active(Triumph("TRQST01", "Claim")));
    EXPECT_FALSE(Active(Triumph("TRQST01", "Progress")));
    // The category's 120 points are split evenly over its 4 triumphs, 30 each, so the second claim
    // further down brings 60.
    EXPECT_EQ(H().LabelText(std::string(CATEGORY) + "/Header/Points/Value"), "30/120");
    // The cell stays tappable after the claim, and this second tap must not add the id to the
    // claimed list again.
    ASSERT_TRUE(H().Tap(Triumph("TRQST01")));
    EXPECT_EQ(Claimed(), 1u) << "a claimed triumph is claimed once";

    // Back on the list: one claimed, in the singular.
    ASSERT_TRUE(H().Tap(std::string(CATEGORY) + "/Header/Back"));
    H().Frame();
    EXPECT_EQ(H().LabelText(InList("Header/Points/Value")), "1/20");
    EXPECT_EQ(H().LabelText(Category("TCFIRST") + "/Subtitle"), "1 triumph claimed out of 4");
    // Another category's count stays at 0, so a claim is counted only where its triumph belongs.
    EXPECT_EQ(H().LabelText(Category("TCHUNTR") + "/Subtitle"), "0 triumphs claimed out of 5");

    // A tap on the reached cell claims too; two claimed read in the plural.
    ASSERT_TRUE(H().Tap(Category("TCFIRST")));
    H().Frame();
    // Reached through QuestsSuccess = 3 set at the top; the tap goes to the cell and not to its
    // claim button.
    ASSERT_TRUE(H().Tap(Triumph("TRWIN03")));
    EXPECT_EQ(H().LabelText(std::string(CATEGORY) + "/Header/Points/Value"), "60/120");
    // Closes the category from code instead of through its Back button; the list beneath must show
    // the new count either way.
    Manager().CurrentScreen()->Finish(true);
    H().Frame();
    EXPECT_EQ(H().LabelText(Category("TCFIRST") + "/Subtitle"), "2 triumphs claimed out of 4");

    // From here on the claims have to come from what was stored, so the engine and the gamer are
    // fetched anew.
    Restart();
    auto& engine = TriumphEngine::Instance();
    // The ids are compared in the order in which they were claimed.
    EXPECT_EQ(engine.GetCharacterTriumphs(*Gamer()->Character).ListClaimedTriumphes,
              (std::vector<std::string>{"TRQST01", "TRWIN03"}));
    // Opened directly, without the list beneath, so category, guild and member all come from the
    // arguments.
    Open<TriumphCategoryScreen>(TriumphCategoryScreen::SCREEN_PATH,
                                std::make_shared<GuildApp::TriumphCategoryArgs>("TCFIRST", PlayerGuild()->Id, Gamer()->Id));
    EXPECT_TRUE(Active(Triumph("TRQST01", "Claimed")));
    EXPECT_TRUE(Active(Triumph("TRWIN03", "Claimed")));
    EXPECT_EQ(H().LabelText(std::string(CATEGORY) + "/Header/Points/Value"), "60/120");
}

// A configuration of its own: 100 points shared by three triumphs, one of them regional, and
// a category whose feature is not released.
TEST_F(TriumphsScreenTest, PointsAreSharedByWholeNumbersAndRegionalTriumphsNameTheirRegion) {
    auto triumphes = std::make_shared<Guild::Triumphes>();
    auto category = std::make_shared<Guild::TriumphCategory>();
    category->Id = "TCTEST";
    category->Name = "Testing";
    category->TriumphPoints = 100;
    // Each triumph asks for 2 played quests, and the ids T0 to T2 give the cells their names.
    for (int i = 0; i < 3; ++i) {
        auto t = std::make_shared<Guild::Triumph>();
        t->Id = "T" + std::to_string(i);
        t->Name = "Test " + std::to_string(i);
        t->Condition = Guild::Triumph::TriumphCondition::QuestsPlayed;
        t->ConditionIntValue = 2;
        category->ListTriumphes.push_back(t);
    }
    // The third one counts only the quests of its region, taken from MapRegionIdAndQuestsCount and
    // not from QuestsPlayed.
    category->ListTriumphes[2]->IsRegional = true;
    category->ListTriumphes[2]->RegionId = "RGMEADW";
    auto locked = std::make_shared<Guild::TriumphCategory>();
    locked->Id = "TCLOCKED";
    locked->RequiredFeature = Guild::FeatureType::RegionLibon;
    // Two blank triumphs are enough, as they are only counted: the list shows one cell, but the
    // header's total is 3 + 2 = 5.
    locked->ListTriumphes = {std::make_shared<Guild::Triumph>(), std::make_shared<Guild::Triumph>()};
    triumphes->ListCategories = {category, locked};
    // Replaces the shipped table before the screen opens, because the cells and totals are built
    // from the table in place then.
    TriumphEngine::Instance().Triumphes = triumphes;
    Stats().QuestsPlayed = 2;
    // One more than the target of 2, so the regional progress is held at "2/2".
    Stats().MapRegionIdAndQuestsCount["RGMEADW"] = 3;

    Open<TriumphsScreen>(TriumphsScreen::SCREEN_PATH, Member());
    EXPECT_EQ(Cells(InList("List/Content")), 1u);
    EXPECT_EQ(H().LabelText(InList("Header/Points/Value")), "0/5");
    ASSERT_TRUE(H().Tap(Category("TCTEST")));
    H().Frame();
    // The expected name is taken from the loaded world, so the check follows the configuration if
    // the region is renamed.
    const auto region = Guild::GuildEngine::Instance().GameMasterData().MainWorld->GetRegionById("RGMEADW");
    ASSERT_TRUE(region);
    EXPECT_EQ(H().LabelText(Triumph("T2", "Description")), "Play 2 quests in " + region->Name);
    EXPECT_EQ(H().LabelText(Triumph("T2", "Progress")), "2/2");
    for (const char* id : {"T0", "T1", "T2"}) ASSERT_TRUE(H().Tap(Triumph(id, "Claim"))) << id;
    // 100 / 3 is 33 in whole numbers, and 3 * 33 = 99: the remaining point is given to no triumph,
    // even with all of them claimed.
    EXPECT_EQ(H().LabelText(std::string(CATEGORY) + "/Header/Points/Value"), "99/100");
}

TEST_F(TriumphsScreenTest, AMemberOrCategoryThatIsNotThereClosesTheScreen) {
    const std::string gamer = Profile()->CoachHumanId;
    const std::string guild = PlayerGuild()->Id;
    // One bad value at a time: an unknown guild, an unknown member of a real guild, an unknown
    // category, and no arguments at all. The last is tried on the category screen only, since the
    // list without arguments falls back to the player's own gamer.
    struct Case {
        const char* path;
        GuildApp::NavigationArgs args;
    } const cases[] = {
        {TriumphsScreen::SCREEN_PATH, std::make_shared<GuildApp::CharacterDetailsArgs>("no guild", gamer)},
        {TriumphsScreen::SCREEN_PATH, std::make_shared<GuildApp::CharacterDetailsArgs>(guild, "no member")},
        {TriumphCategoryScreen::SCREEN_PATH, std::make_shared<GuildApp::TriumphCategoryArgs>("no category", guild, gamer)},
        {TriumphCategoryScreen::SCREEN_PATH, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Manager().LoadScreen(c.path, c.args, true);
        // The screen gets a frame and a little time to close itself; one screen must then be left
        // on the stack, and the failed opening must have claimed nothing.
        H().Frame();
        H().Advance(0.1);
        EXPECT_EQ(StackSize(), 1u);
        EXPECT_EQ(Claimed(), 0u);
    }
}

} // namespace
