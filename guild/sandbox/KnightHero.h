#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/persons/Npc.h"
#include "guild/sandbox/NpcAiProfile.h"

namespace Guild {

class Kingdom;
class KnightWorld;

// A wandering hero of a sandbox kingdom.
class KnightHero : public VexoEngine20::Npc {
    VEXO_RECORD(KnightHero)
    static constexpr int32_t NO_TARGET = -1;
    static constexpr int32_t RANDOM_TARGET_CHANCE = 50; // d100 below this: a random cell
    static constexpr int32_t BESIEGE_RANGE = 10;
    static constexpr int32_t SEARCH_RANGE = 5;

    int32_t PositionX = 0;
    int32_t PositionY = 0;
    std::string KingdomId;
    int32_t MaxHealth = 10;
    int32_t Health = 10;
    int32_t Attack = 0;
    int32_t Defense = 0;
    int32_t Magic = 0;
    int32_t MagicDefense = 0;
    std::shared_ptr<NpcAiProfile> AiProfile = std::make_shared<NpcAiProfile>();
    int32_t TargetX = NO_TARGET;
    int32_t TargetY = NO_TARGET;

    // A new person, then its attack and defense (gaussian d100 draws).
    KnightHero();
    explicit KnightHero(Platform::LoadTag t) : Npc(t) {}

    void Visit(Platform::Archive& a) override;

    bool IsDead() const { return Health == 0; }
    bool HasTarget() const { return TargetX != NO_TARGET; }
    // Kept within 0..MaxHealth.
    void AddHealth(int32_t bonus);
    // Picks a target when it has none (by chance or by its goal), then steps one cell toward it.
    void MoveToTarget(const KnightWorld& world, const Kingdom* heroKingdom);
    NpcAiProfile::CurrentGoalType GetGoal() const;
    void SetGoal(NpcAiProfile::CurrentGoalType goal);
};

} // namespace Guild
