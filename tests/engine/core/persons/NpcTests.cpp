/*
 * Checks a person's construction, names, gender words, gold, personality groups and ageing, along
 * with the small data types for memories and jobs. Scripted rolls fix the draws of construction,
 * and one-word lists do the same for names. Where chance doesn't matter, people are built with the
 * LoadTag constructor, which draws nothing and leaves the archetype at None, so a test sets only
 * the fields it needs.
 */
#include <gtest/gtest.h>

#include "engine/core/persons/GenericNpc.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/persons/NpcMemory.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "platform/serialization/Json.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using Archetype = Npc::PersonalityArchetype;

namespace {

struct NpcTest : ::testing::Test {
    Platform::ScopedRandomSeed seed{42};
};

TEST_F(NpcTest, ConstructionDrawsGenderThenArchetype) {
    // Two draws a person: 0 and 12 give a woman and Creator, 1 and 1 a man and Innocent. The ids
    // take no value from this script, or the later ones would shift.
    RandomSource::ScriptInts({0, 12, 1, 1});
    Npc a;
    GenericNpc b;
    EXPECT_EQ(a.Id.size(), 36u);
    EXPECT_TRUE(a.IsFemale());
    EXPECT_EQ(a.Personality, Archetype::Creator);
    EXPECT_FALSE(b.IsFemale());
    EXPECT_EQ(b.Personality, Archetype::Innocent);
    EXPECT_NE(a.Id, b.Id);

    RandomSource::ClearScript();
    // None belongs to a person whose archetype was not drawn, so a draw must not give it.
    for (int i = 0; i < 500; ++i) EXPECT_NE(Npc().Personality, Archetype::None);

    Npc withId("fixed-id");
    EXPECT_EQ(withId.Id, "fixed-id");
    // Read after withId is built, so that only the LoadTag constructor is measured. Loading a
    // person must not move the random sequence.
    uint64_t before = RandomSource::DrawCount();
    Npc loaded{Platform::LoadTag{}};
    EXPECT_EQ(RandomSource::DrawCount(), before);
    EXPECT_EQ(loaded.Personality, Archetype::None);
}

TEST_F(NpcTest, Names) {
    struct Case {
        const char *first, *family, *complete, *shown;
    };
    // An empty first name drops the space, and the family name stands in for it. An empty family
    // name keeps the space, so the complete name ends in a blank.
    for (Case c : {Case{"", "Marsh", "Marsh", "Marsh"}, {"Ida", "Marsh", "Ida Marsh", "Ida"}, {"Ida", "", "Ida ", "Ida"}}) {
        Npc n{Platform::LoadTag{}};
        n.FirstName = c.first;
        n.Name = c.family;
        EXPECT_EQ(n.GetCompleteName(), c.complete);
        EXPECT_EQ(n.GetFirstName(), c.shown);
    }
}

TEST_F(NpcTest, GenderWords) {
    struct Case {
        int gender;
        bool female;
        const char *article, *qualifier, *owning;
    };
    // Only 0 is female; 1, 2 and -1 get the male words, so a value out of range still yields text.
    for (Case c : {Case{0, true, "she", "her", "her"}, {1, false, "he", "him", "his"}, {2, false, "he", "him", "his"},
                   {-1, false, "he", "him", "his"}}) {
        Npc n{Platform::LoadTag{}};
        n.Gender = c.gender;
        EXPECT_EQ(n.IsFemale(), c.female) << c.gender;
        EXPECT_EQ(n.GetGenderArticle(), c.article);
        EXPECT_EQ(n.GetGenderQualifier(), c.qualifier);
        EXPECT_EQ(n.GetGenderOwning(), c.owning);
    }
}

TEST_F(NpcTest, GoldNeverLeavesItsRange) {
    struct Case {
        int start;
        bool spend;
        int amount, expected;
    };
    // Gold is held between 0 and INT32_MAX. A negative amount turns the operation round: spending
    // -5 from 10 gives 15. In the last row 5 - INT32_MIN is 2147483653, too large for 32 bits, so
    // the result depends on arithmetic that doesn't wrap before the limit is applied.
    for (Case c : {Case{10, false, 5, 15}, {10, false, -25, 0}, {10, true, 4, 6}, {10, true, 30, 0}, {10, true, -5, 15},
                   {INT32_MAX - 1, false, 10, INT32_MAX}, {5, true, INT32_MIN, INT32_MAX}}) {
        Npc n{Platform::LoadTag{}};
        n.Gold = c.start;
        if (c.spend)
            n.SpendGold(c.amount);
        else
            n.AddGold(c.amount);
        EXPECT_EQ(n.Gold, c.expected) << c.start << (c.spend ? " - " : " + ") << c.amount;
    }
}

TEST_F(NpcTest, PersonalitySets) {
    for (int value = 0; value <= 12; ++value) {
        Npc n{Platform::LoadTag{}};
        n.Personality = static_cast<Archetype>(value);
        // No value is in both groups, and 0, 3, 5, 8 and 12 are in neither.
        bool isFriendly = value == 1 || value == 2 || value == 6 || value == 7 || value == 10;
        bool isAggressive = value == 4 || value == 9 || value == 11;
        EXPECT_EQ(n.IsFriendlyPersonnality(), isFriendly) << value;
        EXPECT_EQ(n.IsAggressivePersonnality(), isAggressive) << value;
    }
}

TEST_F(NpcTest, SeasonEndAgesThePerson) {
    Npc n{Platform::LoadTag{}};
    n.Age = 30;
    n.OnSeasonEnded();
    EXPECT_EQ(n.Age, 31);
}

std::shared_ptr<ProceduralTextSample> Words(std::vector<std::string> words) {
    auto s = std::make_shared<ProceduralTextSample>();
    s->ListWords = std::move(words);
    return s;
}

TEST_F(NpcTest, NamesFromTheTextMetadata) {
    ProceduralTextMetadata metadata;
    metadata.ListLastNames = Words({"Thorne"});
    metadata.ListFirstNamesMale = Words({"Edric"});
    metadata.ListFirstNamesFemale = Words({"Wren"});
    Npc n{Platform::LoadTag{}};
    n.Gender = 1;
    n.GenerateNames(metadata);
    EXPECT_EQ(n.GetCompleteName(), "Edric Thorne");
    n.Gender = 0;
    n.GenerateFirstNameFromGender(metadata);
    EXPECT_EQ(n.FirstName, "Wren");

    // The first name was Wren until now, so the result shows that it is emptied rather than kept.
    metadata.ListFirstNamesFemale = nullptr;
    n.GenerateNames(metadata);
    EXPECT_EQ(n.GetCompleteName(), "Thorne") << "a missing sample gives no first name";
}

TEST_F(NpcTest, Memories) {
    NpcMemory lasting(NpcMemory::MemoryType::Win, 5, 0);
    NpcMemory gone(NpcMemory::MemoryType::Loss, 0, 1);
    NpcMemory fading(NpcMemory::MemoryType::Dating, 3, 2);
    EXPECT_EQ(lasting.Id.size(), 7u);
    // A decay of 0 doesn't wear the memory down: it still lasts after ten days.
    for (int day = 0; day < 10; ++day) lasting.UpdateDecay();
    EXPECT_FALSE(lasting.IsDecayed());
    EXPECT_TRUE(gone.IsDecayed());
    // 3 - 2 = 1 is still alive and 1 - 2 = -1 is decayed, so the limit is zero or below, not
    // exactly zero.
    fading.UpdateDecay();
    EXPECT_FALSE(fading.IsDecayed());
    fading.UpdateDecay();
    EXPECT_TRUE(fading.IsDecayed());
}

TEST_F(NpcTest, JobDefaultsAndJson) {
    NpcJob job;
    EXPECT_EQ(job.Id.size(), 7u);
    EXPECT_EQ(job.TimeConsumption, NpcJob::TimeConsumptionTemplate::Medium);
    EXPECT_TRUE(job.IsUniversalJob);

    // The text has no TimeConsumption, so the default Medium stays. IsUniversalJob is given as
    // false because true is the default and would prove nothing. Archetypes are read from their
    // numbers: 6 is Hero and 11 is Ruler.
    auto read = Platform::Json::Read<NpcJob>(
        R"({"Id": "SMITH01", "Name": "Smith", "IsUniversalJob": false, "ListAcceptedPersonalities": [6, 11]})", "job");
    EXPECT_EQ(read.Id, "SMITH01");
    EXPECT_FALSE(read.IsUniversalJob);
    EXPECT_EQ(read.ListAcceptedPersonalities, (std::vector<Archetype>{Archetype::Hero, Archetype::Ruler}));
    EXPECT_EQ(read.TimeConsumption, NpcJob::TimeConsumptionTemplate::Medium);
}

TEST_F(NpcTest, MemoryTypesAreNamedForTheLogs) {
    using M = NpcMemory::MemoryType;
    EXPECT_EQ(NpcMemory::MemoryTypeName(M::Win), "Win");
    EXPECT_EQ(NpcMemory::MemoryTypeName(M::ContractFailure), "ContractFailure");
    EXPECT_EQ(NpcMemory::MemoryTypeName(M::Wedding), "Wedding");
    EXPECT_EQ(NpcMemory::MemoryTypeName(static_cast<M>(99)), "") << "a damaged save's value names nothing";
}

} // namespace
