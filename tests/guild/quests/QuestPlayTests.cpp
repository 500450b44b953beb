/*
 * Plays quest rewards and computer-run quests through the fixture's quest engine and checks the
 * gold, items, experience and tallies left on guild and avatars. The early tests call the reward
 * and closing steps directly; the later ones let SimulateAiQuest or SimulateAiDungeonRun go
 * through whole quests. Fights run on real dice, so their outcome is fixed by extreme monsters
 * instead of scripted rolls. Expected experience is the amount divided by the number of avatars,
 * truncated, plus the guild's level for each of them.
 */
#include "QuestTestSupport.h"
#include "guild/characters/GuildCharacterStats.h"
#include "guild/items/InventoryMetadatas.h"

using namespace Guild;
using namespace QuestTest;
using CombatTest::ScriptedRolls;

namespace {

// Monsters that make a fight's end certain: one dies at the first hit, one kills at its first,
// and a wall that nobody can hurt.
class PlayTest : public QuestFixture {
protected:
    // The base set-up runs first, and the three monsters are then appended to the fixture's list,
    // so that steps can name them by id.
    void SetUp() override {
        QuestFixture::SetUp();
        auto weak = MakeMonster("WEAK", 1, false, 1, -100);
        auto deadly = MakeMonster("DEADLY", 1, false, 100000, 100, 0, 1);
        deadly->DamageRollBonus = 100000;
        auto wall = MakeMonster("WALL", 1, false, 10, -100);
        wall->DamagesReduction = 100000;
        monsters->ListMetadatas.insert(monsters->ListMetadatas.end(), {weak, deadly, wall});
    }
    // A level-2 avatar that hits almost always, so that only the monsters decide.
    std::shared_ptr<GuildHuman> Fighter(const std::string& name, int level = 2) { return Member(name, level, 30, 100); }

    // Both the id and the type are set because the type decides how an end is handled: the same
    // lost fight heals and tallies a Secondary quest, but not a Dungeon.
    static std::shared_ptr<Quest> QuestOf(std::vector<std::shared_ptr<QuestStep>> steps, QuestType type = QuestType::Secondary) {
        auto q = std::make_shared<Quest>(Platform::LoadTag{});
        q->Id = "QTEST01";
        q->Type = type;
        q->ListSteps = std::move(steps);
        return q;
    }
    // Experience is the only reward of the step, so an avatar's total tells which fights were
    // paid.
    static std::shared_ptr<QuestStep> Fight(std::string monster, int xp) {
        auto s = Step(QuestStepType::Combat, "fight", {std::move(monster)});
        s->ListRewards = {Reward(RewardType::Xp, xp)};
        return s;
    }
};

} // namespace

// Calls the step payment directly, without a run, so the reward list, the avatars and the treasury
// flag are the only inputs that vary.
TEST_F(PlayTest, StepRewardsGoToTheTreasuryOrTheFirstAvatarAndExperienceIsShared) {
    QuestStep step;
    // The gold is split in two around the experience to show that rewards of one type add up
    // wherever they stand: 9 + 1 = 10.
    step.ListRewards = {Reward(RewardType::Gold, 9), Reward(RewardType::Xp, 20), Reward(RewardType::Gold, 1)};
    struct Case {
        bool toTreasury;
        int avatars, treasury, firstGold;
    };
    // The third case has neither treasury nor avatar to receive the gold: an empty list must be
    // accepted, and nobody is paid.
    for (const Case& c : {Case{true, 2, 10, 0}, Case{false, 2, 0, 10}, Case{false, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "treasury " << c.toTreasury << ", avatars " << c.avatars);
        auto a = Fighter("ANNA"), b = Fighter("BORIS");
        auto team = MakeGuild({a, b}, 3);
        QuestEngine::AvatarList avatars;
        if (c.avatars) avatars = {a->Character, b->Character};
        Quest q(Platform::LoadTag{});
        quests.OnQuestStepFinished(q, step, *team, avatars, c.toTreasury);
        EXPECT_EQ(team->Gold, c.treasury);
        EXPECT_EQ(a->Character->Gold, c.firstGold);
        EXPECT_EQ(b->Character->Gold, 0);
        // 20 shared by two, plus the guild's level 3 each.
        EXPECT_EQ(a->Character->Xp, c.avatars ? 13 : 0);
        EXPECT_EQ(b->Character->Xp, c.avatars ? 13 : 0);
    }
}

// Health of 0 and below 0 both count as down. With the whole party down the experience is dropped,
// not kept for later: the second call pays one share of 20 / 2 + 1 = 11, not two.
TEST_F(PlayTest, AWipedOutPartyEarnsNoExperience) {
    auto a = Fighter("ANNA"), b = Fighter("BORIS");
    auto team = MakeGuild({a, b});
    QuestStep step;
    step.ListRewards = {Reward(RewardType::Gold, 5), Reward(RewardType::Xp, 20)};
    Quest q(Platform::LoadTag{});
    a->Character->Health = 0;
    b->Character->Health = -3;
    quests.OnQuestStepFinished(q, step, *team, {a->Character, b->Character}, true);
    EXPECT_EQ(a->Character->Xp, 0);
    EXPECT_EQ(b->Character->Xp, 0);
    EXPECT_EQ(team->Gold, 5); // the gold is the guild's all the same
    // One still standing: the share goes to every listed avatar, as always.
    b->Character->Health = 1;
    // The same step is paid again after one avatar is back up. BORIS alone is alive, yet ANNA gets
    // 11 too: the check looks at the party as a whole, not at each receiver.
    quests.OnQuestStepFinished(q, step, *team, {a->Character, b->Character}, true);
    EXPECT_EQ(a->Character->Xp, 11);
    EXPECT_EQ(b->Character->Xp, 11);
}

// Covers the whole closing of a won quest in one call: payment, item drop, multiplied experience,
// healing and tallies.
TEST_F(PlayTest, FinishingAQuestPaysItemsDropsExperienceAndClosesTheRun) {
    auto table = std::make_shared<DropTable>();
    auto common = std::make_shared<LootDrop>();
    common->Probability = 100; // given on rolls 1 to 99, never on 100
    table->ListPossibleDrops = {common};
    auto itemDrop = Reward(RewardType::ItemDrop);
    itemDrop->DropTable = table;
    auto item = Reward(RewardType::Item);
    item->ItemMetaId = "SWORD02";

    struct Case {
        bool toTreasury;
        int dropRoll;
        std::vector<std::string> guildItems;
    };
    // Common kinds, armours first: PLATE01 is the first.
    const Case cases[] = {{true, 99, {"SWORD02", "PLATE01"}}, {true, 100, {"SWORD02"}}, {false, 99, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "treasury " << c.toTreasury << ", roll " << c.dropRoll);
        auto a = Fighter("ANNA");
        // The avatar already holds a weapon, so that the computer-run case has something to
        // compare the rewarded SWORD02 with. The armour slot is left empty.
        a->Character->EquipWeapon(std::make_shared<InventoryItem>("SWORD01"));
        // Starting hurt makes the healing at the end visible.
        a->Character->Health = 3;
        auto team = MakeGuild({a});
        auto q = QuestOf({});
        q->ListRewards = {Reward(RewardType::Gold, 40), Reward(RewardType::Xp, 21), item, itemDrop};
        // This creates the statistics entry that the next line writes to, so it has to come first.
        q->InitListParticipants({a});
        q->GetStatsForCharacterId("A-ANNA")->Kills = 2;

        // The engine draws the drop roll first and the kind second, and the second only if the
        // drop succeeds. A roll of 100 therefore scripts one value and 99 scripts two; the Left()
        // check below fails if fewer are drawn.
        std::deque<int32_t> rolls{c.dropRoll};
        if (c.dropRoll < 100) rolls.push_back(0); // the kind drawn among the common ones
        ScriptedRolls scripted(rolls);
        // The last argument multiplies the quest's experience only: the gold stays at 40.
        quests.FinishQuest(*q, *team, {a->Character}, c.toTreasury, 1.5f);
        EXPECT_EQ(scripted.Left(), 0u);

        std::vector<std::string> owned;
        for (const auto& i : team->ListInventoryItems) owned.push_back(i->MetadataId());
        EXPECT_EQ(owned, c.guildItems);
        // One flag sends both gold and items the same way: to the guild's treasury and inventory,
        // or to the avatar's purse and equipment.
        EXPECT_EQ(team->Gold, c.toTreasury ? 40 : 0);
        EXPECT_EQ(a->Character->Gold, c.toTreasury ? 0 : 40);
        if (!c.toTreasury) {
            // A computer-run avatar wears the stronger sword and keeps the armour it cannot compare.
            EXPECT_EQ(a->Character->FirstHandItem->MetadataId(), "SWORD02");
            EXPECT_EQ(a->Character->ArmorItem->MetadataId(), "PLATE01");
        }
        // 21 x 1.5 = 31.5, truncated; shared by one, plus the guild's level 1.
        EXPECT_EQ(a->Character->Xp, 32);
        // The guild takes the truncated 31 itself; the bonus for its level is added to the
        // avatars' shares alone.
        EXPECT_EQ(team->Xp, 31);
        EXPECT_EQ(a->Character->Health, a->Character->MaxHealth);
        const auto& stats = a->Character->GetCharacterStats();
        EXPECT_EQ(stats.QuestsPlayed, 1);
        EXPECT_EQ(stats.QuestsSuccess, 1);
        EXPECT_EQ(stats.MonstersKilled, 2);
    }
}

// The participants are listed in another order than the guild's members, so tallies matched by
// position instead of by id would land on the wrong avatar. BORIS did not play, and DORA played
// but is not in the guild: neither gets anything.
TEST_F(PlayTest, QuestTalliesGoToEachParticipantStillInTheGuildAndNobodyElse) {
    auto a = Fighter("ANNA"), b = Fighter("BORIS"), c = Fighter("CLARA"), gone = Fighter("DORA");
    auto team = MakeGuild({a, b, c});
    auto q = QuestOf({});
    q->InitListParticipants({c, a, gone});
    q->GetStatsForCharacterId("A-ANNA")->Kills = 2;
    q->GetStatsForCharacterId("A-CLARA")->Kills = 5;
    q->GetStatsForCharacterId("A-DORA")->Kills = 7;
    quests.OnQuestFailed(*q, *team);

    struct Expected {
        std::shared_ptr<GuildHuman> human;
        int played, killed;
    };
    for (const auto& e : {Expected{a, 1, 2}, Expected{b, 0, 0}, Expected{c, 1, 5}, Expected{gone, 0, 0}}) {
        SCOPED_TRACE(e.human->Character->Id);
        const auto& stats = e.human->Character->GetCharacterStats();
        EXPECT_EQ(stats.QuestsPlayed, e.played);
        EXPECT_EQ(stats.QuestsSuccess, 0);
        EXPECT_EQ(stats.MonstersKilled, e.killed);
    }
}

// Only the player's level against the guild's strongest member differs between the cases. At the
// top level 100 x 1.5 = 150. Below it the result is 175, so the two multipliers are neither added
// (225) nor multiplied together (112).
TEST_F(PlayTest, ComputerRunQuestsMultiplyTheirExperienceAndMoreSoBelowTheGuildsLevel) {
    data->AiQuestsXpMultiplier = 1.5f;
    data->AiQuestsLowPowerLevelXpMultiplier = 0.75f;
    struct Case {
        bool belowLeader;
        int xp;
    };
    for (const Case& c : {Case{true, 175}, Case{false, 150}}) {
        SCOPED_TRACE(c.belowLeader ? "below the guild's level" : "at the guild's level");
        auto leader = Fighter("LEAD", 3), low = Fighter("LOW", 2);
        auto team = MakeGuild({leader, low});
        auto q = QuestOf({Step(QuestStepType::Dialogue, "talk")});
        q->ListRewards = {Reward(RewardType::Xp, 100), Reward(RewardType::Gold, 8)};
        auto& player = c.belowLeader ? low : leader;
        EXPECT_TRUE(quests.SimulateAiQuest(*team, nullptr, false, q, {player}));
        // The avatar has one more than the guild: the bonus for a guild of level 1. The guild's
        // total and its season total both take the plain amount.
        EXPECT_EQ(player->Character->Xp, c.xp + 1);
        EXPECT_EQ(team->Xp, c.xp);
        EXPECT_EQ(team->SeasonXp, c.xp);
        EXPECT_EQ(player->Character->Gold, 8); // a member's own quest pays the member
        EXPECT_EQ(team->Gold, 0);
    }
}

// The first fight pays 40 + 1 = 41. The second is lost, so its 99 and the quest's own 50 gold and
// 500 experience are not paid.
TEST_F(PlayTest, AutomaticQuestLostInItsSecondFightKeepsTheFirstStepsPayOnly) {
    auto a = Fighter("ANNA");
    auto team = MakeGuild({a});
    auto q = QuestOf({Fight("WEAK", 40), Fight("DEADLY", 99)});
    q->ListRewards = {Reward(RewardType::Gold, 50), Reward(RewardType::Xp, 500)};
    EXPECT_FALSE(quests.SimulateAiQuest(*team, nullptr, false, q, {a}));
    EXPECT_EQ(a->Character->Xp, 41);
    EXPECT_EQ(a->Character->Gold, 0);
    EXPECT_EQ(a->Character->Health, a->Character->MaxHealth); // a lost quest heals the guild
    const auto& stats = a->Character->GetCharacterStats();
    EXPECT_EQ(stats.QuestsPlayed, 1);
    EXPECT_EQ(stats.QuestsSuccess, 0);
    // The kill of the first fight is tallied although the quest was lost.
    EXPECT_EQ(stats.MonstersKilled, 1);
}

// Unlike a lost Secondary quest, a lost Dungeon neither heals the avatar nor adds to the quests
// played; the caller finds the party as the fight left it.
TEST_F(PlayTest, LostAutomaticDungeonOnlyRecordsItsScore) {
    auto a = Fighter("ANNA");
    auto team = MakeGuild({a});
    auto q = QuestOf({Fight("WEAK", 40), Fight("DEADLY", 99)}, QuestType::Dungeon);
    EXPECT_FALSE(quests.SimulateAiQuest(*team, nullptr, false, q, {a}));
    EXPECT_TRUE(a->Character->IsDead()); // as the combat left it
    EXPECT_EQ(a->Character->GetCharacterStats().QuestsPlayed, 0);
    // The simulation ran on the quest object passed in, so its statistics are still there to
    // compute the same score from. The next check keeps two zeros from passing as a match.
    EXPECT_EQ(team->LastDungeonScore, q->GetScore(false));
    EXPECT_GT(team->LastDungeonScore, 0);
}

TEST_F(PlayTest, AutomaticFightStoppedByTheRoundCapCountsAsWon) {
    auto a = Fighter("ANNA");
    // With the wall unable to be hurt, the avatar must be unable to die as well, or the fight
    // would end before the round limit.
    a->Character->DamagesReduction = 100000;
    auto team = MakeGuild({a});
    auto q = QuestOf({Fight("WALL", 40), Fight("WEAK", 7)});
    EXPECT_TRUE(quests.SimulateAiQuest(*team, nullptr, false, q, {a}));
    EXPECT_EQ(a->Character->Xp, 41 + 8 + 1); // both steps, then the quest's own (empty) rewards
}

// Starting a run resets a quest's participants and statistics. Several guilds play the same
// authored dungeon, so a rival run on the entry's own quest would wipe out the player's results.
TEST_F(PlayTest, RivalDungeonRunPlaysItsOwnCopy) {
    auto player = Fighter("PLAYER");
    auto authored = QuestOf({Fight("WEAK", 10)}, QuestType::Dungeon);
    auto entry = std::make_shared<QuestDungeon>(Platform::LoadTag{});
    entry->Quest = authored;
    // The player's run, as the bounties will read it after the rivals have played.
    authored->InitListParticipants({player});
    authored->GetStatsForCharacterId("A-PLAYER")->Hits = 5;

    auto rival = MakeGuild({Fighter("RIVAL1"), Fighter("RIVAL2")});
    rival->ListPlayers[1]->Character->Health = 1;
    EXPECT_TRUE(quests.SimulateAiDungeonRun(*rival, nullptr, *entry));
    EXPECT_EQ(authored->ListCoachParticipantHumanIds, std::vector<std::string>{"PLAYER"});
    // Stops the test here if the entry is gone, since the next line dereferences it.
    ASSERT_NE(authored->GetStatsForCharacterId("A-PLAYER"), nullptr);
    EXPECT_EQ(authored->GetStatsForCharacterId("A-PLAYER")->Hits, 5);
    EXPECT_EQ(authored->GetStatsForCharacterId("A-RIVAL1"), nullptr);
    EXPECT_GT(rival->LastDungeonScore, 0);
    // The second rival entered with 1 health and is still credited with the success.
    EXPECT_EQ(rival->ListPlayers[1]->Character->GetCharacterStats().DungeonSuccess, 1);
}
