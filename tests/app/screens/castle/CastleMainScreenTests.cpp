/*
 * Plays the castle screen with taps, frames and a movable clock, and compares its labels with the
 * guild's castle in memory and with the saved season. A typical test opens the castle, taps a
 * building's cell to get the details popup, pays there, then moves the clock and runs a frame, in
 * which the screen finishes the construction. SavedSeason() read before and after a step tells
 * whether that step saved, and Restart() shows what survived. Castle() can be used after the first
 * visit or InitCastle() has made a castle.
 */
#include "CastleTestSupport.h"

#include <functional>
#include <string>
#include <vector>

#include "app/screens/castle/CastleBuildingCell.h"
#include "app/screens/castle/CastleMainScreen.h"
#include "app/screens/powers/PowersScreen.h"
#include "app/shell/BottomView.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/GuildBuilding.h"
#include "guild/castle/GuildBuildingInstance.h"
#include "guild/castle/GuildCastle.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildFeature.h"
#include "guild/events/InGameEventMetadatas.h"
#include "platform/serialization/RecordOps.h"

using namespace GuildApp;
using Guild::CastleEngine;
using Guild::GuildCastle;
using Guild::GuildEngine;

namespace {

// The clock counts in milliseconds: advancing it by 60 * SECOND takes a countdown from 00:05:00 to
// 00:04:00.
constexpr int64_t SECOND = 1000;
const std::string KEEP = "BLKEEPS", TREASURY = "BLTREAS", MINT = "BLMINTS", BARRACKS = "BLBARRK";
// These prefixes end in a slash so that a building id or a child's name can be appended directly,
// as in LIST + KEEP + "/Level".
const std::string LIST = "CastleMainScreen/List/Content/";
const std::string DETAILS = "CastleMainScreen/BuildingDetailsPopup/Panel/";
const std::string FINISHED = "CastleMainScreen/BuildingFinishedPopup/Panel/";

class CastleMainScreenTest : public CastleTest::GuildScreenTest {
protected:
    void SetUp() override {
        GuildScreenTest::SetUp();
        // This must follow the base SetUp, which starts the game whose season is moved here. The
        // castle itself is not made yet; the first visit does that.
        OpenFeature(Guild::FeatureType::GuildCastle);
    }

    // The season at the first day of the release calendar that opens the feature.
    static void OpenFeature(Guild::FeatureType type) {
        // The first entry with this type in list order decides the date, and both season and day
        // are set from it. When none matches, the failure is recorded but the test goes on with
        // the date unchanged.
        for (const auto& feature : GuildEngine::Instance().GameMasterData().InGameEventMetadatas->ListReleasedFeatures)
            if (feature->Type == type) {
                Season()->CurrentSeasonIndex = feature->SeasonIndex;
                Season()->CurrentDay = feature->DayIndex;
                return;
            }
        ADD_FAILURE() << "no release of feature " << static_cast<int>(type);
    }

    CastleMainScreen& OpenCastle() { return Open<CastleMainScreen>(BottomView::CASTLE_SCREEN, nullptr); }
    // Dereferences the guild's castle pointer, which is null in a new game, so a test has to open
    // the screen or call InitCastle() first.
    static GuildCastle& Castle() { return *PlayerGuild()->GuildCastle; }
    static std::shared_ptr<Guild::GuildBuildingInstance> Instance(const std::string& id) {
        return Castle().GetBuildingInstance(id);
    }
    // The ids of the cells, in order.
    std::vector<std::string> Cells() {
        std::vector<std::string> ids;
        auto& content = H().Get(At("CastleMainScreen/List/Content"));
        // The list names its cells after the building ids, which is why the same ids serve as
        // paths for Tap() and Text().
        for (size_t i = 0; i < content.ChildCount(); ++i) ids.push_back(content.Child(i)->Name());
        return ids;
    }
    void OpenDetails(const std::string& id) {
        Tap(LIST + id);
        H().Advance(0.5); // the popup fades in
    }
    bool DetailsOpen() { return Shown(DETAILS + "Title"); }
    // What a refusal must leave as it was: both currencies and every building's state.
    static std::string CastleState() {
        std::string state = std::to_string(Castle().SoftCurrency) + "/" + std::to_string(Castle().HardCurrency);
        // Writes one entry per building, with a plus for a running construction: " BLTREAS:1+"
        // would be a level 1 treasury being upgraded. Two equal strings mean that no purse, level
        // or construction flag moved.
        for (const auto& i : Castle().ListBuildingInstances)
            state += " " + i->BuildingId + ":" + std::to_string(i->Level) + (i->IsConstructionInProgress ? "+" : "");
        return state;
    }
};

TEST_F(CastleMainScreenTest, TheFirstVisitBuildsTheCastleAndSavesItBeforeShowingIt) {
    ASSERT_EQ(PlayerGuild()->GuildCastle, nullptr);
    // Saves the season while it has no castle. Without a save by the visit itself, the restart
    // below would load this state and find no castle.
    GuildEngine::Instance().SaveSeason();
    auto& screen = OpenCastle();
    EXPECT_EQ(screen.GetScreenNameForAnalytics(), "SCREEN_CASTLE_MAIN");
    ASSERT_NE(PlayerGuild()->GuildCastle, nullptr);
    EXPECT_EQ(screen.Castle(), PlayerGuild()->GuildCastle);
    EXPECT_EQ(Instance(KEEP)->Level, 1);

    // Only the buildings of released features: guild wars come later.
    const std::vector<std::string> castleFeature = {KEEP, TREASURY, MINT, "BLBANNR", "BLMASON"};
    // The comparison covers the order of the cells as well as which buildings are listed.
    EXPECT_EQ(Cells(), castleFeature);
    EXPECT_EQ(Text(LIST + KEEP + "/Level"), "Level 1");
    EXPECT_EQ(Text(LIST + KEEP + "/Cost"), "Upgrade: 1280");
    EXPECT_EQ(Text(LIST + TREASURY + "/Name"), "Treasury");
    EXPECT_EQ(Text(LIST + TREASURY + "/Level"), "Level 0");
    EXPECT_EQ(Text(LIST + TREASURY + "/Cost"), "Build: 400");
    EXPECT_FALSE(Shown(LIST + TREASURY + "/Construction"));
    EXPECT_EQ(Text("CastleMainScreen/Header/Workers/Value"), "1/1");
    EXPECT_EQ(Text("CastleMainScreen/Header/Coins/Value"), "1000");
    EXPECT_EQ(Text("CastleMainScreen/Header/Gems/Value"), "1");

    // Saved at once: a restart finds the castle before any screen shows it.
    Restart();
    // Checked before the screen opens again, because opening it would build a castle and hide a
    // missing save.
    ASSERT_NE(PlayerGuild()->GuildCastle, nullptr);
    EXPECT_EQ(Instance(KEEP)->Level, 1);
    OpenFeature(Guild::FeatureType::GuildWars);
    OpenCastle();
    const auto cells = Cells();
    EXPECT_NE(std::find(cells.begin(), cells.end(), BARRACKS), cells.end());
    // The five buildings of the castle feature plus three more, the barracks among them, once the
    // calendar stands at guild wars.
    EXPECT_EQ(cells.size(), 8u);
}

TEST_F(CastleMainScreenTest, AConstructionIsPaidSavedCountedDownAndFinishedOnTheClock) {
    OpenCastle();
    OpenDetails(TREASURY);
    EXPECT_EQ(Text(DETAILS + "Title"), "Treasury");
    EXPECT_EQ(Text(DETAILS + "Actions/Soft/Text"), "Build: 400");
    EXPECT_EQ(Text(DETAILS + "Actions/Hard/Text"), "Build: 4");
    EXPECT_EQ(Text(DETAILS + "Effects/Text"), "+15 guild gold");
    // Taken after the popup is open and just before the payment, so that a difference can only
    // come from the tap.
    const size_t before = SavedSeason();
    Tap(DETAILS + "Actions/Soft");

    // The coins go from 1000 to 600 for a price of 400, and the one gem stays, since the soft
    // button was used.
    EXPECT_EQ(Castle().SoftCurrency, 600);
    EXPECT_EQ(Castle().HardCurrency, 1);
    ASSERT_NE(Instance(TREASURY), nullptr);
    EXPECT_TRUE(Instance(TREASURY)->IsConstructionInProgress);
    EXPECT_NE(SavedSeason(), before);
    H().Advance(0.5);
    EXPECT_FALSE(DetailsOpen());
    EXPECT_EQ(Text("CastleMainScreen/Header/Workers/Value"), "0/1");
    EXPECT_EQ(Text("CastleMainScreen/Header/Coins/Value"), "600");
    EXPECT_EQ(Text(LIST + TREASURY + "/Construction"), "Ready in 00:05:00");
    EXPECT_FALSE(Shown(LIST + TREASURY + "/Cost"));
    clock.Advance(60 * SECOND);
    // Moving the clock alone changes no label; the frame makes the screen work out the time left:
    // 300 - 60 = 240 seconds, shown as 00:04:00.
    H().Frame();
    EXPECT_EQ(Text(LIST + TREASURY + "/Construction"), "Ready in 00:04:00");

    // While it runs, the sheet has no way to pay.
    OpenDetails(TREASURY);
    EXPECT_FALSE(Shown(DETAILS + "Actions"));
    Tap(DETAILS + "Close");

    Restart();
    OpenFeature(Guild::FeatureType::GuildCastle);
    OpenCastle();
    EXPECT_EQ(Castle().SoftCurrency, 600);
    EXPECT_EQ(Text(LIST + TREASURY + "/Construction"), "Ready in 00:04:00");
    EXPECT_FALSE(Shown(FINISHED + "Name"));

    // Of the 300 seconds 60 have passed, so 240 remain; the extra millisecond puts the clock just
    // beyond the end.
    clock.Advance(240 * SECOND + 1);
    // Read after the clock moved but before the frame, since it is the frame that finishes the
    // construction and saves it.
    const size_t running = SavedSeason();
    H().Frame();
    EXPECT_EQ(Instance(TREASURY)->Level, 1);
    EXPECT_FALSE(Instance(TREASURY)->IsConstructionInProgress);
    EXPECT_NE(SavedSeason(), running);
    EXPECT_TRUE(Shown(FINISHED + "Name"));
    EXPECT_EQ(Text(FINISHED + "Name"), "Treasury");
    EXPECT_EQ(Text(LIST + TREASURY + "/Level"), "Level 1");
    EXPECT_EQ(Text(LIST + TREASURY + "/Cost"), "Upgrade: 600");
    EXPECT_EQ(Text("CastleMainScreen/Header/Workers/Value"), "1/1");

    Restart();
    OpenFeature(Guild::FeatureType::GuildCastle);
    EXPECT_EQ(Instance(TREASURY)->Level, 1);
    OpenCastle();
    // Gives the reopened screen a frame in which it could announce the treasury again.
    H().Frame();
    EXPECT_EQ(Text(LIST + TREASURY + "/Level"), "Level 1");
    EXPECT_FALSE(Shown(FINISHED + "Name")) << "announced once";
}

// The checks in their order; each refusal is its toast (the top level refuses silently), and
// nothing is charged or saved while the popup stays open. The state is changed after the popup
// opened, as a construction elsewhere or a purse spent meanwhile would.
TEST_F(CastleMainScreenTest, EachRefusedConstructionIsItsToastAndChargesNothing) {
    using Setup = std::function<void(GuildCastle&)>;
    // Makes a setup step that finishes the building at once and then overwrites its level, so any
    // level is reached without paying or waiting.
    auto level = [](const std::string& id, int value) {
        return [id, value](GuildCastle& c) {
            auto* kind = CastleEngine::Instance().GetMetadatas().GetBuildingById(id).get();
            c.InstaFinishBuilding(*kind)->Level = value;
        };
    };
    // Makes a setup step that starts a construction directly on the castle, without the screen.
    // Whatever it changes is part of the state read afterwards, so it does not count as an effect
    // of the refused tap.
    auto building = [](const std::string& id) {
        return [id](GuildCastle& c) { c.StartBuilding(CastleEngine::Instance().GetMetadatas(), *CastleEngine::Instance().GetMetadatas().GetBuildingById(id)); };
    };
    // Each row gets past the earlier checks and fails at its own. A level 1 treasury cannot
    // outgrow a level 1 castle. With one worker, a treasury already being built is refused for the
    // busy worker, so the next row raises TotalWorkers to 2 to reach its own toast. The prices are
    // 400 coins or 4 gems, so 399 and 3 are one short. In the last row castle and treasury are
    // both at 10, and the empty toast shows that the top level is tested before the castle's
    // level.
    struct Case {
        const char* name;
        std::string id;
        bool hard;
        Setup setup;
        std::string toast;
    } const cases[] = {
        {"above the castle's level", TREASURY, false, level(TREASURY, 1), "Upgrade the castle first."},
        {"a castle above the guild's level", KEEP, false, [](GuildCastle&) {}, "Your guild's level is too low for this castle."},
        {"every worker busy", TREASURY, false, building(MINT), "All workers are busy."},
        {"workers before a running construction", TREASURY, false, building(TREASURY), "All workers are busy."},
        {"already under construction",
         TREASURY,
         false,
         [&](GuildCastle& c) {
             c.TotalWorkers = 2;
             building(TREASURY)(c);
         },
         "Already under construction."},
        {"one coin short", TREASURY, false, [](GuildCastle& c) { c.SoftCurrency = 399; }, "Not enough castle coins."},
        {"one gem short", TREASURY, true, [](GuildCastle& c) { c.HardCurrency = 3; }, "Not enough gems."},
        {"the top level", TREASURY, false,
         [&](GuildCastle& c) {
             level(KEEP, 10)(c);
             level(TREASURY, 10)(c);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row from a new castle, so levels, workers and purses set by the row before
        // do not leak into it.
        PlayerGuild()->InitCastle();
        GuildEngine::Instance().SaveSeason();
        auto& screen = OpenCastle();
        OpenDetails(c.id);
        c.setup(Castle());
        const std::string state = CastleState();
        // The setup has changed the castle in memory without saving, so in those rows a save made
        // by the refused tap would write that change and alter this value.
        const size_t saved = SavedSeason();
        Tap(DETAILS + (c.hard ? "Actions/Hard" : "Actions/Soft"));
        EXPECT_EQ(TakeToast(), c.toast);
        EXPECT_EQ(CastleState(), state);
        EXPECT_EQ(SavedSeason(), saved);
        EXPECT_TRUE(DetailsOpen());
        EXPECT_EQ(screen.SelectedBuilding()->Id, c.id);
        // Takes the screen off the stack, with a frame to complete it, so the next row opens a new
        // one.
        screen.Finish(true);
        H().Frame();
    }
}

// A construction paid in gems costs a hundredth of its coin price, but never nothing.
TEST_F(CastleMainScreenTest, CheapBuildingsCostAtLeastOneGem) {
    struct Case {
        // The division drops the remainder: 250 / 100 gives 2 gems, while 60 / 100 gives 0 and is
        // raised to 1.
        int price, gems;
    } const cases[] = {{250, 2}, {60, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // The price is written into a deep copy, so the const cast does not touch the metadata
        // that was shared before. The copy has to be installed before the castle is made and the
        // screen opened, because both work from the engine's metadata.
        auto metadatas = Platform::DeepClone(CastleEngine::Instance().GetMetadatas());
        std::const_pointer_cast<Guild::GuildBuilding>(metadatas->GetBuildingById(TREASURY))->InitialPrice = c.price;
        CastleEngine::Instance().Metadatas = metadatas;
        PlayerGuild()->InitCastle();
        // The purse holds exactly the expected price; ending at 0 with the construction running
        // proves that neither more nor less was taken.
        Castle().HardCurrency = c.gems;
        auto& screen = OpenCastle();
        EXPECT_EQ(Text(LIST + TREASURY + "/Cost"), "Build: " + std::to_string(c.price));
        OpenDetails(TREASURY);
        EXPECT_EQ(Text(DETAILS + "Actions/Hard/Text"), "Build: " + std::to_string(c.gems));
        Tap(DETAILS + "Actions/Hard");
        EXPECT_EQ(TakeToast(), "");
        EXPECT_EQ(Castle().HardCurrency, 0);
        // The coins must stay at their starting amount, since the gems paid for everything.
        EXPECT_EQ(Castle().SoftCurrency, GuildCastle::INITIAL_SOFT_CURRENCY);
        EXPECT_TRUE(Instance(TREASURY)->IsConstructionInProgress);
        screen.Finish(true);
        H().Frame();
    }
}

// Constructions whose time passes while another screen covers the castle finish on the first
// frames after it shows again, one a frame, each announced and saved.
TEST_F(CastleMainScreenTest, ConstructionsThatEndWhileHiddenFinishOneAFrameOnReturn) {
    OpenCastle();
    // A new castle has one worker, who would be busy with the treasury when the mint is ordered.
    // The larger purse covers both prices.
    Castle().TotalWorkers = 2;
    Castle().SoftCurrency = 5000;
    for (const auto& id : {TREASURY, MINT}) {
        OpenDetails(id);
        Tap(DETAILS + "Actions/Soft");
        H().Advance(0.5);
    }
    ASSERT_TRUE(Instance(TREASURY)->IsConstructionInProgress);
    ASSERT_TRUE(Instance(MINT)->IsConstructionInProgress);

    // The castle stays on the stack below this screen; it is hidden, not closed, and keeps both
    // constructions.
    auto& above = Manager().LoadScreen(PowersScreen::SCREEN_PATH, nullptr, true);
    H().Advance(1);
    // Longer than either construction, so both are overdue before the castle shows again.
    clock.Advance(1801 * SECOND);
    // Frames run here while the castle is covered, which gives it the chance to finish something
    // too early.
    H().Advance(0.2);
    EXPECT_TRUE(Instance(TREASURY)->IsConstructionInProgress) << "a hidden castle finishes nothing";
    EXPECT_TRUE(Instance(MINT)->IsConstructionInProgress);

    above.Finish(true);
    // A single frame, and not Advance(), because the next checks need the moment when the treasury
    // is done and the mint is still waiting.
    H().Frame();
    EXPECT_EQ(Instance(TREASURY)->Level, 1);
    EXPECT_TRUE(Instance(MINT)->IsConstructionInProgress);
    EXPECT_EQ(Text(FINISHED + "Name"), "Treasury");
    // Saved after the first finish; the second must save again and so differ from this.
    const size_t first = SavedSeason();
    H().Frame();
    EXPECT_EQ(Instance(MINT)->Level, 1);
    EXPECT_EQ(Text(FINISHED + "Name"), "Mint");
    EXPECT_TRUE(Shown(FINISHED + "Name"));
    EXPECT_NE(SavedSeason(), first);
    // Both workers are free again out of the two set above.
    EXPECT_EQ(Text("CastleMainScreen/Header/Workers/Value"), "2/2");

    Restart();
    EXPECT_EQ(Instance(TREASURY)->Level, 1);
    EXPECT_EQ(Instance(MINT)->Level, 1);
    EXPECT_FALSE(Instance(MINT)->IsConstructionInProgress);
}

} // namespace

namespace {

// Before the calendar opens it, the castle tab says so instead of showing an empty list.
TEST_F(CastleMainScreenTest, BeforeItOpensTheCastleSaysOnWhichDay) {
    // Overrides the date chosen in SetUp, which is the feature's opening day. Day 2 lies before
    // it, and day 12 below is the opening day itself, which already counts as open.
    Season()->CurrentDay = 2;
    OpenCastle();
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(Text("CastleMainScreen/Empty"), "The castle opens on day 12 of the season. Until then its builders wait for your call.");
    Season()->CurrentDay = 12;
    // The screen is closed and opened anew, so the list is built with the new day.
    Manager().GoBack(false, nullptr);
    H().Frame();
    OpenCastle();
    EXPECT_FALSE(Cells().empty());
    EXPECT_FALSE(Shown("CastleMainScreen/Empty"));
}

} // namespace
