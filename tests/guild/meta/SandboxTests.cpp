/*
 * Exercises the sandbox world through the KnightWorldEngine singleton: world generation, hero
 * visits to an area, movement and whole turns. Apart from the generation test, worlds are laid out
 * by hand, so the kingdoms, services and heroes in play are the ones a test places. Where an
 * outcome depends on chance, rolls are scripted in the order the engine draws them, and some tests
 * compare the draw count to prove that nothing was drawn. The engine and the random script are
 * global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/LogCapture.h"
#include "engine/core/Logger.h"
#include "guild/sandbox/KnightWorldEngine.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace Guild;
using Service = AreaService::ServiceType;
using Goal = NpcAiProfile::CurrentGoalType;
using Archetype = VexoEngine20::Npc::PersonalityArchetype;

namespace {

// Worlds built by hand: a full grid of empty cells, kingdoms and heroes placed by the test.
class SandboxTest : public ::testing::Test {
protected:
    Platform::ScopedRandomSeed seed{11};
    KnightWorldEngine& engine = KnightWorldEngine::Instance();
    std::shared_ptr<KnightWorld> world = std::make_shared<KnightWorld>();

    void SetUp() override {
        Platform::ResetAllForTests();
        // Cells are added column by column, x outside and y inside, the same order the generated
        // world is checked for below.
        for (int x = 0; x < world->BoundsX; ++x)
            for (int y = 0; y < world->BoundsY; ++y) world->ListAreas.push_back(std::make_shared<Area>(x, y));
        engine.World = world;
    }
    void TearDown() override {
        Platform::ResetAllForTests();
        // Rolls that a failed test left unused would otherwise be handed to the next test.
        Platform::RandomSource::ClearScript();
    }

    // An empty owner means the service is unowned. The coordinates must lie on the grid, since the
    // area is dereferenced unchecked.
    std::shared_ptr<AreaService> AddService(int x, int y, Service type, const std::string& owner = "") {
        auto s = std::make_shared<AreaService>();
        s->Type = type;
        s->KingdomId = owner;
        world->GetAreaAtCoords(x, y)->ListServices.push_back(s);
        return s;
    }
    // Also places a Kingdom service owned by the new kingdom on its cell, which is what makes a
    // hero's visit there a visit to a castle. The default ruler, Explorer, belongs to the neutral
    // group that rolls against 10 for both war and alliance.
    std::shared_ptr<Kingdom> AddKingdom(const std::string& name, int x, int y, Archetype ruler = Archetype::Explorer) {
        auto k = std::make_shared<Kingdom>();
        k->Name = name;
        k->PositionX = x;
        k->PositionY = y;
        k->Ruler = std::make_shared<VexoEngine20::Npc>(Platform::LoadTag{});
        k->Ruler->Personality = ruler;
        world->ListKingdoms.push_back(k);
        AddService(x, y, Service::Kingdom, k->Id);
        return k;
    }
    // Health is left at its default of 10, which the expected numbers in the fight test build on.
    std::shared_ptr<KnightHero> AddHero(const std::string& name, const Kingdom& kingdom, int x, int y, int attack = 5) {
        auto h = std::make_shared<KnightHero>(Platform::LoadTag{});
        h->Name = name;
        h->KingdomId = kingdom.Id;
        h->PositionX = x;
        h->PositionY = y;
        h->Attack = attack;
        world->ListWorldHeroes.push_back(h);
        return h;
    }
};

TEST_F(SandboxTest, GeneratedWorldsHaveOneAreaPerCellAndAHeroPerKingdom) {
    // With a single word in each list the generated names are fixed, so they can be compared
    // exactly whatever the generator draws.
    auto names = std::make_shared<KnightWorldMetadatas>();
    names->ListKingdomNames = std::make_shared<VexoEngine20::ProceduralTextSample>();
    names->ListKingdomNames->ListWords = {"Ashmark"};
    names->ListNames = std::make_shared<VexoEngine20::ProceduralTextSample>();
    names->ListNames->ListWords = {"Tamsin"};
    engine.KnightWorldMetadatas = names;

    size_t services = 0, kingdoms = 0;
    // Twenty worlds of 100 cells give 2000 cells, so about 1000 services and 111 kingdoms are
    // expected; the bounds at the end leave room on both sides.
    for (int run = 0; run < 20; ++run) {
        engine.OnGenerateWorldClick();
        const auto& w = *engine.World;
        ASSERT_EQ(w.ListAreas.size(), 100u);
        // Index 13 is column 1, row 3, because each column holds 10 cells: 1 * 10 + 3.
        EXPECT_EQ(w.ListAreas[13]->X, 1);
        EXPECT_EQ(w.ListAreas[13]->Y, 3);
        ASSERT_EQ(w.ListWorldHeroes.size(), w.ListKingdoms.size());
        for (size_t i = 0; i < w.ListKingdoms.size(); ++i) {
            const auto& k = *w.ListKingdoms[i];
            // Heroes and kingdoms are matched by index, so generation must append one hero per
            // kingdom in the same order.
            const auto& hero = *w.ListWorldHeroes[i];
            EXPECT_EQ(w.GetAreaAtCoords(k.PositionX, k.PositionY)->GetOwningKingdomId(), k.Id);
            EXPECT_EQ(hero.KingdomId, k.Id);
            EXPECT_EQ(hero.PositionX, k.PositionX);
            EXPECT_EQ(hero.PositionY, k.PositionY);
            EXPECT_EQ(hero.Name, "Tamsin from Ashmark");
            ASSERT_TRUE(k.Ruler);
            EXPECT_EQ(k.Ruler->Name, "Tamsin");
        }
        for (const auto& a : w.ListAreas) services += a->ListServices.size();
        kingdoms += w.ListKingdoms.size();
    }
    // About half the cells get a service, one in eighteen a kingdom.
    EXPECT_GT(services, 850u);
    EXPECT_LT(services, 1150u);
    EXPECT_GT(kingdoms, 70u);
    EXPECT_LT(kingdoms, 160u);
}

TEST_F(SandboxTest, DestroyingAKingdomMakesPeaceAtOnce) {
    auto winner = AddKingdom("Ashmark", 0, 0);
    auto loser = AddKingdom("Brindle", 5, 5);
    winner->DeclareWar(*loser, true);
    loser->Gold = 60;
    // With one health left, a single visit by the enemy hero ends the war.
    loser->Health = 1;
    winner->Health = 2;
    auto hero = AddHero("Tamsin", *winner, 5, 5);

    VexoTest::LogCapture log;
    engine.ExploreAreaWithHero(*hero, *world, world->GetAreaAtCoords(5, 5).get());
    EXPECT_TRUE(log.Has("Ashmark has won the war against Brindle"));
    // Half of the loser's 60 gold changes hands: the loser keeps 30 and the winner gains 30 on top
    // of 100. Both kingdoms then come out with 3 health, whatever they had before.
    EXPECT_EQ(winner->Gold, 130);
    EXPECT_EQ(loser->Gold, 30);
    EXPECT_EQ(winner->Health, 3);
    EXPECT_EQ(loser->Health, 3);
    EXPECT_TRUE(winner->ListKindgomEnemies.empty());
    EXPECT_TRUE(loser->ListKindgomEnemies.empty());
    EXPECT_EQ(hero->GetGoal(), Goal::Rest);
}

TEST_F(SandboxTest, ShopsResourcesAndRestingOnAVisit) {
    auto home = AddKingdom("Ashmark", 0, 0);
    auto ally = AddKingdom("Brindle", 4, 4);
    auto enemy = AddKingdom("Corvale", 9, 9);
    home->BecomeAlly(*ally, true);
    home->DeclareWar(*enemy, true);
    auto hero = AddHero("Tamsin", *home, 2, 2, 5);
    auto shop = AddService(2, 2, Service::Shop);
    auto* area = world->GetAreaAtCoords(2, 2).get();

    // An upgrade costs 50 gold and adds one attack: 49 buys nothing, while exactly 50 is enough
    // and leaves 0.
    hero->Gold = 49; // not enough
    engine.ExploreAreaWithHero(*hero, *world, area);
    EXPECT_EQ(hero->Attack, 5);
    hero->Gold = 50;
    engine.ExploreAreaWithHero(*hero, *world, area);
    EXPECT_EQ(hero->Attack, 6);
    EXPECT_EQ(hero->Gold, 0);

    // Resources: taken when unowned or an enemy's, left alone when an ally's.
    area->ListServices.clear();
    auto unowned = AddService(2, 2, Service::Resources);
    auto enemyOwned = AddService(2, 2, Service::Resources, enemy->Id);
    auto allyOwned = AddService(2, 2, Service::Resources, ally->Id);
    engine.ExploreAreaWithHero(*hero, *world, area);
    EXPECT_EQ(unowned->KingdomId, home->Id);
    EXPECT_EQ(enemyOwned->KingdomId, home->Id);
    EXPECT_EQ(allyOwned->KingdomId, ally->Id);
    // The hero arrived with 0 gold and took two of the three resources, at 100 each.
    EXPECT_EQ(hero->Gold, 200);

    // Resting at an ally's castle heals, capped.
    hero->Health = 4;
    engine.ExploreAreaWithHero(*hero, *world, world->GetAreaAtCoords(4, 4).get());
    EXPECT_EQ(hero->Health, 10);

    // Each kingdom collects one gold per resource cell it owns.
    const int gold = home->Gold;
    AddService(7, 7, Service::Resources, home->Id);
    // Without heroes no visit can move gold during the turn, so the change comes from the resource
    // income alone.
    engine.World->ListWorldHeroes.clear();
    engine.PlayGameLoop();
    // Three resource services now belong to the home kingdom, but two share the cell at 2/2, so
    // the income is 2 and not 3.
    EXPECT_EQ(home->Gold, gold + 2); // the cell at 2/2 counts once
}

TEST_F(SandboxTest, MeetingAnotherKingdomRollsForWarThenForAlliance) {
    struct Case {
        Archetype ruler;
        std::deque<int32_t> rolls;
        bool war, alliance;
    };
    // Rolls sit on the edges of each threshold: a roll equal to it succeeds and one above it
    // fails. An Innocent ruler goes to war on 15; on 16 the second roll decides, where 5 makes an
    // alliance and 6 leaves things as they were.
    const std::vector<Case> cases = {
        {Archetype::Innocent, {15}, true, false},    // friendly: war 15, alliance 5
        {Archetype::Innocent, {16, 5}, false, true},
        {Archetype::Innocent, {16, 6}, false, false},
        {Archetype::Outlaw, {5}, true, false},       // aggressive: war 5, alliance 15
        {Archetype::Outlaw, {6, 15}, false, true},
        {Archetype::Explorer, {10}, true, false},    // otherwise 10 and 10
        {Archetype::Explorer, {11, 11}, false, false},
    };
    for (const auto& c : cases) {
        // Kingdoms and services go between cases, or the castles of earlier cases would still
        // stand on the visited cell.
        world->ListKingdoms.clear();
        for (const auto& a : world->ListAreas) a->ListServices.clear();
        // The archetype under test belongs to the visiting hero's ruler; the visited kingdom keeps
        // the default one.
        auto home = AddKingdom("Ashmark", 0, 0, c.ruler);
        auto other = AddKingdom("Brindle", 3, 3);
        auto hero = AddHero("Tamsin", *home, 3, 3);
        Platform::RandomSource::ScriptInts(c.rolls);
        engine.ExploreAreaWithHero(*hero, *world, world->GetAreaAtCoords(3, 3).get());
        // An empty script shows that the alliance roll was really drawn after a failed war roll,
        // also when both fail and no relation changes.
        EXPECT_EQ(Platform::RandomSource::ScriptedIntsLeft(), 0u);
        EXPECT_EQ(home->IsEnemyWithKingdom(other->Id), c.war);
        EXPECT_EQ(other->IsEnemyWithKingdom(home->Id), c.war);
        EXPECT_EQ(home->IsAllyWithKingdom(other->Id), c.alliance);
        EXPECT_EQ(other->IsAllyWithKingdom(home->Id), c.alliance);
        EXPECT_EQ(hero->GetGoal() == Goal::BesiegeEnemy, c.alliance);
    }
}

TEST_F(SandboxTest, HeroesPickTargetsAndStepTowardThem) {
    auto home = AddKingdom("Ashmark", 6, 6);
    auto hero = AddHero("Tamsin", *home, 3, 3);

    hero->TargetX = hero->TargetY = 3; // already there: no draw, the target clears
    const auto draws = Platform::RandomSource::DrawCount();
    hero->MoveToTarget(*world, home.get());
    EXPECT_EQ(Platform::RandomSource::DrawCount(), draws);
    EXPECT_FALSE(hero->HasTarget());

    // The first roll picks the mode and the next two are the target's x and y. From 3/3 toward 7/1
    // the step changes both axes at once, giving 4/2.
    Platform::RandomSource::ScriptInts({49, 7, 1}); // below 50: a random cell
    hero->MoveToTarget(*world, home.get());
    EXPECT_EQ(hero->TargetX, 7);
    EXPECT_EQ(hero->TargetY, 1);
    EXPECT_EQ(hero->PositionX, 4); // one diagonal step
    EXPECT_EQ(hero->PositionY, 2);

    // A target of -1/-1 stands for none, so the next move has to choose again.
    hero->TargetX = hero->TargetY = -1;
    hero->SetGoal(Goal::Rest);
    // A first roll of 50 is the lowest that chooses by goal; the 0 then picks the first candidate.
    // Home at 6/6 is 2 and 4 cells away from 4/2, so it is within range.
    Platform::RandomSource::ScriptInts({50, 0}); // by goal: the only kingdom within 5 cells
    hero->MoveToTarget(*world, home.get());
    EXPECT_EQ(hero->TargetX, 6);
    EXPECT_EQ(hero->PositionX, 5);
    EXPECT_EQ(hero->PositionY, 3);

    hero->TargetX = hero->TargetY = -1;
    hero->SetGoal(Goal::BesiegeEnemy); // no enemies: the war is over
    VexoTest::LogCapture log;
    Platform::RandomSource::ScriptInts({50});
    hero->MoveToTarget(*world, home.get());
    EXPECT_TRUE(log.Has("The war is over, so Tamsin is changing its AI profile"));
    EXPECT_EQ(hero->GetGoal(), Goal::Rest);
    EXPECT_FALSE(hero->HasTarget());
    // Changing the profile uses up the move: the hero has no target and stays where the previous
    // step left it.
    EXPECT_EQ(hero->PositionX, 5);
}

TEST_F(SandboxTest, EnemyHeroesFightEveryTurnAndTheDeadLeave) {
    auto a = AddKingdom("Ashmark", 0, 0);
    auto b = AddKingdom("Brindle", 9, 9);
    a->DeclareWar(*b, true);
    // Both heroes walk along row 5, away from the castles at 0/0 and 9/9, so no visit adds a roll
    // or changes their health.
    auto weak = AddHero("Tamsin", *a, 0, 5, 6);
    auto strong = AddHero("Orrin", *b, 9, 5, 12);
    // Far targets: the heroes walk without drawing.
    weak->TargetX = 9, weak->TargetY = 5;
    strong->TargetX = 0, strong->TargetY = 5;

    VexoTest::LogCapture log;
    const auto draws = Platform::RandomSource::DrawCount();
    engine.PlayGameLoop();
    EXPECT_EQ(Platform::RandomSource::DrawCount(), draws);
    EXPECT_TRUE(log.Has("Tamsin and Orrin are fighting!"));
    // Blows land together: 10 - 12 stops at 0 and 10 - 6 leaves 4, so the weaker hero still
    // strikes in the turn that kills it. The heroes end the turn five cells apart, so a fight does
    // not need a shared cell.
    EXPECT_EQ(weak->Health, 0);
    EXPECT_EQ(strong->Health, 4);
    // The killed hero still walks in this turn, since the dead are only removed in the next one.
    EXPECT_EQ(weak->PositionX, 2); // two steps a turn
    EXPECT_EQ(strong->PositionX, 7);

    engine.PlayGameLoop();
    EXPECT_TRUE(log.Has("Tamsin is dead!"));
    // The list compares pointers, so the survivor must be the very same object. The local pointer
    // keeps the removed hero alive for the check below.
    EXPECT_EQ(world->ListWorldHeroes, std::vector<std::shared_ptr<KnightHero>>{strong});
    EXPECT_EQ(weak->PositionX, 2); // the dead walk no more
    EXPECT_EQ(strong->Health, 4);  // and strike no more
}

TEST_F(SandboxTest, AWorldWithoutKingdomsStandsStill) {
    AddService(1, 1, Service::Shop);
    AddService(2, 2, Service::Resources);
    // The clone is taken after the services are placed. The engine works on the same object as the
    // local pointer, so comparing that with the clone reveals any change made during the turns.
    const auto before = Platform::DeepClone(*world);
    engine.PlayGameLoop();
    engine.PlayGameLoop();
    EXPECT_TRUE(Platform::DeepEquals(*before, *world));

    engine.World.reset(); // no world yet: a turn does nothing
    // Nothing is left to compare here; the test passes if the turn returns without touching the
    // empty pointer.
    engine.PlayGameLoop();
}

} // namespace
