// The back key (Escape) does what the visible back or close control on top does: a popup, an
// open page or a sheet closes first; a screen with a back arrow goes back, also one level down
// (where the stack alone would refuse); a screen with no such control stays, and a quest under
// way is never left by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "app/shell/NavigationArgs.h"
#include "guild/quests/Quest.h"

namespace {

using GuildApp::NavigationArgs;

class BackKeyTest : public ScreenTest::ScreenFixture {
protected:
    BackKeyTest() : ScreenFixture(ScreenTest::SceneOptions{.newGame = true}) {}

    void SetUp() override {
        ScreenFixture::SetUp();
        // Late in the first season: every feature is open.
        Season()->CurrentDay = 30;
    }
    // The stack is [Home, screen]: as one level below the hub.
    void OpenOverHome(const std::string& path, NavigationArgs args) {
        Manager().LoadScreen(path, std::move(args), true);
        H().Advance(1);
    }
    void Escape() {
        H().PressBack();
        H().Advance(1);
    }

public:
    static std::string Own() { return Profile()->CoachHumanId; }
    static std::string Team() { return PlayerGuild()->Id; }
};

TEST_F(BackKeyTest, OnEveryScreenTheKeyDoesWhatItsVisibleControlDoes) {
    struct Row {
        const char* path;
        std::function<NavigationArgs(BackKeyTest&)> args;
        bool goesBack; // the screen shows a back arrow
    };
    auto none = [](BackKeyTest&) -> NavigationArgs { return nullptr; };
    auto own = [](BackKeyTest& t) -> NavigationArgs { return std::make_shared<GuildApp::CharacterDetailsArgs>(t.Team(), t.Own()); };
    auto companion = [](BackKeyTest& t) -> NavigationArgs {
        return std::make_shared<GuildApp::CharacterDetailsArgs>(t.Team(), t.Companion()->Id);
    };
    const std::vector<Row> rows = {
        {"NextGameScreen", none, false},
        {"Tutorial/IlvaneTutorial", none, false},
        {"Castle/CastleMain", none, false},
        {"Season/Season", none, false},
        {"More/More", none, false},
        {"Game/Quest", [](BackKeyTest&) -> NavigationArgs { return std::make_shared<GuildApp::QuestArgs>(Guild::QuestType::Secondary); },
         false},
        {"Lineup/Lineup", none, true},
        {"Lineup/CharacterDetails", own, true},
        {"Lineup/CharacterCustomization", companion, true},
        {"Lineup/Inventory", [](BackKeyTest& t) -> NavigationArgs { return std::make_shared<GuildApp::IInventoryArgs>(t.Own()); }, true},
        {"Lineup/Powers", own, true},
        {"Lineup/Skills", own, true},
        {"Lineup/Triumphs", own, true},
        {"Lineup/TriumphCategory",
         [](BackKeyTest& t) -> NavigationArgs { return std::make_shared<GuildApp::TriumphCategoryArgs>("TCFIRST", t.Team(), t.Own()); },
         true},
        {"Lineup/CandidatesList", none, true},
        {"Inbox/Inbox", none, true},
        {"Merchant/Merchant", none, true},
        {"Meta/BattlePass", none, true},
        {"Meta/Help", none, true},
        {"Bounties/Bounties", none, true},
        {"Castle/GuildWar", none, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        OpenOverHome(row.path, row.args(*this));
        ASSERT_EQ(StackSize(), 2u) << "the screen did not stay open";
        const std::string shown = Top()->Object().Name();
        Escape();
        if (row.goesBack) {
            EXPECT_EQ(StackText(), "Home");
        } else {
            EXPECT_EQ(StackText(), "Home- " + shown);
            Manager().GoBack(true, nullptr);
            H().Advance(1);
        }
    }
}

TEST_F(BackKeyTest, WhatLiesOnTopClosesFirst) {
    // The hub's day picker: closed, and the day has not passed.
    OpenOverHome("NextGameScreen", nullptr);
    const int day = Season()->CurrentDay;
    Season()->CurrentWeekDay = 1;
    Tap("NextGameScreen/PlayArea/Play");
    H().Advance(1);
    ASSERT_TRUE(Shown("NextGameScreen/DayActionPicker/Panel"));
    Escape();
    EXPECT_FALSE(Shown("NextGameScreen/DayActionPicker/Panel"));
    EXPECT_EQ(Season()->CurrentDay, day);
    EXPECT_EQ(StackText(), "Home- NextGameScreen");
    Manager().GoBack(true, nullptr);
    H().Advance(1);

    // A help page opened by its button: the page closes, then the screen.
    OpenOverHome("Meta/Help", std::make_shared<GuildApp::HelpArgs>("help_castle"));
    ASSERT_TRUE(Shown("HelpScreen/Details"));
    Escape();
    EXPECT_FALSE(Shown("HelpScreen/Details"));
    EXPECT_EQ(StackText(), "Home- HelpScreen");
    Escape();
    EXPECT_EQ(StackText(), "Home");

    // The loss popup of a skipped dungeon leads back, as its button does.
    auto args = std::make_shared<GuildApp::QuestArgs>(Guild::QuestType::Dungeon);
    args->SkipQuest = true;
    OpenOverHome("Game/Quest", args);
    ASSERT_TRUE(Shown("QuestScreen/LossPopup/Panel"));
    Escape();
    EXPECT_EQ(StackText(), "Home");
}

} // namespace
