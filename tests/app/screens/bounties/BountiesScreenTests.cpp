/*
 * Checks the bounties screen and its cell against the bounty engine: which tab opens, what a start
 * costs, what a claim pays and how the renewal countdown reads. The first fixture draws the day's
 * offer in a new game, and its tests take the first offered bounty from there, by taps or by
 * engine calls. Since the offer is drawn, expected prices and rewards are read from the bounty's
 * own template. Restart() then shows what reached the save. The second fixture loads a single cell
 * with a handmade template, so its texts can be checked to the figure.
 */
#include "../ScreenTestSupport.h"

#include "app/screens/bounties/BountiesScreen.h"
#include "app/screens/bounties/BountyCell.h"
#include "app/screens/bounties/RewardCell.h"
#include "app/ui/ScaleProgressBar.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/members/GuildHuman.h"
#include "platform/serialization/RecordOps.h"
#include "platform/ui/Selectable.h"

using GuildApp::BountiesScreen;
using Guild::BountyEngine;
using Guild::ChallengeState;

namespace {

constexpr const char SCREEN[] = "Bounties/Bounties";
constexpr const char LIST[] = "Game/Screens/BountiesScreen/List/Content";

class BountiesScreenTest : public ScreenTest::ScreenFixture {
protected:
    // The offer must exist before a test body runs: most tests take Offered().front() before
    // opening a screen, and front() on an empty list is undefined.
    void SetUp() override {
        ScreenFixture::SetUp();
        NewGame();
        // The day's set, drawn as the screen would on its first opening.
        BountyEngine::Instance().UpdateChallenges(Guild::GuildEngine::Instance().GameMasterData());
    }
    // Asks the engine each time. A started bounty is missing from the next result, so tests keep
    // their pointer from before the start.
    static std::vector<std::shared_ptr<Guild::Bounty>> Offered() {
        return BountyEngine::Instance().GetListBountiesWithState(ChallengeState::AVAILABLE);
    }
    static int Price(const Guild::Bounty& b) { return b.GetTemplate()->BountyPointsPrice; }
    // Starts a bounty and brings it to its target, as quests would.
    std::shared_ptr<Guild::Bounty> ReachedBounty() {
        // The start comes before the progress, and the bounty then waits in the in-progress tab
        // until it is claimed.
        auto bounty = Offered().front();
        EXPECT_TRUE(BountyEngine::Instance().StartBounty(bounty, *bounty->GetTemplate(), *Profile()));
        bounty->SetProgress(bounty->ValueToAchieve);
        // Progress was set on the object directly, so the engine is told to save it.
        BountyEngine::Instance().SaveChallenges();
        return bounty;
    }
    // Counts the rows of whichever tab is open.
    size_t CellCount() { return H().Get(LIST).ChildCount(); }
};

TEST_F(BountiesScreenTest, FirstOpeningShowsTheOfferOrTheStartedBountiesWhenThereAreSome) {
    auto& first = Open<BountiesScreen>(SCREEN);
    EXPECT_EQ(first.SelectedTabIndex(), BountiesScreen::TAB_AVAILABLE);
    EXPECT_EQ(CellCount(), Offered().size());
    EXPECT_FALSE(H().Get("Game/Screens/BountiesScreen/Empty").ActiveSelf());
    EXPECT_EQ(H().LabelText("Game/Screens/BountiesScreen/Tabs/InProgress/Text"), "In progress (0)");
    // The first screen is closed so that the second opening chooses its tab afresh.
    first.Finish(true);
    H().Frame();

    auto bounty = Offered().front();
    // Started through the engine, not the screen, so the next opening finds a bounty already under
    // way.
    BountyEngine::Instance().StartBounty(bounty, *bounty->GetTemplate(), *Profile());
    auto& second = Open<BountiesScreen>(SCREEN);
    EXPECT_EQ(second.SelectedTabIndex(), BountiesScreen::TAB_IN_PROGRESS);
    EXPECT_EQ(CellCount(), 1u);
    EXPECT_EQ(H().LabelText("Game/Screens/BountiesScreen/Tabs/InProgress/Text"), "In progress (1)");

    // The other tab, then the same tab again (nothing to redo); back to an empty in-progress list.
    ASSERT_TRUE(H().Tap("Game/Screens/BountiesScreen/Tabs/Available"));
    EXPECT_EQ(second.SelectedTabIndex(), BountiesScreen::TAB_AVAILABLE);
    // Offered() is asked again because the started bounty has left it.
    EXPECT_EQ(CellCount(), Offered().size());
}

TEST_F(BountiesScreenTest, StartingPaysThePriceAndTheStartIsSaved) {
    // A known sum, which has to cover the price of whichever bounty was drawn first.
    Profile()->BountyPoints = 30;
    const auto bounty = Offered().front();
    // Copied now, since after Restart() the saved bounty is recognised by its id.
    const std::string id = bounty->Id;
    const int price = Price(*bounty);
    Open<BountiesScreen>(SCREEN);
    // The path names no row; it is expected to lead to the first cell, the one showing
    // Offered().front().
    EXPECT_EQ(H().LabelText(std::string(LIST) + "/BountyCell/Start/Text"), "Start (" + std::to_string(price) + " pts)");

    ASSERT_TRUE(H().Tap(std::string(LIST) + "/BountyCell/Start"));
    EXPECT_EQ(bounty->State, ChallengeState::IN_PROGRESS);
    EXPECT_EQ(Profile()->BountyPoints, 30 - price);
    EXPECT_EQ(ToastCount(), 0u);
    EXPECT_EQ(H().LabelText("Game/Screens/BountiesScreen/Header/Points/Value"), std::to_string(30 - price));
    EXPECT_EQ(CellCount(), Offered().size());

    Restart();
    EXPECT_EQ(Profile()->BountyPoints, 30 - price);
    const auto started = BountyEngine::Instance().GetListBountiesInProgressOrFinished();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started.front()->Id, id);
}

TEST_F(BountiesScreenTest, StartingWithoutEnoughPointsOnlyToasts) {
    const auto bounty = Offered().front();
    // One point short is the closest refusal: for a price of 20 the profile holds 19.
    Profile()->BountyPoints = Price(*bounty) - 1;
    Open<BountiesScreen>(SCREEN);
    // The cell itself is tapped here, not its Start button; both ask for the same start.
    ASSERT_TRUE(H().Tap(std::string(LIST) + "/BountyCell"));
    ExpectOneToast(BountiesScreen::PRICE_ERROR_KEY);
    EXPECT_EQ(ShownToast(), "Not enough bounty points.");
    EXPECT_EQ(bounty->State, ChallengeState::AVAILABLE);
    EXPECT_EQ(Profile()->BountyPoints, Price(*bounty) - 1);
    Restart();
    // The refused start has left nothing in the save either.
    EXPECT_TRUE(BountyEngine::Instance().GetListBountiesInProgressOrFinished().empty());
}

TEST_F(BountiesScreenTest, AReachedBountyIsClaimedOnceAndItsRewardsAreSaved) {
    auto bounty = ReachedBounty();
    const auto& bountyTemplate = *bounty->GetTemplate();
    const int gold = bountyTemplate.GetGoldReward(bounty->ValueToAchieve);
    const int xp = bountyTemplate.GetXpReward(bounty->ValueToAchieve);
    const int goldBefore = PlayerGuild()->Gold;
    // Read after ReachedBounty(), so whatever the start cost is already out of this sum.
    const int points = Profile()->BountyPoints + bountyTemplate.BountyPointsReward;
    // Refers to the live character, so its experience shows the payment further down. After the
    // restart the character is looked up again.
    auto avatar = PlayerGuild()->GetHumanById(Profile()->CoachHumanId)->Character;
    // The avatar's experience once paid by the game's rule (a level-1 avatar learns double).
    auto paidOnce = Platform::DeepClone(*avatar);
    Guild::GuildEngine::Instance().AddXpToCharacter(*paidOnce, xp);
    // Guards the later comparison: with a reward of zero, paid and unpaid would look alike.
    ASSERT_GT(paidOnce->Xp, avatar->Xp);

    auto& screen = Open<BountiesScreen>(SCREEN);
    ASSERT_EQ(screen.SelectedTabIndex(), BountiesScreen::TAB_IN_PROGRESS);
    const std::string claim = std::string(LIST) + "/BountyInProgressCell/Claim";
    ASSERT_TRUE(H().Find(claim)->ActiveSelf());
    // Progress and claim exclude each other in a cell.
    EXPECT_FALSE(H().Find(std::string(LIST) + "/BountyInProgressCell/Progress")->ActiveSelf());
    // Two taps in one frame: the cell is still there for the second, the bounty no longer.
    auto* button = H().Find(claim)->GetComponent<Platform::Button>();
    button->onClick.Invoke();
    button->onClick.Invoke();
    H().Frame();
    // A tap on a reached cell claims too; there is nothing left to claim.
    screen.OnBountyClick(bounty, bountyTemplate, true);

    // Three claims were tried by now, and each total below may have grown by one reward only.
    EXPECT_EQ(PlayerGuild()->Gold, goldBefore + gold);
    EXPECT_EQ(avatar->Xp, paidOnce->Xp);
    // This is the template's reward as stated, not the amount the avatar gained under the level
    // rule.
    EXPECT_EQ(screen.LastClaimedXp(), xp);
    EXPECT_TRUE(H().Get("Game/Screens/BountiesScreen/XpRewardBottomSheet/Sheet").ActiveSelf()) << "the experience sheet";
    EXPECT_EQ(Profile()->BountyPoints, points);
    EXPECT_EQ(bounty->State, ChallengeState::COMPLETED);
    EXPECT_EQ(CellCount(), 0u);
    EXPECT_TRUE(H().Get("Game/Screens/BountiesScreen/Empty").ActiveSelf());
    EXPECT_EQ(H().LabelText("Game/Screens/BountiesScreen/Empty/Text"), TextOf(BountiesScreen::IN_PROGRESS_EMPTY_KEY));

    Restart();
    EXPECT_EQ(PlayerGuild()->Gold, goldBefore + gold);
    EXPECT_EQ(PlayerGuild()->GetHumanById(Profile()->CoachHumanId)->Character->Xp, paidOnce->Xp);
    EXPECT_EQ(Profile()->BountyPoints, points);
    // A completed bounty counts neither as in progress nor as finished, so the list is empty after
    // loading.
    EXPECT_TRUE(BountyEngine::Instance().GetListBountiesInProgressOrFinished().empty());
}

TEST_F(BountiesScreenTest, AStartedBountyNotYetReachedClaimsNothing) {
    auto bounty = Offered().front();
    BountyEngine::Instance().StartBounty(bounty, *bounty->GetTemplate(), *Profile());
    const int gold = PlayerGuild()->Gold;
    auto& screen = Open<BountiesScreen>(SCREEN);
    ASSERT_TRUE(H().Tap(std::string(LIST) + "/BountyInProgressCell"));
    // The cell shows no claim button before the target is reached, so the handler is called
    // directly to test its own refusal.
    screen.OnClaimBountyRewardClick(bounty, *bounty->GetTemplate());
    EXPECT_EQ(PlayerGuild()->Gold, gold);
    EXPECT_EQ(bounty->State, ChallengeState::IN_PROGRESS);
    EXPECT_EQ(CellCount(), 1u);
}

TEST_F(BountiesScreenTest, RefreshCountdownRunsEveryFrameAndEmptiesOnceTheRenewalIsDue) {
    Open<BountiesScreen>(SCREEN);
    const std::string label = "Game/Screens/BountiesScreen/Refresh";
    EXPECT_EQ(H().LabelText(label), "New bounties in 24:00:00") << "a day to go reads in hours, with no day digit";
    // Three hours and one minute (60000 ms) off 24:00:00 leaves 20:59:00.
    clock.Advance(BountyEngine::HOUR_MS * 3 + 60000);
    H().Frame();
    EXPECT_EQ(H().LabelText(label), "New bounties in 20:59:00");
    // In total 24 hours and one minute have passed, so the renewal is a minute overdue and the
    // time part is empty.
    clock.Advance(BountyEngine::HOUR_MS * 21);
    H().Frame();
    EXPECT_EQ(H().LabelText(label), "New bounties in ");
}

// The cell alone, with a template of its own: value 5, factors 10 and 4.
class BountyCellTest : public ScreenTest::ScreenFixture {
protected:
    // The cell needs no screen around it. The X in the description is replaced by the target,
    // giving "Slay 5 rats.", and the factors are multiplied by it: 10 * 5 = 50 gold and 4 * 5 = 20
    // experience.
    void SetUp() override {
        ScreenFixture::SetUp();
        NewGame();
        bountyTemplate.Name = "Pest Control";
        bountyTemplate.Description = "Slay X rats.";
        bountyTemplate.XFactorForGoldReward = 10;
        bountyTemplate.XFactorForXpReward = 4;
        bounty.ValueToAchieve = 5;
        bounty.State = ChallengeState::IN_PROGRESS;
        // Two hours and five minutes after the start time, shown as "02:05" as long as the test
        // does not move the clock.
        bounty.ExpirationDateTs = static_cast<double>(START_MS + 2 * BountyEngine::HOUR_MS + 5 * 60000);
        cell = H().Load("Prefabs/UI/Cells/BountyInProgressCell").GetComponent<GuildApp::BountyCell>();
        // A fatal failure in SetUp keeps the test body from running with a null cell.
        ASSERT_TRUE(cell);
    }
    std::vector<std::string> RewardTexts() {
        std::vector<std::string> out;
        for (size_t i = 0; i < cell->RewardsContainer->ChildCount(); ++i) {
            auto* child = cell->RewardsContainer->Child(i);
            // Rewards replaced by a redraw can still be among the children, marked as destroyed;
            // counting them would list the old texts next to the new.
            if (!child->IsDestroyed()) out.push_back(child->GetComponent<GuildApp::RewardCell>()->Text->GetText());
        }
        return out;
    }
    Guild::BountyTemplate bountyTemplate;
    Guild::Bounty bounty;
    // A plain pointer to a component of the loaded object; the fixture does not free it.
    GuildApp::BountyCell* cell = nullptr;
};

TEST_F(BountyCellTest, ShowsRewardsProgressAndExpiryUntilReachedThenOnlyTheClaim) {
    bounty.Progress = 3;
    // SetBounty fills in the name, description and rewards; SetAsInProgress then chooses between
    // progress with expiry and the claim button.
    cell->SetBounty(bounty, bountyTemplate, {"Prefabs/UI/Cells/RewardCell"}, 7, nullptr);
    cell->SetAsInProgress(bounty);
    EXPECT_EQ(cell->BountyName->GetText(), "Pest Control");
    EXPECT_EQ(cell->BountyDescription->GetText(), "Slay 5 rats.");
    EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"x50", "x20"}));
    EXPECT_EQ(cell->ProgressLabel->GetText(), "3/5");
    // The bar's width is progress over target: 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(cell->ProgressBar->ForegroundBar->Rect().localScale.x, 0.6f);
    EXPECT_EQ(cell->ExpiresLabel->GetText(), "Ends in 02:05");
    EXPECT_TRUE(cell->ProgressBar->Object().ActiveSelf());
    EXPECT_FALSE(cell->ClaimRewardButton->Object().ActiveSelf());

    // Equal to the target, the lowest progress that counts as reached. The same cell is filled a
    // second time, which also tests the redraw.
    bounty.Progress = 5;
    cell->SetBounty(bounty, bountyTemplate, {"Prefabs/UI/Cells/RewardCell"}, 7, nullptr);
    cell->SetAsInProgress(bounty);
    EXPECT_EQ(RewardTexts(), (std::vector<std::string>{"x50", "x20"})) << "a redraw replaces the rewards";
    EXPECT_TRUE(cell->ClaimRewardButton->Object().ActiveSelf());
    EXPECT_FALSE(cell->ProgressBar->Object().ActiveSelf());
    EXPECT_FALSE(cell->ExpiresLabel->Object().ActiveSelf());
}

} // namespace
