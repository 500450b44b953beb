// The hub: what it shows, and the day's play from the tap on play to the day's end, its save and
// the scores sent a quarter of a second later; the dungeon day; failures told, days kept whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/FailingKeySaver.h"
#include "ScreenTestSupport.h"
#include "app/popups/DailyActionPickerPopup.h"
#include "app/popups/RegionPickerPopup.h"
#include "app/screens/castle/CastleMainScreen.h"
#include "app/screens/hub/NextGameScreen.h"
#include "app/screens/reflex/ZaDialog.h"
#include "guild/config/GuildSkill.h"
#include "platform/ui/Label.h"
#include "app/screens/tutorial/IlvaneTutorialScreen.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "app/shell/BottomView.h"
#include "app/toasts/Toast.h"
#include "app/system/ILeaderboardService.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "guild/config/GameMasterData.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/members/GuildHuman.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/world/GuildRegion.h"
#include "guild/world/GuildWorld.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/ui/Image.h"

using GuildApp::NextGameScreen;
using GuildApp::QuestArgs;

namespace {

constexpr const char HUB[] = "GameScene/Screens/NextGameScreen/";
constexpr const char PICKER[] = "GameScene/Screens/NextGameScreen/DayActionPicker/Panel/List/Content/";

// The quest screen's stand-in: it keeps what it was opened with and the day it was opened on.
class QuestScreenStandIn : public GuildApp::AbstractScreen {
public:
    std::shared_ptr<QuestArgs> Args;
    int DayOnArrival = -1;
    void OnNavigateTo(const GuildApp::NavigationArgs& args, bool fromBack) override {
        if (fromBack) return;
        Args = std::dynamic_pointer_cast<QuestArgs>(args);
        DayOnArrival = Guild::GuildEngine::Instance().GetSeason()->CurrentDay;
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_QUEST"; }
};

class RecordingBoards final : public GuildApp::ILeaderboardService {
public:
    struct Submission {
        std::string board;
        int64_t score;
        double at;
    };
    std::vector<Submission> Submissions;
    void SubmitScore(const std::string& leaderboardId, int64_t score, SubmitCallback callback) override {
        Submissions.push_back({leaderboardId, score, Platform::Scheduler::Current().Now()});
        if (callback) callback(true, "");
    }
    void ShowLeaderboard(const std::string&) override {}
};


class HubTest : public ScreenTest::ScreenFixture {
protected:
    std::shared_ptr<RecordingBoards> boards = std::make_shared<RecordingBoards>();

    void SetUp() override {
        ScreenFixture::SetUp();
        GuildApp::SetLeaderboardService(boards);
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        Platform::Templates::ClearCache();
    }

    // Stands a template that cannot be instantiated in for the merchant's screen, so the action
    // opens a screen the game cannot show (the cache is cleared after each test).
    static void MerchantUnavailable() {
        Platform::Templates::Provide("Prefabs/UI/Screens/Merchant/MerchantScreen",
                                     Platform::Templates::Compile(
                                         "<Object name='Broken'><Button onClick='AbstractScreen.Finish(true)'/></Object>", "broken"));
    }

    // A new game, on the hub with the tutorial out of the way.
    void OpenHub() {
        StartApp();
        CreateGuild();
        auto& profile = *Engine().GetPlayerProfile();
        profile.HasFinishedTutorial = true;
        while (profile.HasTutorialTriggerToConsume()) profile.ConsumeTutorialTrigger();
        Top<GuildApp::IlvaneTutorialScreen>()->Finish(true);
        H().AdvanceUntilIdle();
        ASSERT_EQ(StackText(), "NextGameScreen");
        ASSERT_FALSE(H().Get(std::string(HUB) + "TutorialDialog/Panel").ActiveSelf());
        analytics->Events.clear();
    }
    void ProvideQuestScreen() {
        Platform::ComponentRegistry::Instance().Register<QuestScreenStandIn>("QuestScreenStandIn");
        Platform::Templates::Provide("Prefabs/UI/Screens/Game/QuestScreen",
                                     Platform::Templates::Compile("<Object name=\"QuestScreen\" anchorMin=\"0,0\" anchorMax=\"1,1\" "
                                                                  "size=\"0,0\"><CanvasGroup/><QuestScreenStandIn/></Object>",
                                                                  "quest stand-in"));
    }
    NextGameScreen& Hub() { return *Screen<NextGameScreen>(); }
    std::string HubLabel(const std::string& path) { return H().LabelText(HUB + path); }
    void Tap(const std::string& path) {
        auto tapped = H().Tap(path);
        ASSERT_TRUE(tapped) << tapped.reason;
    }
    // A trigger message the new day brought is read and put away first.
    void Play() {
        // The hub shows the new day at once, with every message it brought.
        for (int i = 0; i < 8 && H().Get(std::string(HUB) + "TutorialDialog/Panel").ActiveSelf(); ++i) {
            H().AdvanceUntilIdle(); // typed out
            Tap(std::string(HUB) + "TutorialDialog/Panel/Next");
            H().Advance(0.5);
        }
        Tap(std::string(HUB) + "PlayArea/Play");
    }
    void Choose(const std::string& entry) {
        Play();
        Tap(PICKER + entry);
    }
    int StoredDay() {
        Engine().WaitForSaves();
        auto stored = VexoEngine20::DataContainer::Instance().DataSaver->Load<std::shared_ptr<Guild::GuildSeason>>(
            Guild::GuildEngine::PREFS_SEASON, true);
        return stored ? stored->CurrentDay : -1;
    }
    bool Showing(const std::string& popup) { return H().Get(HUB + popup + "/Panel").ActiveSelf(); }
};

TEST_F(HubTest, TheHubShowsTheGuildAndTheDay) {
    OpenHub();
    EXPECT_EQ(HubLabel("Header/Title"), "Lantern Keepers");
    EXPECT_EQ(HubLabel("Header/Level"), "Level 1");
    const auto& data = Engine().GameMasterData();
    EXPECT_EQ(HubLabel("Header/XpBar/Text"), "0/" + std::to_string(PlayerGuild()->GetNextLevelXpRequired(data)));
    EXPECT_EQ(HubLabel("PlayArea/Hint"), "Trainings left for a power point: 10");
    EXPECT_EQ(HubLabel("EventCard/Title"), "Today's event - Monday");
    EXPECT_TRUE(H().Get(std::string(HUB) + "EventCard/Empty").ActiveSelf());
    EXPECT_FALSE(H().Get(std::string(HUB) + "EventCard/Event").ActiveSelf());
    EXPECT_FALSE(H().Get(std::string(HUB) + "Actions/BattlePass").ActiveSelf()) << "its feature comes later";

    PlayerGuild()->Level = data.MaxGuildLevel;
    Hub().UpdateUi();
    EXPECT_EQ(HubLabel("Header/XpBar/Text"), "Max");
}

// A running event shows with its days left; the special merchant day without one shows its own
// card without a duration.
// The hub and the castle each mark their own tab, and each tab replaces the screen.
TEST_F(HubTest, TheBottomBarMovesBetweenTheHubAndTheCastle) {
    OpenHub();
    auto selected = [&](const std::string& screen) {
        auto* bar = H().Get("GameScene/Screens/" + screen + "/BottomBar").GetComponent<GuildApp::BottomView>();
        std::vector<bool> marks;
        for (const auto& background : bar->ButtonBackgrounds) marks.push_back(background->color == bar->SelectedBackgroundColor);
        return marks;
    };
    EXPECT_EQ(selected("NextGameScreen"), (std::vector<bool>{true, false, false, false}));
    Tap(std::string(HUB) + "BottomBar/Castle");
    H().AdvanceUntilIdle();
    ASSERT_EQ(StackText(), "CastleMainScreen");
    ASSERT_NE(Top<GuildApp::CastleMainScreen>(), nullptr);
    EXPECT_EQ(selected("CastleMainScreen"), (std::vector<bool>{false, true, false, false}));
    Tap("GameScene/Screens/CastleMainScreen/BottomBar/Hall");
    H().AdvanceUntilIdle();
    EXPECT_EQ(StackText(), "NextGameScreen");
}

TEST_F(HubTest, TheEventCardShowsTheRunningEventOrTheMerchantsDay) {
    OpenHub();
    auto running = std::make_shared<Guild::InGameEventInstance>();
    running->TemplateId = "EVSHARD";
    running->RemainingDuration = 3;
    Engine().ListCurrentInGameEvents = {running};
    Hub().UpdateUi();
    EXPECT_TRUE(H().Get(std::string(HUB) + "EventCard/Event").ActiveSelf());
    EXPECT_FALSE(H().Get(std::string(HUB) + "EventCard/Empty").ActiveSelf());
    EXPECT_EQ(HubLabel("EventCard/Event/Name"), "Shard Storm");
    EXPECT_EQ(HubLabel("EventCard/Event/Duration"), "3 days left");

    Engine().ListCurrentInGameEvents.clear();
    Season()->CurrentWeekDay = Guild::GuildSeason::QUOV_DAY;
    Hub().UpdateUi();
    EXPECT_EQ(HubLabel("EventCard/Title"), "Today's event - Friday");
    EXPECT_EQ(HubLabel("EventCard/Event/Name"), "Quov's Caravan");
    EXPECT_EQ(HubLabel("EventCard/Event/Duration"), "");
}

TEST_F(HubTest, ClosingTheDaysChoicePassesNoDay) {
    OpenHub();
    const int day = Season()->CurrentDay;
    const int stored = StoredDay();
    Play();
    EXPECT_TRUE(Showing("DayActionPicker"));
    Tap(std::string(HUB) + "DayActionPicker/Panel/Close");
    H().Advance(1);
    EXPECT_EQ(Season()->CurrentDay, day);
    EXPECT_EQ(StoredDay(), stored);
    EXPECT_TRUE(boards->Submissions.empty());
}

// The merchant's screen cannot be shown: the player is told, and the day ends all the same,
// saved at once; the season's experience goes to both boards 250 ms later.
TEST_F(HubTest, AnAnsweredActionEndsTheDaySavesItAndSendsTheScoresLater) {
    MerchantUnavailable();
    OpenHub();
    PlayerGuild()->SeasonXp = 120;
    const int day = Season()->CurrentDay;
    Choose("Merchant");
    const double answeredAt = Platform::Scheduler::Current().Now();
    EXPECT_EQ(Season()->CurrentDay, day + 1);
    EXPECT_EQ(StoredDay(), day + 1);
    EXPECT_EQ(ShownToast().value_or(""), "This part of the guild is not open yet.");
    EXPECT_EQ(StackText(), "NextGameScreen");
    EXPECT_EQ(HubLabel("EventCard/Title"), "Today's event - Tuesday") << "the hub shows the new day";
    EXPECT_TRUE(boards->Submissions.empty()) << "not before the wait";

    H().Advance(0.3);
    ASSERT_EQ(boards->Submissions.size(), 2u);
    EXPECT_EQ(boards->Submissions[0].board, "best_season");
    EXPECT_EQ(boards->Submissions[1].board, "best_individual_season");
    for (const auto& s : boards->Submissions) {
        EXPECT_EQ(s.score, PlayerGuild()->SeasonXp);
        EXPECT_GE(s.at - answeredAt, 0.25 - 1e-9);
    }
}

// The day has ended (and been saved) while the region picker is open; no region, no quest.
TEST_F(HubTest, ASecondaryQuestEndsTheDayWhileTheRegionIsChosen) {
    OpenHub();
    ProvideQuestScreen();
    const int day = Season()->CurrentDay;
    Choose("SecondaryQuests");
    EXPECT_TRUE(Showing("RegionPickerPopup"));
    EXPECT_EQ(StoredDay(), day + 1);
    Tap(std::string(HUB) + "RegionPickerPopup/Panel/Close");
    H().Advance(0.5);
    EXPECT_EQ(StackText(), "NextGameScreen");
    EXPECT_EQ(Season()->CurrentDay, day + 1);

    Choose("SecondaryQuests");
    auto& regions = *H().Get(std::string(HUB) + "RegionPickerPopup").GetComponent<GuildApp::RegionPickerPopup>();
    ASSERT_FALSE(regions.Rows().empty());
    Tap(regions.Rows().front()->Path());
    H().Frame();
    auto* quest = Top<QuestScreenStandIn>();
    ASSERT_TRUE(quest) << StackText();
    ASSERT_TRUE(quest->Args);
    EXPECT_EQ(quest->Args->Type, Guild::QuestType::Secondary);
    ASSERT_TRUE(quest->Args->Region);
    EXPECT_EQ(quest->Args->Region->Id, Engine().GameMasterData().MainWorld->ListRegions.front()->Id);
    EXPECT_EQ(quest->DayOnArrival, day + 2);
}

// A toast told while the region picker is open (a save error, as the day ends when it opens) takes
// the bottom band: the picker's title and rows stay in view. Without a popup it keeps its place.
TEST_F(HubTest, AToastOverTheRegionPickerCoversNeitherItsTitleNorItsRows) {
    OpenHub();
    auto toastRect = [&] {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        return toast ? toast->Object().Rect().WorldRect() : Platform::Rect{};
    };
    Hub().Toast("told on the hub");
    H().Advance(0.5);
    const Platform::Rect onHub = toastRect();
    ASSERT_FALSE(onHub.IsEmpty());
    H().Advance(4.0);

    ProvideQuestScreen();
    Choose("SecondaryQuests");
    ASSERT_TRUE(Showing("RegionPickerPopup"));
    Hub().Toast("The day could not be saved (Read-only file system), so it has not ended. Check the folder.");
    H().Advance(0.5);
    const Platform::Rect overPicker = toastRect();
    ASSERT_FALSE(overPicker.IsEmpty());
    EXPECT_GT(overPicker.y, onHub.y) << "moved down, to the bottom band";
    auto& regions = *H().Get(std::string(HUB) + "RegionPickerPopup").GetComponent<GuildApp::RegionPickerPopup>();
    ASSERT_FALSE(regions.Rows().empty());
    for (const auto* row : regions.Rows())
        EXPECT_TRUE(overPicker.Intersect(row->Rect().WorldRect()).IsEmpty()) << row->Path();
    EXPECT_TRUE(overPicker.Intersect(H().Get(std::string(HUB) + "RegionPickerPopup/Panel/Title").Rect().WorldRect()).IsEmpty());
}

TEST_F(HubTest, AQuestWithAFriendTakesAnOnlineMemberOtherThanThePlayer) {
    OpenHub();
    ProvideQuestScreen();
    Choose("CoopQuest");
    auto& regions = *H().Get(std::string(HUB) + "RegionPickerPopup").GetComponent<GuildApp::RegionPickerPopup>();
    ASSERT_FALSE(regions.Rows().empty());
    Tap(regions.Rows().front()->Path());
    H().Frame();
    auto* quest = Top<QuestScreenStandIn>();
    ASSERT_TRUE(quest && quest->Args);
    EXPECT_EQ(quest->Args->Type, Guild::QuestType::Coop);
    EXPECT_EQ(quest->Args->CoopHumanId, PlayerGuild()->ListPlayers[1]->Id) << "the companion is the one online";
}

TEST_F(HubTest, TheMainQuestOpensTheQuestScreenUntilTheCampaignEnds) {
    OpenHub();
    ProvideQuestScreen();
    const int day = Season()->CurrentDay;
    Choose("MainQuest");
    auto* quest = Top<QuestScreenStandIn>();
    ASSERT_TRUE(quest && quest->Args);
    EXPECT_EQ(quest->Args->Type, Guild::QuestType::Campaign);
    EXPECT_EQ(quest->DayOnArrival, day) << "the quest screen opens before the day ends";
    EXPECT_EQ(Season()->CurrentDay, day + 1);
    H().Advance(0.3);
    EXPECT_EQ(boards->Submissions.size(), 2u) << "sent while the quest screen covers the hub";
    quest->Finish(true);
    H().AdvanceUntilIdle();

    const auto& campaign = *Engine().GameMasterData().MainCampaign;
    PlayerGuild()->OnCampaignLevelFinished(campaign.Id, campaign.ListDungeons.back()->Id);
    Choose("MainQuest");
    EXPECT_EQ(ShownToast().value_or(""), "You've reached the end of the campaign for now");
    EXPECT_EQ(StackText(), "NextGameScreen");
    EXPECT_EQ(Season()->CurrentDay, day + 2) << "the day passes all the same";
}

// The region picker opens once the day has ended: it says so, its close control skips the day,
// and the hub under it already shows the new day.
TEST_F(HubTest, ClosingARegionPickerSaysTheDayPassedAndTheHubShowsTheNewDay) {
    OpenHub();
    const std::string before = HubLabel("EventCard/Title");
    const int day = Season()->CurrentDay;
    Choose("SecondaryQuests");
    ASSERT_TRUE(Showing("RegionPickerPopup"));
    EXPECT_EQ(H().LabelText(std::string(HUB) + "RegionPickerPopup/Panel/DayNote"),
              "The day is already spent: choose one, or skip the day.");
    EXPECT_EQ(H().LabelText(std::string(HUB) + "RegionPickerPopup/Panel/Close/Text"), "Skip the day");
    EXPECT_EQ(Season()->CurrentDay, day + 1);
    EXPECT_NE(HubLabel("EventCard/Title"), before) << "the hub shows the new day under the picker";
    Tap(std::string(HUB) + "RegionPickerPopup/Panel/Close");
    H().Frame();
    EXPECT_EQ(ShownToast().value_or(""), "The day passed with nothing played.");
}

// The training rows carry the skills' own names; the reflex trial is titled with the trained
// skill and its outcome is told.
TEST_F(HubTest, TrainingNamesTheSkillsAsTheSkillsScreenAndTellsTheTrialsOutcome) {
    OpenHub();
    Season()->CurrentSeasonIndex = 1; // every feature released
    Choose("Training");
    for (const auto& [row, type] : {std::pair{"Trade", Guild::SkillType::Trade}, std::pair{"Craft", Guild::SkillType::Craft},
                                    std::pair{"Knowledge", Guild::SkillType::Knowledge},
                                    std::pair{"GuildMaster", Guild::SkillType::GuildMaster}}) {
        auto skill = Engine().GetSkillByType(type);
        ASSERT_TRUE(skill) << row;
        EXPECT_EQ(H().LabelText(std::string(HUB) + "TrainingChoicePicker/Panel/List/" + row + "/Text"), skill->Name) << row;
    }
    Tap(std::string(HUB) + "TrainingChoicePicker/Panel/List/Trade");
    H().Frame();
    auto* za = Screen<GuildApp::ZaDialog>();
    ASSERT_TRUE(za);
    const std::string name = Engine().GetSkillByType(Guild::SkillType::Trade)->Name;
    EXPECT_EQ(za->DialogTitle->GetText(), name + "!");
    za->Hide(); // closed: the trial is lost
    H().Advance(1);
    EXPECT_EQ(ShownToast().value_or(""), "Trial lost: " + name + " trained, without the bonus.");
}

TEST_F(HubTest, PowerTrainingCountsTwiceDuringAShardStorm) {
    OpenHub();
    auto storm = std::make_shared<Guild::InGameEventInstance>();
    storm->TemplateId = "EVSHARD";
    storm->RemainingDuration = 3;
    Engine().ListCurrentInGameEvents = {storm};
    Choose("Training");
    EXPECT_TRUE(Showing("TrainingChoicePicker"));
    Tap(std::string(HUB) + "TrainingChoicePicker/Panel/List/Powers");
    H().Frame();
    auto avatar = PlayerGuild()->GetHumanById(Engine().GetPlayerProfile()->CoachHumanId)->Character;
    EXPECT_EQ(avatar->PowerPointProgression, 2);
    EXPECT_EQ(ShownToast().value_or(""), "Power training 2/10");
    EXPECT_EQ(HubLabel("PlayArea/Hint"), "Trainings left for a power point: 8");
}

// Crafting without the reflex mini-game pays at once; with it, the game is placed over the hub
// and a lost (closed) game pays without the bonus.
TEST_F(HubTest, CraftingWaitsForTheReflexGameOnlyOnceItIsReleased) {
    OpenHub();
    const int gold = PlayerGuild()->Gold;
    Choose("Crafting");
    EXPECT_FALSE(Screen<GuildApp::ZaDialog>());
    ASSERT_TRUE(ShownToast());
    EXPECT_EQ(ShownToast()->rfind("Crafted and sold for ", 0), 0u) << *ShownToast();
    EXPECT_GT(PlayerGuild()->Gold, gold);

    H().AdvanceUntilIdle();
    Season()->CurrentSeasonIndex = 1; // every feature released
    ASSERT_TRUE(Hub().IsFeatureEnabled(Guild::FeatureType::Za));
    const int before = PlayerGuild()->Gold;
    Choose("Crafting");
    auto* za = Screen<GuildApp::ZaDialog>();
    ASSERT_TRUE(za) << "the game is placed over the hub";
    EXPECT_EQ(PlayerGuild()->Gold, before) << "the gold waits for the game";
    za->Hide();
    H().Advance(1);
    EXPECT_GT(PlayerGuild()->Gold, before);
    EXPECT_FALSE(Screen<GuildApp::ZaDialog>()) << "the game removed itself";
}

// Week day 6: play shows the dungeon, and either button ends the day without the members'
// activities before the quest screen opens.
TEST_F(HubTest, TheDungeonDayEndsBeforeTheDungeonOpens) {
    MerchantUnavailable();
    OpenHub();
    ProvideQuestScreen();
    Choose("Merchant"); // an ordinary day: the members play
    H().AdvanceUntilIdle();
    const auto members = Engine().LastDailyActivities();
    const auto activities = [](const Guild::GuildEngine::DailyActivityCounts& c) {
        return std::vector<int>{c.Sales, c.Purchases, c.PowerTrainings, c.SkillTrainings, c.Craftings, c.Quests, c.JobsWorked, c.Idle};
    };
    ASSERT_GT(members.JobsWorked + members.Idle + members.Quests, 0);
    struct Case {
        const char* button;
        bool skipped;
    };
    for (const Case c : {Case{"Play", false}, Case{"Skip", true}}) {
        SCOPED_TRACE(c.button);
        Season()->CurrentWeekDay = Guild::GuildSeason::DUNGEON_DAY;
        const int day = Season()->CurrentDay;
        Play();
        EXPECT_TRUE(Showing("DungeonPopup"));
        EXPECT_FALSE(Showing("DayActionPicker"));
        EXPECT_EQ(HubLabel("DungeonPopup/Panel/Title"), Engine().GetNextDungeon(*PlayerGuild())->Name);
        EXPECT_EQ(HubLabel("DungeonPopup/Panel/Online"), "2/2 members online");
        Tap(std::string(HUB) + "DungeonPopup/Panel/" + c.button);
        auto* quest = Top<QuestScreenStandIn>();
        ASSERT_TRUE(quest && quest->Args);
        EXPECT_EQ(quest->Args->Type, Guild::QuestType::Dungeon);
        EXPECT_EQ(quest->Args->SkipQuest, c.skipped);
        EXPECT_EQ(quest->DayOnArrival, day + 1) << "the day ended first";
        EXPECT_EQ(activities(Engine().LastDailyActivities()), activities(members)) << "no members' day on the dungeon day";
        quest->Finish(true);
        H().AdvanceUntilIdle();
    }
}

// The season cannot be saved: the day is put back, in memory and on disk, the player is told,
// and the same day can be played again once the store works.
TEST_F(HubTest, ADayThatCannotEndIsPutBackAndTold) {
    MerchantUnavailable();
    OpenHub();
    const int day = Season()->CurrentDay;
    const int stored = StoredDay();
    auto& container = VexoEngine20::DataContainer::Instance();
    auto real = container.DataSaver;
    container.DataSaver = std::make_shared<VexoTest::FailingKeySaver>(real, Guild::GuildEngine::PREFS_SEASON);
    Choose("Merchant");
    container.DataSaver = real;
    EXPECT_EQ(Season()->CurrentDay, day);
    EXPECT_EQ(Hub().Season.get(), Engine().GetSeason().get()) << "the hub works on the records put back";
    EXPECT_EQ(StoredDay(), stored);
    EXPECT_EQ(HubLabel("EventCard/Title"), "Today's event - Monday");
    EXPECT_EQ(ShownToast().value_or(""), "This part of the guild is not open yet.");
    H().Advance(3.6); // the next toast
    EXPECT_EQ(ShownToast().value_or(""), "The day could not end. Nothing was lost: try again.");
    EXPECT_TRUE(boards->Submissions.empty());

    H().AdvanceUntilIdle();
    Choose("Recruiting");
    EXPECT_EQ(Season()->CurrentDay, day + 1);
    EXPECT_EQ(StoredDay(), day + 1);
}

// A folder that refuses writes: the player reads why and where, never that all went well.
TEST_F(HubTest, ASaveRefusedByTheSystemIsToldWithTheFolder) {
    MerchantUnavailable();
    OpenHub();
    const int day = Season()->CurrentDay;
    auto& container = VexoEngine20::DataContainer::Instance();
    auto real = container.DataSaver;
    container.DataSaver = std::make_shared<VexoTest::FailingKeySaver>(real, Guild::GuildEngine::PREFS_SEASON,
                                                                      std::make_error_code(std::errc::read_only_file_system));
    Choose("Merchant");
    container.DataSaver = real;
    EXPECT_EQ(Season()->CurrentDay, day);
    H().Advance(3.6);
    const std::string told = ShownToast().value_or("");
    EXPECT_EQ(told.rfind("The day could not be saved (Read-only file system), so it has not ended.", 0), 0u) << told;
    EXPECT_NE(told.find(saveRoot.KeyFile(Guild::GuildEngine::PREFS_SEASON).parent_path().string()), std::string::npos) << told;
}

} // namespace
