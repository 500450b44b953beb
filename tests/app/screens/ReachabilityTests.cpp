// Every screen of the game can be reached by taps alone: from the form of a new game, through
// the tutorial and the days it takes for the features to open, a walk taps its way to each
// screen template and checks it came on top. A screen that no tap leads to is named.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "app/screens/meta/SeasonScreen.h"
#include "app/system/Leaderboards.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/battlepass/BattlePassMetadatas.h"
#include "guild/battlepass/BattlePassPath.h"
#include "guild/battlepass/BattlePassStep.h"
#include "guild/config/FeatureType.h"
#include "platform/system/Resources.h"

namespace {

namespace fs = std::filesystem;
using Guild::FeatureType;

constexpr const char SCREENS[] = "GameScene/Screens/";

// The screen paths of every screen template, as the screen manager names them ("Lineup/LineupScreen").
std::set<std::string> EveryScreen() {
    std::set<std::string> out;
    const fs::path root = fs::path(Platform::Resources::Root()) / "Prefabs/UI/Screens";
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            out.insert(fs::relative(entry.path(), root).replace_extension().generic_string());
    return out;
}

class ReachabilityTest : public ScreenTest::ScreenFixture {
protected:
    std::set<std::string> reached;
    std::vector<std::string> trail; // what the walk did, for a failure's message

    // The screen on top, by its object's name ("LineupScreen").
    std::string TopName() { return StackSize() ? Stack().Child(StackSize() - 1)->Name() : std::string(); }
    // Every load names its screen's path: the last one is kept after each step.
    void Note() {
        if (!Manager().CurrentScreenName.empty()) reached.insert(Manager().CurrentScreenName);
    }
    // The widget's path below the screen stack.
    static std::string In(const std::string& below) { return SCREENS + below; }

    // Taps as a player would: a toast or a fade in the way is waited out (a few seconds at most).
    bool TryTap(const std::string& below) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            auto* o = H().Find(In(below));
            if (!o || !o->ActiveInHierarchy()) return false;
            if (H().Tap(In(below))) {
                Settle();
                trail.push_back(below + " -> " + TopName());
                return true;
            }
            H().Advance(0.5);
        }
        return false;
    }
    // Taps, then reads the companion's words on the new screen as a player would, and goes on.
    void Go(const std::string& below) {
        MustTap(below);
        DismissTutorial(TopName() + "/");
    }
    void MustTap(const std::string& below) {
        ASSERT_TRUE(TryTap(below)) << "cannot tap " << below << " on " << TopName() << "; after " << Trail();
    }
    // A cell of a list, by its content's path.
    void TapChild(const std::string& content, size_t index = 0) {
        auto* list = H().Find(In(content));
        ASSERT_TRUE(list && list->ChildCount() > index) << content << " has no cell " << index << " on " << TopName();
        auto tapped = H().Tap(*list->Child(index));
        ASSERT_TRUE(tapped) << tapped.reason;
        Settle();
        trail.push_back(content + " " + std::to_string(index) + " -> " + TopName());
    }
    void Settle(double seconds = 1.0) {
        H().Advance(seconds);
        Note();
    }
    void Back() {
        H().PressBack();
        Settle(0.6);
        trail.push_back("back -> " + TopName());
    }
    std::string Trail() {
        std::string out;
        for (size_t i = trail.size() > 10 ? trail.size() - 10 : 0; i < trail.size(); ++i) out += trail[i] + "; ";
        return out;
    }

    // The tutorial's dialog and the messages of opened features, read and put away.
    void DismissTutorial(const std::string& screen) {
        for (int i = 0; i < 12; ++i) {
            auto* panel = H().Find(In(screen + "TutorialDialog/Panel"));
            if (!panel || !panel->ActiveInHierarchy()) return;
            H().AdvanceUntilIdle(); // typed out
            if (!TryTap(screen + "TutorialDialog/Panel/Next")) return;
        }
    }

    // One day played from the hub: a power training, or the dungeon skipped on its day.
    void PlayDay() {
        const std::string hub = "NextGameScreen/";
        DismissTutorial(hub);
        MustTap(hub + "PlayArea/Play");
        if (Season()->IsDungeonAvailable()) {
            MustTap(hub + "DungeonPopup/Panel/Skip");
            ASSERT_EQ(TopName(), "QuestScreen");
            EXPECT_EQ(H().LabelText(In("QuestScreen/LossPopup/Panel/Title")), "Dungeon skipped") << "not told as a defeat";
            MustTap("QuestScreen/LossPopup/Panel/Leave");
        } else {
            MustTap(hub + "DayActionPicker/Panel/List/Content/Training");
            MustTap(hub + "TrainingChoicePicker/Panel/List/Powers");
        }
        Settle(3.5); // the day's toast goes
        ASSERT_EQ(TopName(), "NextGameScreen");
    }
    void PlayUntil(FeatureType feature) {
        for (int day = 0; day < 40 && !Engine().IsFeatureEnabled(feature); ++day) {
            PlayDay();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(Engine().IsFeatureEnabled(feature));
        DismissTutorial("NextGameScreen/");
    }
    // A screen opened from the hub and left again by the back key.
    void Visit(const std::string& tap, const std::string& expected) {
        Go(tap);
        EXPECT_EQ(TopName(), expected) << "tapping " << tap << " (toast: " << ShownToast().value_or("none") << ")";
        Back();
    }
};

TEST_F(ReachabilityTest, EveryScreenIsReachedByTapsFromANewGame) {
    StartApp();
    Note();
    CreateGuild();
    Settle();
    // The companion's screen: recruit her and read the tutorial's first steps.
    MustTap("IlvaneTutorialScreen/Candidate/Cell");
    for (int i = 0; i < 4 && TopName() == "IlvaneTutorialScreen"; ++i) {
        H().AdvanceUntilIdle();
        if (!TryTap("IlvaneTutorialScreen/TutorialDialog/Panel/Next")) break;
    }
    ASSERT_EQ(TopName(), "NextGameScreen") << Trail();
    const std::string hub = "NextGameScreen/";
    DismissTutorial(hub);

    // The roster and one member's pages.
    Go(hub + "Actions/Lineup");
    TapChild("LineupScreen/List/Content");
    DismissTutorial("CharacterDetailsScreen/");
    ASSERT_EQ(TopName(), "CharacterDetailsScreen");
    for (const char* page : {"Actions/Pages/Inventory", "Actions/Pages/Powers", "Actions/Pages/Skills", "Actions/Member/Customize"}) {
        MustTap(std::string("CharacterDetailsScreen/") + page);
        Back();
    }
    MustTap("CharacterDetailsScreen/Actions/Pages/Triumphs");
    TapChild("TriumphsScreen/List/Content");
    Back();
    Back();
    Back();
    Visit("LineupScreen/Actions/Recruit", "CandidatesListScreen");
    Back();
    ASSERT_EQ(TopName(), "NextGameScreen") << Trail();

    Visit(hub + "Header/Inbox", "InboxScreen");
    Visit(hub + "Actions/Inventory", "InventoryScreen");

    // The day's actions that open a screen.
    DismissTutorial(hub);
    MustTap(hub + "PlayArea/Play");
    Visit(hub + "DayActionPicker/Panel/List/Content/Merchant", "MerchantScreen");
    DismissTutorial(hub);
    MustTap(hub + "PlayArea/Play");
    MustTap(hub + "DayActionPicker/Panel/List/Content/MainQuest");
    EXPECT_EQ(TopName(), "QuestScreen");
    Back(); // a quest under way is not left by the back key
    EXPECT_EQ(TopName(), "QuestScreen");

    // The tabs of the bottom bar and what they hold. A fresh walk from the hub.
    Restart();
    Note();
    DismissTutorial(hub);
    MustTap(hub + "BottomBar/More");
    Visit("MoreScreen/Links/Help", "HelpScreen");
    MustTap("MoreScreen/BottomBar/Season");
    // The leaderboards: the picker, then the chosen board listed in it, closed by the back key.
    MustTap("SeasonScreen/Leaderboards");
    MustTap("SeasonScreen/LeaderboardsPicker/Panel/List/Content/Item0");
    auto* season = Screen<GuildApp::SeasonScreen>();
    ASSERT_TRUE(season);
    EXPECT_EQ(season->ShownBoard(), GuildApp::Leaderboards::BEST_SEASON) << "the board is shown on screen";
    EXPECT_EQ(H().LabelText(In("SeasonScreen/LeaderboardsPicker/Panel/Title")), "Best guild season");
    EXPECT_TRUE(H().Get(In("SeasonScreen/LeaderboardsPicker/Panel/List/Content/Item0")).ActiveInHierarchy());
    Back();
    EXPECT_EQ(season->ShownBoard(), "");
    MustTap("SeasonScreen/BottomBar/Hall");
    ASSERT_EQ(TopName(), "NextGameScreen") << Trail();

    // The screens that open with the season's calendar.
    PlayUntil(FeatureType::Talk);
    // A day of recruiting: the first candidate joins (the companion and oneself are no one to talk to).
    MustTap(hub + "PlayArea/Play");
    Go(hub + "DayActionPicker/Panel/List/Content/Recruiting");
    ASSERT_EQ(TopName(), "CandidatesListScreen") << Trail();
    TapChild("CandidatesListScreen/List/Content");
    MustTap("CandidatesListScreen/ConfirmPopup/Panel/Buttons/Confirm");
    Settle(3.5);
    ASSERT_EQ(TopName(), "NextGameScreen") << Trail();
    PlayUntil(FeatureType::Bounties);
    Visit(hub + "Header/Bounties", "BountiesScreen");
    // A few days on, the recruit has news to tell.
    Go(hub + "Actions/Lineup");
    const size_t members = H().Get(In("LineupScreen/List/Content")).ChildCount();
    for (size_t i = 0; i < members && TopName() != "PlayerTalkScreen"; ++i) {
        TapChild("LineupScreen/List/Content", i);
        MustTap("CharacterDetailsScreen/Actions/Member/Talk");
        if (TopName() != "PlayerTalkScreen") Back(), Settle(3.5);
    }
    ASSERT_EQ(TopName(), "PlayerTalkScreen") << Trail();
    Back();
    Back();
    Back();
    PlayUntil(FeatureType::GuildCastle);
    MustTap(hub + "BottomBar/Castle");
    Visit("CastleMainScreen/Header/Help", "HelpScreen"); // the castle's page, closed by the back key
    Back();
    MustTap("CastleMainScreen/BottomBar/Hall");
    PlayUntil(FeatureType::BattlePass);
    // Both tracks are the player's: with the pass experience of the first level, its premium
    // reward is claimed by a tap, no purchase asked.
    auto& pass = Guild::BattlePassEngine::Instance();
    pass.AddBattlePassXp(pass.GetSoloBattlePass()->GetPremiumBattlePass()->ListSteps.front()->XpNeeded);
    Go(hub + "Actions/BattlePass");
    ASSERT_EQ(TopName(), "BattlePassScreen") << Trail();
    MustTap("BattlePassScreen/List/Content/BattlePassCellContainer0/PremiumReward/Claim");
    EXPECT_EQ(pass.GetBattlePassProgression()->LastClaimedPremiumRewardLevel, 0) << "the premium reward is claimed";
    for (int i = 0; i < 3 && TopName() == "BattlePassScreen"; ++i) Back();
    ASSERT_EQ(TopName(), "NextGameScreen") << Trail();
    PlayUntil(FeatureType::GuildWars);
    for (int day = 0; day < 8 && !H().Find(In(hub + "DayActionPicker/Panel/List/Content/GuildWar"))->ActiveSelf(); ++day) {
        // The war is fought on its week day: the picker offers it then.
        MustTap(hub + "PlayArea/Play");
        auto* war = H().Find(In(hub + "DayActionPicker/Panel/List/Content/GuildWar"));
        if (war && war->ActiveInHierarchy()) break;
        MustTap(hub + "DayActionPicker/Panel/Close");
        PlayDay();
    }
    MustTap(hub + "DayActionPicker/Panel/List/Content/GuildWar");
    EXPECT_EQ(TopName(), "GuildWarScreen");

    std::string missing;
    for (const auto& screen : EveryScreen())
        if (!reached.count(screen)) missing += (missing.empty() ? "" : ", ") + screen;
    EXPECT_EQ(missing, "") << "no tap led to these screens";
}

} // namespace
