// The prodigy record's bounds and derived statistics, the game result, and the lookups of the
// mode's authored tuning.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/features/prodigy/ProdigyAct.h"
#include "engine/features/prodigy/ProdigyCharacter.h"
#include "engine/features/prodigy/ProdigyMetadata.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

TEST(ProdigyCharacterTest, NewProdigyStartsAsTheStoryWantsAndIsDueAtOnce) {
    Platform::FakeClock clock(1767225600000, 120);
    // The clock must be installed before the character is constructed, because the constructor
    // stamps the next game and the next shop refresh with the current local time.
    Platform::ScopedClock scoped(clock);
    ProdigyCharacter c;
    EXPECT_EQ(c.Level, 0);
    EXPECT_EQ(c.LevelSkills, 5);
    EXPECT_EQ(c.LevelMorale, 5);
    EXPECT_EQ(c.LevelConfidence, 5);
    EXPECT_EQ(c.SkillPoints, 25);
    EXPECT_EQ(c.ProdigyPoints, 0);
    EXPECT_EQ((std::vector<int32_t>{c.Skill1, c.Skill2, c.Skill3, c.Skill4}), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(c.LastGameResult, nullptr);
    EXPECT_EQ(c.NextGameTime, clock.LocalNow());
    EXPECT_EQ(c.NextShopRefreshTime, clock.LocalNow());
}

TEST(ProdigyCharacterTest, OnlyAnUpperCasePIsAPitcher) {
    ProdigyCharacter c{Platform::LoadTag{}};
    // The position is compared whole and by case, so "SP" and "p" both count as batters.
    for (const auto& [position, pitcher] : std::vector<std::pair<std::string, bool>>{
             {"P", true}, {"p", false}, {"SP", false}, {"", false}, {"1B", false}}) {
        c.Position = position;
        EXPECT_EQ(c.IsPitcher(), pitcher) << position;
    }
}

// One change to one counter. The field accessor returns a reference, so the same function sets the
// start value and reads the result; change can hold a plain member function pointer, called with
// the character as its first argument.
struct BoundCase {
    const char* name;
    std::function<void(ProdigyCharacter&, int32_t)> change;
    std::function<int32_t&(ProdigyCharacter&)> field;
    int32_t start, n, expected;
};

TEST(ProdigyCharacterTest, ChangesKeepTheirBounds) {
    using C = ProdigyCharacter;
    auto popularity = [](C& c) -> int32_t& { return c.Popularity; };
    auto love = [](C& c) -> int32_t& { return c.LoveLevel; };
    auto skill2 = [](C& c) -> int32_t& { return c.Skill2; };
    auto morale = [](C& c) -> int32_t& { return c.LevelMorale; };
    auto points = [](C& c) -> int32_t& { return c.ProdigyPoints; };
    // Each counter has its own limits. Popularity and skills have a ceiling of 100 but no floor:
    // 97 + 9 stops at 100, while 5 - 7 really gives -2. Love and morale stay within 0 to 10.
    // Points are unlimited except by the integer itself, where the sum stops at INT32_MAX instead
    // of wrapping round to a negative number.
    const std::vector<BoundCase> cases = {
        {"popularity has no floor", &C::AddPopularity, popularity, 10, -30, -20},
        {"popularity stops at 100", &C::AddPopularity, popularity, 95, 10, 100},
        {"love stops at 0", &C::AddLoveLevel, love, 1, -3, 0},
        {"love stops at 10", &C::AddLoveLevel, love, 8, 5, 10},
        {"a skill stops at 100", &C::ImproveSkill2, skill2, 97, 9, 100},
        {"a skill may fall", &C::ImproveSkill2, skill2, 5, -7, -2},
        {"morale stays 0..10", &C::ChangeMoraleLevel, morale, 2, -9, 0},
        {"morale stays 0..10 upward", &C::ChangeMoraleLevel, morale, 9, 4, 10},
        {"points have no bound", &C::AddProdigyPoints, points, 3, -10, -7},
        {"points saturate", &C::AddProdigyPoints, points, INT32_MAX - 1, 5, INT32_MAX},
    };
    for (const auto& k : cases) {
        C c{Platform::LoadTag{}};
        k.field(c) = k.start;
        k.change(c, k.n);
        EXPECT_EQ(k.field(c), k.expected) << k.name;
    }
    C c{Platform::LoadTag{}};
    c.LevelSkills = 5, c.LevelConfidence = 5;
    // The two remaining levels share the 0 to 10 range: 5 + 7 stops at 10 and 5 - 6 stops at 0.
    c.ChangeSkillsLevel(7);
    c.ChangeConfidenceLevel(-6);
    EXPECT_EQ(c.LevelSkills, 10);
    EXPECT_EQ(c.LevelConfidence, 0);
}

struct StatsCase {
    int32_t atBat, hits, homeruns, walks, runs, innings;
    double average, obp, slg, era;
};

TEST(ProdigyCharacterTest, SeasonRatiosAndTheirZeroDivisors) {
    // The first row's slugging, step by step: 10 hits give 2.4 triples and 1.7 doubles, and with 2
    // homers 3.9 singles remain. In bases that is 7.2 + 3.4 + 3.9 + 8 = 22.5, over 40 at-bats
    // 0.5625. The parts stay fractional; rounding them to whole hits would change the result.
    const std::vector<StatsCase> cases = {
        // 24 % of the hits as triples, 17 % as doubles: (7.2 + 3.4 + 3.9 + 8) / 40.
        {40, 10, 2, 0, 0, 0, 0.25, 0.25, 0.5625, 0},
        {40, 10, 2, 10, 0, 0, 0.25, 0.4, 0.5625, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 4, 0, 0, 0, 1.0, 0, 0}, // only walks
        {0, 0, 0, 0, 7, 0, 0, 0, 0, 0},   // a pitcher without innings
        {0, 0, 0, 0, 5, 9, 0, 0, 0, 5.0},
    };
    for (const auto& k : cases) {
        ProdigyCharacter c{Platform::LoadTag{}};
        c.AtBat = k.atBat, c.Hits = k.hits, c.Homeruns = k.homeruns, c.Walks = k.walks, c.Runs = k.runs,
        c.Innings = k.innings;
        SCOPED_TRACE(::testing::Message() << k.atBat << " AB " << k.hits << " H " << k.walks << " BB " << k.innings << " IP");
        EXPECT_DOUBLE_EQ(c.GetBattingAverage(), k.average);
        // Walks count on both sides of the division: (10 + 10) / (40 + 10) = 0.4. With 4 walks and
        // no at-bats it is 4 / 4 = 1, although the batting average has nothing to divide by and is
        // 0.
        EXPECT_DOUBLE_EQ(c.GetObp(), k.obp);
        EXPECT_DOUBLE_EQ(c.GetSlg(), k.slg);
        EXPECT_DOUBLE_EQ(c.GetOps(), k.obp + k.slg);
        // Runs per nine innings: 5 runs in 9 innings give 5.0. Without innings the result is 0
        // whatever the runs, not infinity.
        EXPECT_DOUBLE_EQ(c.GetEra(), k.era);
    }
}

TEST(ProdigyCharacterTest, ResetClearsTheNineSeasonCountersOnly) {
    ProdigyCharacter c{Platform::LoadTag{}};
    c.AtBat = c.Hits = c.Homeruns = c.Rbis = c.Runs = c.Innings = c.Strikeouts = c.Walks = c.Steals = 3;
    c.GamesPlayedThisSeason = 12;
    c.ResetSeasonStats();
    EXPECT_EQ((std::vector<int32_t>{c.AtBat, c.Hits, c.Homeruns, c.Rbis, c.Runs, c.Innings, c.Strikeouts, c.Walks, c.Steals}),
              std::vector<int32_t>(9, 0));
    // The number of games is no part of the reset, so code that begins a season has to clear it
    // separately.
    EXPECT_EQ(c.GamesPlayedThisSeason, 12);
}

TEST(ProdigyGameResultTest, TheProdigysSideMustScoreMore) {
    struct Case {
        bool home;
        int32_t homeScore, visitorScore;
        bool won;
    };
    // The comparison is strict and seen from his own side, so a 4-4 score is no win either at home
    // or away.
    for (const auto& k : std::vector<Case>{{true, 5, 3, true}, {true, 3, 5, false}, {false, 3, 5, true},
                                           {false, 5, 3, false}, {true, 4, 4, false}, {false, 4, 4, false}}) {
        ProdigyGameResult r;
        r.WasProdigyHome = k.home, r.HomeScore = k.homeScore, r.VisitorScore = k.visitorScore;
        EXPECT_EQ(r.HasPlayerWon(), k.won) << k.home << " " << k.homeScore << "-" << k.visitorScore;
    }
}

// The optional name tells two items with the same id apart in the lookup test.
std::shared_ptr<ProdigyEquipment> Item(std::string id, ProdigyEquipment::EquipmentType type,
                                       ProdigyEquipment::EquipmentRarity rarity, std::string name = "") {
    auto e = std::make_shared<ProdigyEquipment>();
    e->Id = std::move(id);
    e->Type = type;
    e->Rarity = rarity;
    e->Name = std::move(name);
    return e;
}

TEST(ProdigyMetadataTest, EquipmentByIdFindsTheFirstEntryOfThatId) {
    using T = ProdigyEquipment::EquipmentType;
    using R = ProdigyEquipment::EquipmentRarity;
    ProdigyMetadata m;
    // The list holds a null entry and a repeated id on purpose: the lookup has to step over the
    // null to reach the hat, and of the two bats the earlier one wins.
    m.ListEquipments = {Item("bat", T::BAT, R::RARE, "first"), nullptr, Item("hat", T::HAT, R::COMMON),
                        Item("bat", T::BAT, R::EPIC, "second")};
    EXPECT_EQ(m.GetEquipmentById("bat")->Name, "first");
    EXPECT_EQ(m.GetEquipmentById("hat"), m.ListEquipments[2]);
    EXPECT_EQ(m.GetEquipmentById("glove"), nullptr);
    EXPECT_EQ(m.GetEquipmentById(""), nullptr);
    // The catalogue changed after a lookup: the new entries are found, the removed one is not.
    m.ListEquipments.erase(m.ListEquipments.begin());
    // With the first bat erased, the list starts with the null entry and the glove is new at its
    // end. A lookup that remembered positions from the calls above would return the wrong item or
    // none.
    m.ListEquipments.push_back(Item("glove", T::GLOVE, R::COMMON));
    EXPECT_EQ(m.GetEquipmentById("bat")->Name, "second");
    EXPECT_EQ(m.GetEquipmentById("glove"), m.ListEquipments.back());
}

TEST(ProdigyMetadataTest, ColoursPicturesAndIconsByRarityKindAndYear) {
    using T = ProdigyEquipment::EquipmentType;
    using R = ProdigyEquipment::EquipmentRarity;
    ProdigyMetadata m;
    m.BatSprite = "bat.png", m.HatSprite = "hat.png", m.GloveSprite = "glove.png";
    m.RankIcon0 = "r0", m.RankIcon1 = "r1", m.RankIcon2 = "r2", m.RankIcon3 = "r3";
    // The colours are compared as pointers, so GetItemColor must hand out the record's own object
    // and not an equal copy. The last row uses a rarity outside the enum, which falls back to the
    // common colour.
    const std::vector<std::pair<R, std::shared_ptr<ColorRgba>>> colours = {
        {R::COMMON, m.RarityColorCommon}, {R::UNCOMMON, m.RarityColorUncommon}, {R::RARE, m.RarityColorRare},
        {R::EPIC, m.RarityColorEpic},     {R::LEGENDARY, m.RarityColorLegendary}, {static_cast<R>(9), m.RarityColorCommon}};
    for (const auto& [rarity, colour] : colours)
        EXPECT_EQ(m.GetItemColor(*Item("x", T::BAT, rarity)), colour) << static_cast<int>(rarity);
    // A type outside the enum gets the bat's picture.
    const std::vector<std::pair<T, std::string>> sprites = {
        {T::GLOVE, "glove.png"}, {T::BAT, "bat.png"}, {T::HAT, "hat.png"}, {static_cast<T>(7), "bat.png"}};
    for (const auto& [type, sprite] : sprites)
        EXPECT_EQ(m.GetItemSpriteByItem(*Item("x", type, R::COMMON)), sprite) << static_cast<int>(type);
    ProdigyCharacter c{Platform::LoadTag{}};
    // Only levels 1 to 3 have icons of their own; 4 and -1, beyond either end, fall back to the
    // icon of level 0.
    for (const auto& [level, icon] : std::vector<std::pair<int32_t, std::string>>{
             {0, "r0"}, {1, "r1"}, {2, "r2"}, {3, "r3"}, {4, "r0"}, {-1, "r0"}}) {
        c.Level = level;
        EXPECT_EQ(m.GetRankIcon(c), icon) << level;
    }
}

TEST(ProdigyRecordsTest, AuthoredRecordsMakeFreshIdsAndLoadedOnesDrawNone) {
    ProdigyEquipment a, b;
    // 36 characters is the length of a written UUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(a.Id.size(), 36u);
    EXPECT_NE(a.Id, b.Id);
    EXPECT_EQ(ProdigyRandomEvent().Weight, 1);
    EXPECT_TRUE(ProdigyAct().HasReputationEnabled);
    EXPECT_TRUE(a.IsEnabled && a.IsForPitchers && a.IsForBatters);
    ProdigyChapter chapter;
    chapter.Title = "Opening day";
    EXPECT_EQ(chapter.ToString(), "Opening day");
    EXPECT_EQ(chapter.Id.size(), 36u);
}

TEST(ProdigyRecordsTest, EveryMemberSurvivesEveryFormat) {
    // Fixes the random source, so that records which draw an id when they are made are the same on
    // each run.
    Platform::ScopedRandomSeed seed(112);
    // The sweep finds the types by name, so a renamed record has to be renamed here as well, and a
    // new one is covered only once it is listed.
    for (const char* type : {"ProdigyCharacter", "ProdigyGameResult", "ProdigyEquipment", "ProdigyMetadata",
                             "ProdigyEventsMetadatas", "ProdigyRandomEvent", "ProdigyRandomEventState",
                             "ProdigyRandomEventChoice", "ProdigyRandomEventCondition", "ProdigyEventReward", "ProdigyAct",
                             "ProdigyEvent", "ProdigyChapter", "ProdigyEventBranch", "ProdigyEventBranchChoice"}) {
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
    }
}

} // namespace
