/*
 * Drives the battle pass screen by widget path and compares what it shows with the engine's
 * progression and the guild's gold, experience and items. The fixture replaces the pass with three
 * known steps a track, so expected rewards and thresholds can be worked out by hand; the last test
 * goes back to the default pass. Tests set the experience first and open the screen afterwards
 * through OpenPass, which also empties the recorded analytics. Claims are made by tapping, by
 * invoking a button or by calling OnClaimReward directly, and the longest test restarts the app to
 * read them back.
 */
#include "BattlePassTestSupport.h"

#include "app/screens/battlepass/BattlePassCell.h"
#include "app/screens/battlepass/BattlePassScreen.h"
#include "app/ui/ScaleProgressBar.h"
#include "engine/core/profiles/BattlePassProgression.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/battlepass/BattlePassGeneratorData.h"
#include "guild/battlepass/BattlePassStepGenerator.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/members/GuildHuman.h"
#include "guild/items/InventoryItem.h"
#include "platform/serialization/RecordOps.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

using Guild::BattlePassEngine;
using GuildApp::BattlePassScreen;
using Reward = Guild::BattlePassStep::RewardType;

namespace {

constexpr const char ROOT[] = "Game/Screens/BattlePassScreen";

std::string InScreen(const std::string& path) { return std::string(ROOT) + "/" + path; }
// The free ("Free") or premium ("PremiumReward") reward of a level row, from 0.
std::string Cell(int row, const char* track, const std::string& part = "") {
    // An empty part addresses the reward itself, without a trailing slash. Cell(1, "Free",
    // "Claim") ends in BattlePassCellContainer1/Free/Claim.
    return InScreen("List/Content/BattlePassCellContainer" + std::to_string(row) + "/" + track + (part.empty() ? "" : "/" + part));
}

// Minimum and maximum are equal, so the generated step has one possible value: Step(Reward::Gold,
// 50) must show as "x50". Tags are passed only for the item step.
std::shared_ptr<Guild::BattlePassStepGenerator> Step(Reward type, int value, std::vector<Guild::ItemTags> tags = {}) {
    auto g = std::make_shared<Guild::BattlePassStepGenerator>();
    g->Type = type;
    g->MinValue = g->MaxValue = value;
    g->ListItemAllowedMainTags = std::move(tags);
    return g;
}

class BattlePassScreenTest : public BattlePassTest::Fixture {
protected:
    // Three levels at 100, 200 and 300 experience.
    void SetUp() override {
        Fixture::SetUp();
        auto data = std::make_shared<Guild::BattlePassGeneratorData>();
        data->XpPerLevel = 100;
        // List order is claim order: index 0 needs 100 experience, index 1 needs 200 and index 2
        // needs 300.
        data->FreeBattlePass = {Step(Reward::Gold, 50), Step(Reward::Xp, 100), Step(Reward::Gold, 70)};
        data->PremiumBattlePass = {Step(Reward::Item, 0, {Guild::ItemTags::Bow}), Step(Reward::GuildXp, 40),
                                   Step(Reward::PowerShards, 1)};
        // The data has to be in place before the call below, which builds the steps from it.
        Pass().GeneratorData = data;
        Pass().GenerateSoloBattlePass();
    }
    static BattlePassEngine& Pass() { return BattlePassEngine::Instance(); }
    // Fetched anew on every call, so that after Restart() a test reads the progression then in use
    // and not a reference kept from before.
    static VexoEngine20::BattlePassProgression& Progression() { return *Pass().GetBattlePassProgression(); }
    BattlePassScreen& OpenPass() {
        auto& screen = Open<BattlePassScreen>(BattlePassScreen::SCREEN_PATH);
        analytics->Events.clear(); // the screen's own name
        return screen;
    }
    bool Active(const std::string& path) { return H().Get(path).ActiveInHierarchy(); }
    std::string Text(const std::string& path) { return H().Get(path).GetComponent<Platform::Label>()->GetText(); }
    // Reading empties the record, so each call returns only the events since the last one.
    std::vector<std::string> Events() {
        auto events = analytics->Events;
        analytics->Events.clear();
        return events;
    }
    // The members' experience once each is paid `share` (a level-1 avatar learns double).
    static std::vector<int32_t> XpAfter(const Guild::GuildTeam& guild, int32_t share) {
        std::vector<int32_t> xp;
        for (const auto& member : guild.ListPlayers) {
            // The payment is tried on a copy, so the live members keep their experience. Call this
            // before the claim, or the share is counted on top of what was already paid.
            auto avatar = Platform::DeepClone(*member->Character);
            Guild::GuildEngine::Instance().AddXpToCharacter(*avatar, share);
            xp.push_back(avatar->Xp);
        }
        return xp;
    }
    // Same member order as XpAfter, so the two lists can be compared directly.
    static std::vector<int32_t> Xp(const Guild::GuildTeam& guild) {
        std::vector<int32_t> xp;
        for (const auto& member : guild.ListPlayers) xp.push_back(member->Character->Xp);
        return xp;
    }
};

TEST_F(BattlePassScreenTest, EachTrackIsClaimedInStepOrderOnceAndTheClaimsAreSaved) {
    GrowGuild(3, 10);
    // Exactly the threshold of index 1: a step counts as reached at its own value, not one above
    // it.
    Progression().Xp = 200;
    // The experience was written straight into the object, so it is saved by hand.
    Pass().SaveBattlePassProgression();
    const int gold = PlayerGuild()->Gold;
    OpenPass();
    EXPECT_EQ(Text(InScreen("Header/Title")), "Battle Pass");
    EXPECT_EQ(H().Get(InScreen("List/Content")).ChildCount(), 3u);
    EXPECT_EQ(H().LabelText(Cell(0, "Free", "Label")), "x50");
    EXPECT_EQ(Text(InScreen("List/Content/BattlePassCellContainer2/Level/Text")), "3");

    // Two steps reached, none claimed: only the first of each track can be claimed.
    EXPECT_TRUE(Active(Cell(0, "Free", "Claim")));
    // Index 1 is reached as well, but stays locked until index 0 is claimed.
    EXPECT_FALSE(Active(Cell(1, "Free", "Claim")));
    EXPECT_FALSE(Active(Cell(2, "Free", "Claim")));
    EXPECT_TRUE(Active(Cell(0, "PremiumReward", "Claim")));
    EXPECT_FALSE(H().Tap(Cell(1, "Free", "Claim")));

    ASSERT_TRUE(H().Tap(Cell(0, "Free", "Claim")));
    EXPECT_EQ(PlayerGuild()->Gold, gold + 50);
    // The progression stores the index of the last claimed step, from 0, while the row label
    // counts from 1.
    EXPECT_EQ(Progression().LastClaimedFreeRewardLevel, 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"EVENT_BATTLE_PASS_CLAIM_SOLO", "EVENT_BATTLE_PASS_CLAIM_0_SOLO"}));
    EXPECT_TRUE(Active(InScreen("RewardPopup/Panel")));
    EXPECT_EQ(Text(InScreen("RewardPopup/Panel/Label")), "x50");
    EXPECT_EQ(H().Get(InScreen("RewardPopup/Panel/Icon")).GetComponent<Platform::Image>()->sprite.path, "Sprites/Icons/Gold");
    EXPECT_TRUE(Active(Cell(0, "Free", "Claimed")));
    EXPECT_FALSE(Active(Cell(0, "Free", "Claim")));
    EXPECT_TRUE(Active(Cell(1, "Free", "Claim")));
    ASSERT_TRUE(H().Tap(InScreen("RewardPopup/Panel/Ok")));
    H().Advance(0.5);

    // 100 experience for three members: 33 each. Two taps in one frame claim once.
    const auto expected = XpAfter(*PlayerGuild(), 33);
    // Invoking onClick directly runs the handler twice before the next frame. A second payment
    // would show in Xp(), a second pair of events in Events().
    auto* claim = H().Get(Cell(1, "Free", "Claim")).GetComponent<Platform::Button>();
    claim->onClick.Invoke();
    claim->onClick.Invoke();
    H().Frame();
    EXPECT_EQ(Xp(*PlayerGuild()), expected);
    EXPECT_EQ(Progression().LastClaimedFreeRewardLevel, 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"EVENT_BATTLE_PASS_CLAIM_SOLO", "EVENT_BATTLE_PASS_CLAIM_1_SOLO"}));
    EXPECT_TRUE(Active(InScreen("XpRewardBottomSheet/Sheet"))) << "an experience reward shows the avatar's bar";
    EXPECT_FALSE(Active(Cell(2, "Free", "Claim"))) << "300 experience is not reached";
    ASSERT_TRUE(H().Tap(InScreen("RewardPopup/Panel/Ok")));
    H().Advance(0.5);

    // The premium track keeps its own order; its first step is an item of the catalogue.
    const size_t items = PlayerGuild()->ListInventoryItems.size();
    // The free track already stands at index 1, yet premium index 0 is still open: the tracks do
    // not share a position.
    ASSERT_TRUE(H().Tap(Cell(0, "PremiumReward", "Claim")));
    // A premium claim sends an event of its own ahead of the pair that a free claim sends.
    EXPECT_EQ(Events(), (std::vector<std::string>{"EVENT_BATTLE_PASS_CLAIM_PREMIUM_SOLO", "EVENT_BATTLE_PASS_CLAIM_SOLO",
                                                  "EVENT_BATTLE_PASS_CLAIM_0_SOLO"}));
    // The test data fixes only the item's tag, so the expected id and label are read from the
    // generated step.
    const auto& item = *Pass().GetSoloBattlePass()->GetPremiumBattlePass()->ListSteps[0];
    ASSERT_EQ(item.Type, Reward::Item);
    EXPECT_EQ(PlayerGuild()->ListInventoryItems.size(), items + 1);
    EXPECT_EQ(PlayerGuild()->ListInventoryItems.back()->MetadataId(), item.ItemId);
    EXPECT_EQ(Text(InScreen("RewardPopup/Panel/Label")), item.CustomLabel);
    EXPECT_EQ(ToastCount(), 0u);

    Restart();
    EXPECT_EQ(Progression().LastClaimedFreeRewardLevel, 1);
    EXPECT_EQ(Progression().LastClaimedPremiumRewardLevel, 0);
    EXPECT_EQ(PlayerGuild()->Gold, gold + 50);
    EXPECT_EQ(Xp(*PlayerGuild()), expected);
    EXPECT_EQ(PlayerGuild()->ListInventoryItems.size(), items + 1);
    OpenPass();
    EXPECT_TRUE(Active(Cell(0, "Free", "Claimed")));
    EXPECT_TRUE(Active(Cell(1, "Free", "Claimed")));
    EXPECT_FALSE(Active(Cell(2, "Free", "Claim")));
    // Premium index 1 is next after the restart, and 200 experience covers it.
    EXPECT_TRUE(Active(Cell(1, "PremiumReward", "Claim")));
}

TEST_F(BattlePassScreenTest, AStepThatIsNotNextOrNotReachedClaimsNothing) {
    // Enough for index 0 only; the steps tried below need 200 and 300.
    Progression().Xp = 150;
    auto& screen = OpenPass();
    const auto& steps = Pass().GetSoloBattlePass()->GetFreeBattlePass()->ListSteps;
    const int gold = PlayerGuild()->Gold;
    // Called directly because the list offers no claim button for these steps. Index 0 is
    // unclaimed too, so neither step is next in order.
    screen.OnClaimReward(steps[1], false); // reached? no: 200 is needed
    screen.OnClaimReward(steps[2], false);
    // -1 means nothing is claimed yet, which makes index 0 the next step.
    EXPECT_EQ(Progression().LastClaimedFreeRewardLevel, -1);
    EXPECT_EQ(PlayerGuild()->Gold, gold);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Active(InScreen("RewardPopup/Panel")));
    EXPECT_EQ(ToastCount(), 0u);
}

// The fill is the share of the current stretch, not of the whole pass: at 150 it is (150 - 100) /
// 100 = 0.5. At exactly 200 the level rises to 2 and the fill starts again from 0. From 300 on
// there is no next step, so the label reads "MAX" and the bar stays full.
TEST_F(BattlePassScreenTest, TheBarRunsFromTheLastReachedStepToTheNextAndIsFullOnceAllAreReached) {
    struct Case {
        int xp, level;
        const char* label;
        float fill;
    } const cases[] = {{0, 0, "0/100", 0}, {150, 1, "150/200", 0.5f}, {200, 2, "200/300", 0}, {299, 2, "299/300", 0.99f},
                       {300, 3, "MAX", 1}, {5000, 3, "MAX", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xp);
        Progression().Xp = c.xp;
        auto& screen = OpenPass();
        H().Advance(1); // the bar moves to its place
        EXPECT_EQ(Text(InScreen("Progress/Level/Value")), std::to_string(c.level));
        EXPECT_EQ(Text(InScreen("Progress/Xp")), c.label);
        EXPECT_NEAR(H().Get(InScreen("Progress/Bar/Fill")).Rect().localScale.x, c.fill, 0.001f);
        // Closed before the next case, so that the next opening builds its screen from the new
        // experience.
        screen.Finish(true);
        H().Frame();
    }
}

// The shipped pass has forty levels: the list opens at the current one.
TEST_F(BattlePassScreenTest, TheListOpensAtTheCurrentLevel) {
    // Without the three-step data set, generating again yields the forty-step pass asserted below.
    Pass().GeneratorData.reset();
    Pass().GenerateSoloBattlePass();
    const auto& steps = Pass().GetSoloBattlePass()->GetFreeBattlePass()->ListSteps;
    ASSERT_EQ(steps.size(), 40u);
    Progression().Xp = steps[19]->XpNeeded; // level 20
    OpenPass();
    auto* list = H().Get(InScreen("List")).GetComponent<Platform::ScrollRect>();
    // Position 1 is the top of the list. Index 19 has 19 rows above it, which gives (40 - 19) / 40
    // = 0.525.
    EXPECT_NEAR(list->GetVerticalNormalizedPosition(), (40.0f - 19) / 40, 0.001f);
}

} // namespace
