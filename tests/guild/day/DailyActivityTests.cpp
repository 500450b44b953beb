/*
 * Checks how guild members spend a day: which activity they take, what it changes, and who is
 * passed over. The tests script the random rolls, run the engine for one member or for all, and
 * then read its counters, the members, their posts and the log. A script has to be set right
 * before the call it is meant for, because rolls are used up in order. The last test calls the
 * crafting directly and follows the gold it pays.
 */
#include <vector>

#include "DayTestSupport.h"
#include "common/LogCapture.h"
#include "engine/core/Logger.h"
#include "guild/config/GuildSkill.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/items/InventoryItemMetadata.h"
#include "guild/items/InventoryMetadatas.h"
#include "platform/system/Log.h"

using namespace Guild;
using namespace DayTest;
using Counts = GuildEngine::DailyActivityCounts;

namespace {

// Which branch a member's day took, from the engine's counters before and after.
std::string Branch(const Counts& before, const Counts& after) {
    // The activity is the one whose counter has grown between the two snapshots. If a day raised
    // two of them, the earlier line would decide.
    if (after.Sales > before.Sales) return "sell";
    if (after.Purchases > before.Purchases) return "buy";
    if (after.PowerTrainings > before.PowerTrainings) return "powers";
    if (after.SkillTrainings > before.SkillTrainings) return "skills";
    if (after.Craftings > before.Craftings) return "craft";
    if (after.Quests > before.Quests) return "quest";
    return "none";
}

class DailyActivityTest : public DayFixture {};

// The shipped configuration follows a focus on a d100 of at most 60 and releases Skills on day 2.
TEST_F(DailyActivityTest, AnOnlineMembersDayTakesTheFirstBranchThatApplies) {
    struct Case {
        const char* name;
        int ownedItems;
        int gold;
        int level;
        bool weapon;
        GameFocus focus;
        bool skillsOn;
        std::deque<int32_t> rolls; // exactly the draws the branch choice takes
        const char* branch;
        GamerMotivation motivation = GamerMotivation::Action;
        int love = -1; // love for the game afterwards (from 50); -1: not checked
    };
    // The choice runs in a fixed order. Two loose items sell without a roll. Gold above 25 x level
    // allows a d100, which buys below 10; a member without a weapon then gets a coin, where 0
    // buys. A focus is followed on a d100 up to 60, and a member without one skips that roll. Last
    // comes R: 7 trains powers, 8 trains a skill, 13 to 17 craft and 18 quests. So {50, 1, 7}
    // misses the purchase, loses the coin and trains powers.
    const Case cases[] = {
        {"two unequipped items sell before anything", 2, 1000, 1, true, GameFocus::Powers, true, {}, "sell"},
        {"one item, rich, d100 9 buys", 1, 1000, 1, true, GameFocus::None, true, {9}, "buy"},
        {"d100 10 with a weapon does not buy", 1, 1000, 1, true, GameFocus::None, true, {10, 7}, "powers"},
        {"no weapon: a coin buys", 0, 1000, 1, false, GameFocus::None, true, {50, 0}, "buy"},
        {"no weapon: the coin's other side goes on", 0, 1000, 1, false, GameFocus::None, true, {50, 1, 7}, "powers"},
        // 100 gold at level 4 is not above 25 x 4: no purchase roll (a 7 would have bought).
        {"level 4 with 100 gold never rolls to buy", 0, 100, 4, true, GameFocus::None, true, {7}, "powers"},
        {"a followed Powers focus trains powers whatever R", 0, 0, 1, true, GameFocus::Powers, true, {60, 99}, "powers"},
        {"an unfollowed focus leaves R to decide", 0, 0, 1, true, GameFocus::Powers, true, {61, 99}, "quest"},
        {"a followed Quests focus quests without a second roll", 0, 0, 1, true, GameFocus::Quests, true, {1}, "quest"},
        {"R 8 trains a skill", 0, 0, 1, true, GameFocus::None, true, {8, 1}, "skills", GamerMotivation::Social, 50},
        {"a followed Skills focus trains a skill", 0, 0, 1, true, GameFocus::Skills, true, {1, 50, 2}, "skills"},
        {"R 7 trains powers; Mastery enjoys it", 0, 0, 1, true, GameFocus::None, true, {7}, "powers",
         GamerMotivation::Mastery, 52},
        {"R 13 crafts; Immersion enjoys it", 0, 0, 1, true, GameFocus::None, true, {13, 0}, "craft",
         GamerMotivation::Immersion, 52},
        {"R 17 crafts; Creativity does not", 0, 0, 1, true, GameFocus::None, true, {17, 1}, "craft",
         GamerMotivation::Creativity, 50},
        {"R 18 quests", 0, 0, 1, true, GameFocus::None, true, {18}, "quest"},
        {"Skills off: R 8 quests", 0, 0, 1, true, GameFocus::None, false, {8}, "quest"},
        {"Skills off: R 17 quests", 0, 0, 1, true, GameFocus::None, false, {17}, "quest"},
        {"Skills off: a followed Skills focus quests", 0, 0, 1, true, GameFocus::Skills, false, {1, 50}, "quest"},
    };
    auto& engine = Game();
    auto rival = Rival();
    const std::string itemId = CommonItemId();
    ASSERT_FALSE(itemId.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Skills are released on day 2, so day 10 has them and day 0 does not. The assertion below
        // stops the test if the day no longer switches them, since the expected branches would
        // then mean nothing.
        Season()->CurrentDay = c.skillsOn ? 10 : 0;
        ASSERT_EQ(engine.IsFeatureEnabled(FeatureType::Skills), c.skillsOn);
        auto human = AddMember(*rival);
        auto& avatar = *human->Character;
        for (int i = 0; i < c.ownedItems; ++i) avatar.ListOwnedItems.push_back(std::make_shared<InventoryItem>(itemId));
        avatar.Gold = c.gold;
        avatar.Level = c.level;
        // A new member comes with a weapon in hand, so the cases without one have to take it away.
        if (!c.weapon) avatar.FirstHandItem.reset();
        human->CurrentFocus = c.focus;
        human->Motivation = c.motivation;

        // Kept as a copy, so that the day about to run cannot change it.
        const Counts before = engine.LastDailyActivities();
        // Set only after the member is ready, so that no roll made during the set-up can use up
        // the script.
        Platform::RandomSource::ScriptInts(c.rolls);
        engine.SimulateInGameActivityForHuman(*rival, *human, false);
        // Has to be read before ClearScript, which drops what is left. Zero means each scripted
        // roll was taken; it does not show whether the activity itself rolled again afterwards.
        const size_t left = Platform::RandomSource::ScriptedIntsLeft();
        Platform::RandomSource::ClearScript();

        EXPECT_EQ(Branch(before, engine.LastDailyActivities()), c.branch);
        EXPECT_EQ(left, 0u) << "every scripted roll is one of the choice's draws";
        EXPECT_TRUE(human->HasPlayed);
        // Love starts at 50 and rises by 2 when the activity suits the motivation, as with Mastery
        // training powers. Social training a skill and Creativity crafting stay at 50.
        if (c.love >= 0) {
            EXPECT_EQ(human->LoveForTheGame, c.love);
        }
        if (std::string(c.branch) == "sell") {
            EXPECT_TRUE(avatar.ListOwnedItems.empty());
        }
        // Removes this case's member again, which relies on AddMember putting new members at the
        // end of the list.
        rival->ListPlayers.pop_back();
    }
}

TEST_F(DailyActivityTest, ThePlayersGuildSellsItsRareItemsNeverAndSaysWhatItTrains) {
    auto& engine = Game();
    Season()->CurrentDay = 10;
    auto team = PlayerGuild();
    VexoTest::LogCapture log;

    // Two rare items of two kinds only: nothing the rule would sell, so the day goes on to the
    // next choice.
    std::vector<std::string> rareIds;
    for (const auto& item : data->InventoryMetadatas->GetAllInventory())
        if (item->Rarity >= ItemRarity::Rare) rareIds.push_back(item->Id);
    // The first and the last id are used below, and with fewer than two they would be one and the
    // same kind.
    ASSERT_GE(rareIds.size(), 2u);
    auto hoarder = AddMember(*team, "Hoarder");
    hoarder->Character->ListOwnedItems = {std::make_shared<InventoryItem>(rareIds.front()),
                                          std::make_shared<InventoryItem>(rareIds.back())};
    // The 7 serves as R and trains powers, which the power point below confirms. Read as a
    // purchase roll it would have bought something instead.
    Platform::RandomSource::ScriptInts({7});
    engine.SimulateInGameActivityForHuman(*team, *hoarder, true);
    EXPECT_EQ(hoarder->Character->ListOwnedItems.size(), 2u);
    EXPECT_EQ(hoarder->Character->PowerPointProgression, 1);

    struct Case {
        std::deque<int32_t> rolls;
        std::string logEnd; // "" : no log line expected
        bool posts;
    };
    // After an R of 8, the next roll of 2 picks this skill, so its name has to stand in the log
    // line.
    auto skill = engine.GetSkillByType(SkillType::Knowledge);
    ASSERT_TRUE(skill);
    const Case cases[] = {
        {{7}, GuildEngine::TRAINING_POWERS_LOG, false},
        {{8, 2}, std::string(GuildEngine::TRAINING_SKILL_LOG_START) + skill->Name + GuildEngine::TRAINING_SKILL_LOG_END, true},
        {{15, 0}, "", true},
    };
    for (const auto& c : cases) {
        auto human = AddMember(*team, "Trainee");
        // The trainees are all added under one name, so a line left from an earlier case could
        // match by mistake.
        log.Clear();
        const size_t posts = PostsBy(human->Character->Id);
        Platform::RandomSource::ScriptInts(c.rolls);
        engine.SimulateInGameActivityForHuman(*team, *human, true);
        Platform::RandomSource::ClearScript();
        if (!c.logEnd.empty()) {
            bool found = false;
            for (const auto& line : log.Lines())
                found = found || line.message.find(human->GetCompleteName() + c.logEnd) != std::string::npos;
            EXPECT_TRUE(found) << c.logEnd;
        }
        // Training powers goes without a post, while training a skill and crafting add exactly one
        // each.
        EXPECT_EQ(PostsBy(human->Character->Id), posts + (c.posts ? 1 : 0));
    }
}

TEST_F(DailyActivityTest, OfflineMembersWorkRestOrWaitAndThePlayerNeverActsHere) {
    auto& engine = Game();
    auto season = Season();
    auto team = PlayerGuild();
    const auto& jobs = GuildSeasonTest::ShippedAssets::Get().mornel->ListJobs;
    ASSERT_FALSE(jobs.empty());
    // Nobody online, so that nothing but the cases below happens.
    for (const auto& guild : season->ListTeams)
        for (const auto& human : guild->ListPlayers) human->IsOnline = false;

    auto player = team->GetHumanById(Profile()->CoachHumanId);
    player->IsOnline = true;
    auto worker = AddMember(*team, "Worker");
    worker->IsOnline = false;
    worker->JobId = jobs.front()->Id;
    auto resting = AddMember(*team, "Resting");
    resting->IsOnline = false;
    resting->JobId = jobs.front()->Id;
    // Has a job like the worker, but the holiday goes first: no work, no post and no played day.
    // The 3 days are also left as they are, so this call is not what counts them down.
    resting->remainingHolidays = 3;
    auto played = AddMember(*team, "Played");
    // Marked as having played before the day is simulated, so the engine has to pass over this
    // member and leave the love for the game alone.
    played->HasPlayed = true;
    const int playedLove = played->LoveForTheGame;
    auto weary = AddMember(*team, "Weary");
    weary->IsOnline = false;
    weary->JobId = jobs.front()->Id;
    // Low enough to send the member on holiday, but only after the day's work, as the count of
    // jobs below shows.
    weary->LoveForTheGame = 5;
    const size_t holidayMails = Guild::GuildServices::Postman()->GetListAllMessages().size();

    engine.SimulateDailyActivities();

    EXPECT_FALSE(player->HasPlayed) << "the player picks his own action on the hub";
    EXPECT_TRUE(worker->HasPlayed);
    EXPECT_EQ(PostsBy(worker->Character->Id), 1u) << "too busy to play";
    EXPECT_FALSE(resting->HasPlayed);
    EXPECT_EQ(resting->remainingHolidays, 3);
    EXPECT_EQ(PostsBy(resting->Character->Id), 0u);
    EXPECT_EQ(played->LoveForTheGame, playedLove);
    EXPECT_TRUE(weary->IsInHolidays());
    // The length is drawn at random, so only its range can be checked.
    EXPECT_GE(weary->remainingHolidays, GuildHuman::MIN_HOLIDAYS);
    EXPECT_LE(weary->remainingHolidays, GuildHuman::MAX_HOLIDAYS);
    EXPECT_GT(Guild::GuildServices::Postman()->GetListAllMessages().size(), holidayMails) << "the holidays mail";
    // Starts at 1 to leave out the player's guild, where the resting member and the player keep
    // HasPlayed false.
    for (size_t i = 1; i < season->ListTeams.size(); ++i)
        for (const auto& human : season->ListTeams[i]->ListPlayers) EXPECT_TRUE(human->HasPlayed) << "a rival's day off counts";
    const auto& counts = engine.LastDailyActivities();
    // The two are the worker and the weary member. The resting one holds the same job but does not
    // count.
    EXPECT_EQ(counts.JobsWorked, 2);
    EXPECT_EQ(counts.Quests + counts.Sales + counts.Purchases + counts.PowerTrainings + counts.SkillTrainings +
                  counts.Craftings,
              0);
}

TEST_F(DailyActivityTest, CraftingPaysBySkillGaussianBonusAndEvents) {
    // A crafting event of factor 1.5 in the configuration, run when a case asks for it.
    auto craftEvent = std::make_shared<InGameEvent>();
    craftEvent->Id = "EVCRAFT";
    auto effect = std::make_shared<InGameEventEffect>();
    effect->Type = InGameEventEffect::EffectType::CraftBonus;
    effect->CraftGoldBonusPercentage = 1.5f;
    craftEvent->ListEffects = {effect};
    // A running event carries only the id of its template, so the effect can be found only if the
    // event stands in this list.
    data->InGameEventMetadatas->ListPossibleEvents.push_back(craftEvent);
    auto& engine = Game();
    auto team = PlayerGuild();
    auto craft = engine.GetSkillByType(SkillType::Craft);
    ASSERT_TRUE(craft);

    // u2 0.75 puts the gaussian on its mean plus z; u1 then gives 54.2 or 84.2.
    constexpr double ROLL_54 = 0.0312778206808223, ROLL_84 = 0.8784023083422786;
    struct Case {
        int skillLevel;
        double u1;
        bool za, toTeam, event;
        int gold;
    };
    // One is added to the skill level before multiplying, so an untrained member still earns:
    // level 0 pays 1 x 10, and level 2 pays 3 x 16 = 48. The event multiplies the whole payment,
    // which turns 20 into 30.
    const Case cases[] = {
        {0, ROLL_54, true, false, false, 20}, // (0 + 1) x 10 x 2
        {0, ROLL_54, false, false, false, 10},
        {2, ROLL_84, false, true, false, 48}, // 3 x 16, to the treasury
        {0, ROLL_54, true, false, true, 30},  // 20 x 1.5
    };
    for (const auto& c : cases) {
        auto human = AddMember(*team, "Smith");
        auto& avatar = *human->Character;
        avatar.MapSkillIdAndLevel.set(craft->Id, c.skillLevel);
        avatar.Gold = 0;
        const int treasury = team->Gold;
        // Without this, the event started by one row would also raise the payment of the rows
        // after it.
        engine.ListCurrentInGameEvents.clear();
        if (c.event) {
            auto running = std::make_shared<InGameEventInstance>();
            running->TemplateId = craftEvent->Id;
            running->RemainingDuration = 2;
            engine.ListCurrentInGameEvents.push_back(running);
        }
        // The crafting takes the two doubles in this order, u1 before u2; swapped, they would give
        // another gaussian value and another payment.
        Platform::RandomSource::ScriptDoubles({c.u1, 0.75});
        EXPECT_EQ(engine.NpcDoesCrafting(*team, avatar, c.za, c.toTeam), c.gold);
        EXPECT_EQ(avatar.Gold, c.toTeam ? 0 : c.gold);
        // The payment goes to one side only, the avatar or the treasury. The guild is shared by
        // all rows, so its gold is compared with the amount before the call, while the avatar
        // starts from 0.
        EXPECT_EQ(team->Gold, treasury + (c.toTeam ? c.gold : 0));
    }
    engine.ListCurrentInGameEvents.clear();
}

} // namespace
