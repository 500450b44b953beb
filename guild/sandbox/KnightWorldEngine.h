#pragma once
#include <cstdint>
#include <memory>

#include "guild/sandbox/KnightWorld.h"

namespace Guild {

class KnightWorldMetadatas;

// Generates the sandbox world and plays it one turn at a time; every event goes to the log.
class KnightWorldEngine {
public:
    static constexpr int32_t SHOP_PRICE = 50;
    static constexpr int32_t RESOURCES_GOLD = 100;
    static constexpr int32_t REST_HEALTH = 10;
    static constexpr int32_t REST_GOLD = 10;

    static KnightWorldEngine& Instance();
    // Back to a fresh engine: no world, no bound names.
    static void ResetForTests();

    KnightWorldEngine(const KnightWorldEngine&) = delete;
    KnightWorldEngine& operator=(const KnightWorldEngine&) = delete;

    // Set by the scene; unbound, the installed guild configuration's names are used.
    std::shared_ptr<const Guild::KnightWorldMetadatas> KnightWorldMetadatas;
    std::shared_ptr<KnightWorld> World;

    void OnGenerateWorldClick();
    // One turn: every hero in list order, then every kingdom collects its resources.
    void PlayGameLoop();
    void HeroExploresWorld(KnightHero& hero, KnightWorld& world);
    void ExploreAreaWithHero(KnightHero& hero, KnightWorld& world, Area* area);

private:
    KnightWorldEngine() = default;
    void PlayHeroTurn(KnightHero& hero, KnightWorld& world);
    void VisitKingdom(KnightHero& hero, Kingdom* heroKingdom, Kingdom& kingdom, const Area& area);
};

} // namespace Guild
