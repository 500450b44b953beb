// Session maps: the depths and heal points of a generated map, the links between depths, the
// biomes of a node, and a run walked to the boss with a life lost and healed.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/SessionMapState.h"
#include "engine/features/sessionmap/SessionMap.h"
#include "engine/league/TestLeague.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;

namespace {

// The rules a biome bends, as a sport's game configuration would hold them.
struct TestRules {
    int32_t ContactBonus = 0;
    bool IsHardMode = false;
};
using Map = SessionMap<TestTeam, TestRules>;
using Level = Map::Level;

SessionMapMetadata Metadata(int32_t m, int32_t depths) {
    SessionMapMetadata meta;
    meta.Id = "meta";
    meta.MaxLeavesLevel = m;
    meta.MinLeavesLevelsNumber = depths;
    meta.MaxLeavesLevelsNumber = depths;
    meta.StartingLives = 3;
    return meta;
}

std::vector<size_t> CountsByDepth(const Map& map) {
    std::vector<size_t> counts;
    for (const auto& l : map.ListLevels) {
        if (static_cast<size_t>(l->LeafLevel) >= counts.size()) counts.resize(static_cast<size_t>(l->LeafLevel) + 1);
        ++counts[static_cast<size_t>(l->LeafLevel)];
    }
    return counts;
}

std::vector<std::shared_ptr<Level>> AtDepth(const Map& map, int32_t depth) {
    std::vector<std::shared_ptr<Level>> out;
    for (const auto& l : map.ListLevels)
        if (l->LeafLevel == depth) out.push_back(l);
    return out;
}

class SessionMapFixture : public ::testing::Test {
protected:
    Platform::ScopedRandomSeed seed{7};
    TeamData teams; // empty: a node's team draws nothing
    static void Script(std::deque<int32_t> ints) { Platform::RandomSource::ScriptInts(std::move(ints)); }
};

TEST_F(SessionMapFixture, TheNodeCountOfEachDepthFollowsTheDrawAndItsRules) {
    struct Case {
        int32_t m, depths;
        std::deque<int32_t> draws; // the depth count, then each depth's draw, then heal rolls
        std::vector<size_t> counts;
    };
    // Every depth after the first draws, also the two whose count is fixed; from depth 2 each
    // node then rolls for a heal point (100: none).
    for (const auto& k : std::vector<Case>{
             {2, 4, {4, 1, 1, 100, 100, 2, 100}, {1, 1, 2, 1}},     // 1 stays 1
             {2, 4, {4, 2, 2, 100, 100, 2, 100}, {1, 2, 2, 1}},     // 2 is a multiple of 2
             {2, 6, {6, 2, 3, 100, 100, 4, 100, 100, 100, 100, 8, 100, 100, 2, 100}, {1, 2, 2, 4, 2, 1}}, // 3 becomes 2
             {2, 7, {7, 2, 4, 100, 100, 100, 100, 6, 100, 100, 100, 100, 7, 100, 100, 100, 100, 4, 100, 100, 2, 100},
              {1, 2, 4, 4, 4, 2, 1}},                                // 6 and 7 are cut to m x m
             {3, 5, {5, 2, 1, 100, 1, 100, 100, 100, 3, 100}, {1, 1, 1, 3, 1}}, // 2 becomes 1; m before the boss
             {2, 2, {2, 2}, {2, 1}},                                 // depth 0 is the one before the last
         }) {
        Script(k.draws);
        const auto map = GenerateSessionMap<TestTeam, TestRules>(Metadata(k.m, k.depths), teams);
        Platform::RandomSource::ClearScript();
        EXPECT_EQ(CountsByDepth(map), k.counts) << "m " << k.m << " depths " << k.depths;
        EXPECT_EQ(map.InitialLives, 3);
        EXPECT_EQ(map.MetadataId, "meta");
        EXPECT_TRUE(map.ListLevels.back()->IsBossNode);
        EXPECT_TRUE(map.HasPathToBoss());
    }
    // No branching: no node at all rather than a boss nobody reaches.
    const auto none = GenerateSessionMap<TestTeam, TestRules>(Metadata(0, 4), teams);
    EXPECT_TRUE(none.ListLevels.empty());
    EXPECT_FALSE(none.HasPathToBoss());
    // A boss cut off from the start is seen.
    Script({4, 2, 2, 100, 100, 2, 100});
    auto cut = GenerateSessionMap<TestTeam, TestRules>(Metadata(2, 4), teams);
    Platform::RandomSource::ClearScript();
    for (const auto& l : AtDepth(cut, 2)) l->ListChildrenIds.clear();
    EXPECT_FALSE(cut.HasPathToBoss());
}

TEST_F(SessionMapFixture, ChildrenAreLinkedHalfToHalf) {
    // m = 2: depths of 1, 2, 4, 2 and 1 nodes.
    Script({5, 2, 4, 100, 100, 100, 100, 4, 100, 100, 2, 100});
    const auto map = GenerateSessionMap<TestTeam, TestRules>(Metadata(2, 5), teams);
    Platform::RandomSource::ClearScript();
    ASSERT_EQ(CountsByDepth(map), (std::vector<size_t>{1, 2, 4, 2, 1}));
    const auto d1 = AtDepth(map, 1), d2 = AtDepth(map, 2), d3 = AtDepth(map, 3);
    // Two parents, four children: children 0 and 1 to parent 0, 2 and 3 to parent 1.
    EXPECT_EQ(d1[0]->ListChildrenIds, (std::vector<std::string>{d2[0]->NodeId, d2[1]->NodeId}));
    EXPECT_EQ(d1[1]->ListChildrenIds, (std::vector<std::string>{d2[2]->NodeId, d2[3]->NodeId}));
    EXPECT_EQ(d2[3]->ParentId, d1[1]->NodeId);
    // Four parents, two children: halves to halves.
    EXPECT_TRUE(d2[0]->HasChildren(d3[0]->NodeId));
    EXPECT_TRUE(d2[1]->HasChildren(d3[0]->NodeId));
    EXPECT_TRUE(d2[2]->HasChildren(d3[1]->NodeId));
    EXPECT_FALSE(d2[0]->HasChildren(d3[1]->NodeId));
    EXPECT_EQ(d3[0]->ParentId, d2[1]->NodeId); // the last parent linked
    // One parent, two children: the second half is linked again.
    EXPECT_EQ(map.ListLevels[0]->ListChildrenIds, (std::vector<std::string>{d1[0]->NodeId, d1[1]->NodeId, d1[1]->NodeId}));
    for (const auto& l : d3) EXPECT_EQ(l->ListChildrenIds, std::vector<std::string>{map.ListLevels.back()->NodeId});
}

TEST_F(SessionMapFixture, HealNodesComeFromDepthTwoNeverTwiceInARowAndNeverAtTheBoss) {
    // m = 2, 5 depths of 1, 2, 2, 2, 1 nodes; every roll would heal.
    Script({5, 2, 2, 1, 1, 2, 1, 1, 2, 1});
    const auto map = GenerateSessionMap<TestTeam, TestRules>(Metadata(2, 5), teams);
    Platform::RandomSource::ClearScript();
    ASSERT_EQ(CountsByDepth(map), (std::vector<size_t>{1, 2, 2, 2, 1}));
    for (const auto& l : AtDepth(map, 1)) EXPECT_FALSE(l->IsHealNode);
    for (const auto& l : AtDepth(map, 2)) EXPECT_TRUE(l->IsHealNode);
    for (const auto& l : AtDepth(map, 3)) EXPECT_FALSE(l->IsHealNode); // the depth before healed
    const auto& boss = map.ListLevels.back();
    EXPECT_TRUE(boss->IsBossNode);
    EXPECT_FALSE(boss->IsHealNode);
    for (const auto& l : map.ListLevels) EXPECT_EQ(l->Team == nullptr, l->IsHealNode) << l->ToString();
}

TEST_F(SessionMapFixture, ARunIsWalkedToTheBossWithALifeLostAndHealed) {
    Script({4, 2, 2, 100, 100, 2, 100});
    const auto map = GenerateSessionMap<TestTeam, TestRules>(Metadata(2, 4), teams);
    Platform::RandomSource::ClearScript();
    SessionMapState run(map.InitialLives);
    const auto current = [&] { return map.GetLevelByNodeId(run.CurrentNodeId); };
    ASSERT_TRUE(map.ListLevels[0]->IsPlayable(nullptr));
    EXPECT_FALSE(map.ListLevels[1]->IsPlayable(nullptr));
    run.OnLevelPlayed(map.ListLevels[0]->NodeId, true);
    // A loss costs a life and moves nothing; a heal gives it back.
    const auto next = map.GetLevelByNodeId(current()->ListChildrenIds[0]);
    ASSERT_TRUE(next->IsPlayable(current().get()));
    run.OnLevelPlayed(next->NodeId, false);
    EXPECT_EQ(run.Lives, 2);
    EXPECT_EQ(run.CurrentNodeId, map.ListLevels[0]->NodeId);
    run.HealMe();
    EXPECT_EQ(run.Lives, 3);
    while (!current()->IsBossNode) run.OnLevelPlayed(current()->ListChildrenIds.front(), true);
    run.Win();
    EXPECT_TRUE(run.HasWon);
    EXPECT_EQ(run.ListPlayedNodesId.size(), 4u);
    for (const auto& l : map.ListLevels) EXPECT_TRUE(l->IsPlayable(current().get()));
    EXPECT_EQ(map.GetLevelByNodeId("nowhere"), nullptr);

    // The lives' bounds and the reward.
    run.Lives = 8;
    run.AddLives(5);
    EXPECT_EQ(run.Lives, 10);
    run.Lives = 2;
    run.AddLives(-3);
    EXPECT_EQ(run.Lives, 0);
    EXPECT_TRUE(run.HasLost());
    SessionMapMetadata meta;
    meta.WinReward = 100;
    EXPECT_EQ(SessionMapState::GetMapReward(meta, 2), 300);
    meta.WinReward = INT32_MAX;
    EXPECT_EQ(SessionMapState::GetMapReward(meta, 2), INT32_MAX);
}

TEST_F(SessionMapFixture, ANodesBiomesAreDrawnAndBendItsRules) {
    auto biome = [](std::string id, SessionBiomeType type, int32_t probability, int32_t bonus) {
        auto b = std::make_shared<SessionBiome>();
        b->Id = std::move(id);
        b->Type = type;
        b->Probability = probability;
        b->BonusValue = bonus;
        return b;
    };
    auto meta = Metadata(2, 2);
    meta.ListLevelBiomes = {biome("fog", SessionBiomeType::ContactBonus, 30, -4), biome("fog2", SessionBiomeType::ContactBonus, 30, -1)};
    meta.ListBossBiomes = {biome("ace", SessionBiomeType::ContactBonus, 100, 9)};
    meta.ListHardDifficultyBiomes = {biome("hard", SessionBiomeType::HardDifficulty, 100, 0)};
    Map map;
    map.Difficulty = SessionMapDifficulty::Hard;
    Level level;
    const auto apply = [](const SessionBiome& b, TestRules& rules) {
        if (b.Type == SessionBiomeType::ContactBonus) rules.ContactBonus += b.BonusValue;
        if (b.Type == SessionBiomeType::HardDifficulty) rules.IsHardMode = true;
    };
    Script({30, 31, 100});
    map.ApplyBiomesToLevel(meta, level, apply);
    EXPECT_EQ(level.ListAppliedBiomesId, (std::vector<std::string>{"fog", "hard"}));
    EXPECT_EQ(level.BaseballGameConfig->ContactBonus, -4);
    EXPECT_TRUE(level.BaseballGameConfig->IsHardMode);
    level.SetNodeInfo(1, true, true);
    EXPECT_FALSE(level.IsHealNode);
    map.Difficulty = SessionMapDifficulty::Regular;
    Script({1});
    map.ApplyBiomesToLevel(meta, level, apply);
    EXPECT_EQ(level.ListAppliedBiomesId, std::vector<std::string>{"ace"});
    EXPECT_FALSE(level.BaseballGameConfig->IsHardMode);
    EXPECT_EQ(meta.ListBossBiomes.size(), 1u); // the metadata's lists are not changed
}

TEST(SessionMapAsset, TheAuthoredMapsLoadAndBadShapesAreNamed) {
    const auto maps = SessionMapMetadatas::Load();
    ASSERT_FALSE(maps->ListMetadatas.empty());
    EXPECT_NE(maps->GetMetadataById(maps->ListMetadatas[0]->Id), nullptr);
    SessionMapMetadatas bad;
    auto m = std::make_shared<SessionMapMetadata>(Metadata(0, 3));
    m->MinLeavesLevelsNumber = 5;
    bad.ListMetadatas = {m};
    ValidationReport report;
    bad.Validate(report, "Maps.json");
    const std::string text = report.Text();
    EXPECT_NE(text.find("ListMetadatas[0].MaxLeavesLevel: must be at least 1"), std::string::npos) << text;
    EXPECT_NE(text.find("ListMetadatas[0].MinLeavesLevelsNumber: minimum 5 is above maximum 3"), std::string::npos) << text;
    for (const char* type : {"SessionBiome", "SessionMapMetadata", "SessionMapMetadatas", "SessionMapState"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
