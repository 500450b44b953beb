/*
 * Drives the battle pass engine through its life: a pass is generated from free and premium step
 * recipes, saved, reloaded, claimed step by step and replaced after ten finished seasons. The
 * steps belong to the pass, while experience and the last claimed step of each path belong to the
 * player's profile, so the tests check both, in memory and on disk. Most tests set the generator
 * data first, because the pass is built from it when it is first asked for. The last tests export
 * a path as JSON to a substitute clipboard.
 */
#include <gtest/gtest.h>

#include "MetaTestSupport.h"
#include "common/LogCapture.h"
#include "engine/core/Logger.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GuildSkill.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Log.h"

using namespace Guild;
using Reward = BattlePassStep::RewardType;

namespace {

// Builds the recipe of one step. Equal bounds fix the amount, which lets a test expect an exact
// reward; rarity and tags matter for item steps.
std::shared_ptr<BattlePassStepGenerator> Gen(Reward type, int min = 0, int max = 0,
                                             ItemRarity rarity = ItemRarity::Common, std::vector<ItemTags> tags = {}) {
    auto g = std::make_shared<BattlePassStepGenerator>();
    g->Type = type;
    g->MinValue = min;
    g->MaxValue = max;
    g->ItemRarity = rarity;
    g->ListItemAllowedMainTags = std::move(tags);
    return g;
}

// The two lists become the free and the premium path, one step per recipe in the order given.
std::shared_ptr<BattlePassGeneratorData> Generator(int xpPerLevel, std::vector<std::shared_ptr<BattlePassStepGenerator>> free,
                                                   std::vector<std::shared_ptr<BattlePassStepGenerator>> premium) {
    auto g = std::make_shared<BattlePassGeneratorData>();
    g->XpPerLevel = xpPerLevel;
    g->FreeBattlePass = std::move(free);
    g->PremiumBattlePass = std::move(premium);
    return g;
}

// Adds the pass engine and a small, fully predictable pass to the shared game fixture.
class BattlePassTest : public MetaTest::MetaGameTest {
protected:
    BattlePassEngine& pass = BattlePassEngine::Instance();

    // Thresholds 100, 200, 300 on both paths, gold rewards of 10, 20, 30.
    void UseSimplePass() {
        // Only sets the recipe; the pass itself comes with the next GetSoloBattlePass on an engine
        // that has none. Premium amounts are far smaller than free ones, so a gold total tells
        // which steps were paid.
        pass.GeneratorData = Generator(100, {Gen(Reward::Gold, 10, 10), Gen(Reward::Gold, 20, 20), Gen(Reward::Gold, 30, 30)},
                                       {Gen(Reward::Gold, 1, 1), Gen(Reward::Gold, 2, 2), Gen(Reward::Gold, 3, 3)});
    }
    // The reference points into the current pass, so it must not be kept across a new generation.
    // An index past the last step throws.
    const BattlePassStep& FreeStep(int i) { return *pass.GetSoloBattlePass()->GetFreeBattlePass()->ListSteps.at(i); }
    const BattlePassStep& PremiumStep(int i) { return *pass.GetSoloBattlePass()->GetPremiumBattlePass()->ListSteps.at(i); }
};

// Covers the three things generation decides: ids and thresholds from the position, rewards from
// the recipe, and gold in place of an item that cannot be found.
TEST_F(BattlePassTest, GenerationGrowsThresholdsAndTurnsMissingItemsIntoGold) {
    pass.GeneratorData = Generator(150,
                                   {Gen(Reward::Gold, 5, 5), Gen(Reward::SkillPoints, 1, 9),
                                    Gen(Reward::Item, 0, 0, ItemRarity::Epic, {ItemTags::Bow})},
                                   {Gen(Reward::Item, 0, 0, ItemRarity::Rare, {ItemTags::Bow}), Gen(Reward::Xp, 40, 60),
                                    Gen(Reward::Item, 0, 0, ItemRarity::Epic, {ItemTags::Bow})});
    VexoTest::LogCapture log;
    pass.GenerateSoloBattlePass();
    // A deep copy, so that the second generation below cannot alter the steps it is compared with.
    const auto firstPtr = Platform::DeepClone(*pass.GetSoloBattlePass());
    const auto& first = *firstPtr;

    ASSERT_EQ(first.ListBattlePasses.size(), 2u);
    for (const auto& path : first.ListBattlePasses) {
        ASSERT_EQ(path->ListSteps.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(path->ListSteps[i]->Id, i);
            // The threshold grows by one level per step: 150, 300, 450 for ids 0, 1, 2.
            EXPECT_EQ(path->ListSteps[i]->XpNeeded, 150 * (i + 1));
        }
    }
    const auto& free = first.GetFreeBattlePass()->ListSteps;
    const auto& premium = first.GetPremiumBattlePass()->ListSteps;
    EXPECT_EQ(free[0]->RewardValue, 5);
    // The skill is drawn at random, so only its range can be checked.
    EXPECT_GE(static_cast<int>(free[1]->SkillType), 0);
    EXPECT_LE(static_cast<int>(free[1]->SkillType), 3);
    // Only an Epic bow the merchant may not sell: gold instead, 1000 free, 2500 premium.
    EXPECT_EQ(free[2]->Type, Reward::Gold);
    EXPECT_EQ(free[2]->RewardValue, 1000);
    EXPECT_EQ(premium[2]->Type, Reward::Gold);
    EXPECT_EQ(premium[2]->RewardValue, 2500);
    // A Rare bow does exist for this step, so it stays an item: its id doubles as the label and
    // the step is featured.
    EXPECT_EQ(premium[0]->ItemId, "BOWRARE");
    EXPECT_EQ(premium[0]->CustomLabel, "BOWRARE");
    EXPECT_TRUE(premium[0]->IsFeatured);
    bool logged = false;
    // The other lines in the log do not matter; one exact match is enough.
    for (const auto& line : log.Lines())
        logged = logged || line.message == "Cannot generate a battle pass item with rarity Epic and tag Bow";
    EXPECT_TRUE(logged);

    // A second pass differs only in amounts, items and skills.
    pass.GenerateSoloBattlePass();
    const auto& second = *pass.GetSoloBattlePass();
    for (size_t p = 0; p < 2; ++p)
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(second.ListBattlePasses[p]->ListSteps[i]->XpNeeded, first.ListBattlePasses[p]->ListSteps[i]->XpNeeded);
            EXPECT_EQ(second.ListBattlePasses[p]->ListSteps[i]->Type, first.ListBattlePasses[p]->ListSteps[i]->Type);
        }
}

// The first request generates the pass and writes it at once; a later start must read that same
// pass instead of drawing another.
TEST_F(BattlePassTest, PassIsSavedOnceAndReloadedWithoutDraws) {
    UseSimplePass();
    auto generated = pass.GetSoloBattlePass();
    auto stored = Stored<BattlePassMetadatas>(BattlePassEngine::PREFS_BATTLE_PASS_SOLO);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(Platform::DeepEquals(*stored, *generated));

    BattlePassEngine::ResetForTests();
    // Counted after the reset, so the comparison covers the reload alone. An unchanged count shows
    // that nothing was generated again.
    const auto draws = Platform::RandomSource::DrawCount();
    auto reloaded = BattlePassEngine::Instance().GetSoloBattlePass();
    EXPECT_EQ(Platform::RandomSource::DrawCount(), draws);
    EXPECT_TRUE(Platform::DeepEquals(*reloaded, *generated));
}

// A step can be claimed when its threshold is reached and the step before it on the same path has
// been claimed.
TEST_F(BattlePassTest, LevelAndClaimsFollowTheStepOrderOfEachPath) {
    UseSimplePass();
    EXPECT_EQ(pass.GetCurrentLevel(), 0);
    EXPECT_FALSE(pass.HasRewardToClaim());
    EXPECT_FALSE(pass.ClaimStep(FreeStep(0), false));

    // 200 reaches the thresholds 100 and 200, hence level 2, yet only step 0 of each path is
    // claimable until it is taken.
    pass.AddBattlePassXp(200);
    EXPECT_EQ(pass.GetCurrentLevel(), 2);
    EXPECT_TRUE(pass.HasRewardToClaim());
    EXPECT_TRUE(pass.IsStepClaimable(FreeStep(0), false));
    EXPECT_FALSE(pass.IsStepClaimable(FreeStep(1), false));
    EXPECT_FALSE(pass.ClaimStep(FreeStep(1), false)); // out of order: refused

    const int gold = team->Gold;
    ASSERT_TRUE(pass.ClaimStep(FreeStep(0), false));
    EXPECT_EQ(team->Gold, gold + 10);
    EXPECT_FALSE(pass.ClaimStep(FreeStep(0), false)); // twice: refused
    EXPECT_TRUE(pass.IsStepClaimable(FreeStep(1), false));
    EXPECT_TRUE(pass.IsStepClaimable(PremiumStep(0), true)); // the paths are independent

    pass.AddBattlePassXp(100); // exactly the threshold of step 2
    EXPECT_EQ(pass.GetCurrentLevel(), 3);
    EXPECT_EQ(pass.ClaimAllClaimableSteps(), 5); // free 1, 2 and premium 0, 1, 2
    EXPECT_FALSE(pass.HasRewardToClaim());
    // Adds up to 66: 10 from the single claim, 50 from the two remaining free steps and 6 from the
    // premium path.
    EXPECT_EQ(team->Gold, gold + 10 + 20 + 30 + 1 + 2 + 3);

    // The claims and the rewards are on disk.
    auto storedProfile = Stored<KnightPlayerProfile>(GuildEngine::PREFS_PLAYER);
    // The marker holds the zero-based id of the last claimed step, so 2 stands for the third step
    // although the level is 3.
    EXPECT_EQ(storedProfile->GetBattlePassProgression().LastClaimedFreeRewardLevel, 2);
    EXPECT_EQ(storedProfile->GetBattlePassProgression().LastClaimedPremiumRewardLevel, 2);
    EXPECT_EQ(storedProfile->GetBattlePassProgression().Xp, 300);
    auto storedSeason = Stored<GuildSeason>(GuildEngine::PREFS_SEASON);
    EXPECT_EQ(storedSeason->ListTeams.front()->Gold, team->Gold);
}

// Uses steps made by hand instead of a generated pass. No pass experience is added and XpNeeded is
// left unset, so the order of ids is what has to be right for a claim.
TEST_F(BattlePassTest, EachRewardTypeReachesTheGuildOrTheAvatar) {
    auto& avatar = *human->Character;
    const auto craft = GuildEngine::Instance().GetSkillByType(SkillType::Craft);
    ASSERT_TRUE(craft);
    struct Case {
        Reward type;
        int value;
        // Reads the live value each time it is called, so the same function serves before and
        // after the claim.
        std::function<int()> measure;
        int expectedGain;
    };
    const std::vector<Case> cases = {
        {Reward::Gold, 75, [&] { return team->Gold; }, 75},
        {Reward::Xp, 40, [&] { return avatar.Xp; }, 80}, // a level-1 avatar gains double
        {Reward::PowerShards, 0, [&] { return avatar.PowerPointProgression; }, 1},
        {Reward::Item, 0, [&] { return static_cast<int>(team->ListInventoryItems.size()); }, 1},
        {Reward::GuildXp, 30, [&] { return team->Xp; }, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto step = std::make_shared<BattlePassStep>();
        step->Type = c.type;
        step->RewardValue = c.value;
        step->ItemId = "SWORD01";
        // Each claim moves the marker on by one, so the id has to be worked out afresh: the five
        // cases take ids 0 to 4 and the skill step below takes 5. A fixed id would be refused from
        // the second case on.
        step->Id = profile->GetBattlePassProgression().LastClaimedFreeRewardLevel + 1;
        const int before = c.measure();
        ASSERT_TRUE(pass.ClaimStep(*step, false));
        EXPECT_EQ(c.measure() - before, c.expectedGain);
    }
    // Kept out of the table because it needs a skill type; with no RewardValue set, the claim
    // still adds one point.
    auto skillStep = std::make_shared<BattlePassStep>();
    skillStep->Type = Reward::SkillPoints;
    skillStep->SkillType = SkillType::Craft;
    skillStep->Id = profile->GetBattlePassProgression().LastClaimedFreeRewardLevel + 1;
    ASSERT_EQ(avatar.GetSkillProgression(*craft), 0);
    ASSERT_TRUE(pass.ClaimStep(*skillStep, false));
    EXPECT_EQ(avatar.GetSkillProgression(*craft), 1);
}

TEST_F(BattlePassTest, WonQuestsEarnExperienceOnlyOnceTheFeatureIsReleased) {
    UseSimplePass();
    auto& progression = *pass.GetBattlePassProgression();
    season->CurrentDay = 2; // released on day 3
    pass.OnQuestFinished(false);
    EXPECT_EQ(progression.Xp, 0);
    season->CurrentDay = 3;
    // The flag tells a dungeon from an ordinary quest, so these two calls earn one bonus of each
    // kind.
    pass.OnQuestFinished(false);
    pass.OnQuestFinished(true);
    EXPECT_EQ(progression.Xp, pass.BattlePassXpBonusQuest + pass.BattlePassXpBonusDungeon);
}

// Progress carries over from season to season and is wiped together with the pass at the tenth
// finish.
TEST_F(BattlePassTest, TheTenthFinishedSeasonStartsAFreshProgressOnANewPass) {
    UseSimplePass();
    // Links the engine to the end of a season, so that the FinishSeason calls below reach it.
    BattlePassEngine::ConnectToSeason();
    auto firstPass = pass.GetSoloBattlePass();
    pass.AddBattlePassXp(250);
    ASSERT_TRUE(pass.ClaimStep(FreeStep(0), false));

    for (int s = 1; s <= 9; ++s) season->FinishSeason(*profile, nullptr);
    auto& progression = profile->GetBattlePassProgression();
    EXPECT_EQ(progression.SeasonsPlayed, 9);
    EXPECT_EQ(progression.Xp, 250);
    EXPECT_EQ(progression.LastClaimedFreeRewardLevel, 0);
    // Compares pointers: nine finished seasons must leave the very same pass in place, not an
    // equal one.
    EXPECT_EQ(pass.GetSoloBattlePass(), firstPass);

    season->FinishSeason(*profile, nullptr);
    // Fetched again, so the checks do not depend on whether the reset reuses the old progression
    // object.
    const auto& fresh = profile->GetBattlePassProgression();
    EXPECT_EQ(fresh.SeasonsPlayed, 0);
    EXPECT_EQ(fresh.Xp, 0);
    // -1 means nothing claimed yet; 0 would say that step 0 was already taken.
    EXPECT_EQ(fresh.LastClaimedFreeRewardLevel, -1);
    EXPECT_EQ(fresh.LastClaimedPremiumRewardLevel, -1);
    EXPECT_NE(pass.GetSoloBattlePass(), firstPass);
    EXPECT_EQ(Stored<KnightPlayerProfile>(GuildEngine::PREFS_PLAYER)->GetBattlePassProgression().Xp, 0);
    EXPECT_TRUE(Platform::DeepEquals(*Stored<BattlePassMetadatas>(BattlePassEngine::PREFS_BATTLE_PASS_SOLO),
                                     *pass.GetSoloBattlePass()));

    // The count starts over after the reset, so the eleventh finish is the first of a new cycle.
    season->FinishSeason(*profile, nullptr);
    EXPECT_EQ(profile->GetBattlePassProgression().SeasonsPlayed, 1);
}

TEST_F(BattlePassTest, WithoutAProfileNothingIsClaimableAndNothingFails) {
    UseSimplePass();
    GuildEngine::ResetForTests();
    // Both steps are needed: the reset drops the profile in memory, and the delete keeps it from
    // being loaded again.
    VexoEngine20::DataContainer::Instance().DataSaver->Delete(GuildEngine::PREFS_PLAYER, true);
    EXPECT_FALSE(pass.HasRewardToClaim());
    EXPECT_EQ(pass.GetCurrentLevel(), 0);
    // With no profile to hold it, the experience goes nowhere and the claim that follows finds
    // nothing.
    pass.AddBattlePassXp(500);
    EXPECT_EQ(pass.ClaimAllClaimableSteps(), 0);
}

TEST_F(BattlePassTest, PathExportPutsItsJsonOnTheClipboard) {
    UseSimplePass();
    Platform::MemoryClipboard clipboard;
    // Declared after the clipboard it installs, so it is destroyed first and never refers to a
    // dead object.
    Platform::ScopedClipboard scoped(clipboard);
    const auto& path = *pass.GetSoloBattlePass()->GetFreeBattlePass();
    path.ExportToJson();
    // Reading the text back and comparing it shows that the export loses no field that DeepEquals
    // looks at.
    auto back = Platform::Json::Read<BattlePassPath>(clipboard.GetText(), "clipboard");
    EXPECT_TRUE(Platform::DeepEquals(back, path));
}

// A clipboard that refuses the text: the designer's export logs it and goes on.
TEST_F(BattlePassTest, PathExportToARefusingClipboardIsLoggedNotThrown) {
    UseSimplePass();
    struct RefusingClipboard final : Platform::Clipboard {
        void SetText(const std::string&) override { throw std::runtime_error("clipboard busy"); }
        std::string GetText() const override { return {}; }
    } clipboard;
    Platform::ScopedClipboard scoped(clipboard);
    VexoTest::LogCapture log;
    EXPECT_NO_THROW(pass.GetSoloBattlePass()->GetFreeBattlePass()->ExportToJson());
    // The log must hold both the cause thrown by the clipboard and the export's own message.
    EXPECT_TRUE(log.Has("clipboard busy"));
    EXPECT_TRUE(log.Has(BattlePassPath::EXPORT_LOG));
}

} // namespace
