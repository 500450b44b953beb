// A session map on baseball teams: a node's opponent is filled to a full roster and its biomes
// bend the game's rules and the team's generated talent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/SessionMapState.h"
#include "engine/sports/baseball/season/BaseballSessionMap.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

const std::vector<std::string> kNames{"Ardent", "Bellweather", "Corvin", "Dunmore", "Elsby", "Fairhall"};

// A probability of 100 draws the biome for every node it applies to and 0 keeps it out, so the
// tests can name the exact biomes a node gets. The position is passed just where a test checks it.
std::shared_ptr<SessionBiome> Biome(std::string id, SessionBiomeType type, int32_t probability, int32_t bonus,
                                    std::string position = "C") {
    auto b = std::make_shared<SessionBiome>();
    b->Id = std::move(id);
    b->Type = type;
    b->Probability = probability;
    b->BonusValue = bonus;
    b->PositionBonus = std::move(position);
    return b;
}

class BaseballSessionMapTest : public ::testing::Test {
protected:
    Logger::ScopedCanLogForTests quiet{false};
    TeamData teams;
    SessionMapMetadata meta;

    void SetUp() override {
        // The reset comes first, so the seed and the game type set after it are what each test
        // starts from.
        Platform::ResetAllForTests();
        Platform::RandomSource::Seed(5);
        DataContainer::Instance().Type = DataContainer::GameType::Baseball;
        meta.Id = "meta";
        meta.MaxLeavesLevel = 2;
        // Equal minimum and maximum pin the depth at four levels, which the count of four played
        // nodes at the end of the walk relies on.
        meta.MinLeavesLevelsNumber = meta.MaxLeavesLevelsNumber = 4;
        meta.MinOps = 0.7f;
    }
    // The container is a singleton that outlives the fixture, so the baseball type must not stay
    // set for later tests in the same process.
    void TearDown() override { DataContainer::Instance().Type = DataContainer::GameType::Guild; }
};

TEST_F(BaseballSessionMapTest, EachBiomeTypeBendsItsRuleOrItsTeam) {
    BaseballTeam team;
    team.generateTeam(kNames, nullptr, nullptr, true);
    // Taken before any biome is applied, because ApplyBiome changes the players of the team in
    // place.
    std::vector<int32_t> hits, homeruns, pitcherHits;
    for (const auto& b : team.listBatters) hits.push_back(b->initialHits), homeruns.push_back(b->initialHomeruns);
    for (const auto& p : team.listPitchers) pitcherHits.push_back(p->initialHits);

    BaseballGameConfig config;
    // All biomes go into one config and one team, so an effect that leaked into a neighbouring
    // field would show in the checks below.
    for (const auto& b : {Biome("h", SessionBiomeType::HardDifficulty, 100, 0),
                          Biome("x", SessionBiomeType::ExtremeDifficulty, 100, 0),
                          Biome("gc", SessionBiomeType::GeneratedContact, 100, 30),
                          Biome("gp", SessionBiomeType::GeneratedPower, 100, 7),
                          Biome("gpi", SessionBiomeType::GeneratedPitching, 100, 20),
                          Biome("c", SessionBiomeType::ContactBonus, 100, 5), Biome("c2", SessionBiomeType::ContactBonus, 100, -2),
                          Biome("p", SessionBiomeType::PowerBonus, 100, 4), Biome("s", SessionBiomeType::StealBonus, 100, 9),
                          Biome("pi", SessionBiomeType::PitchingBonus, 100, 6),
                          Biome("pos", SessionBiomeType::PositionBonus, 100, 12, "SS")})
        BaseballSessionMaps::ApplyBiome(*b, config, team);

    EXPECT_TRUE(config.IsHardMode);
    EXPECT_TRUE(config.IsExtremeMode);
    // Bonuses of one type add up and may be negative: 5 from "c" and -2 from "c2" leave 3.
    EXPECT_EQ(config.ContactBonus, 3);
    EXPECT_EQ(config.PowerBonus, 4);
    EXPECT_EQ(config.StealBonus, 9);
    EXPECT_EQ(config.PitchingBonus, 6);
    EXPECT_EQ(config.PositionBonus, "SS");
    EXPECT_EQ(config.PositionBonusValue, 12);
    // The generated biomes are added to each player's career, not to the config. Hits rise by 30
    // and not by 37, so the 7 extra home runs don't count as hits as well.
    for (size_t i = 0; i < team.listBatters.size(); ++i) {
        EXPECT_EQ(team.listBatters[i]->initialHits, hits[i] + 30);
        EXPECT_EQ(team.listBatters[i]->initialHomeruns, homeruns[i] + 7);
    }
    // Generated pitching takes contact away from the pitchers' past careers.
    for (size_t i = 0; i < team.listPitchers.size(); ++i) EXPECT_EQ(team.listPitchers[i]->initialHits, pitcherHits[i] - 20);
}

TEST_F(BaseballSessionMapTest, ANodesOpponentIsFilledAndItsBiomesDrawnThenTheRunReachesTheBoss) {
    // "wind" must turn up on every ordinary node and "never" on none, which the steal bonus of 0
    // confirms further down.
    meta.ListLevelBiomes = {Biome("wind", SessionBiomeType::PowerBonus, 100, 5), Biome("never", SessionBiomeType::StealBonus, 0, 5)};
    meta.ListBossBiomes = {Biome("ace", SessionBiomeType::PitchingBonus, 100, 10)};
    meta.ListHardDifficultyBiomes = {Biome("hard", SessionBiomeType::HardDifficulty, 100, 0)};
    auto map = GenerateSessionMap<BaseballTeam, BaseballGameConfig>(meta, teams);
    // The difficulty may be set after the map is generated, since biomes are drawn when a node's
    // team is filled. Hard is what brings in the list of "hard".
    map.Difficulty = SessionMapDifficulty::Hard;
    ASSERT_GE(map.ListLevels.size(), 4u);

    SessionMapState run(map.InitialLives);
    // Null until the first node is won: the start node has to be playable with no node before it.
    std::shared_ptr<BaseballSessionLevel> current;
    auto next = map.ListLevels.front();
    bool lostOne = false;
    int32_t heals = 0;
    while (true) {
        ASSERT_TRUE(next->IsPlayable(current.get())) << next->ToString();
        // A heal node has no opponent to fill. It gives one life, and the count of them is needed
        // for the final number of lives.
        if (next->IsHealNode) {
            EXPECT_EQ(next->Team, nullptr);
            run.HealMe();
            ++heals;
        } else {
            BaseballSessionMaps::GenerateFullTeamForLevel(map, next->NodeId, meta, kNames);
            ASSERT_NE(next->Team, nullptr);
            EXPECT_GE(next->Team->BattingLineup().size(), 9u);
            ASSERT_NE(next->BaseballGameConfig, nullptr);
            EXPECT_TRUE(next->BaseballGameConfig->IsHardMode);
            EXPECT_EQ(next->BaseballGameConfig->StealBonus, 0);
            if (next->IsBossNode) {
                // The order matters in this comparison: the node's own biomes come first and the
                // difficulty's after them. A boss draws from the boss list in place of the level
                // list, so "wind" is absent here.
                EXPECT_EQ(next->ListAppliedBiomesId, (std::vector<std::string>{"ace", "hard"}));
                EXPECT_EQ(next->BaseballGameConfig->PitchingBonus, 10);
            } else {
                EXPECT_EQ(next->ListAppliedBiomesId, (std::vector<std::string>{"wind", "hard"}));
                EXPECT_EQ(next->BaseballGameConfig->PowerBonus, 5);
            }
            // A second call finds the roster full and draws nothing again.
            const auto batters = next->Team->listBatters.size();
            // Holding the pointer lets the check after the second call prove that the same config
            // object is still in place, not an equal new one.
            const auto config = next->BaseballGameConfig;
            BaseballSessionMaps::GenerateFullTeamForLevel(map, next->NodeId, meta, kNames);
            EXPECT_EQ(next->Team->listBatters.size(), batters);
            EXPECT_EQ(next->BaseballGameConfig, config);
            // Done once, on the first node with an opponent: a defeat costs one life and the heal
            // gives it back, so the sum at the end is unaffected. The node is then played again
            // and won.
            if (!lostOne) {
                lostOne = true;
                run.OnLevelPlayed(next->NodeId, false);
                EXPECT_EQ(run.Lives, map.InitialLives - 1);
                run.HealMe();
            }
        }
        run.OnLevelPlayed(next->NodeId, true);
        current = next;
        if (current->IsBossNode) break;
        ASSERT_FALSE(current->ListChildrenIds.empty()) << current->ToString();
        // Following the last child each time gives one path down the map; a node that is no boss
        // must have a child, or the walk could not go on.
        next = map.GetLevelByNodeId(current->ListChildrenIds.back());
        ASSERT_NE(next, nullptr);
    }
    run.Win();
    EXPECT_TRUE(run.HasWon);
    EXPECT_FALSE(run.HasLost());
    EXPECT_EQ(run.Lives, map.InitialLives + heals);
    // Four wins and one defeat were reported, five calls in all, yet four ids are listed: the node
    // that was lost and then won appears once.
    EXPECT_EQ(run.ListPlayedNodesId.size(), 4u);
}

TEST_F(BaseballSessionMapTest, NothingIsBuiltOutsideABaseballCareerOrForAnUnknownNode) {
    meta.ListLevelBiomes = {Biome("wind", SessionBiomeType::PowerBonus, 100, 5)};
    auto map = GenerateSessionMap<BaseballTeam, BaseballGameConfig>(meta, teams);
    const auto& start = map.ListLevels.front();
    DataContainer::Instance().Type = DataContainer::GameType::Basketball;
    BaseballSessionMaps::GenerateFullTeamForLevel(map, start->NodeId, meta, kNames);
    // The node has its team object from the start, but with an empty roster; the filling is what
    // the wrong game type holds back.
    EXPECT_TRUE(start->Team->listBatters.empty());
    EXPECT_EQ(start->BaseballGameConfig, nullptr);
    // Back to baseball, so that the unknown node id is the sole reason left for nothing being
    // built.
    DataContainer::Instance().Type = DataContainer::GameType::Baseball;
    BaseballSessionMaps::GenerateFullTeamForLevel(map, "nowhere", meta, kNames);
    for (const auto& l : map.ListLevels) EXPECT_EQ(l->BaseballGameConfig, nullptr);
}

} // namespace
