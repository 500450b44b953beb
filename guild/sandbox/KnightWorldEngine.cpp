/*
 * Builds a random sandbox world and plays it turn by turn through one shared engine. Generation
 * fills the grid with areas, then founds a kingdom with a ruler and one hero on each area that
 * offers a kingdom service. A turn moves each living hero, lets it use the services of the cell it
 * stands on, settles its fights with enemy heroes, and at the end pays kingdoms for the resources
 * they hold. Services and heroes refer to kingdoms by id, looked up again at each step, so those
 * ids must stay stable.
 */
#include "guild/sandbox/KnightWorldEngine.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/system/Format.h"

namespace Guild {

using VexoEngine20::Logger;
using VexoEngine20::ProceduralTextSample;
using VexoEngine20::RandomExtension;
using Goal = NpcAiProfile::CurrentGoalType;
using Service = AreaService::ServiceType;

KnightWorldEngine& KnightWorldEngine::Instance() {
    static KnightWorldEngine engine;
    return engine;
}

void KnightWorldEngine::ResetForTests() {
    auto& e = Instance();
    e.KnightWorldMetadatas.reset();
    e.World.reset();
}

void KnightWorldEngine::OnGenerateWorldClick() {
    Logger::Log("Generating world");
    // Without bound names the installed configuration's are used (kept alive for the call).
    auto configuration = GuildConfiguration::Current();
    const Guild::KnightWorldMetadatas* names =
        KnightWorldMetadatas ? KnightWorldMetadatas.get() : configuration ? configuration->GetKnightWorldMetadatas() : nullptr;
    const ProceduralTextSample* kingdomNames = names ? names->ListKingdomNames.get() : nullptr;
    const ProceduralTextSample* personNames = names ? names->ListNames.get() : nullptr;

    // Built in a local and published only at the end, so World keeps the old world until the new
    // one is complete.
    auto world = std::make_shared<KnightWorld>();
    // Areas are stored column by column: with the default bounds of 10, cell 2/3 is entry 2 * 10 +
    // 3 = 23.
    for (int32_t x = 0; x < world->BoundsX; ++x)
        for (int32_t y = 0; y < world->BoundsY; ++y) {
            auto area = std::make_shared<Area>(x, y);
            area->GenerateArea();
            world->ListAreas.push_back(std::move(area));
        }
    for (const auto& area : world->ListAreas) {
        // Only the first kingdom service of an area counts, so an area founds one kingdom at most.
        auto service = std::find_if(area->ListServices.begin(), area->ListServices.end(),
                                    [](const auto& s) { return s && s->Type == Service::Kingdom; });
        if (service == area->ListServices.end()) continue;
        auto kingdom = std::make_shared<Kingdom>();
        kingdom->Name = ProceduralTextSample::TextOf(kingdomNames);
        kingdom->PositionX = area->X;
        kingdom->PositionY = area->Y;
        kingdom->Ruler = std::make_shared<VexoEngine20::Npc>();
        kingdom->Ruler->Name = ProceduralTextSample::TextOf(personNames);
        (*service)->KingdomId = kingdom->Id;
        world->ListKingdoms.push_back(kingdom);

        auto hero = std::make_shared<KnightHero>();
        hero->Name = ProceduralTextSample::TextOf(personNames) + " from " + kingdom->Name;
        hero->KingdomId = kingdom->Id;
        hero->PositionX = area->X;
        hero->PositionY = area->Y;
        world->ListWorldHeroes.push_back(std::move(hero));
    }
    World = std::move(world);
}

void KnightWorldEngine::PlayGameLoop() {
    if (!World) return;
    auto world = World; // a turn plays on the world it started with
    // A copy: dead heroes leave the list during the pass.
    const auto heroes = world->ListWorldHeroes;
    for (const auto& hero : heroes) PlayHeroTurn(*hero, *world);
    for (const auto& kingdom : world->ListKingdoms) {
        // Counts areas, not services: a kingdom with resources in 3 areas is paid 3 gold, however
        // many services those areas hold.
        const auto owned = std::count_if(world->ListAreas.begin(), world->ListAreas.end(),
                                         [&](const auto& area) { return area->HasResourcesOwnedByKingdom(kingdom->Id); });
        kingdom->AddGold(static_cast<int32_t>(owned));
    }
}

void KnightWorldEngine::PlayHeroTurn(KnightHero& hero, KnightWorld& world) {
    auto heroKingdom = world.GetKingdomById(hero.KingdomId);
    // Death is noticed only on the hero's own turn, so one killed by a hero later in the list
    // stays listed until the next turn.
    if (hero.IsDead()) {
        // The log line below still uses the hero. PlayGameLoop's copy of the list keeps it alive
        // once the world's entry is gone.
        std::erase_if(world.ListWorldHeroes, [&](const auto& h) { return h.get() == &hero; });
        Logger::Log(hero.Name + " is dead!");
        // A dead hero neither walks, visits nor fights.
        return;
    }
    hero.MoveToTarget(world, heroKingdom.get());
    HeroExploresWorld(hero, world);
    if (!heroKingdom) return;
    const auto others = world.ListWorldHeroes;
    for (const auto& other : others) {
        // Checked before each opponent, since an earlier exchange may have killed the hero.
        if (hero.IsDead()) break;
        if (other.get() == &hero || other->IsDead() || !heroKingdom->IsEnemyWithKingdom(other->KingdomId)) continue;
        Logger::Log(hero.Name + " and " + other->Name + " are fighting!");
        // Both blows land, so a hero that falls here still deals its damage. Attack 3 and health 2
        // against attack 2 and health 3 leaves both dead.
        const int32_t heroAttack = hero.Attack;
        hero.AddHealth(-other->Attack);
        other->AddHealth(-heroAttack);
    }
}

void KnightWorldEngine::HeroExploresWorld(KnightHero& hero, KnightWorld& world) {
    auto heroKingdom = world.GetKingdomById(hero.KingdomId);
    hero.MoveToTarget(world, heroKingdom.get());
    // Looked up after the move, so the hero explores the cell it arrived at.
    auto area = world.GetAreaAtCoords(hero.PositionX, hero.PositionY);
    ExploreAreaWithHero(hero, world, area.get());
}

void KnightWorldEngine::ExploreAreaWithHero(KnightHero& hero, KnightWorld& world, Area* area) {
    if (!area) {
        Logger::Log(Platform::Format("Somehow {0} is stuck at {1}/{2}", hero.Name, hero.PositionX, hero.PositionY));
        return;
    }
    auto heroKingdom = world.GetKingdomById(hero.KingdomId);
    for (const auto& service : area->ListServices) {
        if (!service) continue;
        switch (service->Type) {
        case Service::Shop:
            // At 50 gold the hero buys one attack point, at 49 none.
            if (hero.Gold >= SHOP_PRICE) {
                hero.SpendGold(SHOP_PRICE);
                hero.Attack += 1;
                Logger::Log("Hero " + hero.Name + " has shopped at " + area->ToString());
            }
            break;
        case Service::Resources:
            // Only an unclaimed or enemy-held resource changes hands, and the hero's gold comes
            // with that change.
            if (heroKingdom && (service->KingdomId.empty() || heroKingdom->IsEnemyWithKingdom(service->KingdomId))) {
                service->KingdomId = heroKingdom->Id;
                Logger::Log("Kingdom " + heroKingdom->Name + " has claimed an area with resources at " + area->ToString());
                hero.AddGold(RESOURCES_GOLD);
            }
            break;
        case Service::Kingdom:
            if (auto kingdom = world.GetKingdomById(service->KingdomId)) VisitKingdom(hero, heroKingdom.get(), *kingdom, *area);
            break;
        default: break;
        }
    }
}

// Picks one outcome by relation: the hero rests in its own or an allied kingdom, takes one health
// from an enemy one, and in a neutral one may bring about war or an alliance. A hero without a
// kingdom has no relations, so nothing happens.
void KnightWorldEngine::VisitKingdom(KnightHero& hero, Kingdom* heroKingdom, Kingdom& kingdom, const Area& area) {
    if (!heroKingdom) return;
    if (kingdom.Id == heroKingdom->Id || heroKingdom->IsAllyWithKingdom(kingdom.Id)) {
        hero.AddHealth(REST_HEALTH);
        Logger::Log("Hero " + hero.Name + " is resting at " + area.ToString());
        if (heroKingdom->IsEnemyWithKingdom(kingdom.Id)) hero.AddGold(REST_GOLD);
        return;
    }
    if (heroKingdom->IsEnemyWithKingdom(kingdom.Id)) {
        Logger::Log("Hero " + hero.Name + " is attacking an enemy " + kingdom.Name + " at " + area.ToString());
        kingdom.AddHealth(-1);
        if (kingdom.IsDestroyed()) {
            Logger::Log(heroKingdom->Name + " has won the war against " + kingdom.Name);
            heroKingdom->DeclarePeace(kingdom, true);
            hero.SetGoal(Goal::Rest);
        }
        return;
    }
    int32_t warChance = 10, allianceChance = 10;
    if (const auto& ruler = heroKingdom->Ruler) {
        if (ruler->IsFriendlyPersonnality()) {
            warChance = 15;
            allianceChance = 5;
        } else if (ruler->IsAggressivePersonnality()) {
            warChance = 5;
            allianceChance = 15;
        }
    }
    // The alliance die is thrown only when the war die misses. With both limits at 10, a roll of
    // 10 brings war, 11 then 10 an alliance, and 11 then 11 changes nothing.
    if (RandomExtension::RollD100() <= warChance) {
        heroKingdom->DeclareWar(kingdom, true);
        Logger::Log("Oh no! " + heroKingdom->Name + " has declared war on " + kingdom.Name);
    } else if (RandomExtension::RollD100() <= allianceChance) {
        heroKingdom->BecomeAlly(kingdom, true);
        Logger::Log("Nice! " + heroKingdom->Name + " is now an ally of " + kingdom.Name);
        hero.SetGoal(Goal::BesiegeEnemy);
    }
}

} // namespace Guild
