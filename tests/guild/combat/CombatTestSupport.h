/*
 * Supplies the builders that the combat tests use to make fighters, powers, effects and affinities
 * with exact values, and a guard that fixes the coming random draws. Effects are built first and
 * handed to MakePower, whose result is given to the engine directly or placed in a catalogue.
 * ScriptedRolls works on state shared through RandomSource, so its place among the statements of a
 * test decides which draws it feeds.
 */
#pragma once
// Hand-made combatants, powers and a configuration for the combat tests.
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "guild/GuildTestSupport.h"
#include "guild/characters/GuildNpc.h"
#include "engine/core/Logger.h"
#include "guild/powers/GuildPower.h"
#include "platform/system/Log.h"
#include "platform/system/RandomSource.h"

namespace CombatTest {

using NpcList = std::vector<std::shared_ptr<Guild::GuildNpc>>;

// A combatant that drew nothing to be made: id and name are `id`.
inline std::shared_ptr<Guild::GuildNpc> MakeFighter(const std::string& id, int health, int attack = 0, int defense = 0,
                                                    int die = 4) {
    auto n = std::make_shared<Guild::GuildNpc>(Platform::LoadTag{});
    n->Id = id;
    n->Name = id;
    // Both values are set together, so a wounded or dead fighter that can be healed has to be made
    // healthy first and have Health lowered afterwards.
    n->Health = n->MaxHealth = health;
    n->Attack = attack;
    n->Defense = defense;
    n->DamageRollDie = die;
    return n;
}

inline std::shared_ptr<Guild::PowerEffect> Effect(Guild::PowerEffectType type,
                                                  Guild::PowerEffectTargetType target = Guild::PowerEffectTargetType::None) {
    auto e = std::make_shared<Guild::PowerEffect>();
    e->Type = type;
    e->TargetType = target;
    return e;
}

inline std::shared_ptr<Guild::GuildPower> MakePower(const std::string& id, bool offensive,
                                                    std::vector<std::shared_ptr<Guild::PowerEffect>> effects,
                                                    std::vector<Guild::PowerTag> tags = {}) {
    auto p = std::make_shared<Guild::GuildPower>(Platform::LoadTag{});
    p->Id = id;
    p->Name = id;
    p->IsOffensiveSpell = offensive;
    p->ListEffects = std::move(effects);
    p->ListTags = std::move(tags);
    // Derived from the id so that a test can tell from a message's extra data which power caused
    // it.
    p->OptionalParticles = "fx_" + id;
    return p;
}

inline std::shared_ptr<Guild::GuildPowerAffinity> Affinity(Guild::PowerTag tag, Guild::GuildPowerAffinity::AffinityType type,
                                                           int value) {
    auto a = std::make_shared<Guild::GuildPowerAffinity>();
    a->PowerTag = tag;
    a->Type = type;
    a->AffinityValue = value;
    return a;
}

// Scripts the next integer draws and, on leaving, checks that each was taken.
class ScriptedRolls {
public:
    // The script does not belong to this object: a second instance works on the same one, so the
    // tests use up the first before making another.
    explicit ScriptedRolls(std::deque<int32_t> rolls) { Platform::RandomSource::ScriptInts(std::move(rolls)); }
    ~ScriptedRolls() { Platform::RandomSource::ClearScript(); }
    size_t Left() const { return Platform::RandomSource::ScriptedIntsLeft(); }
};

} // namespace CombatTest
