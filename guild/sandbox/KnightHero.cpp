/*
 * Gives a sandbox hero its fighting values and moves it over the grid one step per call.
 * MoveToTarget picks a target cell from the goal in AiProfile when there is none, then walks
 * towards it over later calls and clears it on arrival. A goal changed on the way therefore takes
 * effect only at the next choice of target.
 */
#include "guild/sandbox/KnightHero.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "guild/sandbox/Kingdom.h"
#include "guild/sandbox/KnightWorld.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"

namespace Guild {

using VexoEngine20::Logger;
using VexoEngine20::RandomExtension;
using Goal = NpcAiProfile::CurrentGoalType;

KnightHero::KnightHero() : Npc() {
    Attack = RandomExtension::RollGaussianD100();
    Defense = RandomExtension::RollGaussianD100();
}

void KnightHero::Visit(Platform::Archive& a) {
    Npc::Visit(a);
    a.Field("PositionX", PositionX);
    a.Field("PositionY", PositionY);
    a.Field("KingdomId", KingdomId);
    a.Field("MaxHealth", MaxHealth);
    a.Field("Health", Health);
    a.Field("Attack", Attack);
    a.Field("Defense", Defense);
    a.Field("Magic", Magic);
    a.Field("MagicDefense", MagicDefense);
    a.Field("AiProfile", AiProfile);
    a.Field("TargetX", TargetX);
    a.Field("TargetY", TargetY);
}

// Clamped like a kingdom's health: a hero at 2 of 3 given 5 ends at 3, and a loss larger than
// Health ends at 0.
void KnightHero::AddHealth(int32_t bonus) {
    Health = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Health} + bonus, 0, std::max(0, MaxHealth)));
}

// A hero without a profile counts as Idle; reading the goal does not create one, while SetGoal
// does.
Goal KnightHero::GetGoal() const { return AiProfile ? AiProfile->CurrentGoal : Goal::Idle; }

void KnightHero::SetGoal(Goal goal) {
    if (!AiProfile) AiProfile = std::make_shared<NpcAiProfile>();
    AiProfile->CurrentGoal = goal;
}

// One call can both choose a target and take the first step. If the search finds no area, the hero
// stays put and the next call tries again.
void KnightHero::MoveToTarget(const KnightWorld& world, const Kingdom* heroKingdom) {
    if (!HasTarget()) {
        std::shared_ptr<const Area> area;
        bool randomCell = false;
        // Rolled before the goal is looked at, so a hero with any goal, even Idle, sometimes
        // wanders to a random cell.
        if (RandomExtension::RollD100() < RANDOM_TARGET_CHANCE) {
            randomCell = true;
        } else {
            switch (GetGoal()) {
            case Goal::Explore: randomCell = true; break;
            case Goal::BesiegeEnemy:
                if (heroKingdom && !heroKingdom->ListKindgomEnemies.empty()) {
                    // One enemy is drawn at random for each new target, so a hero at war with
                    // several kingdoms may switch between them.
                    const auto enemyId = VexoEngine20::ListExtensions::Sample(heroKingdom->ListKindgomEnemies);
                    area = world.GetAreaOwnedByKingdom(PositionX, PositionY, enemyId, BESIEGE_RANGE);
                } else {
                    Logger::Log("The war is over, so " + Name + " is changing its AI profile");
                    // Reached with no kingdom or no enemies. The new goal gives no target in this
                    // call; the next one can search for a Kingdom service.
                    SetGoal(Goal::Rest);
                }
                break;
            case Goal::Rest:
                area = world.GetAreaWithServiceAroundPosition(PositionX, PositionY, AreaService::ServiceType::Kingdom, SEARCH_RANGE);
                break;
            case Goal::AcquireRessources:
                area = world.GetAreaWithServiceAroundPosition(PositionX, PositionY, AreaService::ServiceType::Resources,
                                                              SEARCH_RANGE);
                break;
            case Goal::Idle:
            // These goals set no target of their own, so such heroes move only by the random roll
            // above.
            case Goal::BeatMonster: break;
            }
        }
        if (randomCell) {
            // Cells run from 0 to the bound minus one. Drawing x and y in separate statements
            // fixes the order of the draws.
            const int32_t x = RandomExtension::NextInt(0, world.BoundsX - 1);
            const int32_t y = RandomExtension::NextInt(0, world.BoundsY - 1);
            TargetX = x;
            TargetY = y;
            Logger::Log(Platform::Format("New target for {0} is {1}/{2}", Name, x, y));
        } else if (area) {
            TargetX = area->X;
            TargetY = area->Y;
            Logger::Log(Platform::Format("New target for {0} is {1}/{2}", Name, area->X, area->Y));
        }
    }
    if (!HasTarget()) return;
    // Both axes move in the same call, so diagonals cost one step. From 2/5 to 5/4 the hero passes
    // 3/4 and 4/4 and arrives on the third call.
    if (PositionX != TargetX) PositionX += PositionX < TargetX ? 1 : -1;
    if (PositionY != TargetY) PositionY += PositionY < TargetY ? 1 : -1;
    // Clearing on arrival lets the next call choose again. A target equal to the hero's own cell
    // is cleared at once, without a move.
    if (PositionX == TargetX && PositionY == TargetY) TargetX = TargetY = NO_TARGET;
}

} // namespace Guild
