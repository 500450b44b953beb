/*
 * Drives four popup prefabs through a headless scene: a yes/no question, a list of strings, the
 * day's actions and the quest regions. The fixtures load their prefab as a member, and the two
 * pickers that read the guild start a new game first. A test shows the popup to get a task,
 * advances frames until the fades end, taps a widget by its scene path, then checks the task's
 * result and which objects are active. Events and bounties live in engine singletons, so tests
 * arrange them there before showing a picker. An answer is read either from the finished task or
 * through a coroutine that stores it in an optional.
 */
#include "PopupTestSupport.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/popups/ConfirmPopup.h"
#include "app/popups/DailyActionPickerPopup.h"
#include "app/popups/GenericStringPickerPopup.h"
#include "app/popups/RegionCell.h"
#include "app/popups/RegionPickerPopup.h"
#include "app/ui/AnimationUtils.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/world/GuildRegion.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Label.h"

using namespace Platform;
using namespace GuildApp;
using PopupTest::PopupFixture;

namespace {

constexpr double FRAME = HeadlessHarness::FRAME_SECONDS;

// A screen handler awaiting the answer: it resumes on the main thread after the tap.
template <class T>
Task<void> Await(Task<T> answer, std::optional<T>& out) {
    // The optional stays empty until the popup answers, so has_value() tells a resumed handler
    // from one still waiting, even when the answer is false or null. It is held by reference and
    // must outlive the wait, while the task is a parameter by value and lives in the coroutine
    // itself.
    out = co_await std::move(answer);
}

// Throws on an unknown path, so a renamed object or a typo fails the test instead of passing as a
// hidden one.
bool Active(SceneObject& root, std::string_view path) {
    SceneObject* o = root.Find(path);
    if (!o) throw std::logic_error("no object at " + std::string(path));
    return o->ActiveSelf();
}

// --- The yes/no popup ---

class ConfirmPopupTest : public PopupFixture {
protected:
    // Members initialise in declaration order after the base fixture's constructor, so the app is
    // installed before the prefab loads, and `root` below can use `popup`.
    ConfirmPopup& popup = Load<ConfirmPopup>("Prefabs/UI/Popups/ConfirmPopup");
    SceneObject& root = popup.Object();
};

TEST_F(ConfirmPopupTest, ShowFadesThePanelAndTheScrimInTogether) {
    // The prefab has to start hidden, or the checks after Show would prove nothing.
    EXPECT_FALSE(Active(root, "Panel"));
    EXPECT_FALSE(Active(root, "Scrim"));
    auto answer = popup.Show();
    EXPECT_TRUE(Active(root, "Panel"));
    EXPECT_TRUE(Active(root, "Scrim"));
    // No frame has run since Show, so both groups must already be transparent when it returns.
    EXPECT_EQ(popup.Group->alpha, 0);
    EXPECT_EQ(popup.ScrimGroup->alpha, 0);
    EXPECT_LT(root.Find("Panel/Title")->Rect().localScale.x, 1) << "the title grows in";
    // The two steps straddle the end of the fade: one frame short of the full time the panel is
    // still partly transparent, and two frames later, one past the end, the alpha is exactly 1.
    h.Advance(AnimationUtils::MEDIUM_ANIMATION_TIME - FRAME);
    EXPECT_LT(popup.Group->alpha, 1);
    h.Advance(2 * FRAME);
    EXPECT_EQ(popup.Group->alpha, 1);
    EXPECT_EQ(popup.ScrimGroup->alpha, 1);
    h.AdvanceUntilIdle();
    EXPECT_EQ(root.Find("Panel/Title")->Rect().localScale.x, 1);
    // The end of the animation is not an answer: the task stays open until a button or a hide
    // settles it.
    EXPECT_FALSE(answer.IsCompleted());
}

TEST_F(ConfirmPopupTest, OnlyTheConfirmButtonAnswersYesAndEveryAnswerHidesThePanel) {
    struct Case {
        const char* control;
        bool answer;
    };
    // The three rounds share one popup, so each also checks that it can be shown again after an
    // answer has hidden it.
    for (const Case& c : std::vector<Case>{{"Panel/Buttons/Confirm", true}, {"Panel/Buttons/Cancel", false}, {"Panel/Close", false}}) {
        SCOPED_TRACE(c.control);
        std::optional<bool> answer;
        popup.Run(Await(popup.Show(), answer));
        h.AdvanceUntilIdle();
        Tap("ConfirmPopup/" + std::string(c.control));
        // The awaiting handler resumes and the panel goes inactive in later frames, not inside the
        // tap, so both are checked only once the scene is idle.
        h.AdvanceUntilIdle();
        ASSERT_TRUE(answer.has_value()) << "the awaiting handler resumed";
        EXPECT_EQ(*answer, c.answer);
        EXPECT_FALSE(Active(root, "Panel"));
        EXPECT_FALSE(Active(root, "Scrim"));
        EXPECT_TRUE(root.ActiveSelf()) << "the popup itself stays active";
    }
}

TEST_F(ConfirmPopupTest, TheFirstAnswerWinsAndAnotherShowAnswersTheEarlierCallerNo) {
    auto confirmed = popup.Show();
    h.AdvanceUntilIdle();
    Tap("ConfirmPopup/Panel/Buttons/Confirm");
    // Comes straight after the tap with no frame between, so the hide finds a popup that has just
    // been answered. It must not turn the stored yes into a no.
    popup.Hide();
    ASSERT_TRUE(confirmed.IsCompleted());
    EXPECT_TRUE(confirmed.Result()) << "closing after the confirm changes nothing";

    std::optional<bool> earlier;
    popup.Run(Await(popup.Show(), earlier));
    // The second Show settles the first task with false and opens a task of its own. One frame is
    // then enough for the first handler to resume, while `later` stays pending.
    auto later = popup.Show();
    h.Frame();
    ASSERT_TRUE(earlier.has_value()) << "the earlier caller does not wait forever";
    EXPECT_FALSE(*earlier);
    EXPECT_FALSE(later.IsCompleted());
    h.AdvanceUntilIdle();
    Tap("ConfirmPopup/Panel/Buttons/Confirm");
    EXPECT_TRUE(later.Result());
}

TEST_F(ConfirmPopupTest, ShowingAgainDuringTheFadeOutKeepsThePopupUp) {
    (void)popup.Show();
    h.AdvanceUntilIdle();
    popup.Hide();
    // Stops part way into the fade-out, before the panel has been deactivated.
    h.Advance(0.1);
    (void)popup.Show();
    // A fade-out left running would deactivate the panel after the second Show. Running until idle
    // gives such a leftover the time to do so before the checks.
    h.AdvanceUntilIdle();
    EXPECT_TRUE(Active(root, "Panel"));
    EXPECT_TRUE(Active(root, "Scrim"));
    EXPECT_EQ(popup.Group->alpha, 1);
}

// --- The list picker ---

class StringPickerTest : public PopupFixture {
protected:
    GenericStringPickerPopup& picker = Load<GenericStringPickerPopup>("Prefabs/UI/Popups/GenericStringPickerPopup");

    // Reads the labels in the scene rather than the items passed in, in row order, so stale or
    // missing rows show up in the comparison.
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (auto* row : picker.Rows()) out.push_back(h.LabelText(row->Path()));
        return out;
    }
    // One flag per row in the same order as Texts(), so position 2 here is the row of item 2.
    std::vector<bool> Checks() {
        std::vector<bool> out;
        for (auto* row : picker.Rows()) out.push_back(row->Find(GenericStringPickerPopup::CHECKMARK_NAME)->ActiveSelf());
        return out;
    }
    // Look the path up after each Show, since a show with a title rebuilds the rows. at() throws
    // on an index without a row; a negative one becomes a huge size_t and throws too.
    std::string RowPath(int index) { return picker.Rows().at(static_cast<size_t>(index))->Path(); }
};

TEST_F(StringPickerTest, RowsFollowTheItemsAndTheSelectionIsMarkedAFrameLater) {
    auto answer = picker.Show(std::string("Pick a class"), {"Warrior", "Wizard", "Rogue"}, 2);
    EXPECT_EQ(picker.Title->GetText(), "Pick a class");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Warrior", "Wizard", "Rogue"}));
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false})) << "not before the delay";
    EXPECT_FALSE(picker.ItemTemplate->ActiveSelf()) << "the row template stays hidden";
    // One frame passes the delay, and selection 2, counted from zero, marks the third row,
    // "Rogue".
    h.Frame();
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));

    struct Case {
        int selection;
        std::vector<bool> checks;
    };
    // With two rows, -1 and 2 lie on either side of the valid range 0 to 1 and mark nothing, while
    // 0 marks the first row. The first round also replaces the three rows from above with two.
    for (const Case& c : std::vector<Case>{{-1, {false, false}}, {2, {false, false}}, {0, {true, false}}}) {
        SCOPED_TRACE(c.selection);
        (void)picker.Show(std::string("Again"), {"Warrior", "Wizard"}, c.selection);
        h.Frame();
        EXPECT_EQ(Texts(), (std::vector<std::string>{"Warrior", "Wizard"})) << "the rows shown before are gone";
        EXPECT_EQ(Checks(), c.checks);
    }
}

TEST_F(StringPickerTest, WithoutATitleTheRowsAlreadyThereStay) {
    (void)picker.Show(std::string("Pick"), {"Inn", "Forge"}, -1);
    h.Frame();
    picker.Title->SetText("Kept");
    // Without a title the whole content is left alone: "Ignored" makes no row, and selection 0
    // does not mark "Inn".
    auto answer = picker.Show(std::nullopt, {"Ignored"}, 0);
    h.Frame();
    EXPECT_EQ(picker.Title->GetText(), "Kept");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Inn", "Forge"}));
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false}));
    h.AdvanceUntilIdle();
    // The kept rows answer the newest task although an earlier Show built them: "Forge" is the
    // second row, so the result is 1.
    Tap(RowPath(1));
    EXPECT_EQ(answer.Result(), 1);
}

TEST_F(StringPickerTest, RowsWithTheSameTextAnswerTheirOwnIndex) {
    // Three rows read "Inn", so finding the answer by its text would give 0 for taps on rows 1 and
    // 3 as well.
    const std::vector<std::string> items = {"Inn", "Inn", "Forge", "Inn"};
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        SCOPED_TRACE(index);
        auto answer = picker.Show(std::string("Where to?"), items, -1);
        h.AdvanceUntilIdle();
        Tap(RowPath(index));
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.Result(), index);
        h.AdvanceUntilIdle();
        EXPECT_FALSE(picker.Group->Object().ActiveSelf());
    }
}

TEST_F(StringPickerTest, ClosingAnswersNothingOnceAndAnotherShowReleasesTheEarlierCaller) {
    auto answer = picker.Show(std::string("Where to?"), {"Inn", "Forge"}, -1);
    h.AdvanceUntilIdle();
    Tap(RowPath(1));
    // No frame runs between the two taps, and Tap expects success, so the close button still takes
    // a tap here. Its "nothing" arrives second and is dropped.
    Tap("GenericStringPickerPopup/Panel/Close");
    EXPECT_EQ(answer.Result(), 1) << "the first answer wins";

    auto closed = picker.Show(std::string("Where to?"), {"Inn"}, -1);
    h.AdvanceUntilIdle();
    Tap("GenericStringPickerPopup/Panel/Close");
    EXPECT_EQ(closed.Result(), GenericStringPickerPopup::NO_SELECTION);

    std::optional<int> earlier;
    // The first caller waits in a coroutine and the second keeps its task, so the test can see the
    // one released and the other still served by the tap below.
    picker.Run(Await(picker.Show(std::string("First"), {"Inn"}, -1), earlier));
    auto later = picker.Show(std::string("Second"), {"Forge"}, -1);
    h.Frame();
    ASSERT_TRUE(earlier.has_value()) << "the earlier caller does not wait forever";
    EXPECT_EQ(*earlier, GenericStringPickerPopup::NO_SELECTION);
    h.AdvanceUntilIdle();
    Tap(RowPath(0));
    EXPECT_EQ(later.Result(), 0);
}

// --- The day's action ---

class DailyActionPickerTest : public PopupFixture {
protected:
    // Declared before `picker` and `campaign`: NewGame puts the configuration in place, and the
    // campaign is read from that game data.
    Guild::GuildSeason& season = NewGame();
    DailyActionPickerPopup& picker = Load<DailyActionPickerPopup>("Prefabs/UI/Popups/DailyActionPickerPopup");
    SceneObject& root = picker.Object();
    // Borrowed from the game data, which keeps ownership.
    const Guild::QuestDungeons* campaign = Guild::GuildEngine::Instance().GameMasterData().MainCampaign.get();

    static constexpr const char* CONTENT = "DailyActionPickerPopup/Panel/List/Content/";

    // Puts the event straight into the engine's current list, with no scheduling. An id without a
    // configured template is accepted here, which the "EVGONE" case relies on.
    void AddEvent(const std::string& templateId) {
        auto instance = std::make_shared<Guild::InGameEventInstance>();
        instance->TemplateId = templateId;
        instance->RemainingDuration = 2;
        Guild::GuildEngine::Instance().ListCurrentInGameEvents.push_back(instance);
    }
    // Appends to the engine's list, which outlives a round of a test's loop, so a caller that adds
    // bounties in turn has to clear it between rounds.
    void AddBounty(Guild::BountyTemplate::BountyType type, Guild::ChallengeState state) {
        auto& bounties = Guild::BountyEngine::Instance();
        bounties.Start();
        auto bounty = std::make_shared<Guild::Bounty>();
        bounty->Type = type;
        bounty->State = state;
        bounties.ListBounties.push_back(bounty);
    }
    // Which badges show, in the order secondary, coop, training bounty, training event, merchant.
    std::vector<bool> Badges() {
        return {picker.SecondaryQuestEventIcon->ActiveSelf(), picker.CoopQuestEventIcon->ActiveSelf(),
                picker.TrainSkillBountyIcon->ActiveSelf(), picker.TrainSkillEventIcon->ActiveSelf(),
                picker.MerchantEventIcon->ActiveSelf()};
    }
};

TEST_F(DailyActionPickerTest, BadgesFollowTheWeekDayTheEventsAndTheBountiesInProgress) {
    using BountyType = Guild::BountyTemplate::BountyType;
    using State = Guild::ChallengeState;
    struct Case {
        const char* what;
        int weekDay;
        std::function<void()> arrange;
        std::vector<bool> badges;
    };
    // Most cases use week day 2, which shows no badge by itself, so a badge there can only come
    // from the arranged event or bounty. EVSMITH, for instance, lights on day 2 the merchant badge
    // that otherwise belongs to day 4.
    const std::vector<Case> cases = {
        {"new week", 0, [] {}, {true, true, false, false, false}},
        {"a plain day", 2, [] {}, {false, false, false, false, false}},
        {"merchant day without a discount", 4, [] {}, {false, false, false, false, true}},
        {"discount event", 2, [&] { AddEvent("EVSMITH"); }, {false, false, false, false, true}},
        {"skill progression event", 2, [&] { AddEvent("EVSCHOL"); }, {false, false, false, true, false}},
        {"power shard event", 2, [&] { AddEvent("EVSHARD"); }, {false, false, false, true, false}},
        {"experience event", 2, [&] { AddEvent("EVLANTR"); }, {false, false, false, false, false}},
        {"event no longer configured", 2, [&] { AddEvent("EVGONE"); }, {false, false, false, false, false}},
        {"skill bounty in progress", 2, [&] { AddBounty(BountyType::TrainSkill, State::IN_PROGRESS); }, {false, false, true, false, false}},
        {"powers bounty in progress", 2, [&] { AddBounty(BountyType::TrainPowers, State::IN_PROGRESS); }, {false, false, true, false, false}},
        {"skill bounty only offered", 2, [&] { AddBounty(BountyType::TrainSkill, State::AVAILABLE); }, {false, false, false, false, false}},
        {"kill bounty in progress", 2, [&] { AddBounty(BountyType::Kill, State::IN_PROGRESS); }, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists belong to singletons. Without clearing them before `arrange`, the discount
        // event would keep the merchant badge lit in the cases after it.
        Guild::GuildEngine::Instance().ListCurrentInGameEvents.clear();
        Guild::BountyEngine::Instance().ListBounties.clear();
        season.CurrentWeekDay = c.weekDay;
        c.arrange();
        (void)picker.Show(season, campaign);
        // Read with no frame after Show, so the badges must be set by the call itself.
        EXPECT_EQ(Badges(), c.badges);
        // Ends the round without a choice and lets the fade finish, so the next Show starts from a
        // closed picker.
        picker.OnNothingSelected();
        h.AdvanceUntilIdle();
    }
}

TEST_F(DailyActionPickerTest, TheGuildWarEntryShowsOnlyWhileTheWarIsOpen) {
    // Each condition fails once by itself: {5, 5} is the right week day before the release, {19,
    // 4} is released but one day early in the week. {19, 5} meets both, and {26, 5} is the same
    // week day a week later. Week days count from 0, so the sixth is 5.
    struct Case {
        int day, weekDay;
        bool shown;
    };
    // Guild wars are released on day 19 and fought on the sixth day of the week.
    for (const Case& c : std::vector<Case>{{5, 5, false}, {19, 4, false}, {19, 5, true}, {26, 5, true}}) {
        SCOPED_TRACE(c.day);
        // The day and the week day are separate fields set by hand; setting one does not move the
        // other, so a test must set both.
        season.CurrentDay = c.day;
        season.CurrentWeekDay = c.weekDay;
        (void)picker.Show(season, campaign);
        EXPECT_EQ(picker.GuildWarItem->ActiveSelf(), c.shown);
        picker.OnNothingSelected();
        h.AdvanceUntilIdle();
    }
}

TEST_F(DailyActionPickerTest, ATappedEntryAnswersItsIndexAndClosingAnswersNothing) {
    // A day on which the guild war is open, so that its entry is there to be tapped below.
    season.CurrentDay = 19;
    season.CurrentWeekDay = 5;
    // Left unanswered on purpose: the first Show in the loop releases it, and its result is
    // checked after the loop.
    auto first = picker.Show(season, campaign);
    EXPECT_EQ(picker.MainCampaignTitle->GetText(), campaign->Name);
    // Guards the title check above, which two empty strings would pass as well.
    EXPECT_FALSE(campaign->Name.empty());
    h.AdvanceUntilIdle();
    EXPECT_EQ(picker.Rows().size(), 8u);

    struct Case {
        const char* entry;
        int answer;
    };
    // Answers are compared with the picker's named constants, not with row positions, so the
    // entries can be tapped by name.
    const std::vector<Case> cases = {{"MainQuest", DailyActionPickerPopup::MAIN_QUEST},
                                     {"CoopQuest", DailyActionPickerPopup::COOP_QUEST},
                                     {"Merchant", DailyActionPickerPopup::MERCHANT},
                                     {"Training", DailyActionPickerPopup::TRAINING},
                                     {"GuildWar", DailyActionPickerPopup::GUILD_WAR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        auto answer = picker.Show(season, campaign);
        h.AdvanceUntilIdle();
        Tap(CONTENT + std::string(c.entry));
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_EQ(answer.Result(), c.answer);
        h.AdvanceUntilIdle();
        EXPECT_FALSE(Active(root, "Panel"));
    }
    EXPECT_EQ(first.Result(), GenericStringPickerPopup::NO_SELECTION) << "shown again before an answer";

    auto closed = picker.Show(season, campaign);
    h.AdvanceUntilIdle();
    Tap("DailyActionPickerPopup/Panel/Close");
    EXPECT_EQ(closed.Result(), GenericStringPickerPopup::NO_SELECTION);
}

// --- The quest region ---

class RegionPickerTest : public PopupFixture {
protected:
    Guild::GuildSeason& season = NewGame();
    SceneObject& screenObject = h.GetScene().CreateObject("Screen");
    PopupTest::PlayerScreen& screen = screenObject.AddComponent<PopupTest::PlayerScreen>();
    // Loaded under the screen's object, after the screen component is added, so its widget paths
    // begin with "Screen/RegionPickerPopup".
    RegionPickerPopup& picker = Load<RegionPickerPopup>("Prefabs/UI/Popups/RegionPickerPopup", &screenObject);

    // Shows the picker on the screen's current view of the save, once the fades have ended.
    Task<std::shared_ptr<const Guild::GuildRegion>> Show() {
        // Navigating again makes the screen read the save afresh, so a day or level changed since
        // the last call reaches the picker.
        screen.OnNavigateTo(nullptr, false);
        // This method is no coroutine: it runs at once and hands back the picker's own task, still
        // pending. A test that only looks at the cells can discard it.
        auto answer = picker.ShowForRegion();
        h.AdvanceUntilIdle();
        return answer;
    }
    std::vector<RegionCell*> Cells() {
        std::vector<RegionCell*> out;
        for (auto* row : picker.Rows()) out.push_back(row->GetComponent<RegionCell>());
        return out;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto* cell : Cells()) out.push_back(cell->RegionName->GetText());
        return out;
    }
    std::string CellPath(size_t index) { return picker.Rows().at(index)->Path(); }
    // Gives "none" both for no answer yet and for an answer of no region; use has_value() where
    // the difference matters.
    static std::string RegionId(const std::optional<std::shared_ptr<const Guild::GuildRegion>>& answer) {
        return answer && *answer ? (*answer)->Id : "none";
    }
};

TEST_F(RegionPickerTest, OnlyReleasedRegionsAreListedAndTheOnesAboveThePlayerAreLocked) {
    struct Case {
        int day;
        std::vector<std::string> names;
    };
    // The Darkwood is released on day 9, the Jungle on day 16, the Reaches on day 25.
    for (const Case& c : std::vector<Case>{{0, {"Greenhollow Meadows"}},
                                           {12, {"Greenhollow Meadows", "The Sol Darkwood"}},
                                           {25, {"Greenhollow Meadows", "The Sol Darkwood", "The Quov Jungle", "The Libon Reaches"}}}) {
        SCOPED_TRACE(c.day);
        // Day 12 lies between the releases on days 9 and 16, so two regions are listed. Day 25 is
        // itself a release day, and the Reaches are already in the list.
        season.CurrentDay = c.day;
        (void)Show();
        EXPECT_EQ(Names(), c.names);
        std::vector<bool> locks;
        for (auto* cell : Cells()) locks.push_back(cell->LockIcon->ActiveSelf());
        // Everything but the first cell is locked: on day 12 that is {false, true}. Writing
        // expected[0] relies on each case naming at least the meadows.
        std::vector<bool> expected(c.names.size(), true);
        expected[0] = false;
        EXPECT_EQ(locks, expected) << "a level-1 player only has the meadows";
        EXPECT_EQ(Cells()[0]->RegionDescription->GetText(), "Rolling farmland where every new guild cuts its teeth.");
        EXPECT_EQ(Cells()[0]->RegionLevelRequirement->GetText(), "") << "the meadows ask for no level";
    }
}

TEST_F(RegionPickerTest, ALockedRegionIgnoresTheTapAndAnUnlockedOneAnswersItself) {
    season.CurrentDay = 12;
    std::optional<std::shared_ptr<const Guild::GuildRegion>> answer;
    picker.Run(Await(Show(), answer));
    Tap(CellPath(1)); // the Darkwood asks for level 4
    h.AdvanceUntilIdle();
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(picker.Group->Object().ActiveSelf()) << "the picker stays up";
    Tap(CellPath(0));
    h.AdvanceUntilIdle();
    EXPECT_EQ(RegionId(answer), "RGMEADW");
    EXPECT_FALSE(picker.Group->Object().ActiveSelf());

    // The player's own human, found through the profile of the screen, which the Show above has
    // navigated.
    auto& human = *screen.CoachTeam->GetHumanById(screen.PlayerProfile->CoachHumanId);
    // Levels 3 and 4 straddle the Darkwood's requirement of 4: at 3 the lock stays and the tap is
    // ignored, at 4 the lock goes and the tap answers the region.
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        human.Character->Level = level;
        // Drops the answer of the round before, which is the meadows the first time, so it cannot
        // pass for a new one.
        answer.reset();
        picker.Run(Await(Show(), answer));
        EXPECT_EQ(Cells()[1]->LockIcon->ActiveSelf(), level < 4);
        Tap(CellPath(1));
        h.AdvanceUntilIdle();
        if (level < 4) {
            // The ignored tap left the picker waiting, so it is closed by hand before the next
            // level is tried.
            picker.Hide();
            h.AdvanceUntilIdle();
            EXPECT_EQ(RegionId(answer), "none") << "closing answers no region";
        } else {
            EXPECT_EQ(RegionId(answer), "RGSOLDW");
        }
    }
}

TEST_F(RegionPickerTest, BadgesMarkRegionEventsAndRegionBountiesInProgress) {
    // Day 12 lists exactly the meadows and the Darkwood, which fixes cells[0] as RGMEADW and
    // cells[1] as RGSOLDW below.
    season.CurrentDay = 12;
    auto event = std::make_shared<Guild::InGameEventInstance>();
    event->TemplateId = "EVDKHNT";
    event->IsRegionSpecific = true;
    event->RegionSpecificId = "RGSOLDW";
    auto everywhere = std::make_shared<Guild::InGameEventInstance>();
    everywhere->TemplateId = "EVLANTR";
    everywhere->RegionSpecificId = "RGMEADW"; // not region-specific: the id means nothing
    Guild::GuildEngine::Instance().ListCurrentInGameEvents = {event, everywhere};
    auto& bounties = Guild::BountyEngine::Instance();
    bounties.Start();
    // The bounties mirror the events: the meadows have a bounty in progress but no event of their
    // own, the Darkwood has an event but a bounty only on offer. Badges swapped between cells or
    // between kinds would fail the checks.
    for (auto [region, state] : std::vector<std::pair<const char*, Guild::ChallengeState>>{
             {"RGMEADW", Guild::ChallengeState::IN_PROGRESS}, {"RGSOLDW", Guild::ChallengeState::AVAILABLE}}) {
        auto bounty = std::make_shared<Guild::Bounty>();
        bounty->RegionId = region;
        bounty->State = state;
        bounties.ListBounties.push_back(bounty);
    }
    (void)Show();
    auto cells = Cells();
    // Stops the test here if the count is wrong, since indexing a shorter vector below would read
    // past its end.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->EventIcon->ActiveSelf());
    EXPECT_TRUE(cells[0]->BountyIcon->ActiveSelf());
    EXPECT_TRUE(cells[1]->EventIcon->ActiveSelf());
    EXPECT_FALSE(cells[1]->BountyIcon->ActiveSelf()) << "an offered bounty is not in progress";
}

TEST_F(RegionPickerTest, ClosingOrShowingAgainAnswersNoRegion) {
    std::optional<std::shared_ptr<const Guild::GuildRegion>> earlier;
    picker.Run(Await(Show(), earlier));
    // The fixture's Show runs the scene until idle, so the first handler has already resumed when
    // this returns and no extra frame is needed.
    auto later = Show();
    ASSERT_TRUE(earlier.has_value()) << "the earlier caller does not wait forever";
    EXPECT_EQ(RegionId(earlier), "none");
    // On day 0 only the meadows are released, so appending instead of rebuilding would leave two
    // rows.
    EXPECT_EQ(picker.Rows().size(), 1u) << "the list is rebuilt, not appended to";
    Tap("Screen/RegionPickerPopup/Panel/Close");
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_EQ(later.Result(), nullptr);
}

} // namespace
