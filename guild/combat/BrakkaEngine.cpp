/*
 * Resolves guild fights: it assembles the teams, picks targets and works out attacks and support
 * powers. GenerateCombat turns monster ids into the away team, and SimulateCombat plays a combat
 * to its end. Attack first applies the power's effects, then either stops, if the power dealt
 * direct damage, or rolls each attack against the target's defense. InvokeNonOffensiveSpell
 * handles the heal and buff effects that Attack passes over. Lasting effects are attached to
 * combatants as temporary bonuses, which GuildNpc applies and removes round by round.
 */
#include "guild/combat/BrakkaEngine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "guild/characters/GuildNpc.h"
#include "guild/combat/GuildCombatTemporaryBonus.h"
#include "guild/items/WeaponMetadata.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/monsters/QuestMonsterModifier.h"
#include "guild/powers/GuildPower.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::RandomExtension;

namespace {

// Atomic so that combats can be generated from several threads. Relaxed order is enough, as the
// count guards no other data.
std::atomic<int64_t> generatedCombats{0};

// An effect without a duration of its own still gives its bonus a duration of 1.
int32_t EffectDuration(const PowerEffect& effect) { return effect.HasDuration ? effect.RoundDuration : 1; }

// Applies `f` to the effect's targets: every combatant of the list for an area effect, else the
// attack's target.
template <class F>
void ForEachEffectTarget(const PowerEffect& effect, GuildNpc& target, const std::vector<std::shared_ptr<GuildNpc>>& targets,
                         F&& f) {
    if (effect.TargetType != PowerEffectTargetType::Aoe) {
        f(target);
        return;
    }
    for (const auto& t : targets)
        if (t) f(*t);
}

// Unarmed dice, or the weapon's; the bonus counts once per die.
int64_t RollDamageDice(const GuildNpc& attacker, const WeaponMetadata* weapon) {
    // A weapon replaces all three unarmed values instead of adding to them. Three dice with a
    // bonus of 2 add 6 to the rolls, and a count of zero or less gives 0.
    const int32_t count = weapon ? weapon->DamageRollCount : attacker.DamageRollCount;
    const int32_t die = weapon ? weapon->DamageDie : attacker.DamageRollDie;
    const int32_t bonus = weapon ? weapon->DamageBonus : attacker.DamageRollBonus;
    int64_t sum = 0;
    for (int32_t i = 0; i < count; ++i) sum += int64_t{RandomExtension::NextInt(1, die)} + bonus;
    return sum;
}

} // namespace

std::shared_ptr<GuildNpc> BrakkaEngine::FindTarget(const GuildNpc& attacker,
                                                 const std::vector<std::shared_ptr<GuildNpc>>& list) {
    const size_t index = FindTargetIndex(attacker, list);
    return index < list.size() ? list[index] : nullptr;
}

// Targets are taken in list order, so the same combatant is chosen until it falls. The list's size
// stands for nobody left, which FindTarget turns into null.
size_t BrakkaEngine::FindTargetIndex(const GuildNpc&, const std::vector<std::shared_ptr<GuildNpc>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->Health > 0) return i;
    return list.size();
}

std::shared_ptr<GuildCombat> BrakkaEngine::GenerateCombat(const GuildMonsterMetadatas& monsters,
                                                          const std::vector<std::shared_ptr<GuildNpc>>& homeTeam,
                                                          const std::vector<std::string>& monsterIds,
                                                          std::shared_ptr<CharacterStatsMap> questStats,
                                                          const std::vector<std::shared_ptr<QuestMonsterModifier>>* modifiers) {
    // Unknown monsters are skipped, so this team can end up shorter than monsterIds, or empty.
    std::vector<std::shared_ptr<GuildNpc>> awayTeam;
    awayTeam.reserve(monsterIds.size());
    for (size_t i = 0; i < monsterIds.size(); ++i) {
        auto metadata = monsters.GetMonsterById(monsterIds[i]);
        if (!metadata) {
            VexoEngine20::Logger::LogWarning(
                Platform::Format("Combat step names the unknown monster \"{0}\": left out", monsterIds[i]));
            continue;
        }
        auto monster = metadata->GetAsCharacter();
        // Modifiers follow the step's ids, so a missing kind does not shift them onto another.
        if (modifiers && i < modifiers->size() && (*modifiers)[i]) (*modifiers)[i]->ApplyToMonster(*monster, *metadata);
        awayTeam.push_back(std::move(monster));
    }
    auto combat = std::make_shared<GuildCombat>(homeTeam, std::move(awayTeam), std::move(questStats));
    generatedCombats.fetch_add(1, std::memory_order_relaxed);
    return combat;
}

int64_t BrakkaEngine::GeneratedCombatsCount() { return generatedCombats.load(std::memory_order_relaxed); }

void BrakkaEngine::SimulateCombat(GuildCombat& combat) {
    combat.QueuesMessages = false; // nobody watches an automatic fight
    // Selected powers are invoked once, before the first turn. The loop then depends on
    // PlayCurrentTurn setting IsFinished in the end.
    combat.InvokeSelectedPowers();
    while (!combat.IsFinished) combat.PlayCurrentTurn();
}

int32_t BrakkaEngine::Attack(GuildNpc& attacker, GuildNpc& target, const std::vector<std::shared_ptr<GuildNpc>>& targets,
                             int32_t externalAttackBonus, int32_t externalDefenseBonus, int32_t externalDamageBonus,
                             const GuildPower* power) {
    // Looks up the gear of both sides for this one call. A caller that already holds the gear uses
    // the other overload and saves the lookups.
    return Attack(attacker, attacker.GetGear(), target, target.GetGear(), targets, externalAttackBonus,
                  externalDefenseBonus, externalDamageBonus, power);
}

// Changes the health of the targets directly. The returned amount is taken before the target's
// DamagesReduction and remaining health come into play, so it can exceed the health actually lost.
// The targets list serves area effects only: rolled attacks all go to the single target.
int32_t BrakkaEngine::Attack(GuildNpc& attacker, const GuildNpc::Gear& attackerGear, GuildNpc& target,
                             const GuildNpc::Gear& targetGear, const std::vector<std::shared_ptr<GuildNpc>>& targets,
                             int32_t externalAttackBonus, int32_t externalDefenseBonus, int32_t externalDamageBonus,
                             const GuildPower* power) {
    int64_t hitBonus = 0;
    int64_t powerDamage = 0;
    bool automaticDamage = false;
    // The combatant's own count is raised to at least one, but a MultipleAttacks effect below
    // replaces it outright, even with zero.
    int32_t attackCount = std::max(1, attacker.AttacksPerRound);

    if (power) {
        const int32_t level = attacker.GetPowerLevel();
        for (const auto& effectPtr : power->ListEffects) {
            if (!effectPtr) continue;
            const PowerEffect& effect = *effectPtr;
            switch (effect.Type) {
            case PowerEffectType::RegularAttack:
                // The level stands in for the configured bonus and is not added to it. Several
                // such effects accumulate, and their sums reach the rolled attacks after the loop.
                hitBonus += effect.UseLevelInsteadForAttackBonus ? level : effect.AttackBonus;
                powerDamage += effect.UseLevelInsteadForAttackDamagesBonus ? level : effect.AttackDamagesBonus;
                break;
            case PowerEffectType::DirectDamages: {
                automaticDamage = true;
                // Rolled once, outside the lambda: all targets of an area effect face the same
                // number, which their own affinities then adjust.
                int64_t roll = RandomExtension::NextInt(effect.MinDamages, effect.MaxDamages);
                if (effect.MultiplyDamagesByLevel) roll *= level;
                powerDamage += roll;
                const int32_t damage = Platform::SaturateToInt32(powerDamage);
                ForEachEffectTarget(effect, target, targets, [&](GuildNpc& t) {
                    t.TakeDamages(t.ModifyDamagesWithPowerAffinities(*power, damage));
                });
                break;
            }
            case PowerEffectType::MultipleAttacks: attackCount = effect.MultipleAttacksCount; break;
            case PowerEffectType::OnGoingDamages:
                ForEachEffectTarget(effect, target, targets, [&](GuildNpc& t) {
                    auto bonus = std::make_shared<GuildCombatTemporaryBonus>(EffectDuration(effect), power->Name);
                    // Affinities are settled once, when the bonus is made, because it carries only
                    // a number into later rounds. DamagesReduction is still subtracted each round,
                    // when the damage is taken.
                    bonus->OnGoingDamages = t.ModifyDamagesWithPowerAffinities(*power, effect.OnGoingDamages);
                    t.AddTemporaryBonus(std::move(bonus));
                });
                break;
            case PowerEffectType::Regen:
                ForEachEffectTarget(effect, target, targets, [&](GuildNpc& t) {
                    auto bonus = std::make_shared<GuildCombatTemporaryBonus>(EffectDuration(effect), power->Name);
                    // Rolled inside the lambda, so each target of an area effect draws its own
                    // regeneration.
                    int64_t regen = RandomExtension::NextInt(effect.MinHpRegen, effect.MaxHpRegen);
                    if (effect.MultiplyHpRegenByLevel) regen *= level;
                    bonus->HpBonus = Platform::SaturateToInt32(regen);
                    t.AddTemporaryBonus(std::move(bonus));
                });
                break;
            default: break; // support effects do nothing in an attack
            }
        }
    }
    // Direct damage has already been taken by its targets in the loop above, so the turn ends
    // without any roll to hit.
    if (automaticDamage) return Platform::SaturateToInt32(powerDamage);
    // Reached with zero or less only through a MultipleAttacks effect. Bonuses attached in the
    // loop above remain.
    if (attackCount <= 0) return 0;

    // Decides which defense is met, since GetTotalDefense may use MagicArmor against magic. Base
    // stats are compared, without the weapon, and a tie counts as physical unless the power itself
    // is magic.
    const bool isMagic = attacker.Magic > attacker.Attack || (power && power->IsMagic());
    // A raw pointer is enough here: the caller's gear keeps the weapon alive for the whole call.
    const WeaponMetadata* weapon = attackerGear.Weapon.get();
    const bool weaponHasTags = weapon && !weapon->ListPowerTags.empty();
    // Hits change nobody's bonuses: both totals hold for every attack of the turn.
    const int64_t attackBonus = int64_t{attacker.GetTotalAttack(attackerGear)} + hitBonus + externalAttackBonus;
    // A defense total of 4 gives 12 to beat, so with an attack bonus of 5 a roll of 7 hits and a
    // roll of 6 misses.
    const int64_t toBeat = 8 + int64_t{target.GetTotalDefense(isMagic, targetGear)} + externalDefenseBonus;
    const int64_t damageBonus = int64_t{attacker.GetExtraDamagesBonus()} + externalDamageBonus;
    int64_t total = 0;
    for (int32_t i = 0; i < attackCount; ++i) {
        const int32_t roll = RandomExtension::RollD20();
        const int64_t toHit = int64_t{roll} + attackBonus;
        // A roll of 1 misses whatever the bonuses, and a roll of 20 hits whatever the defense.
        const bool hit = roll >= 2 && (roll == 20 || toHit >= toBeat);
        if (!hit) continue;

        int64_t damage = RollDamageDice(attacker, weapon) + damageBonus;
        // Multiplying before dividing matters in integers: 13 becomes 78 / 5 = 15. The power's
        // damage is added afterwards, so a 20 does not raise it.
        if (roll == 20) damage = damage * 6 / 5; // x1.2 toward zero, exact in integers
        damage += powerDamage;
        int32_t dealt = Platform::SaturateToInt32(damage);
        // The weapon's tags work on what the power's tags left: 10 damage with a resistance of 4
        // to the power and 3 to the weapon ends at 3.
        if (power) dealt = target.ModifyDamagesWithPowerAffinities(*power, dealt);
        if (weaponHasTags) dealt = target.ModifyDamagesWithPowerAffinities(weapon->ListPowerTags, dealt);
        // A hit never deals less than nothing, so it cannot cancel the other hits of the turn.
        dealt = std::max(dealt, 0);
        target.TakeDamages(dealt);
        total += dealt;
    }
    return Platform::SaturateToInt32(total);
}

// Effects run in their listed order, and those that are neither a heal nor a buff are ignored
// here. Lists may hold null entries, which are skipped.
void BrakkaEngine::InvokeNonOffensiveSpell(GuildCombat& combat, GuildNpc& caster,
                                           const std::vector<std::shared_ptr<GuildNpc>>& allies,
                                           const std::vector<std::shared_ptr<GuildNpc>>& enemies, const GuildPower& power) {
    const int32_t level = caster.GetPowerLevel();
    for (const auto& effectPtr : power.ListEffects) {
        if (!effectPtr) continue;
        const PowerEffect& effect = *effectPtr;
        if (effect.Type == PowerEffectType::Heal) {
            std::vector<GuildNpc*> eligible;
            // The dead are eligible only when the effect can resurrect; their health then rises
            // from zero by the healed amount. If nobody is eligible, the effect is dropped and the
            // next one still runs.
            for (const auto& a : allies)
                if (a && (effect.CanResurrect || !a->IsDead())) eligible.push_back(a.get());
            if (eligible.empty()) continue;
            const bool everyone =
                effect.TargetType == PowerEffectTargetType::Allies || effect.TargetType == PowerEffectTargetType::Aoe;
            // A single heal goes to whoever lacks the most points, not the largest share: 10 of 30
            // health comes before 1 of 10. The strict comparison gives ties to the earliest in the
            // list.
            if (!everyone) {
                auto missing = [](const GuildNpc* n) { return int64_t{n->MaxHealth} - n->Health; };
                GuildNpc* most = eligible.front();
                for (GuildNpc* n : eligible)
                    if (missing(n) > missing(most)) most = n;
                eligible = {most};
            }
            // One roll serves all the healed allies, each capped at its own maximum by
            // ChangeHealth.
            int64_t amount = RandomExtension::NextInt(effect.MinHeal, effect.MaxHeal);
            if (effect.MultiplyHealByLevel) amount *= level;
            for (GuildNpc* t : eligible) {
                t->ChangeHealth(Platform::SaturateToInt32(amount));
                combat.AddMessageToNpc(*t, GuildCombatMessage::MessageType::Power, power.OptionalParticles);
            }
        } else if (effect.IsBuffEffect()) {
            std::vector<GuildNpc*> targets;
            // For a buff, an area means the caster's own side, as Allies does. Target types
            // without a case fall back to the caster.
            switch (effect.TargetType) {
            case PowerEffectTargetType::Allies:
            case PowerEffectTargetType::Aoe:
                for (const auto& a : allies)
                    if (a) targets.push_back(a.get());
                break;
            case PowerEffectTargetType::EnemyTarget:
                if (!enemies.empty() && enemies.front()) targets.push_back(enemies.front().get());
                break;
            case PowerEffectTargetType::Enemies:
                for (const auto& e : enemies)
                    if (e) targets.push_back(e.get());
                break;
            default: targets.push_back(&caster); break;
            }
            // Computed before any bonus is attached, so all targets get the same value and a buff
            // on the caster does not feed itself.
            const int32_t value = effect.GetBuffValue(caster);
            for (GuildNpc* t : targets) {
                // Each target needs its own object: the round step advances a bonus through its
                // holder's list, so a shared one would be advanced once per holder.
                auto bonus = std::make_shared<GuildCombatTemporaryBonus>(EffectDuration(effect), power.Name);
                // The last branch takes every remaining buff type as a damage bonus, so a new type
                // accepted by IsBuffEffect needs its own branch here.
                if (effect.Type == PowerEffectType::BuffArmorBonus) bonus->ArmorBonus = value;
                else if (effect.Type == PowerEffectType::BuffAttackBonus) bonus->AttackBonus = value;
                else bonus->DamagesBonus = value;
                t->AddTemporaryBonus(std::move(bonus));
                combat.AddMessageToNpc(caster, GuildCombatMessage::MessageType::Power, power.OptionalParticles);
            }
        }
    }
}

} // namespace Guild
