#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/characters/GuildNpc.h"
#include "guild/combat/GuildCombat.h"

namespace Guild {

class GuildMonsterMetadatas;
class GuildNpc;
class GuildPower;
class QuestMonsterModifier;

// The d20 rules of the guild's fights: one attack, one support power, a whole automatic combat,
// and a combat built from a quest step. Stateless.
class BrakkaEngine {
public:
    // The first combatant of the list, in list order, that is alive.
    static std::shared_ptr<GuildNpc> FindTarget(const GuildNpc& attacker, const std::vector<std::shared_ptr<GuildNpc>>& list);
    // Its place in the list; the list's size when nobody is alive.
    static size_t FindTargetIndex(const GuildNpc& attacker, const std::vector<std::shared_ptr<GuildNpc>>& list);

    // Each monster id becomes a fresh combatant of its kind in `monsters` (an unknown id is left
    // out, with a log line); modifier i strengthens the monster of id i. With `questStats` the
    // combat records its hits into the quest run's own statistics map (a quest held by shared_ptr
    // passes it aliased: std::shared_ptr<CharacterStatsMap>(quest, &quest->MapCharacterIdAndStats)).
    static std::shared_ptr<GuildCombat> GenerateCombat(
        const GuildMonsterMetadatas& monsters, const std::vector<std::shared_ptr<GuildNpc>>& homeTeam,
        const std::vector<std::string>& monsterIds, std::shared_ptr<CharacterStatsMap> questStats = nullptr,
        const std::vector<std::shared_ptr<QuestMonsterModifier>>* modifiers = nullptr);

    // Combats built so far by this process; drivers and benchmarks report it.
    static int64_t GeneratedCombatsCount();

    // Every home combatant opens with its selected power, then turns are played until the
    // combat is finished (decided, or stopped at GuildCombat::MAX_ROUNDS). Nobody watches it, so
    // it queues no messages.
    static void SimulateCombat(GuildCombat& combat);

    // One offensive action; returns the damage dealt before the target's damage reduction.
    static int32_t Attack(GuildNpc& attacker, GuildNpc& target, const std::vector<std::shared_ptr<GuildNpc>>& targets,
                          int32_t externalAttackBonus, int32_t externalDefenseBonus, int32_t externalDamageBonus,
                          const GuildPower* power);
    // The same with the gear both sides wear, as the fight looked it up.
    static int32_t Attack(GuildNpc& attacker, const GuildNpc::Gear& attackerGear, GuildNpc& target,
                          const GuildNpc::Gear& targetGear, const std::vector<std::shared_ptr<GuildNpc>>& targets,
                          int32_t externalAttackBonus, int32_t externalDefenseBonus, int32_t externalDamageBonus,
                          const GuildPower* power);

    // One support power: heals and buffs.
    static void InvokeNonOffensiveSpell(GuildCombat& combat, GuildNpc& caster,
                                        const std::vector<std::shared_ptr<GuildNpc>>& allies,
                                        const std::vector<std::shared_ptr<GuildNpc>>& enemies, const GuildPower& power);
};

} // namespace Guild
