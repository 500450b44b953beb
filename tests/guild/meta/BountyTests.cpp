/*
 * Follows bounties from the daily draw to the claim: templates give drawn bounties, the player
 * starts them with bounty points, finished quests advance them, and a reached one waits until it
 * is claimed for gold, experience and points. The states run AVAILABLE, IN_PROGRESS, WAITING,
 * COMPLETED, and the engine's list holds the bounties until they expire or are claimed. Time comes
 * from the test clock and some random draws are scripted, so limits can be hit to the millisecond
 * and to the single roll. Many tests also read the saved list or profile back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MetaTestSupport.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/quests/QuestsStats.h"

using namespace Guild;
using BountyType = BountyTemplate::BountyType;

namespace {

// In milliseconds and 64 bits wide: the 400 days used below would not fit in 32 bits.
constexpr int64_t HOUR = 3600000;
constexpr int64_t DAY = 24 * HOUR;

std::shared_ptr<BountyTemplate> Template(std::string id, BountyType type, int min, int max, bool regional = false) {
    auto t = std::make_shared<BountyTemplate>();
    t->TemplateId = std::move(id);
    // Copied from the template, since id has just been moved from and no longer holds the text.
    t->Name = t->TemplateId;
    t->Type = type;
    t->Description = "Do it X times";
    t->MinRangeValueInt = min;
    t->MaxRangeValueInt = max;
    t->CanBeRegionSpecific = regional;
    return t;
}

// Gives the engine a fixed set of four templates, of which a daily draw makes three bounties.
class BountyTest : public MetaTest::MetaGameTest {
protected:
    BountyEngine& bounties = BountyEngine::Instance();
    // Shared with the engine, so a test can add or change templates after Start and the engine
    // sees it.
    std::shared_ptr<BountyTemplates> templates = std::make_shared<BountyTemplates>();

    void SetUp() override {
        MetaGameTest::SetUp();
        templates->ListTemplates = {Template("BKILL01", BountyType::Kill, 5, 10), Template("BQUEST1", BountyType::PlaySecondaryQuests, 2, 2),
                                    Template("BHITS01", BountyType::Hits, 10, 20), Template("BCOOP01", BountyType::PlayCoopQuest, 1, 1)};
        templates->BountiesToGenerateCount = 3;
        templates->ProbabilityToHaveRegionSpecificQuest = 20;
        // The templates are handed over before Start, so the engine never starts without them.
        bounties.BountyTemplates = templates;
        bounties.Start();
    }

    // A started bounty of the template with the given target and region.
    std::shared_ptr<Bounty> Started(const std::string& templateId, float target, std::string region = "") {
        auto b = std::make_shared<Bounty>();
        b->TemplateId = templateId;
        // The template must already be in the list, so a test with its own template adds it before
        // calling this.
        b->Type = templates->GetTemplateById(templateId)->Type;
        b->ValueToAchieve = target;
        b->State = ChallengeState::IN_PROGRESS;
        b->ExpirationDateTs = static_cast<double>(START_MS + DAY);
        b->RegionId = std::move(region);
        // Goes straight into the list, without a draw, a price or a save.
        bounties.ListBounties.push_back(b);
        return b;
    }
    // Counts what is on disk, not what the engine holds in memory.
    size_t StoredCount() { return saver->Load<std::vector<std::shared_ptr<Bounty>>>(BountyEngine::PREFS_BOUNTIES, true).size(); }
};

// A new draw is due once more than a day has passed since the last one. It replaces the offered
// bounties, sets the points afresh and leaves a reached bounty alone.
TEST_F(BountyTest, DailyDrawOnTheClockKeepsWaitingRewards) {
    profile->BountyPoints = 3;
    ASSERT_TRUE(bounties.UpdateChallenges(*data));
    ASSERT_EQ(bounties.ListBounties.size(), 3u);
    // The draw sets the points to 40 instead of adding to them: the 3 from before are gone, not
    // carried over to 43.
    EXPECT_EQ(profile->BountyPoints, 40);
    EXPECT_EQ(profile->LastDailyChallengesGen, static_cast<double>(START_MS));
    EXPECT_EQ(StoredCount(), 3u);
    EXPECT_EQ(Stored<KnightPlayerProfile>(GuildEngine::PREFS_PLAYER)->BountyPoints, 40);

    // One bounty reaches its target and waits for its claim.
    auto waiting = bounties.ListBounties.front();
    waiting->State = ChallengeState::IN_PROGRESS;
    // Reaching the target is what moves a started bounty to WAITING; no separate call is needed.
    waiting->SetProgress(waiting->ValueToAchieve);
    ASSERT_EQ(waiting->State, ChallengeState::WAITING);
    // Copies the list of pointers, so the comparisons below ask for the same bounties in the same
    // order.
    const auto drawn = bounties.ListBounties;

    clock.Set(START_MS + 23 * HOUR);
    EXPECT_FALSE(bounties.UpdateChallenges(*data));
    EXPECT_EQ(bounties.ListBounties, drawn);
    clock.Set(START_MS + DAY); // exactly one day: not yet
    EXPECT_FALSE(bounties.UpdateChallenges(*data));

    clock.Set(START_MS + DAY + 1);
    ASSERT_TRUE(bounties.UpdateChallenges(*data));
    // The waiting bounty plus three new ones; the two that were merely offered are gone.
    ASSERT_EQ(bounties.ListBounties.size(), 4u);
    EXPECT_EQ(bounties.ListBounties.front(), waiting);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(bounties.ListBounties[i]->State, ChallengeState::AVAILABLE);
    EXPECT_TRUE(bounties.HasWaitingChallenge());
}

// Three bounties expire at START_MS + DAY and one a millisecond later, and the clock stops on that
// later moment.
TEST_F(BountyTest, ExpiryDropsOfferedAndStartedBountiesButNotWaitingOnes) {
    profile->LastDailyChallengesGen = static_cast<double>(START_MS + DAY); // no draw due
    auto offered = Started("BKILL01", 5);
    offered->State = ChallengeState::AVAILABLE;
    auto started = Started("BKILL01", 5);
    auto waiting = Started("BKILL01", 5);
    waiting->SetProgress(5);
    auto atExpiry = Started("BKILL01", 5);
    atExpiry->ExpirationDateTs += 1; // expires only once the clock passes it

    clock.Set(START_MS + DAY + 1);
    EXPECT_TRUE(bounties.UpdateChallenges(*data));
    // The two survivors stay for different reasons, one being reached and the other exactly at its
    // expiry, and they keep their order.
    EXPECT_EQ(bounties.ListBounties, (std::vector<std::shared_ptr<Bounty>>{waiting, atExpiry}));
    EXPECT_EQ(StoredCount(), 2u);
    EXPECT_FALSE(bounties.UpdateChallenges(*data)); // nothing left to change
}

TEST_F(BountyTest, ClockSetBackDoesNotRedraw) {
    ASSERT_TRUE(bounties.UpdateChallenges(*data));
    const auto drawn = bounties.ListBounties;
    // The last draw now lies in the future, so the elapsed time is negative, and however large it
    // is it must not count as a day passed.
    for (int64_t back : {HOUR, 2 * DAY, 400 * DAY}) {
        clock.Set(START_MS - back);
        EXPECT_FALSE(bounties.UpdateChallenges(*data)) << back;
        EXPECT_EQ(bounties.ListBounties, drawn);
    }
    // One day after the original draw: the time spent in the past has not moved the date of the
    // last draw.
    clock.Set(START_MS + DAY + 1);
    EXPECT_TRUE(bounties.UpdateChallenges(*data));
    EXPECT_NE(bounties.ListBounties, drawn);
}

TEST_F(BountyTest, TargetsExpiryAndRegionsOfADrawnBounty) {
    struct Case {
        int min, max;
        double drawn;
        float target;
    };
    // The upper bound is left out unless both are equal: 0.9999 over 5 to 10 gives 4 whole steps
    // above 5, so 9 and not 10. A range of 0 to 0 is lifted to 1, as a target of 0 would be
    // reached at once.
    for (const auto& c : std::vector<Case>{{5, 10, 0.0, 5}, {5, 10, 0.9999, 9}, {7, 7, 0.5, 7}, {0, 0, 0.3, 1}}) {
        bounties.ListBounties.clear();
        Platform::RandomSource::ScriptDoubles({c.drawn});
        // A last argument of 0 leaves the target to the range; the calls further down pass a
        // number, which becomes the target.
        bounties.GenerateChallengeFromModel(Template("BT", BountyType::Kill, c.min, c.max).get(), 1000.0, *data, 0);
        ASSERT_EQ(bounties.ListBounties.size(), 1u);
        EXPECT_EQ(bounties.ListBounties[0]->ValueToAchieve, c.target) << c.min << ".." << c.max << " " << c.drawn;
        EXPECT_EQ(bounties.ListBounties[0]->State, ChallengeState::AVAILABLE);
    }

    // A long duration does not wrap its expiry (1000 hours is past 2^31 milliseconds).
    auto longOne = Template("BLONG01", BountyType::Kill, 3, 3);
    // 1000 x 3,600,000 is 3,600,000,000, above the 2,147,483,647 that a signed 32-bit integer can
    // hold.
    longOne->DurationInHours = 1000;
    bounties.ListBounties.clear();
    bounties.GenerateChallengeFromModel(longOne.get(), static_cast<double>(START_MS), *data, 4);
    EXPECT_EQ(bounties.ListBounties[0]->ExpirationDateTs, static_cast<double>(START_MS + 1000 * HOUR));
    // The 4 passed in wins over the template's own range of 3 to 3.
    EXPECT_EQ(bounties.ListBounties[0]->ValueToAchieve, 4.0f);

    // Region roll: below the chance ties the bounty to a drawn region.
    auto regional = Template("BREGION", BountyType::Kill, 3, 3, true);
    for (auto [roll, expected] : std::vector<std::pair<int, std::string>>{{19, "RGSOUTH"}, {20, ""}}) {
        bounties.ListBounties.clear();
        // The chance is 20, so 19 passes and a second number picks the region, index 1 being
        // RGSOUTH. A roll of 20 fails and no second number is drawn.
        Platform::RandomSource::ScriptInts(roll == 19 ? std::deque<int32_t>{19, 1} : std::deque<int32_t>{20});
        bounties.GenerateChallengeFromModel(regional.get(), 0.0, *data, 3);
        EXPECT_EQ(bounties.ListBounties[0]->RegionId, expected) << roll;
        // An empty script shows that exactly the expected numbers were drawn.
        EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u);
    }
    // A null template is ignored: the one bounty left is from the last roll.
    bounties.GenerateChallengeFromModel(nullptr, 0.0, *data, 3);
    EXPECT_EQ(bounties.ListBounties.size(), 1u);
}

// Progress is capped at the target, and a bounty that has reached it ignores later changes, up or
// down.
TEST_F(BountyTest, ProgressStopsAtTheTarget) {
    auto b = Started("BKILL01", 10);
    b->AddProgress(8);
    EXPECT_EQ(b->State, ChallengeState::IN_PROGRESS);
    EXPECT_EQ(b->GetProgressPercentage(), 80);
    // 8 + 5 would be 13; it is cut to the target of 10.
    b->AddProgress(5);
    EXPECT_EQ(b->Progress, 10);
    EXPECT_EQ(b->State, ChallengeState::WAITING);
    b->State = ChallengeState::IN_PROGRESS; // nothing may move it once reached
    b->AddProgress(3);
    b->SetProgress(4);
    EXPECT_EQ(b->Progress, 10);
    EXPECT_EQ(b->State, ChallengeState::IN_PROGRESS);

    Bounty old; // a target of 0 from an old save
    // Counts as complete, which also avoids a division by zero.
    EXPECT_EQ(old.GetProgressPercentage(), 100);
}

// Statistics such as kills count for a lost quest too and respect the bounty's region; quest
// counts need a win and ignore the region.
TEST_F(BountyTest, QuestsAdvanceStartedBountiesByKindAndRegion) {
    QuestsStats stats;
    stats.Kills = 4;
    stats.Hits = 7;
    stats.MapItemTagAndKills[ItemTags::Sword] = 2;
    stats.MapItemTagAndKills[ItemTags::TwoHandedSword] = 1;
    auto swords = Template("BSWORDS", BountyType::KillWithSwords, 1, 1);
    templates->ListTemplates.push_back(swords);
    const GuildRegion& north = *data->MainWorld->ListRegions[0];
    const GuildRegion& south = *data->MainWorld->ListRegions[1];

    // The targets of 50 are out of reach here, so no bounty changes state midway and the sums stay
    // readable.
    auto killNorth = Started("BKILL01", 50, "RGNORTH");
    auto killAnywhere = Started("BKILL01", 50);
    auto questNorth = Started("BQUEST1", 50, "RGNORTH");
    auto coop = Started("BCOOP01", 50);
    auto hits = Started("BHITS01", 50);
    auto sword = Started("BSWORDS", 50);
    auto offered = Started("BKILL01", 50);
    offered->State = ChallengeState::AVAILABLE;

    bounties.OnQuestCompleted(QuestType::Secondary, &stats, true, &south);
    EXPECT_EQ(killNorth->Progress, 0);    // another region
    EXPECT_EQ(killAnywhere->Progress, 4);
    EXPECT_EQ(questNorth->Progress, 1);   // quest counts ignore the region
    EXPECT_EQ(coop->Progress, 0);
    EXPECT_EQ(hits->Progress, 7);
    EXPECT_EQ(sword->Progress, 3);        // Sword plus TwoHandedSword
    EXPECT_EQ(offered->Progress, 0);      // not started

    bounties.OnQuestCompleted(QuestType::Coop, &stats, false, &north); // lost: statistics only
    // The same 4 kills count now that the quest took place in the bounty's own region.
    EXPECT_EQ(killNorth->Progress, 4);
    EXPECT_EQ(questNorth->Progress, 1);
    EXPECT_EQ(coop->Progress, 0);

    // Without statistics only the quest counts move, and a won coop quest also advances the
    // secondary quest bounty.
    bounties.OnQuestCompleted(QuestType::Coop, nullptr, true, nullptr);
    EXPECT_EQ(questNorth->Progress, 2);
    EXPECT_EQ(coop->Progress, 1);
    EXPECT_EQ(killNorth->Progress, 4);

    bounties.OnQuestCompleted(QuestType::Dungeon, &stats, true, nullptr); // no quest count, no region
    EXPECT_EQ(questNorth->Progress, 2);
    EXPECT_EQ(killNorth->Progress, 4);
    // Three quests with statistics at 4 kills each; the one without added nothing.
    EXPECT_EQ(killAnywhere->Progress, 12);
    EXPECT_EQ(StoredCount(), bounties.ListBounties.size());
}

// Starting costs points, and claiming pays gold and points and returns the experience earned.
TEST_F(BountyTest, StartAndClaimPayInBountyPoints) {
    auto kill = templates->ListTemplates[0];
    kill->XFactorForGoldReward = 1.5f;
    kill->XFactorForXpReward = 2.0f;
    kill->BountyPointsPrice = 15;
    kill->BountyPointsReward = 5;
    auto b = Started("BKILL01", 7);
    b->State = ChallengeState::AVAILABLE;

    profile->BountyPoints = 14;
    // One point short of the price of 15: refused, with the state left as it was.
    EXPECT_FALSE(bounties.StartBounty(b, *kill, *profile));
    EXPECT_EQ(b->State, ChallengeState::AVAILABLE);
    profile->BountyPoints = 20;
    ASSERT_TRUE(bounties.StartBounty(b, *kill, *profile));
    EXPECT_EQ(profile->BountyPoints, 5);
    EXPECT_EQ(b->State, ChallengeState::IN_PROGRESS);
    EXPECT_FALSE(bounties.StartBounty(b, *kill, *profile));
    EXPECT_EQ(Stored<KnightPlayerProfile>(GuildEngine::PREFS_PLAYER)->BountyPoints, 5);

    EXPECT_EQ(bounties.FinishBounty(b, *kill, *team, *profile), 0); // not reached
    bounties.AddProgressToBountyofType(BountyType::Kill, 7, true);
    ASSERT_TRUE(bounties.HasWaitingChallenge());
    const int gold = team->Gold;
    // The return value is the experience, 7 x 2.0.
    EXPECT_EQ(bounties.FinishBounty(b, *kill, *team, *profile), 14);
    EXPECT_EQ(team->Gold, gold + 10); // 7 x 1.5, truncated
    // The 5 points left after the start plus the reward of 5.
    EXPECT_EQ(profile->BountyPoints, 10);
    EXPECT_EQ(b->State, ChallengeState::COMPLETED);
    EXPECT_TRUE(bounties.ListBounties.empty());
    EXPECT_EQ(StoredCount(), 0u);
    EXPECT_EQ(bounties.FinishBounty(b, *kill, *team, *profile), 0); // claimed once only
    EXPECT_EQ(team->Gold, gold + 10);
}

// Only the capital letter is a placeholder, even inside a word; a small x stays. Whole numbers are
// written without decimals, and a region adds its own phrase.
TEST_F(BountyTest, DescriptionsReplaceEveryCapitalX) {
    GuildTest::FakeStrings strings;
    strings.Texts["bounty_region_formatter"] = " in {0}";
    BountyTemplate t;
    t.Description = "Slay X foes, eXtra xX";
    EXPECT_EQ(t.GetFormattedDescription(strings, 12, nullptr), "Slay 12 foes, e12tra x12");
    EXPECT_EQ(t.GetFormattedDescription(strings, 2.5f, data->MainWorld->ListRegions[0].get()),
              "Slay 2.5 foes, e2.5tra x2.5 in RGNORTH land");
}

// The place goes inside the sentence, and only a region the player can already enter is named.
TEST_F(BountyTest, ARegionIsNamedInsideTheSentenceAndOnlyOnceItIsOpen) {
    GuildTest::FakeStrings strings;
    strings.Texts["bounty_region_formatter"] = " in {0}";
    BountyTemplate t;
    t.Description = "Land X hit[s] on monsters.";
    // The bracketed letter is kept for 27 and dropped for 1, and the place goes in before the
    // final full stop.
    EXPECT_EQ(t.GetFormattedDescription(strings, 27, data->MainWorld->ListRegions[0].get()),
              "Land 27 hits on monsters in RGNORTH land.");
    EXPECT_EQ(t.GetFormattedDescription(strings, 1, nullptr), "Land 1 hit on monsters.");

    data->MainWorld->ListRegions[1]->RequiredFeatureToUnlock = Guild::FeatureType::BattlePass; // opens on day 3
    season->CurrentDay = 1;
    // Above the range of the roll, so each draw asks for a region and the checks below do not hang
    // on the usual chance of 20.
    templates->ProbabilityToHaveRegionSpecificQuest = 101;
    auto regional = Template("BHITSRG", BountyType::Hits, 10, 20, true);
    bounties.ListBounties.clear();
    // The region is random, so one draw could pass by luck; 40 would almost surely show a closed
    // region being picked.
    for (int i = 0; i < 40; ++i) bounties.GenerateChallengeFromModel(regional.get(), static_cast<double>(START_MS), *data, 0);
    for (const auto& b : bounties.ListBounties) EXPECT_EQ(b->RegionId, "RGNORTH") << "a region that opens on day 3";
    season->CurrentDay = 3;
    bounties.ListBounties.clear();
    for (int i = 0; i < 40; ++i) bounties.GenerateChallengeFromModel(regional.get(), static_cast<double>(START_MS), *data, 0);
    EXPECT_TRUE(std::any_of(bounties.ListBounties.begin(), bounties.ListBounties.end(),
                            [](const auto& b) { return b->RegionId == "RGSOUTH"; }))
        << "open from its day on";
}

// The bounty is saved by hand because Started only touches memory. The reset then leaves the disk
// as its sole source.
TEST_F(BountyTest, ListIsLoadedWhenTheEngineStarts) {
    auto b = Started("BKILL01", 9);
    bounties.SaveChallenges();
    BountyEngine::ResetForTests();
    auto& engine = BountyEngine::Instance();
    // The new engine has no templates of its own yet, so they are given again before it is used.
    engine.BountyTemplates = templates;
    auto inProgress = engine.GetListBountiesInProgressOfType(BountyType::Kill);
    ASSERT_EQ(inProgress.size(), 1u);
    // Compares ids, since the loaded bounty is a new object with the old contents.
    EXPECT_EQ(inProgress[0]->Id, b->Id);
    EXPECT_EQ(engine.GetListBountiesInProgressOrFinished().size(), 1u);
    EXPECT_TRUE(engine.GetListBountiesWithState(ChallengeState::AVAILABLE).empty());
}

} // namespace

namespace {

// Covers the two batch calls, which go through the list in one pass, start what can be paid for
// and claim what is reached.
TEST_F(BountyTest, DriverStartsWhatThePointsAllowAndClaimsWhatIsReached) {
    ASSERT_TRUE(bounties.UpdateChallenges(*data)); // three bounties of price 10, 40 points
    profile->BountyPoints = 25;
    // 25 points pay for two bounties at 10 each; the 5 left over are too few for the third.
    EXPECT_EQ(bounties.StartAllAffordableBounties(*profile), 2);
    EXPECT_EQ(profile->BountyPoints, 5);
    auto started = bounties.GetListBountiesWithState(ChallengeState::IN_PROGRESS);
    ASSERT_EQ(started.size(), 2u);
    started[0]->SetProgress(started[0]->ValueToAchieve);

    const int gold = team->Gold;
    EXPECT_EQ(bounties.ClaimAllReachedBounties(*team, *profile), 1);
    EXPECT_GT(team->Gold, gold);
    // The 5 left over plus the reward of 5 for the one claimed bounty.
    EXPECT_EQ(profile->BountyPoints, 10);
    EXPECT_EQ(Stored<GuildSeason>(GuildEngine::PREFS_SEASON)->ListTeams.front()->Gold, team->Gold);
    EXPECT_EQ(Stored<KnightPlayerProfile>(GuildEngine::PREFS_PLAYER)->BountyPoints, 10);
    // The claimed bounty is gone and the other has not reached its target, so a second pass pays
    // nothing.
    EXPECT_EQ(bounties.ClaimAllReachedBounties(*team, *profile), 0);
}

} // namespace
