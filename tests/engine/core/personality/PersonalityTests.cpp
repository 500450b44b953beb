/*
 * Checks a personality's mood, memories and relationships, for the most part by scripting the
 * random draws and comparing exact results. A deed goes through ApplyDeed, which moves the three
 * mood values and may leave a memory. A relationship's day can change its stage and then applies
 * the matching deed to the same person, so one script feeds both. UpdateRelationships joins the
 * parts of a day: a possible new friend, the relationships' own days with dead friends dropped,
 * and balancing. Rolls are used strictly in order, so a draw added, dropped or moved shifts the
 * values after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <optional>

#include "PersonalityFixture.h"
#include "common/LogCapture.h"
#include "engine/core/Logger.h"
#include "engine/core/personality/PersonalityHooks.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Platform::RandomSource;
using D = NpcDeed::DeedType;
using M = NpcMemory::MemoryType;
using T = NpcPersonnality::Temperament;
using R = NpcRelationship::RelationshipType;

namespace {

struct PersonalityTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{11};
    std::shared_ptr<MornelMetadata> metadata = SmallMornelMetadata();
    void TearDown() override {
        // Read while the seed member still exists, since TearDown runs before the fixture is
        // destroyed. It catches a script with more values than draws.
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << "a scripted roll was not drawn";
        // The chronicler set in the deeds test holds a reference to a local vector, so leaving it
        // in place would let a later wedding write to a dead object.
        PersonalityHooks::SetWeddingChronicler(nullptr);
    }
};

TEST_F(PersonalityTest, TemperamentBySignsOfTheMood) {
    struct Case {
        int p, a, d;
        T expected;
    };
    // One axis at 10 or -10 is enough to leave Neutral, while 9, -9, 9 is not. After that only the
    // signs count, with 0 on the positive side: 10, 0, 0 is Exuberant and 10, -1, 0 is Relaxed.
    // The eight sign combinations each appear at least once.
    const Case cases[] = {
        {9, -9, 9, T::Neutral},      {0, 0, 0, T::Neutral},      {10, 0, 0, T::Exuberant},   {10, -1, 0, T::Relaxed},
        {-10, -1, -1, T::Bored},     {10, 10, -1, T::Dependent}, {-10, -10, 10, T::Disdainful},
        {-10, 10, -10, T::Anxious},  {10, -10, -10, T::Docile},  {-10, 10, 10, T::Hostile},  {0, -10, 0, T::Relaxed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Personality(0, 0, 0, 0, 0, c.p, c.a, c.d).GetCurrentTemperament(), c.expected)
            << c.p << "," << c.a << "," << c.d;
}

TEST_F(PersonalityTest, NewPersonalityDrawsArchetypeThenTheFiveTraits) {
    // Six draws: 12 is the archetype Creator, the rest are the traits in the order compared below.
    // The extremes -100 and 100 must come through unchanged, and no roll is left for the mood,
    // which starts at zero.
    RandomSource::ScriptInts({12, -100, 100, 0, 5, -5});
    NpcPersonnality p;
    EXPECT_EQ(p.PersonalityArchetype, Npc::PersonalityArchetype::Creator);
    EXPECT_EQ(std::vector<int>({p.Openness, p.Conscience, p.Extraversion, p.Friendly, p.Sensitivity}),
              std::vector<int>({-100, 100, 0, 5, -5}));
    EXPECT_EQ(std::vector<int>({p.Pleasure, p.Arousal, p.Dominance}), std::vector<int>({0, 0, 0}));
}

// Traits are raw values (scaled = raw + 100): conscience -50 is low, 50 is high, 0 neither.
TEST_F(PersonalityTest, DeedsMoveTheMoodAndLeaveMemories) {
    struct Traits {
        int o = 0, c = 0, e = 0, f = 0, s = 0;
    };
    struct Memory {
        M type;
        int duration, decay;
    };
    struct Case {
        const char* name;
        D deed;
        Traits traits;
        // 90, 95 and 99 stop at 100, and a stored INT32_MAX comes back to 100 even through a deed
        // that moves nothing by itself.
        std::array<int, 3> moodBefore;
        std::deque<int32_t> rolls;
        std::array<int, 3> moodAfter;
        std::optional<Memory> memory;
    };
    // A win gives 5 pleasure at neutral conscience; with the roll 3 a low conscience makes it 5 -
    // 3 = 2 and a high one 5 + 3 = 8. The next roll is the memory's chance, where 50 still
    // succeeds and 51 fails. In the humiliation, break-up, divorce, dating and wedding rows the
    // last roll is the memory's duration, such as 25 for the divorce.
    const Case cases[] = {
        {"win, memory on the threshold", D::Win, {}, {0, 0, 0}, {50}, {5, 2, 0}, Memory{M::Win, 4, 1}},
        {"win, low conscience", D::Win, {.c = -50}, {0, 0, 0}, {3, 51}, {2, 1, 0}, std::nullopt},
        {"win, high conscience", D::Win, {.c = 50}, {0, 0, 0}, {3, 100}, {8, 2, 0}, std::nullopt},
        {"loss, sensitive", D::Loss, {.s = 100}, {0, 0, 0}, {1}, {-10, -4, 0}, Memory{M::Loss, 7, 1}},
        {"scoring, high conscience, extravert", D::Scoring, {.c = 50, .e = 50}, {0, 0, 0}, {2, 4}, {0, 3, 11}, std::nullopt},
        {"scoring against", D::ScoringAgainst, {}, {3, -4, 5}, {}, {3, -4, 5}, std::nullopt},
        {"humiliation", D::Humiliation, {}, {0, 0, 0}, {50, 8}, {-10, 5, 0}, Memory{M::Humiliation, 8, 1}},
        {"contract success", D::ContractSuccess, {.s = 60}, {0, 0, 0}, {}, {25, 25, 20}, Memory{M::ContractSuccess, 19, 2}},
        {"contract success, introvert", D::ContractSuccess, {.e = -1}, {0, 0, 0}, {}, {25, 25, 5}, Memory{M::ContractSuccess, 13, 2}},
        {"contract failure, every branch", D::ContractFailure, {.o = 50, .e = 50, .f = -50, .s = -50}, {0, 0, 0}, {50},
         {-5, 0, -5}, Memory{M::ContractFailure, 5, 3}},
        {"awards, low conscience", D::Awards, {.c = -50}, {0, 0, 0}, {5}, {0, 0, 0}, Memory{M::Awards, 11, 2}},
        {"awards to someone else, open enough", D::AwardsToSomeoneElse, {.o = -40, .f = -50}, {0, 0, 0}, {}, {0, 0, 0}, std::nullopt},
        {"awards to someone else, closed", D::AwardsToSomeoneElse, {.o = -50, .f = -50}, {0, 0, 0}, {}, {-3, -5, -10}, std::nullopt},
        {"cup won saturates", D::CupWon, {}, {90, 95, 99}, {}, {100, 100, 100}, Memory{M::CupWon, 5, 2}},
        {"break-up, high conscience", D::BreakUp, {.c = 50}, {0, 0, 0}, {10, 20, 9}, {-60, -20, -50}, Memory{M::Breakup, 9, 1}},
        {"divorce", D::Divorce, {}, {0, 0, 0}, {5, 10, 6, 7, 25}, {-60, -12, -56}, Memory{M::Divorce, 25, 1}},
        {"dating, low conscience", D::Dating, {.c = -50}, {0, 0, 0}, {1, 50, 5}, {49, 47, 50}, Memory{M::Dating, 5, 2}},
        {"wedding", D::Wedding, {}, {0, 0, 0}, {5, 10, 5, 6, 10}, {60, 11, 55}, Memory{M::Wedding, 10, 1}},
        {"congratulate, reserved", D::Congratulate, {}, {0, 0, 0}, {}, {0, 2, -2}, std::nullopt},
        {"congratulate, open", D::Congratulate, {.o = 20}, {0, 0, 0}, {}, {0, 2, 3}, std::nullopt},
        {"criticize, very open", D::Criticize, {.o = 60}, {0, 0, 0}, {}, {0, 2, 3}, std::nullopt},
        {"criticize", D::Criticize, {}, {0, 0, 0}, {}, {0, 2, -2}, std::nullopt},
        {"stored mood out of range is clamped", D::ScoringAgainst, {}, {INT32_MAX, INT32_MIN, 500}, {}, {100, -100, 100}, std::nullopt},
    };
    std::vector<std::string> weddings;
    // Stays set for the whole table and receives the id given to ApplyDeed, so the single p1 at
    // the end also proves that no other deed reports a wedding.
    PersonalityHooks::SetWeddingChronicler([&](const std::string& id) { weddings.push_back(id); });
    for (const Case& c : cases) {
        NpcPersonnality p = Personality(c.traits.o, c.traits.c, c.traits.e, c.traits.f, c.traits.s, c.moodBefore[0],
                                        c.moodBefore[1], c.moodBefore[2]);
        NpcDeed deed(c.name, c.deed);
        // Each deed carries both a team and a partner, so the checks below show which of the two
        // the memory takes, not which was available.
        deed.DeedSourceTeamId = "team-x";
        deed.DeedNpcSource = Partner("Bea", "Moss", Npc::GENDER_FEMALE);
        RandomSource::ScriptInts(c.rolls);
        p.ApplyDeed(deed, *metadata, "p1");
        // Checked before the script is cleared, so that a leftover roll is blamed on its own case
        // and cannot feed the next one.
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.name;
        RandomSource::ClearScript();
        EXPECT_EQ((std::array<int, 3>{p.Pleasure, p.Arousal, p.Dominance}), c.moodAfter) << c.name;
        if (!c.memory) {
            EXPECT_TRUE(p.ListMemories.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(p.ListMemories.size(), 1u) << c.name;
        const NpcMemory& m = *p.ListMemories[0];
        EXPECT_EQ(m.Type, c.memory->type) << c.name;
        EXPECT_EQ(m.Duration, c.memory->duration) << c.name;
        EXPECT_EQ(m.DecayRate, c.memory->decay) << c.name;
        EXPECT_EQ(m.Id.size(), 7u) << c.name;
        // Love deeds keep the partner's first name, and a win, loss or humiliation keeps the team.
        // Contract, award and cup memories keep neither, though the deed offers both.
        bool aboutPartner = c.deed == D::BreakUp || c.deed == D::Divorce || c.deed == D::Dating || c.deed == D::Wedding;
        bool aboutTeam = c.deed == D::Win || c.deed == D::Loss || c.deed == D::Humiliation;
        EXPECT_EQ(m.OtherEntityNpcName, aboutPartner ? "Bea" : "") << c.name;
        EXPECT_EQ(m.OtherEntityTeamId, aboutTeam ? "team-x" : "") << c.name;
        EXPECT_EQ(m.OtherEntityPlayerId, "") << c.name;
    }
    EXPECT_EQ(weddings, std::vector<std::string>{"p1"});
}

TEST_F(PersonalityTest, AnySequenceOfDeedsKeepsTheMoodInRange) {
    for (uint64_t s = 0; s < 50; ++s) {
        // Reseeded each round so that a failure repeats for the same s. Traits and deeds are then
        // drawn freely, without a script.
        RandomSource::Seed(s);
        NpcPersonnality p;
        for (int i = 0; i < 60; ++i) {
            NpcDeed deed("any", static_cast<D>(RandomExtension::NextInt(0, 15)));
            p.ApplyDeed(deed, *metadata, "");
            // Tested after every deed, since a value that left the range could be pulled back by
            // the next one.
            for (int v : {p.Pleasure, p.Arousal, p.Dominance}) ASSERT_TRUE(v >= -100 && v <= 100) << v;
        }
    }
}

// One day of one relationship. Rolls: the day's chance, the change, then the new stage's
// strength and its deed's draws. Mood and traits decide the change's range.
TEST_F(PersonalityTest, RelationshipStages) {
    struct Case {
        const char* name;
        R type;
        int health;
        std::array<int, 3> mood;
        bool alsoDating; // another relationship makes the person in love
        bool sameArchetype;
        // A day without change stops after the first roll, as in {50}; a change that keeps the
        // stage uses two.
        std::deque<int32_t> rolls;
        R expectedType;
        int expectedHealth;
        std::optional<M> memory;
        const char* log;
    };
    // Dating at 99 gains 1, reaches 100 and becomes a marriage with the drawn strength 60. Dating
    // at 1 loses 3 and turns into a friendship at 12, and a marriage at 2 loses 2, reaches 0 and
    // becomes a divorce at 30. A friend at 100 who can't start dating goes on to 101, so 100 is a
    // turning point and not a cap.
    const Case cases[] = {
        {"no change above the chance", R::Friend, 90, {20, 20, 20}, false, false, {50}, R::Friend, 90, std::nullopt, nullptr},
        {"friend to dating", R::Friend, 100, {20, 20, 20}, false, false, {49, 2, 30, 5, 7}, R::Dating, 30, M::Dating,
         "Mornel - Someone is now dating Bea Moss"},
        {"no dating while in love", R::Friend, 100, {0, 0, 0}, true, true, {1, 1}, R::Friend, 101, std::nullopt, nullptr},
        {"dating to married", R::Dating, 99, {-20, -20, -20}, false, true, {1, 1, 60, 5, 10, 5, 6, 10}, R::Married, 60,
         M::Wedding, "Mornel - Someone is marrying o/ Bea Moss"},
        {"dating to friend", R::Dating, 1, {-20, 20, 20}, false, false, {1, -3, 12, 5, 5}, R::Friend, 12, M::Breakup,
         "Mornel - Someone is no longer dating Bea Moss"},
        {"married to divorced", R::Married, 2, {-20, -20, 20}, false, false, {1, -2, 30, 5, 5, 5, 5, 10}, R::Divorced, 30,
         M::Divorce, "Mornel - Someone is divorcing Bea Moss"},
        {"dead friend stays a friend", R::Friend, 1, {-20, -20, 20}, false, false, {1, -1}, R::Friend, 0, std::nullopt, nullptr},
        {"anxious loses", R::Divorced, 50, {-20, 20, -20}, false, false, {1, -2}, R::Divorced, 48, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        VexoTest::LogCapture capture;
        NpcPersonnality p = Personality(0, 0, 0, 0, 0, c.mood[0], c.mood[1], c.mood[2]);
        auto partner = Partner("Bea", "Moss", Npc::GENDER_FEMALE,
                               c.sameArchetype ? p.PersonalityArchetype : Npc::PersonalityArchetype::Hero);
        auto r = std::make_shared<NpcRelationship>(Platform::LoadTag{});
        r->Type = c.type;
        r->HealthPoints = c.health;
        r->RelationshipNpc = partner;
        // Only r is given its day; this other relationship has no part except to make the person
        // in love.
        if (c.alsoDating) {
            auto love = std::make_shared<NpcRelationship>(Platform::LoadTag{});
            love->Type = R::Dating;
            love->HealthPoints = 50;
            p.ListRelationships.push_back(love);
        }
        p.ListRelationships.push_back(r);
        RandomSource::ScriptInts(c.rolls);
        // Called on r directly, which keeps the dropping of dead friends out, so a friend at 0 can
        // still be inspected. No name is passed for the person, and the log lines say Someone.
        r->OnDayPassed(p, *metadata);
        EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u) << c.name;
        RandomSource::ClearScript();
        EXPECT_EQ(r->Type, c.expectedType) << c.name;
        EXPECT_EQ(r->HealthPoints, c.expectedHealth) << c.name;
        // The memory comes from the deed that a new stage applies, so in this table it appears
        // exactly when the stage changes. The log line follows the same rule.
        if (c.memory) {
            ASSERT_EQ(p.ListMemories.size(), 1u) << c.name;
            EXPECT_EQ(p.ListMemories[0]->Type, *c.memory) << c.name;
            EXPECT_EQ(p.ListMemories[0]->OtherEntityNpcName, "Bea") << c.name;
        } else {
            EXPECT_TRUE(p.ListMemories.empty()) << c.name;
        }
        auto lines = capture.Lines();
        if (c.log) {
            ASSERT_EQ(lines.size(), 1u) << c.name;
            EXPECT_EQ(lines[0].message, c.log) << c.name;
        } else {
            EXPECT_TRUE(lines.empty()) << c.name;
        }
    }
}

TEST_F(PersonalityTest, DailyStepMakesFriendsAndDropsDeadOnes) {
    auto text = OneWordTextMetadata();
    GenericNpc player{Platform::LoadTag{}};
    player.Name = "Kettleby";
    player.Gender = Npc::GENDER_MALE;

    struct Case {
        const char* name;
        int32_t genderRoll;
        int32_t expectedGender;
        const char* expectedFirstName;
    };
    // The player is male, so 5 gives a woman and 4 a man. The third scripted value sets the
    // friend's gender to 1 at construction, and the first case shows that the chosen gender
    // replaces it before the first name is picked.
    for (const Case& c : {Case{"opposite gender above 4", 5, Npc::GENDER_FEMALE, "Ada"}, Case{"own gender at 4", 4, Npc::GENDER_MALE, "Bram"}}) {
        VexoTest::LogCapture capture;
        NpcPersonnality p = Personality(0, 0, 0, 0, 0);
        // New-friend chance, gender, the friend's own gender and archetype, first name, age,
        // city, family name, the relationship's strength, its day (no change), no balancing.
        RandomSource::ScriptInts({50, c.genderRoll, 1, 3, 0, 30, 0, 0, 55, 50, 20});
        p.UpdateRelationships(player, *metadata, text.get());
        ASSERT_EQ(p.ListRelationships.size(), 1u) << c.name;
        const auto& r = *p.ListRelationships[0];
        EXPECT_EQ(r.Type, R::Friend);
        EXPECT_EQ(r.HealthPoints, 55);
        EXPECT_EQ(r.RelationshipNpc->Gender, c.expectedGender) << c.name;
        EXPECT_EQ(r.RelationshipNpc->GetCompleteName(), std::string(c.expectedFirstName) + " Stone") << c.name;
        EXPECT_EQ(r.RelationshipNpc->Age, 30);
        EXPECT_EQ(r.RelationshipNpc->OriginCity, "Lowbridge");
        EXPECT_EQ(r.RelationshipNpc->Personality, Npc::PersonalityArchetype::Explorer);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].message, "Kettleby has a new friend: " + std::string(c.expectedFirstName) + " Stone");
    }

    // In love: no new-friend roll at all. A dating couple at 0 stays (as friends); a dead friend goes.
    NpcPersonnality p = Personality(0, 0, 0, 0, 0, -20, -20, 20);
    auto dating = std::make_shared<NpcRelationship>(Partner("Bea", "Moss", 0));
    auto oldFriend = std::make_shared<NpcRelationship>(Partner("Cy", "Dunn", 1));
    RandomSource::ClearScript();
    dating->Type = R::Dating;
    dating->HealthPoints = 1;
    oldFriend->HealthPoints = 1;
    p.ListRelationships = {dating, oldFriend};
    // Dating: chance, change -3, back to friends at 12 (break-up: arousal 5, memory 5); the old
    // friend: chance, change -1; balancing roll too high.
    RandomSource::ScriptInts({1, -3, 12, 5, 5, 1, -1, 20});
    p.UpdateRelationships(player, *metadata, text.get());
    // The couple fell to 1 - 3 = -2, but its new stage set it to 12 within the step, so it is not
    // dropped as dead. The old friend ends at 1 - 1 = 0 with no further stage and goes.
    ASSERT_EQ(p.ListRelationships.size(), 1u);
    EXPECT_EQ(p.ListRelationships[0], dating);
    EXPECT_EQ(dating->Type, R::Friend);
    EXPECT_EQ(dating->HealthPoints, 12);

    // Not in love but at the friend limit: no new friend either.
    metadata->MaxFriends = 1;
    RandomSource::ScriptInts({50, 20});
    p.UpdateRelationships(player, *metadata, text.get());
    // Were a new-friend chance drawn here, the 50 would win it and a second relationship would
    // appear.
    EXPECT_EQ(p.ListRelationships.size(), 1u);
}

TEST_F(PersonalityTest, BalancingMovesTwentyPointsFromStrongToWeak) {
    struct Case {
        std::array<int, 3> before, after;
    };
    // One axis must be below -50 and another above 50; each then moves 20 toward the middle. At
    // -50 and 100 nothing happens. With -51, 51, 51 only one pair moves and dominance keeps its
    // 51, so the order in which pairs are tried matters.
    const Case cases[] = {
        {{-60, 60, 0}, {-40, 40, 0}},   {{-60, 0, 60}, {-40, 0, 40}},    {{60, -60, 0}, {40, -40, 0}},
        {{0, -60, 60}, {0, -40, 40}},   {{60, 0, -60}, {40, 0, -40}},    {{0, 60, -60}, {0, 40, -40}},
        {{-60, -60, -60}, {-60, -60, -60}}, {{-51, 51, 51}, {-31, 31, 51}}, {{-50, 100, 0}, {-50, 100, 0}},
    };
    // No room for friends means no new-friend roll, which leaves balancing as the only draw. It
    // also allows the null text metadata below, as no name is made.
    metadata->MaxFriends = 0;
    GenericNpc player{Platform::LoadTag{}};
    for (const Case& c : cases) {
        NpcPersonnality p = Personality(0, 0, 0, 0, 0, c.before[0], c.before[1], c.before[2]);
        RandomSource::ScriptInts({19});
        p.UpdateRelationships(player, *metadata, nullptr);
        EXPECT_EQ((std::array<int, 3>{p.Pleasure, p.Arousal, p.Dominance}), c.after) << c.before[0] << "," << c.before[1];
    }
    NpcPersonnality p = Personality(0, 0, 0, 0, 0, -60, 60, 0);
    RandomSource::ScriptInts({20});
    p.UpdateRelationships(player, *metadata, nullptr);
    EXPECT_EQ(p.Pleasure, -60) << "the roll must be below the chance";
}

TEST_F(PersonalityTest, MemoriesDecayAndTheBestOneIsTold) {
    auto memory = [](M type, int duration, int decay) { return std::make_shared<NpcMemory>(type, duration, decay); };
    NpcPersonnality p = Personality(0, 0, 0, 0, 0);
    // b and c tie at the longest duration and stand in the middle of the list, so simply taking
    // the first or last entry would fail.
    auto a = memory(M::Win, 3, 1), b = memory(M::Loss, 5, 0), c = memory(M::Awards, 5, 2), gone = memory(M::CupWon, 1, 1);
    p.ListMemories = {a, b, c, gone};
    EXPECT_EQ(p.GetBestMemory(), b) << "the earliest of two equal ones";
    p.UpdateMemories();
    // Pointers are compared, so the survivors must be the same objects in the same order. Only
    // gone drops out, at 1 - 1 = 0; b has decay 0 and keeps its 5.
    EXPECT_EQ(p.ListMemories, (std::vector<std::shared_ptr<NpcMemory>>{a, b, c}));
    EXPECT_EQ(std::vector<int>({a->Duration, b->Duration, c->Duration}), std::vector<int>({2, 5, 3}));
    EXPECT_EQ(p.daysSinceLastTalk, 1);

    // Memories at zero or below are not told, so the answer is null though the list is not empty.
    p.ListMemories = {memory(M::Win, 0, 1), memory(M::Loss, -2, 1)};
    EXPECT_EQ(p.GetBestMemory(), nullptr);
    // A contract success clears both failures, whatever their duration, and leaves the win between
    // them.
    p.ListMemories = {memory(M::ContractFailure, 4, 1), memory(M::Win, 4, 1), memory(M::ContractFailure, 2, 1)};
    p.OnContractSuccess();
    ASSERT_EQ(p.ListMemories.size(), 1u);
    EXPECT_EQ(p.ListMemories[0]->Type, M::Win);
}

TEST_F(PersonalityTest, TalksCountAsRecentForTheConfiguredDays) {
    NpcPersonnality p = Personality(0, 0, 0, 0, 0);
    p.daysSinceLastTalk = 9;
    EXPECT_FALSE(p.HasBeenTalkedToRecently(*metadata));
    p.OnNpcTalkedTo();
    std::vector<bool> recent;
    // Asked before each update, so the count of days is 0, 1, 2 and then 3; a count equal to
    // DaysBeforeTalks is still recent.
    for (int day = 0; day < 4; ++day) {
        recent.push_back(p.HasBeenTalkedToRecently(*metadata));
        p.UpdateMemories();
    }
    EXPECT_EQ(recent, (std::vector<bool>{true, true, true, false})) << "DaysBeforeTalks is 2";
}

TEST_F(PersonalityTest, NewSeasonHalvesTheMoodAndKeepsOnlyCupMemories) {
    // Odd values show the rounding: halving goes toward zero, so -7 becomes -3 and not -4, and 3
    // becomes 1.
    NpcPersonnality p = Personality(0, 0, 0, 0, 0, -7, 7, 3);
    p.ListMemories = {std::make_shared<NpcMemory>(M::Win, 5, 1), std::make_shared<NpcMemory>(M::CupWon, 5, 1),
                      std::make_shared<NpcMemory>(M::Wedding, 5, 1)};
    auto r = std::make_shared<NpcRelationship>(Platform::LoadTag{});
    r->HealthPoints = 40;
    p.ListRelationships = {r};
    p.daysSinceLastTalk = 6;
    p.OnNewSeasonStarted();
    EXPECT_EQ((std::array<int, 3>{p.Pleasure, p.Arousal, p.Dominance}), (std::array<int, 3>{-3, 3, 1}));
    ASSERT_EQ(p.ListMemories.size(), 1u);
    EXPECT_EQ(p.ListMemories[0]->Type, M::CupWon);
    EXPECT_EQ(r->DurationYears, 1);
    // A new season adds 10 to the strength, here 40 + 10.
    EXPECT_EQ(r->HealthPoints, 50);
    EXPECT_EQ(p.daysSinceLastTalk, 0);
}

} // namespace
