/*
 * Drives QuestRunner through whole quests as a player would, one tap, choice or combat turn at a
 * time, and checks its state, its texts and the order of its notifications. Each test builds a
 * guild and a quest, calls Start, then advances with Next, ChooseTrap and PlayCombatTurn, or
 * leaves it to PlayToEnd. The runner reports to one Recorder owned by the fixture, so tests that
 * loop over cases and compare events clear it first. Start heals the guild, which is why wounds
 * are set after it. Dice are scripted where a single draw matters.
 */
#include "QuestTestSupport.h"
#include "guild/characters/GuildCharacterStats.h"
#include "guild/combat/GuildCombat.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/quests/QuestRunner.h"

using namespace Guild;
using namespace QuestTest;
using CombatTest::ScriptedRolls;

namespace {

// Writes down what the run tells the other engines, in order.
class Recorder : public QuestRunListener {
public:
    // One flat list for the different callbacks, so that a single comparison checks both which
    // calls came and their order.
    std::vector<std::string> Events;
    void OnQuestStarted(const Quest&) override { Events.push_back("started"); }
    // Keeps the id of the dungeon entry, not of its quest, so a test can tell that the right entry
    // of the campaign was found.
    void OnDungeonFinished(GuildTeam&, const QuestDungeon& d, bool win) override {
        Events.push_back("dungeon " + d.Id + (win ? " won" : " lost"));
    }
    void OnQuestCompleted(Quest&, GuildTeam&, bool win, const GuildRegion*) override {
        Events.push_back(win ? "completed won" : "completed lost");
    }
    void OnQuestWon(const Quest&, bool isDungeon) override { Events.push_back(isDungeon ? "won dungeon" : "won quest"); }
    // The flag separates the full save made when a quest ends from the season-only save made by
    // taps after a loss.
    void OnSaveRequested(bool withProfile) override { Events.push_back(withProfile ? "save all" : "save season"); }
    void OnQuestEnded(const Quest&, bool win) override { Events.push_back(win ? "ended won" : "ended lost"); }
};

// Repeats only the two monsters that decide a fight at the first hit: WEAK for a sure win, DEADLY
// for a sure loss.
class RunnerTest : public QuestFixture {
protected:
    Recorder recorder;

    void SetUp() override {
        QuestFixture::SetUp();
        auto weak = MakeMonster("WEAK", 1, false, 1, -100);
        auto deadly = MakeMonster("DEADLY", 1, false, 100000, 100, 0, 1);
        deadly->DamageRollBonus = 100000;
        monsters->ListMetadatas.insert(monsters->ListMetadatas.end(), {weak, deadly});
    }
    std::shared_ptr<GuildHuman> Fighter(const std::string& name) { return Member(name, 2, 30, 100); }

    // An empty friend id means that nobody was invited. The listener is passed as a plain pointer
    // to the fixture's member, which outlives the runners made inside a test.
    QuestRunner Runner(std::shared_ptr<GuildTeam> team, std::shared_ptr<Quest> quest, std::string coop = {}) {
        QuestRunOptions options;
        options.CoopHumanId = std::move(coop);
        options.Listener = &recorder;
        return QuestRunner(std::move(team), std::move(quest), options);
    }
    static std::shared_ptr<Quest> QuestOf(std::vector<std::shared_ptr<QuestStep>> steps, QuestType type = QuestType::Secondary) {
        auto q = std::make_shared<Quest>(Platform::LoadTag{});
        q->Id = "QTEST01";
        q->Type = type;
        q->ListSteps = std::move(steps);
        return q;
    }
    // The authored quest of the hand-made campaign of that type, with other steps.
    std::shared_ptr<Quest> Authored(QuestType type, std::vector<std::shared_ptr<QuestStep>> steps) {
        const auto& campaign = type == QuestType::Dungeon ? data->QuestDungeons : data->MainCampaign;
        // Cloned so that replacing the steps leaves the campaign's own quest untouched. The copy
        // keeps its id, by which the runner can still find the entry it belongs to.
        auto q = Platform::DeepClone(*campaign->ListDungeons.front()->Quest);
        q->ListSteps = std::move(steps);
        return q;
    }
    // A trap with a single choice, settled by an Attack check. Its texts carry the words to be
    // replaced (RANDOM_CHARACTER, HEA, HER), so one trap also exercises the text passes on the
    // step, the label and the result. Success pays 30 gold; the failure rewards are the caller's.
    static std::shared_ptr<QuestStep> Trap(int difficulty, std::vector<std::shared_ptr<GuildReward>> onFailure) {
        auto s = Step(QuestStepType::Trap, "RANDOM_CHARACTER hears a click.");
        s->Trap = std::make_shared<QuestTrap>();
        auto choice = std::make_shared<QuestTrapChoice>();
        choice->Label = "Jump, HEA said";
        choice->CheckType = GuildNpc::CheckType::Attack;
        choice->DifficultyCheck = difficulty;
        choice->SuccessText = "RANDOM_CHARACTER made it.";
        choice->ListSuccessRewards = {Reward(RewardType::Gold, 30)};
        choice->FailureText = "RANDOM_CHARACTER fell, poor HER.";
        choice->ListFailureRewards = std::move(onFailure);
        s->Trap->ListChoices = {choice};
        return s;
    }
    static std::shared_ptr<GuildReward> Damage(int amount) {
        auto r = Reward(RewardType::Damages);
        // Equal bounds fix the amount, but the roll is still drawn: a scripted test has to supply
        // it.
        r->MinDamages = r->MaxDamages = amount;
        return r;
    }
};

std::vector<std::string> Ids(const Quest& q) { return q.ListCoachParticipantHumanIds; }

} // namespace

// The quest type decides who goes: the leader alone, the leader with the invited friend, or the
// whole guild. Line-up order then sorts those chosen, so the friend M2 (order 0) comes before the
// leader M0 (order 1).
TEST_F(RunnerTest, PartyIsTheLeaderTheFriendOrTheWholeGuildInLineupOrder) {
    struct Case {
        QuestType type;
        std::string coop;
        std::vector<int> lineup, health;
        std::vector<std::string> party;
    };
    // In the dungeon case M1 and M2 share order 0, and M2 goes first with 30 health against 20; M0
    // with order 1 is last. An unknown friend id is ignored and the leader plays alone.
    const Case cases[] = {
        {QuestType::Secondary, "", {0, 1, 2}, {10, 10, 10}, {"M0"}},
        {QuestType::Secondary, "M1", {0, 1, 2}, {10, 10, 10}, {"M0"}}, // a friend only joins a coop quest
        {QuestType::Coop, "M2", {1, 5, 0}, {10, 10, 10}, {"M2", "M0"}},
        {QuestType::Coop, "NOBODY", {0, 1, 2}, {10, 10, 10}, {"M0"}},
        {QuestType::Dungeon, "", {1, 0, 0}, {10, 20, 30}, {"M2", "M1", "M0"}}, // ties: the sturdier first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", friend " << c.coop);
        std::vector<std::shared_ptr<GuildHuman>> members;
        for (size_t i = 0; i < 3; ++i) {
            members.push_back(Member("M" + std::to_string(i), 2, c.health[i]));
            members.back()->Character->LineupOrder = c.lineup[i];
            // Everybody starts at 1 health, so current health before the start cannot settle the
            // tie in the last case, and the healing can be seen afterwards.
            members.back()->Character->Health = 1;
        }
        auto team = MakeGuild(members);
        auto q = QuestOf({Step(QuestStepType::Dialogue, "hello")}, c.type);
        auto runner = Runner(team, q, c.coop);
        runner.Start();
        EXPECT_EQ(Ids(*q), c.party);
        for (const auto& m : members) EXPECT_EQ(m->Character->Health, m->Character->MaxHealth); // healed first
    }
}

// One draw names one participant for the whole text: both placeholders become the same name.
TEST_F(RunnerTest, DialogueNamesOneRandomParticipantAndRestHealsTheLivingByTheDrawnAmount) {
    auto a = Fighter("ANNA"), b = Fighter("BORIS");
    a->Character->Name = "Anna the Bold";
    auto team = MakeGuild({a, b});
    auto rest = Step(QuestStepType::Rest, "A quiet camp.");
    // Equal bounds make the healing exactly 5 whatever is rolled.
    rest->MinHeal = rest->MaxHeal = 5;
    auto runner = Runner(team, QuestOf({Step(QuestStepType::Dialogue, "RANDOM_CHARACTER waves. RANDOM_CHARACTER smiles."), rest},
                                       QuestType::Coop),
                         "BORIS");
    {
        // The script is kept in its own block, so it covers only the draw made by Start.
        ScriptedRolls rolls({0}); // the participant named
        runner.Start();
    }
    EXPECT_EQ(runner.Text(), "Anna the Bold waves. Anna the Bold smiles.");
    // Set after Start, which would have healed both. The rest takes effect as soon as Next reaches
    // it: 10 + 5 = 15.
    a->Character->Health = 10;
    b->Character->Health = 0;
    ASSERT_TRUE(runner.Next());
    EXPECT_EQ(runner.Text(), "A quiet camp.");
    EXPECT_EQ(runner.LastHeal(), 5);
    EXPECT_EQ(a->Character->Health, 15);
    EXPECT_EQ(b->Character->Health, 0); // the dead are not healed
    // The rest was the last step, so this tap finishes the quest instead of showing another text.
    ASSERT_TRUE(runner.Next());
    EXPECT_EQ(runner.State(), QuestRunState::Won);
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{"started", "completed won", "won quest", "save all", "ended won"}));
}

// The two cases sit on either side of the limit: 100 + 16 = 116 reaches 115 + 1, while 100 + 15 =
// 115 does not. Equality counts as success.
TEST_F(RunnerTest, TrapChecksTheTargetAgainstTheDifficultyPlusItsArmour) {
    struct Case {
        int roll;
        bool success;
    };
    // Attack 100 + d20 against 115 + 1 for the armour: a roll of 16 or more.
    for (const Case& c : {Case{16, true}, Case{15, false}}) {
        SCOPED_TRACE(c.roll);
        recorder.Events.clear();
        auto a = Fighter("ANNA");
        // The gender decides what HEA and HER turn into: "she" in the label and "her" in the
        // failure text.
        a->Character->Gender = VexoEngine20::Npc::GENDER_FEMALE;
        a->Character->EquipArmor(std::make_shared<InventoryItem>("PLATE01"));
        auto team = MakeGuild({a, Fighter("BORIS")});
        auto runner = Runner(team, QuestOf({Trap(115, {Damage(4)}), Step(QuestStepType::Dialogue, "after")}));
        {
            ScriptedRolls rolls({0}); // the target
            runner.Start();
        }
        // Start already enters the first step, so the trap is waiting for its choice without any
        // tap.
        ASSERT_EQ(runner.State(), QuestRunState::TrapChoice);
        EXPECT_EQ(runner.TrapTarget(), a->Character);
        EXPECT_EQ(runner.Text(), a->Character->Name + " hears a click.");
        EXPECT_EQ(runner.TrapLabels(), std::vector<std::string>{"Jump, she said"});
        EXPECT_FALSE(runner.Next()); // no next button while a choice is awaited
        // An index past the last choice is refused and leaves the trap open, so the valid choice
        // below still works.
        EXPECT_FALSE(runner.ChooseTrap(1));
        {
            // A success draws only the check. A failure also draws the damage, though its range is
            // the single value 4, so one more roll is scripted.
            ScriptedRolls rolls(c.success ? std::deque<int32_t>{c.roll} : std::deque<int32_t>{c.roll, 4});
            ASSERT_TRUE(runner.ChooseTrap(0));
            EXPECT_EQ(rolls.Left(), 0u);
        }
        EXPECT_EQ(runner.Text(), a->Character->Name + (c.success ? " made it." : " fell, poor her."));
        EXPECT_EQ(a->Character->Gold, c.success ? 30 : 0);
        // The armour raises the difficulty of the check but does not soften the damage: the full 4
        // are lost.
        EXPECT_EQ(a->Character->Health, a->Character->MaxHealth - (c.success ? 0 : 4));
        EXPECT_FALSE(runner.IsDead());
        // The trap has been settled, but the runner stays on its step to show the result until the
        // next tap.
        EXPECT_EQ(runner.State(), QuestRunState::Step);
    }
}

// The leader alone takes part and is sure to fall. What varies is whether a member outside the
// party is still alive to keep the guild going.
TEST_F(RunnerTest, ATrapLosesTheQuestOnlyWhenTheWholeGuildIsDead) {
    struct Case {
        const char* name;
        bool companion;     // a second member who does not take part
        bool companionDead; // ... and falls before the trap (the start heals everyone)
        bool lostAtOnce;
    };
    for (const Case& c : {Case{"a guild of one", false, false, true}, Case{"the others dead", true, true, true},
                          Case{"another member stands", true, false, false}}) {
        SCOPED_TRACE(c.name);
        recorder.Events.clear();
        auto a = Fighter("ANNA");
        std::vector<std::shared_ptr<GuildHuman>> members{a};
        if (c.companion) members.push_back(Fighter("BORIS"));
        auto team = MakeGuild(members);
        // The first trap cannot be passed, as an attack of 100 plus a d20 reaches 120 at most
        // against 1000, and its damage far exceeds the avatar's 30 health. The dialogue and the
        // second trap are reached only when the quest plays on.
        auto q = QuestOf({Trap(1000, {Damage(1000)}), Step(QuestStepType::Dialogue, "the road goes on"), Trap(1, {})});
        auto runner = Runner(team, q);
        runner.Start();
        // Must follow Start, whose healing would bring the companion back.
        if (c.companionDead) members.back()->Character->Health = 0;
        ASSERT_TRUE(runner.ChooseTrap(0));
        EXPECT_EQ(runner.IsDead(), c.lostAtOnce);
        if (c.lostAtOnce) {
            EXPECT_EQ(recorder.Events, (std::vector<std::string>{"started", "completed lost", "save all", "ended lost"}));
            // Since the loss heals the guild, health no longer shows that the party fell; IsDead
            // does.
            EXPECT_EQ(a->Character->Health, a->Character->MaxHealth); // the loss heals the guild
            EXPECT_EQ(a->Character->GetCharacterStats().QuestsPlayed, 1);
            // Saved as soon as it is lost; the loss popup comes at the next tap, which saves the
            // season again, and so does every later tap.
            ASSERT_TRUE(runner.Next());
            EXPECT_EQ(runner.State(), QuestRunState::Lost);
            ASSERT_TRUE(runner.Next());
            EXPECT_EQ(recorder.Events.back(), "save season");
            EXPECT_EQ(std::count(recorder.Events.begin(), recorder.Events.end(), "save season"), 2);
            continue;
        }
        // The party is down but the guild is not: the quest plays on, and the next trap, with
        // nobody of the party to target, is the loss.
        ASSERT_TRUE(runner.Next());
        EXPECT_EQ(runner.Text(), "the road goes on");
        EXPECT_FALSE(runner.IsDead());
        // The last trap has a difficulty of 1 and no penalty, so it could not hurt anyone: the
        // loss comes from finding no living target when the step is entered, before any choice.
        ASSERT_TRUE(runner.Next());
        EXPECT_TRUE(runner.IsDead());
        EXPECT_EQ(recorder.Events, (std::vector<std::string>{"started", "completed lost", "save all", "ended lost"}));
    }
}

// An empty list and lists of null entries must behave alike: the step is shown as plain text,
// offers no label, refuses a choice and lets the quest be won.
TEST_F(RunnerTest, ATrapWithoutAChoiceToTakeReadsAsTextAndTheQuestPlaysOn) {
    // A damaged save may hold a trap with no choices or only empty ones: play must not stall.
    const std::vector<std::vector<std::shared_ptr<QuestTrapChoice>>> cases = {{}, {nullptr}, {nullptr, nullptr}};
    for (const auto& choices : cases) {
        SCOPED_TRACE(choices.size());
        auto trap = Trap(1, {});
        trap->Trap->ListChoices = choices;
        auto runner = Runner(MakeGuild({Fighter("ANNA")}), QuestOf({trap, Step(QuestStepType::Dialogue, "after")}));
        runner.Start();
        ASSERT_EQ(runner.State(), QuestRunState::Step); // else the headless play below would never end
        EXPECT_TRUE(runner.TrapLabels().empty());
        EXPECT_FALSE(runner.ChooseTrap(0));
        EXPECT_TRUE(runner.PlayToEnd());
    }
}

// The fight's 3 gold and the quest's 20 both reach the treasury. On a win the dungeon result is
// announced before the completion.
TEST_F(RunnerTest, WonDungeonRecordsProgressAndScoreThenTellsTheOthersInOrder) {
    auto a = Fighter("ANNA");
    auto team = MakeGuild({a});
    auto fight = Step(QuestStepType::Combat, "fight", {"WEAK"});
    fight->ListRewards = {Reward(RewardType::Gold, 3), Reward(RewardType::Xp, 4)};
    auto q = Authored(QuestType::Dungeon, {fight});
    q->ListRewards = {Reward(RewardType::Gold, 20)};
    auto runner = Runner(team, q);
    EXPECT_TRUE(runner.PlayToEnd());
    EXPECT_EQ(team->Gold, 23); // the player's quests fill the treasury
    // Progress is stored under the campaign's id, and the value is the id of the entry just won.
    EXPECT_EQ(*team->MapProgressionCampaignIdAndLastQuest.find("CDUNG"), "CDUNGE");
    EXPECT_EQ(team->LastDungeonScore, q->GetScore(true));
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{"started", "dungeon CDUNGE won", "completed won", "won dungeon",
                                                         "save all", "ended won"}));
    EXPECT_EQ(a->Character->GetCharacterStats().DungeonSuccess, 1);
}

// On a loss the completion is announced before the dungeon result, the reverse of a win. A
// campaign quest has no dungeon event at all. Neither type moves the progress map.
TEST_F(RunnerTest, LostFightEndsTheQuestAtOnceAndLeavesTheCampaignWhereItWas) {
    struct Case {
        QuestType type;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {QuestType::Dungeon, {"started", "completed lost", "dungeon CDUNGE lost", "save all", "ended lost"}},
        {QuestType::Campaign, {"started", "completed lost", "save all", "ended lost"}},
    };
    for (const auto& c : cases) {
        recorder.Events.clear();
        auto team = MakeGuild({Fighter("ANNA")});
        auto q = Authored(c.type, {Step(QuestStepType::Combat, "fight", {"DEADLY"}), Step(QuestStepType::Dialogue, "never")});
        auto runner = Runner(team, q);
        EXPECT_FALSE(runner.PlayToEnd());
        // The run stops on the first step: the dialogue behind the lost fight is not entered.
        EXPECT_EQ(runner.StepIndex(), 0);
        EXPECT_EQ(recorder.Events, c.events);
        EXPECT_TRUE(team->MapProgressionCampaignIdAndLastQuest.empty());
    }
    // A won campaign quest moves the main campaign on.
    auto team = MakeGuild({Fighter("ANNA")});
    // The runner is a temporary and plays to its end within this statement; what it changed is
    // read from the guild, which the test still holds.
    EXPECT_TRUE(Runner(team, Authored(QuestType::Campaign, {Step(QuestStepType::Combat, "f", {"WEAK"})})).PlayToEnd());
    EXPECT_EQ(*team->MapProgressionCampaignIdAndLastQuest.find("CMAIN"), "CMAINE");
}

// Gives one power to each frequency and follows them over two fights: the first requests use them
// up, and the second fight shows which limits have been lifted.
TEST_F(RunnerTest, PowersFollowTheirFrequencyAcrossTheFightsOfOneQuest) {
    auto& powers = data->GuildPowerMetadatas->ListPowers;
    powers[0]->Frequency = GuildPower::FrequencyUsage::OncePerQuest;
    powers[1]->Frequency = GuildPower::FrequencyUsage::OncePerFight;
    powers[2]->Frequency = GuildPower::FrequencyUsage::AtWill;
    auto a = Fighter("ANNA");
    auto team = MakeGuild({a});
    auto wait = MakeMonster("WAIT", 1, false, 12, -100);
    monsters->ListMetadatas.push_back(wait);
    auto q = QuestOf({Step(QuestStepType::Combat, "one", {"WAIT"}), Step(QuestStepType::Combat, "two", {"WEAK"})});
    auto runner = Runner(team, q);
    runner.Start();
    ASSERT_EQ(runner.State(), QuestRunState::Combat);
    const GuildNpc& npc = *a->Character;
    EXPECT_TRUE(runner.RequestPower(npc, *powers[0]));
    EXPECT_FALSE(runner.RequestPower(npc, *powers[0]));
    // This power has not been used itself. It is refused because powers[0] was used in the same
    // fight, while the at-will power below is still accepted, even twice in a row.
    EXPECT_FALSE(runner.CanUsePower(npc, *powers[1])); // any power used counts for once per fight
    EXPECT_TRUE(runner.RequestPower(npc, *powers[2]));
    EXPECT_TRUE(runner.RequestPower(npc, *powers[2]));
    while (runner.State() == QuestRunState::Combat) runner.PlayCombatTurn();
    // A finished fight waits for a tap; the second one starts only here.
    ASSERT_TRUE(runner.Next());
    ASSERT_EQ(runner.State(), QuestRunState::Combat);
    // The use in the first fight still counts, as it belongs to the quest. The once-per-fight
    // limit was lifted by the new fight.
    EXPECT_FALSE(runner.CanUsePower(npc, *powers[0]));
    EXPECT_TRUE(runner.CanUsePower(npc, *powers[1]));
    EXPECT_TRUE(runner.CanUsePower(npc, *powers[2]));
    a->Character->Health = 0;
    EXPECT_FALSE(runner.RequestPower(npc, *powers[2])); // the dead ask for nothing
}

// A skipped quest goes through the same notifications as a lost one, from "started" to "ended
// lost", so the listeners see a complete run although no step was entered.
TEST_F(RunnerTest, SkippedQuestIsLostBeforeAnythingIsShown) {
    auto team = MakeGuild({Fighter("ANNA")});
    auto runner = Runner(team, Authored(QuestType::Dungeon, {Step(QuestStepType::Dialogue, "never")}));
    runner.Start(true);
    EXPECT_EQ(runner.State(), QuestRunState::Lost);
    EXPECT_TRUE(runner.Text().empty());
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{"started", "completed lost", "dungeon CDUNGE lost", "save all", "ended lost"}));
    // A quest without steps is refused by the constructor, before there is any run to start.
    EXPECT_THROW(Runner(team, QuestOf({})), std::invalid_argument);
}

// The name contains the pronoun words HEA and HER as well as markup, a tag and a list of
// alternatives. None of it may be interpreted when the name is put into a text.
TEST_F(RunnerTest, PlayerTypedNamesSurviveTheTextPassesVerbatim) {
    auto a = Fighter("ANNA");
    a->Character->Name = "HEATHER <b>[syn:big]{x|y}";
    auto team = MakeGuild({a});
    // With a difficulty of 1 the attack of 100 succeeds on any roll, so no dice are scripted. The
    // three checks cover the trap's text, its result and a dialogue.
    auto runner = Runner(team, QuestOf({Trap(1, {}), Step(QuestStepType::Dialogue, "RANDOM_CHARACTER rests.")}));
    runner.Start();
    EXPECT_EQ(runner.Text(), "HEATHER <b>[syn:big]{x|y} hears a click.");
    ASSERT_TRUE(runner.ChooseTrap(0));
    EXPECT_EQ(runner.Text(), "HEATHER <b>[syn:big]{x|y} made it.");
    ASSERT_TRUE(runner.Next());
    EXPECT_EQ(runner.Text(), "HEATHER <b>[syn:big]{x|y} rests.");
}
