/*
 * Covers hiring from the price of one member up to its effect on the whole season. The first two
 * tests need no running game and check the price curve and the member limit on bare objects.
 * HiringTest starts a season of three guilds and follows a hire through treasury, line-up, rival
 * guilds and the saved season, then checks that a new search refills the candidate list in place.
 */
#include "SeasonTestSupport.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"

using namespace Guild;
using namespace GuildSeasonTest;

namespace {

TEST(HiringPrice, GrowsWithTheAvatarLevel) {
    auto data = GuildTest::MakeMiniData();
    Platform::ScopedRandomSeed seed{3};
    // Each level costs roughly 1.8 times the one before: 100, 181, 331. By level 10 the price is
    // almost 219 times that of level 1.
    const std::pair<int, int> cases[] = {{1, 100}, {2, 181}, {3, 331}, {4, 602}, {5, 1096}, {10, 21877}};
    for (auto [level, price] : cases) {
        auto human = MakeMember(*data->ListClassMetadatas[0]);
        human->Character->Level = level;
        EXPECT_EQ(human->GetPlayerPrice(), price) << "level " << level;
        EXPECT_EQ(human->GetPlayerRating(), level);
    }
}

TEST(HiringRoom, GuildLevelSetsTheMemberLimit) {
    Platform::ScopedRandomSeed seed{3};
    auto data = GuildTest::MakeMiniData();
    // The limit is the guild level plus 2 until it reaches 8 at level 6; level 12 still gives 8.
    const std::pair<int, int> cases[] = {{1, 3}, {2, 4}, {5, 7}, {6, 8}, {12, 8}};
    for (auto [level, max] : cases) {
        GuildTeam team;
        team.Level = level;
        EXPECT_EQ(team.GetMaxMembersCount(), max) << "level " << level;
        // Stops one short of the limit, so the next two checks sit on either side of it: at level
        // 1, two members leave room and the third closes it.
        for (int i = 0; i < max - 1; ++i) team.AddNewPlayer(MakeMember(*data->ListClassMetadatas[0]), false);
        EXPECT_TRUE(team.CanHireNewCandidates());
        team.AddNewPlayer(MakeMember(*data->ListClassMetadatas[0]), false);
        EXPECT_FALSE(team.CanHireNewCandidates());
    }
}

class HiringTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto data = ShippedDataCopy();
        // Set before NewGame, which builds the season from it; the tests below index ListTeams up
        // to 2.
        data->SeasonGuildsCount = 3;
        NewGame(WithData(data));
    }
};

TEST_F(HiringTest, HiringPaysJoinsGrowsEveryRivalAndSaves) {
    auto& engine = GuildEngine::Instance();
    auto season = engine.GetSeason();
    auto guild = PlayerGuild();
    // One rival is already past its limit: it grows all the same.
    auto crowded = season->ListTeams[1];
    for (int i = 0; i < 2; ++i) crowded->AddNewPlayer(engine.CreateNewHuman(*VexoEngine20::DataContainer::Instance().ProceduralTextEngine, 1), false);
    ASSERT_GT(static_cast<int>(crowded->ListPlayers.size()), crowded->GetMaxMembersCount());
    const size_t crowdedBefore = crowded->ListPlayers.size();

    guild->Gold = 150;
    auto& candidates = engine.GetListCandidates(*guild);
    ASSERT_EQ(candidates.size(), 2u);
    // A copy of the shared pointer, so the member can still be compared after the hire, whatever
    // happens to the list.
    auto hired = candidates.front();
    ASSERT_EQ(hired->GetPlayerPrice(), 100);
    engine.HireHuman(*guild, hired);

    EXPECT_EQ(guild->Gold, 50);
    ASSERT_EQ(guild->ListPlayers.size(), 3u);
    EXPECT_EQ(guild->ListPlayers.back(), hired);
    // Two members were there before, so the newcomer takes third place.
    EXPECT_EQ(hired->Character->LineupOrder, 3);
    EXPECT_EQ(crowded->ListPlayers.size(), crowdedBefore + 1);
    EXPECT_EQ(season->ListTeams[2]->ListPlayers.size(), 3u);
    // The last player of each team is its newcomer, and all of them match the power level of the
    // hiring guild, not that of their own.
    for (const auto& team : season->ListTeams)
        EXPECT_EQ(team->ListPlayers.back()->Character->Level, guild->GetPowerLevel());

    auto stored = VexoEngine20::DataContainer::Instance().DataSaver->Load<std::shared_ptr<GuildSeason>>(GuildEngine::PREFS_SEASON, true);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(Platform::DeepEquals(*season, *stored)) << "the season is saved after hiring";

    // The screen checks the price; the engine only floors the treasury.
    engine.HireHuman(*guild, candidates[1]);
    EXPECT_EQ(guild->Gold, 0);
}

TEST_F(HiringTest, CandidatesKeepTheirListAndMatchThePowerLevel) {
    auto& engine = GuildEngine::Instance();
    auto guild = PlayerGuild();
    const auto& gm = engine.GameMasterData();
    auto& player = *guild->ListPlayers.front()->Character;
    player.JumpToLevel(gm, *engine.GetCharacterClass(player), 3);
    ASSERT_EQ(guild->GetPowerLevel(), 3);

    auto& first = engine.GetListCandidates(*guild);
    EXPECT_EQ(&engine.GetListCandidates(*guild), &first);
    EXPECT_EQ(first.size(), 2u);

    // Starting from two candidates, the list grows to 3, shrinks to 1 and grows again, so
    // leftovers from an earlier search would show in the size.
    for (int count : {3, 1, 2}) {
        Platform::RandomSource::ScriptInts({count});
        engine.SearchForCandidates(*guild);
        auto& found = engine.GetListCandidates(*guild);
        EXPECT_EQ(&found, &first) << "the screens hold on to the same list";
        ASSERT_EQ(static_cast<int>(found.size()), count);
        for (const auto& c : found) {
            EXPECT_EQ(c->Character->Level, 3);
            // 331 is the level 3 entry of the price table above.
            EXPECT_EQ(c->GetPlayerPrice(), 331);
        }
    }
}

} // namespace
