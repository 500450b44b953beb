/*
 * Plays whole turns and fights through GuildCombat: initiative order, turn and round counting,
 * pending powers, messages, the end of a fight and the quest statistics. Building a GuildCombat
 * draws one initiative roll per combatant, home team first, and PlayCurrentTurn then ticks
 * lingering effects, picks a target and plays a pending power or a normal attack. Tests therefore
 * script the initiative before the constructor and the turn's rolls after it, and change
 * CurrentTurn or CurrentRound directly to reach a given situation.
 */
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "common/LogCapture.h"
#include "guild/combat/BrakkaEngine.h"
#include "guild/combat/GuildCombatTemporaryBonus.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/monsters/QuestMonsterModifier.h"
#include "guild/quests/QuestsStats.h"
#include "platform/system/Log.h"

using namespace Guild;
using namespace CombatTest;
using ET = PowerEffectType;
using TT = PowerEffectTargetType;
using MT = GuildCombatMessage::MessageType;

namespace {

// A configuration whose power catalogue holds the powers a test invokes.
class GuildCombatTest : public testing::Test {
protected:
    void SetUp() override {
        data = GuildTest::MakeMiniData();
        auto bolt = MakePower("PBOLT01", true, {Effect(ET::DirectDamages)});
        // Equal bounds fix the damage at 50, enough to kill the 40-health monsters of the
        // automatic combat test with one bolt.
        bolt->ListEffects[0]->MinDamages = bolt->ListEffects[0]->MaxDamages = 50;
        auto strike = MakePower("PSTRIKE", true, {Effect(ET::RegularAttack)});
        auto ward = MakePower("PWARD01", false, {Effect(ET::BuffArmorBonus, TT::Self)});
        ward->ListEffects[0]->BuffArmorBonus = 2;
        // The order matters: the immunity test reaches PSTRIKE as ListPowers[1]. The powers are
        // made anew for each test, so a tag added there does not carry over to the next.
        data->GuildPowerMetadatas->ListPowers = {bolt, strike, ward};
        scoped = std::make_unique<ScopedGuildConfiguration>(GuildTest::MakeConfiguration(data));
    }
    void TearDown() override { scoped.reset(); }

    std::shared_ptr<GameMasterData> data;
    std::unique_ptr<ScopedGuildConfiguration> scoped;
};

std::vector<std::string> Ids(const NpcList& list) {
    std::vector<std::string> out;
    for (const auto& n : list) out.push_back(n->Id);
    return out;
}

// Damage over time as a power would leave it on a target. It has to be added after the combat is
// built, since the constructor clears temporary bonuses.
std::shared_ptr<GuildCombatTemporaryBonus> Dot(int damage, int duration) {
    auto b = std::make_shared<GuildCombatTemporaryBonus>(duration, "Burn");
    b->OnGoingDamages = damage;
    return b;
}

} // namespace

// The highest roll acts first. Equal rolls keep home before away and, within a team, the order of
// the list.
TEST_F(GuildCombatTest, InitiativeOrderKeepsHomeFirstOnTies) {
    struct Case {
        size_t homeCount;
        std::deque<int32_t> rolls; // H1.., then M1..
        std::vector<std::string> order;
    };
    // In the fourth row H1, H3 and M3 all roll 4 and stay in that order, after the two 9s and the
    // 7 and before M1 with 1. The last row has no home team at all.
    const Case cases[] = {
        {2, {5, 5, 5, 5}, {"H1", "H2", "M1", "M2"}},
        {2, {3, 7, 7, 9}, {"M2", "H2", "M1", "H1"}},
        {2, {1, 2, 10, 2}, {"M1", "H2", "M2", "H1"}},
        {3, {4, 9, 4, 1, 9, 4, 7}, {"H2", "M2", "M4", "H1", "H3", "M3", "M1"}},
        {0, {2, 6, 2}, {"M2", "M1", "M3"}},
    };
    for (const auto& c : cases) {
        NpcList home, away;
        for (size_t i = 0; i < c.rolls.size(); ++i) {
            const bool isHome = i < c.homeCount;
            const size_t number = isHome ? i + 1 : i - c.homeCount + 1;
            (isHome ? home : away).push_back(MakeFighter((isHome ? "H" : "M") + std::to_string(number), 10));
        }
        if (!home.empty()) home[0]->AddTemporaryBonus(Dot(1, 3)); // cleared when the combat starts
        // Has to precede the combat, whose constructor takes exactly one roll per combatant.
        ScriptedRolls rolls(c.rolls);
        GuildCombat combat(home, away);
        EXPECT_EQ(Ids(combat.GetSortedCharacters()), c.order);
        EXPECT_EQ(rolls.Left(), 0u);
        if (!home.empty()) {
            EXPECT_TRUE(home[0]->ListTemporaryBonus.empty());
        }
    }
}

// The attack status has three states: no value before the combatant has acted, false after a miss
// and true after a hit.
TEST_F(GuildCombatTest, TurnsHitMissAndRoundBonus) {
    auto h = MakeFighter("H", 10, 0, 0, 4);
    auto m = MakeFighter("M", 30, 0, 2);
    ScriptedRolls init({9, 1});
    GuildCombat combat({h}, {m});
    EXPECT_FALSE(combat.GetLastCharacterAttackStatus("H").has_value());

    // A miss: no message, status false, the fight goes on. A roll of 9 needs round 3 against 8 + 2.
    {
        ScriptedRolls rolls({9});
        combat.PlayCurrentTurn();
    }
    EXPECT_EQ(combat.LastAttacker, h);
    EXPECT_EQ(combat.LastTarget, m);
    EXPECT_EQ(combat.GetLastCharacterAttackStatus("H"), std::optional<bool>(false));
    EXPECT_TRUE(combat.ListQueueCombatMessages.empty());
    EXPECT_FALSE(combat.IsFinished);
    EXPECT_EQ(combat.CurrentTurn, 1);

    // Puts H back on turn in a later round. The same roll of 9 that missed in the first round now
    // reaches 10 thanks to the round bonus.
    combat.CurrentRound = 3;
    combat.CurrentTurn = 0;
    {
        ScriptedRolls rolls({9, 3});
        combat.PlayCurrentTurn();
    }
    EXPECT_EQ(m->Health, 27);
    EXPECT_EQ(combat.GetLastCharacterAttackStatus("H"), std::optional<bool>(true));
    ASSERT_EQ(combat.ListQueueCombatMessages.size(), 1u);
    // Messages are looked up by the combatant they concern: the hit is found for its target M and
    // not for the attacker H.
    auto message = combat.GetNextMessageForNpc(*m);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Type, MT::Hit);
    EXPECT_EQ(combat.GetNextMessageForNpc(*h), nullptr);
    combat.ConsumeMessage(message);
    EXPECT_TRUE(combat.ListQueueCombatMessages.empty());

    // The turn order wraps into the next round.
    {
        ScriptedRolls rolls({2});
        combat.PlayCurrentTurn();
    }
    EXPECT_EQ(combat.LastAttacker, m);
    // M was the last in the order, so the turn index returns to 0 and the round goes from 3 to 4.
    EXPECT_EQ(combat.CurrentTurn, 0);
    EXPECT_EQ(combat.CurrentRound, 4);
}

TEST_F(GuildCombatTest, DeadAreSkippedAndDamageOverTimeStillLetsActorAct) {
    auto h = MakeFighter("H", 2, 0, 0, 4);
    auto skipped = MakeFighter("S", 10);
    auto m = MakeFighter("M", 3);
    ScriptedRolls init({9, 8, 1});
    GuildCombat combat({h, skipped}, {m});
    // Killed only after the initiative was rolled, so S keeps its place in the order and has to be
    // passed over there.
    skipped->Health = 0;
    skipped->AddTemporaryBonus(Dot(1, 3));
    h->AddTemporaryBonus(Dot(5, 1));
    {
        // Its own burn kills H, who still swings and kills the last monster.
        ScriptedRolls rolls({15, 3});
        combat.PlayCurrentTurn();
    }
    EXPECT_TRUE(h->IsDead());
    EXPECT_TRUE(h->ListTemporaryBonus.empty()); // duration 1: gone after one tick
    EXPECT_TRUE(m->IsDead());
    EXPECT_TRUE(combat.IsFinished);
    // The win depends on the away team being dead, not on a survivor at home: both H and S are
    // dead at this point.
    EXPECT_TRUE(combat.HasHomeTeamWon());
    // The killing blow gives a single Death message in place of a Hit, and H's own death by
    // burning adds none.
    ASSERT_EQ(combat.ListQueueCombatMessages.size(), 1u);
    EXPECT_EQ(combat.ListQueueCombatMessages[0]->Type, MT::Death);
    EXPECT_EQ(combat.ListQueueCombatMessages[0]->NpcId, "M");

    // The dead one was never ticked.
    ASSERT_EQ(skipped->ListTemporaryBonus.size(), 1u);
    EXPECT_EQ(skipped->ListTemporaryBonus[0]->RemainingDuration, 3);
    EXPECT_EQ(combat.GetAttacker(), nullptr); // everyone left in the order is dead
}

TEST_F(GuildCombatTest, EndsOnAWipeOrWhenNobodyIsLeft) {
    {
        // A monster that finds no living avatar ends the fight: a loss.
        auto h = MakeFighter("H", 10);
        auto m = MakeFighter("M", 10);
        // M gets the higher roll, so that it is the one looking for a target.
        ScriptedRolls init({1, 9});
        GuildCombat combat({h}, {m});
        h->Health = 0;
        combat.PlayCurrentTurn();
        EXPECT_TRUE(combat.IsFinished);
        EXPECT_FALSE(combat.HasHomeTeamWon());
        // The attacker is recorded before the search for a target fails, which leaves LastTarget
        // null.
        EXPECT_EQ(combat.LastAttacker, m);
        EXPECT_EQ(combat.LastTarget, nullptr);
    }
    {
        // Everyone dead (a state the rules never reach by themselves) still ends the call.
        auto h = MakeFighter("H", 10);
        auto m = MakeFighter("M", 10);
        GuildCombat combat({h}, {m});
        h->Health = m->Health = 0;
        // Starting from the second place makes the search for a living attacker wrap around the
        // order; it has to stop after one pass instead of looping.
        combat.CurrentTurn = 1;
        combat.PlayCurrentTurn();
        EXPECT_TRUE(combat.IsFinished);
        EXPECT_EQ(combat.LastAttacker, nullptr);
    }
    {
        // With no combatants there is no turn order to index, and the call must simply finish the
        // fight.
        GuildCombat empty({}, {});
        empty.PlayCurrentTurn();
        EXPECT_TRUE(empty.IsFinished);
    }
}

TEST_F(GuildCombatTest, StalledFightStopsAtTheRoundCapAndIsNotAWin) {
    // Dice of 1 with a -1 bonus: every hit deals nothing, so neither side can win.
    auto harmless = [](const std::string& id) {
        auto n = MakeFighter(id, 10, 5, 0, 1);
        n->DamageRollBonus = -1;
        return n;
    };
    // The cap has to hold both for SimulateCombat and for a caller that plays turn by turn.
    for (bool automatic : {true, false}) {
        Platform::ScopedRandomSeed seed(11);
        auto combat = std::make_shared<GuildCombat>(NpcList{harmless("H")}, NpcList{harmless("M")});
        int calls = 0;
        if (automatic) {
            BrakkaEngine::SimulateCombat(*combat);
        } else {
            // The limit of ten times the cap only keeps a broken cap from hanging the test.
            while (!combat->IsFinished && calls < 10 * GuildCombat::MAX_ROUNDS) {
                combat->PlayCurrentTurn();
                ++calls;
            }
            // Two combatants take two calls per round, and one more call is needed to end the
            // fight at the cap.
            EXPECT_EQ(calls, 2 * GuildCombat::MAX_ROUNDS + 1);
        }
        EXPECT_TRUE(combat->IsFinished);
        EXPECT_TRUE(combat->IsRoundCapReached());
        EXPECT_EQ(combat->CurrentRound, GuildCombat::MAX_ROUNDS);
        EXPECT_FALSE(combat->HasHomeTeamWon());
    }
}

// InvokePower only stores the power; its effect comes with the caster's next turn. The combat does
// not itself refuse a further invocation: H invokes PSTRIKE below after having played PWARD01.
TEST_F(GuildCombatTest, PowersAreInvokedOnceAndPlayedOnTheNextTurn) {
    auto h = MakeFighter("H", 10, 0, 0, 4);
    auto m = MakeFighter("M", 30, 0, 0, 4);
    ScriptedRolls init({9, 1});
    GuildCombat combat({h}, {m});
    EXPECT_FALSE(combat.HasCharacterUsedPower("H", "PWARD01"));
    combat.InvokePower("H", "PBOLT01");
    combat.InvokePower("H", "PWARD01"); // the later invocation replaces the pending one
    // The question is whether H has invoked something in this fight, so the id asked about does
    // not matter: PSTRIKE was not invoked at this point.
    EXPECT_TRUE(combat.HasCharacterUsedPower("H", "PSTRIKE")); // any power counts

    // A support power never ends the fight and always shows as a hit.
    combat.PlayCurrentTurn();
    // Full health shows that the replaced bolt, which would have dealt 50, was dropped and not
    // played along with the ward.
    EXPECT_EQ(m->Health, 30);
    ASSERT_EQ(h->ListTemporaryBonus.size(), 1u);
    EXPECT_EQ(h->ListTemporaryBonus[0]->ArmorBonus, 2);
    EXPECT_EQ(combat.GetLastCharacterAttackStatus("H"), std::optional<bool>(true));
    EXPECT_FALSE(combat.IsFinished);
    EXPECT_EQ(combat.GetPowerToUseByNpc(*h), nullptr); // consumed

    // An offensive power marks its hit message with its particles.
    combat.InvokePower("H", "PSTRIKE");
    // Gives H the turn again without letting M act in between.
    combat.CurrentTurn = 0;
    combat.ListQueueCombatMessages.clear();
    {
        ScriptedRolls rolls({15, 2});
        combat.PlayCurrentTurn();
    }
    ASSERT_EQ(combat.ListQueueCombatMessages.size(), 1u);
    // An attack made with a power reports Power where a plain one reports Hit.
    EXPECT_EQ(combat.ListQueueCombatMessages[0]->Type, MT::Power);
    EXPECT_EQ(combat.ListQueueCombatMessages[0]->MessageExtraData, "fx_PSTRIKE");
    EXPECT_TRUE(combat.HasCharacterUsedPower("H", "PBOLT01"));
}

// Pending powers are kept by combatant id, so an invocation by H2 must survive H1's turn and not
// be played by H1.
TEST_F(GuildCombatTest, EachCombatantKeepsItsOwnPendingPower) {
    auto h1 = MakeFighter("H1", 10);
    auto h2 = MakeFighter("H2", 10);
    auto m = MakeFighter("M", 100);
    ScriptedRolls init({9, 8, 1});
    GuildCombat combat({h1, h2}, {m});
    combat.InvokePower("H2", "PWARD01");
    EXPECT_FALSE(combat.HasCharacterUsedPower("H1", "PWARD01"));
    EXPECT_TRUE(combat.HasCharacterUsedPower("H2", "PWARD01"));
    // Nobody of this id fights here: it counts as having invoked and takes nobody's turn.
    combat.InvokePower("AWAY", "PBOLT01");
    EXPECT_TRUE(combat.HasCharacterUsedPower("AWAY", "PBOLT01"));

    {
        ScriptedRolls rolls({1}); // H1 attacks and misses
        combat.PlayCurrentTurn();
    }
    // H1 acted first, yet the ward invoked for H2 was neither played by it nor lost.
    EXPECT_TRUE(h1->ListTemporaryBonus.empty());
    EXPECT_EQ(combat.GetLastCharacterAttackStatus("H1"), std::optional<bool>(false));
    combat.PlayCurrentTurn(); // H2 plays its ward
    ASSERT_EQ(h2->ListTemporaryBonus.size(), 1u);
    EXPECT_EQ(h2->ListTemporaryBonus[0]->ArmorBonus, 2);
    EXPECT_EQ(combat.GetLastCharacterAttackStatus("H2"), std::optional<bool>(true));
    EXPECT_EQ(combat.GetPowerToUseByNpc(*h2), nullptr);
    EXPECT_EQ(m->Health, 100);
    // An id that only invoked a power gets no attack status, because the status is set by playing
    // a turn.
    EXPECT_FALSE(combat.GetLastCharacterAttackStatus("AWAY").has_value());
}

// For an attack, a hit means damage dealt: the roll of 15 succeeds and a die is drawn, but
// immunity brings the damage to 0, so the status is false and no message is queued.
TEST_F(GuildCombatTest, ImmunityTurnsAHitIntoAMiss) {
    auto h = MakeFighter("H", 10, 0, 0, 4);
    auto m = MakeFighter("M", 30);
    m->ListPowerAffinities = {Affinity(PowerTag::Generic, GuildPowerAffinity::AffinityType::Immunity, 0)};
    data->GuildPowerMetadatas->ListPowers[1]->ListTags = {PowerTag::Generic};
    ScriptedRolls init({9, 1});
    GuildCombat combat({h}, {m});
    combat.InvokePower("H", "PSTRIKE");
    ScriptedRolls rolls({15, 4});
    combat.PlayCurrentTurn();
    EXPECT_EQ(m->Health, 30);
    EXPECT_EQ(combat.GetLastCharacterAttackStatus("H"), std::optional<bool>(false));
    EXPECT_TRUE(combat.ListQueueCombatMessages.empty());
    EXPECT_FALSE(combat.IsFinished);
}

TEST_F(GuildCombatTest, GeneratedCombatSharesTheQuestStatistics) {
    GuildMonsterMetadatas catalogue;
    auto kind = std::make_shared<GuildMonsterMetadata>(Platform::LoadTag{});
    kind->Id = "MWOLF01";
    kind->Name = "Wolf";
    kind->PowerLevel = 2;
    kind->MaxHealth = 10;
    kind->DamageRoll = 2;
    catalogue.ListMetadatas = {kind};

    auto hero = MakeFighter("HERO", 100, 30, 30, 6);
    hero->EquipWeapon(std::make_shared<InventoryItem>("SWORD01"));
    auto questStats = std::make_shared<CharacterStatsMap>();
    // The caller adds the hero's entry before the fight; the combat then writes into this same
    // map, so the numbers can be read from questStats afterwards.
    questStats->set("HERO", std::make_shared<QuestsStats>());

    auto strong = std::make_shared<QuestMonsterModifier>();
    strong->Type = QuestMonsterModifier::ModifierType::ExtraLevel;
    strong->ExtraLevel = 2;
    // Modifiers are matched by position in the id list, and a null entry means an unmodified
    // monster. The strong one at index 2 belongs to the second wolf even though the unknown id at
    // index 1 creates nobody.
    std::vector<std::shared_ptr<QuestMonsterModifier>> modifiers{nullptr, nullptr, strong};

    Platform::ScopedRandomSeed seed(5);
    VexoTest::LogCapture log;
    auto combat = BrakkaEngine::GenerateCombat(catalogue, {hero}, {"MWOLF01", "NOSUCH1", "MWOLF01"}, questStats, &modifiers);
    ASSERT_EQ(combat->ListAwayTeamCharacters.size(), 2u); // the unknown id is left out...
    EXPECT_EQ(log.Warnings(), 1u);
    EXPECT_EQ(combat->ListAwayTeamCharacters[0]->MaxHealth, 10);
    // Health grows in proportion to the level: two extra levels on a level 2 monster give 10 x 4 /
    // 2 = 20.
    EXPECT_EQ(combat->ListAwayTeamCharacters[1]->MaxHealth, 20); // ...and the third id keeps its modifier
    EXPECT_EQ(combat->MapCharacterIdAndStats, questStats);

    BrakkaEngine::SimulateCombat(*combat);
    ASSERT_TRUE(combat->IsFinished);
    EXPECT_TRUE(combat->HasHomeTeamWon());
    const auto& stats = *questStats->at("HERO");
    EXPECT_EQ(stats.Kills, 2);
    EXPECT_GE(stats.Hits, 2);
    // The two wolves have 10 + 20 = 30 health, which is the least damage needed to kill both.
    EXPECT_GE(stats.Damages, 30);
    EXPECT_EQ(stats.GetKillsWithItemTag(ItemTags::Sword), 2);
    // This count follows the hits on a kind of monster, not the kills. Its key is the catalogue
    // id, which both wolves share, and not the combatant's own id.
    EXPECT_EQ(*stats.MapMonsterIdAndKills.find("MWOLF01"), stats.Hits);
    EXPECT_EQ(combat->GetQuestStatsForCharacterId("HERO"), questStats->at("HERO"));
    EXPECT_EQ(combat->GetQuestStatsForCharacterId(combat->ListAwayTeamCharacters[0]->Id), nullptr);
}

TEST_F(GuildCombatTest, APackOfTheSameKindGivesEachMonsterItsOwnCombatant) {
    GuildMonsterMetadatas catalogue;
    auto kind = std::make_shared<GuildMonsterMetadata>(Platform::LoadTag{});
    kind->Id = "MRAT001";
    kind->PowerLevel = 3;
    kind->MaxHealth = 6;
    catalogue.ListMetadatas = {kind};
    auto strong = std::make_shared<QuestMonsterModifier>();
    strong->Type = QuestMonsterModifier::ModifierType::ExtraLevel;
    strong->ExtraLevel = 2;
    // Shorter than the list of five ids: positions beyond its end count as unmodified, as the
    // third rat shows.
    std::vector<std::shared_ptr<QuestMonsterModifier>> modifiers{nullptr, strong};

    Platform::ScopedRandomSeed seed(5);
    VexoTest::LogCapture log;
    auto combat = BrakkaEngine::GenerateCombat(catalogue, {MakeFighter("HERO", 100)},
                                               {"MRAT001", "MRAT001", "NOSUCH1", "NOSUCH1", "MRAT001"}, nullptr,
                                               &modifiers);
    const auto& rats = combat->ListAwayTeamCharacters;
    ASSERT_EQ(rats.size(), 3u);
    EXPECT_EQ(log.Warnings(), 2u); // each unknown id of the run is reported
    EXPECT_EQ(rats[0]->MaxHealth, 6);
    // 6 health at level 3 becomes 6 x 5 / 3 = 10 with two extra levels.
    EXPECT_EQ(rats[1]->MaxHealth, 10); // the modifier strengthens its own monster of the pack only
    EXPECT_EQ(rats[2]->MaxHealth, 6);
    // Statuses and pending powers are kept by id, so two monsters of one kind must not share
    // theirs.
    EXPECT_NE(rats[0]->Id, rats[1]->Id);
    EXPECT_NE(rats[1]->Id, rats[2]->Id);
    // Damage to one rat must leave the others alone, which fails if the pack shares a single
    // combatant.
    rats[0]->TakeDamages(3);
    EXPECT_EQ(rats[1]->Health, 10);
    EXPECT_EQ(rats[2]->Health, 6);
}

TEST_F(GuildCombatTest, AutomaticCombatOpensWithTheSelectedPower) {
    auto h = MakeFighter("H", 10);
    h->SelectedPowerId = "PBOLT01"; // 50 damage, no roll to hit
    auto m1 = MakeFighter("M1", 40);
    auto m2 = MakeFighter("M2", 40);
    // The script covers only the opening. Once it is used up, the rest of the fight draws from
    // this seed, which keeps the test repeatable.
    Platform::ScopedRandomSeed seed(3);
    // H goes first with 10. The monsters tie at 1, so M1 stays ahead of M2 and is the one the bolt
    // strikes, 50 against 40 health.
    ScriptedRolls rolls({10, 1, 1, 50}); // initiative, then the bolt's damage
    GuildCombat combat({h}, {m1, m2});
    BrakkaEngine::SimulateCombat(combat);
    EXPECT_TRUE(m1->IsDead());
    EXPECT_TRUE(combat.HasCharacterUsedPower("H", "PBOLT01"));
    EXPECT_TRUE(combat.IsFinished);
    EXPECT_TRUE(combat.ListQueueCombatMessages.empty()); // no screen shows an automatic fight
}
