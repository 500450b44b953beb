/*
 * Checks how triumphs are valued, claimed, saved, measured and described. Two builders make
 * triumphs and categories in memory, and the fixture supplies a player whose avatar owns the
 * claims. Progress is read from the avatar's level and lifetime quest statistics and compared with
 * the triumph's target; a claim goes into the avatar's profile and from there into the key file.
 * The engine is a singleton, so a test that needs the state of a fresh start resets it and lets
 * the profile be read back from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MetaTestSupport.h"
#include "guild/quests/QuestsStats.h"
#include "guild/triumphs/TriumphEngine.h"

using namespace Guild;
using Condition = Triumph::TriumphCondition;

namespace {

std::shared_ptr<Triumph> MakeTriumph(std::string id, Condition condition, int target, std::string region = "") {
    auto t = std::make_shared<Triumph>();
    t->Id = std::move(id);
    t->Name = t->Id;
    t->Condition = condition;
    t->ConditionIntValue = target;
    // Must be read before the next line moves the region out of the parameter; after the move the
    // string could be empty and a regional triumph would pass as a general one.
    t->IsRegional = !region.empty();
    t->RegionId = std::move(region);
    return t;
}

std::shared_ptr<TriumphCategory> MakeCategory(std::string id, int points, std::vector<std::shared_ptr<Triumph>> list,
                                              FeatureType feature = FeatureType::Generic) {
    auto c = std::make_shared<TriumphCategory>();
    c->Id = std::move(id);
    c->Name = c->Id;
    c->TriumphPoints = points;
    c->RequiredFeature = feature;
    c->ListTriumphes = std::move(list);
    return c;
}

class TriumphTest : public MetaTest::MetaGameTest {
protected:
    // Bound while the fixture object is constructed, which is before SetUp runs.
    TriumphEngine& triumphs = TriumphEngine::Instance();
    // Looks through human on each call, so it follows the character that human holds at that
    // moment.
    GuildCharacter& avatar() { return *human->Character; }
};

TEST_F(TriumphTest, CategoryPointsAreSharedEquallyAndTheRemainderIsNeverEarned) {
    auto a = MakeTriumph("TA", Condition::QuestsPlayed, 1);
    auto b = MakeTriumph("TB", Condition::QuestsPlayed, 2);
    auto c = MakeTriumph("TC", Condition::QuestsPlayed, 3);
    auto category = MakeCategory("CAT", 100, {a, b, c});
    EXPECT_EQ(triumphs.GetCategoryPoints(avatar(), *category), 0);
    // Claims directly, without asking CanClaimTriumph, so no quests need to be played first.
    triumphs.ClaimTriumph(avatar(), *a);
    // Integer share: 100 points over 3 triumphs give 33 each, so all three claims add up to 99 and
    // the last point is out of reach.
    EXPECT_EQ(triumphs.GetCategoryPoints(avatar(), *category), 33);
    triumphs.ClaimTriumph(avatar(), *b);
    triumphs.ClaimTriumph(avatar(), *c);
    EXPECT_EQ(triumphs.GetCategoryPoints(avatar(), *category), 99);
    // With no triumphs there is nothing to divide the 50 points by; the result is 0, not a
    // division by zero.
    EXPECT_EQ(triumphs.GetCategoryPoints(avatar(), *MakeCategory("EMPTY", 50, {})), 0);
}

TEST_F(TriumphTest, AProfileIsCreatedOnQueryAndSavedWithTheFirstClaim) {
    auto t = MakeTriumph("TQUEST1", Condition::QuestsPlayed, 1);
    EXPECT_FALSE(triumphs.IsTriumphClaimed(avatar(), *t));
    // The question above already made a profile, but in memory: the key file appears with the
    // claim, not with the query.
    EXPECT_EQ(triumphs.GetCharacterProfiles().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(root.KeyFile(TriumphEngine::PREFS_TRIUMPHS)));

    triumphs.ClaimTriumph(avatar(), *t);
    EXPECT_TRUE(std::filesystem::exists(root.KeyFile(TriumphEngine::PREFS_TRIUMPHS)));
    // Drops the state in memory, so that the claim found below has to come from the key file.
    TriumphEngine::ResetForTests();
    auto& reloaded = TriumphEngine::Instance();
    EXPECT_TRUE(reloaded.IsTriumphClaimed(avatar(), *t));
    EXPECT_EQ(reloaded.GetCharacterTriumphs(avatar()).GetCharacterId(), avatar().Id);
}

TEST_F(TriumphTest, ProgressFollowsTheAvatarsLifetimeStatistics) {
    auto& stats = avatar().GetCharacterStats();
    QuestsStats run;
    run.Kills = 3;
    run.KillsWithPower = 1;
    // Three runs of 3 kills, 1 of them with power, make the 9 and 3 expected below; the lost run
    // adds its kills too.
    stats.OnQuestFinished(run, QuestType::Secondary, "RGNORTH", false); // lost in the north
    stats.OnQuestFinished(run, QuestType::Secondary, "RGSOUTH", true);
    stats.OnQuestFinished(run, QuestType::Dungeon, "", true);
    avatar().Level = 9;

    struct Case {
        std::shared_ptr<Triumph> triumph;
        int progress;
    };
    const std::vector<Case> cases = {
        {MakeTriumph("T1", Condition::QuestsPlayed, 3), 3}, // lost quests count
        {MakeTriumph("T2", Condition::QuestsPlayed, 1, "RGNORTH"), 0}, // only won ones in the region
        {MakeTriumph("T3", Condition::QuestsPlayed, 1, "RGSOUTH"), 1},
        {MakeTriumph("T4", Condition::QuestsFinished, 2), 2},
        {MakeTriumph("T5", Condition::DungeonsPlayed, 1), 1},
        {MakeTriumph("T6", Condition::DungeonSuccess, 1), 1},
        {MakeTriumph("T7", Condition::MonstersKilled, 9), 9},
        {MakeTriumph("T8", Condition::MonstersKilledWithPower, 3), 3},
        {MakeTriumph("T9", Condition::CharacterLevel, 10), 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(triumphs.GetTriumphProgress(*human, *c.triumph), c.progress) << c.triumph->Id;
        // T2 (0 of 1) and T9 (9 of 10) fall short; the others sit exactly on their target, which
        // is enough to claim.
        EXPECT_EQ(triumphs.CanClaimTriumph(*human, *c.triumph), c.progress >= c.triumph->ConditionIntValue) << c.triumph->Id;
    }
    avatar().Level = 10;
    // Relies on T9, the level triumph, staying last in the list.
    EXPECT_TRUE(triumphs.CanClaimTriumph(*human, *cases.back().triumph));
}

TEST_F(TriumphTest, ClaimEverythingSkipsLockedCategoriesAndClaimedTriumphs) {
    auto first = MakeTriumph("TFIRST1", Condition::CharacterLevel, 1);
    // Stays unclaimed as long as the avatar is below level 5, so the counts below depend on its
    // low starting level.
    auto far = MakeTriumph("TFARLVL", Condition::CharacterLevel, 5);
    auto locked = MakeTriumph("TLOCKED", Condition::CharacterLevel, 1);
    auto config = std::make_shared<Triumphes>();
    config->ListCategories = {MakeCategory("OPEN", 10, {first, far}),
                              MakeCategory("PASS", 10, {locked}, FeatureType::BattlePass)};
    triumphs.Triumphes = config;

    season->CurrentDay = 1; // BattlePass is released on day 3
    // TFIRST1 is the one claim here: TFARLVL is out of reach and TLOCKED sits in a category whose
    // feature is still closed. The second call finds nothing new.
    EXPECT_EQ(triumphs.ClaimAllClaimableTriumphs(*human), 1);
    EXPECT_EQ(triumphs.ClaimAllClaimableTriumphs(*human), 0);
    season->CurrentDay = 3;
    EXPECT_EQ(triumphs.ClaimAllClaimableTriumphs(*human), 1);
    // The ids are kept in the order of claiming.
    EXPECT_EQ(triumphs.GetCharacterTriumphs(avatar()).ListClaimedTriumphes, (std::vector<std::string>{"TFIRST1", "TLOCKED"}));
    triumphs.ResetForTests(); // the claims are what the next start reads
    EXPECT_EQ(triumphs.GetCharacterTriumphs(avatar()).ListClaimedTriumphes, (std::vector<std::string>{"TFIRST1", "TLOCKED"}));
}

TEST_F(TriumphTest, DescriptionsComeFromTheConditionTexts) {
    GuildTest::FakeStrings strings;
    // Entry 0 serves QuestsPlayed and entry 1 QuestsFinished; CharacterLevel has no entry in this
    // short list.
    strings.Arrays["triumph_conditions"] = {"Play {0} quests", "Win {0} quests"};
    strings.Texts["triumphs_region_formatter"] = " in {0}";
    const auto* north = data->MainWorld->ListRegions[0].get();
    // The triumph is not regional, so the region passed in leaves no trace in the text.
    EXPECT_EQ(MakeTriumph("A", Condition::QuestsFinished, 4)->GetDescription(strings, north), "Win 4 quests");
    EXPECT_EQ(MakeTriumph("B", Condition::QuestsPlayed, 2, "RGNORTH")->GetDescription(strings, north),
              "Play 2 quests in RGNORTH land");
    // A regional triumph without a region object loses the suffix and keeps the rest of its text.
    EXPECT_EQ(MakeTriumph("C", Condition::QuestsPlayed, 2, "RGNORTH")->GetDescription(strings, nullptr), "Play 2 quests");
    EXPECT_EQ(MakeTriumph("D", Condition::CharacterLevel, 2)->GetDescription(strings, nullptr), ""); // no such entry
}

} // namespace
