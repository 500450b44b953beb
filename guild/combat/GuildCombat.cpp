/*
 * Runs one turn-based fight over a fixed set of combatants. The constructor records each one's
 * side, index, gear and initiative, then builds a turn order of places in that record, which later
 * lookups and turns go through. Each played turn skips the dead, takes the actor's pending power,
 * finds a living target and hands the dice work to BrakkaEngine. The outcome comes back as hit
 * flags, statistics, queued messages and the finished flag. Powers must be invoked before the turn
 * that is to play them.
 */
#include "guild/combat/GuildCombat.h"

#include <algorithm>

#include "guild/characters/GuildNpc.h"
#include "guild/combat/BrakkaEngine.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/items/WeaponMetadata.h"
#include "guild/powers/GuildPower.h"
#include "guild/quests/QuestsStats.h"

namespace Guild {

namespace {

// An empty list counts as all dead, and so does a null entry, since the public attack can be given
// a list that the constructor never cleaned.
bool AllDead(const std::vector<std::shared_ptr<GuildNpc>>& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& c) { return !c || c->IsDead(); });
}

} // namespace

GuildCombat::GuildCombat(std::vector<std::shared_ptr<GuildNpc>> homeTeam, std::vector<std::shared_ptr<GuildNpc>> awayTeam,
                         std::shared_ptr<CharacterStatsMap> questStats)
    : ListHomeTeamCharacters(std::move(homeTeam)), ListAwayTeamCharacters(std::move(awayTeam)),
      MapCharacterIdAndStats(questStats ? std::move(questStats) : std::make_shared<CharacterStatsMap>()) {
    // Nulls go before anyone is enlisted: fighters keep indexes into these lists, and NpcOf's
    // result is dereferenced without a check.
    std::erase(ListHomeTeamCharacters, nullptr);
    std::erase(ListAwayTeamCharacters, nullptr);

    // One configuration for the whole fight's equipment and powers.
    configuration = GuildConfiguration::Current();
    fighters.reserve(ListHomeTeamCharacters.size() + ListAwayTeamCharacters.size());
    auto enlist = [&](const std::vector<std::shared_ptr<GuildNpc>>& side, bool isHome) {
        for (size_t i = 0; i < side.size(); ++i) {
            Fighter& f = fighters.emplace_back();
            f.isHome = isHome;
            f.sideIndex = i;
            f.gear = side[i]->GetGear(configuration.get());
        }
    };
    enlist(ListHomeTeamCharacters, true);
    // Home must be enlisted first, because a turn finds an away target's gear by offset: with two
    // home fighters, away index 1 is place 3.
    enlist(ListAwayTeamCharacters, false);
    for (auto& f : fighters) f.initiative = NpcOf(f)->DoInitiativeRoll(f.gear);

    // A stable insertion sort, high to low: a fight has a handful of combatants.
    turnOrder.resize(fighters.size());
    // The strict comparison keeps ties in enlistment order. Initiatives 12, 18, 12 give places 0,
    // then 1 0, then 1 0 2: the second 12 stops behind the first.
    for (size_t i = 0; i < turnOrder.size(); ++i) {
        const int32_t initiative = fighters[i].initiative;
        size_t j = i;
        for (; j > 0 && fighters[turnOrder[j - 1]].initiative < initiative; --j) turnOrder[j] = turnOrder[j - 1];
        turnOrder[j] = i;
    }
    for (size_t place : turnOrder) NpcOf(fighters[place])->OnCombatStarted();
}

std::vector<std::shared_ptr<GuildNpc>> GuildCombat::GetSortedCharacters() const {
    std::vector<std::shared_ptr<GuildNpc>> sorted;
    sorted.reserve(turnOrder.size());
    for (size_t place : turnOrder) sorted.push_back(NpcOf(fighters[place]));
    return sorted;
}

// The pointer stays valid for the whole fight, as no fighter is added or removed after
// construction.
GuildCombat::Fighter* GuildCombat::FindFighter(const std::string& npcId) {
    for (size_t place : turnOrder)
        if (NpcOf(fighters[place])->Id == npcId) return &fighters[place];
    return nullptr;
}

const GuildCombat::Fighter* GuildCombat::FindFighter(const std::string& npcId) const {
    for (size_t place : turnOrder)
        if (NpcOf(fighters[place])->Id == npcId) return &fighters[place];
    return nullptr;
}

// With three combatants, turn 2 is followed by turn 0 of the next round.
void GuildCombat::NextTurn() {
    if (++CurrentTurn >= static_cast<int32_t>(turnOrder.size())) {
        CurrentTurn = 0;
        ++CurrentRound;
    }
}

void GuildCombat::PlayCurrentTurn() {
    if (IsFinished) return;
    const auto n = static_cast<int32_t>(turnOrder.size());
    if (n == 0) {
        IsFinished = true;
        return;
    }
    if (CurrentRound >= MAX_ROUNDS) {
        IsFinished = true;
        roundCapReached = true;
        return;
    }
    // GetAttacker can leave the turn one past the end. Such a call only opens the next round, and
    // nobody acts in it.
    if (CurrentTurn >= n || CurrentTurn < 0) {
        CurrentTurn = 0;
        ++CurrentRound;
        return;
    }
    // The dead are skipped; a whole lap of skips means nobody is left to act.
    for (int32_t skips = 0; NpcOf(FighterAt(static_cast<size_t>(CurrentTurn)))->IsDead(); ++skips) {
        // With three combatants, the third dead one in a row is met at skips 2, and the fight ends
        // instead of looping forever.
        if (skips + 1 >= n) {
            IsFinished = true;
            return;
        }
        NextTurn();
    }

    Fighter& fighter = FighterAt(static_cast<size_t>(CurrentTurn));
    // The sides' lists stay as they are for the whole turn: no copies of them.
    const std::shared_ptr<GuildNpc>& attacker = NpcOf(fighter);
    attacker->OnRoundStarted(); // acts in this turn even when its own damage over time kills it
    // The same combatants often act and are hit turn after turn: no count to move then.
    if (LastAttacker != attacker) LastAttacker = attacker;
    // The power is taken before a target is sought, so it is spent even when nobody is left to
    // hit. An id the configuration does not know gives null, which plays as a regular attack.
    const std::shared_ptr<const GuildPower> power = fighter.pendingPowerId ? TakePendingPower(fighter) : nullptr;
    const bool isHome = fighter.isHome;
    const auto& targets = isHome ? ListAwayTeamCharacters : ListHomeTeamCharacters;
    const auto& allies = isHome ? ListHomeTeamCharacters : ListAwayTeamCharacters;
    const size_t targetIndex = BrakkaEngine::FindTargetIndex(*attacker, targets);
    if (targetIndex >= targets.size()) LastTarget = nullptr;
    else if (LastTarget != targets[targetIndex]) LastTarget = targets[targetIndex];

    // No living opponent ends the fight, even for a support power that needs no enemy.
    if (!LastTarget) {
        IsFinished = true;
    } else if (!power || power->IsOffensiveSpell) {
        // The away side's fighters follow the home side's.
        const auto& targetGear = fighters[(isHome ? ListHomeTeamCharacters.size() : 0) + targetIndex].gear;
        PerformRegularAttack(&fighter, attacker, fighter.gear, targets, targets[targetIndex], targetGear, power.get());
    } else {
        BrakkaEngine::InvokeNonOffensiveSpell(*this, *attacker, allies, targets, *power);
        // A support power counts as a hit whatever it achieved.
        fighter.lastHit = true;
    }
    NextTurn();
}

// Finds the attacker's record by pointer, not by id. An attacker outside the fight still strikes,
// but no hit flag is kept for it.
void GuildCombat::PerformRegularAttack(const std::shared_ptr<GuildNpc>& attacker,
                                       const std::vector<std::shared_ptr<GuildNpc>>& targets,
                                       const std::shared_ptr<GuildNpc>& target, const GuildPower* power) {
    Fighter* attackerFighter = nullptr;
    for (size_t place : turnOrder)
        if (NpcOf(fighters[place]) == attacker) {
            attackerFighter = &fighters[place];
            break;
        }
    PerformRegularAttack(attackerFighter, attacker, attacker->GetGear(), targets, target, target->GetGear(), power);
}

void GuildCombat::PerformRegularAttack(Fighter* attackerFighter, const std::shared_ptr<GuildNpc>& attacker,
                                       const GuildNpc::Gear& attackerGear,
                                       const std::vector<std::shared_ptr<GuildNpc>>& targets,
                                       const std::shared_ptr<GuildNpc>& target, const GuildNpc::Gear& targetGear,
                                       const GuildPower* power) {
    // The attack bonus grows with the fight through whole division: 0 in rounds 0 to 2, 1 from
    // round 3, 3 in round 10.
    const int32_t damage =
        BrakkaEngine::Attack(*attacker, attackerGear, *target, targetGear, targets, CurrentRound / 3, 0, 0, power);
    // Zero damage is a miss: no statistics, no message, and the finished flag stays as it was.
    if (damage <= 0) {
        if (attackerFighter) attackerFighter->lastHit = false;
        return;
    }
    // The attack received the whole list, so the whole list is checked, not just the main target.
    IsFinished = AllDead(targets);
    if (attackerFighter) attackerFighter->lastHit = true;

    // The map holds the avatars' statistics: a monster of the away side has none to look for.
    const bool mayHaveStats = !attackerFighter || attackerFighter->isHome;
    // Two checks are needed: the id may be absent, or present with a null entry.
    if (const auto* stats = mayHaveStats ? MapCharacterIdAndStats->find(attacker->Id) : nullptr; stats && *stats)
        (*stats)->OnHit(target->IsDead(), damage, power, attackerGear.Weapon.get(), target->MonsterMetadataId);
    // Only the main target gets a message, and a death replaces the hit or power message.
    if (target->IsDead()) {
        AddMessageToNpc(*target, GuildCombatMessage::MessageType::Death);
    } else {
        auto type = power ? GuildCombatMessage::MessageType::Power : GuildCombatMessage::MessageType::Hit;
        AddMessageToNpc(*target, type, power ? std::string_view(power->OptionalParticles) : std::string_view());
    }
}

std::shared_ptr<const GuildPower> GuildCombat::TakePendingPower(Fighter& fighter) {
    if (!fighter.pendingPowerId) return nullptr;
    auto power = configuration ? configuration->GetPowerById(*fighter.pendingPowerId) : nullptr;
    // Cleared only after the lookup, which reads the id. It goes even when no power was found, so
    // a bad id is not retried each turn.
    fighter.pendingPowerId.reset();
    return power;
}

std::shared_ptr<const GuildPower> GuildCombat::GetPowerToUseByNpc(const GuildNpc& npc) {
    Fighter* fighter = FindFighter(npc.Id);
    return fighter ? TakePendingPower(*fighter) : nullptr;
}

void GuildCombat::InvokePower(const std::string& npcId, const std::string& powerId) {
    if (Fighter* fighter = FindFighter(npcId)) {
        fighter->pendingPowerId = powerId;
        fighter->invokedPower = true;
    } else if (!HasCharacterUsedPower(npcId, powerId)) {
        // The check above keeps each outsider's id in the list once.
        outsidersThatInvokedPowers.push_back(npcId);
    }
}

// Replaces any power already pending for a home combatant. An empty id means none is selected, and
// the combatant is not marked as having invoked.
void GuildCombat::InvokeSelectedPowers() {
    for (Fighter& fighter : fighters) {
        if (!fighter.isHome) continue;
        const std::string& powerId = NpcOf(fighter)->SelectedPowerId;
        if (powerId.empty()) continue;
        fighter.pendingPowerId = powerId;
        fighter.invokedPower = true;
    }
}

// The flag outlives the pending power: playing it does not clear the flag.
bool GuildCombat::HasCharacterUsedPower(const std::string& npcId, const std::string&) const {
    if (const Fighter* fighter = FindFighter(npcId)) return fighter->invokedPower;
    return std::find(outsidersThatInvokedPowers.begin(), outsidersThatInvokedPowers.end(), npcId) !=
           outsidersThatInvokedPowers.end();
}

// An unknown id and a combatant yet to act both give none.
std::optional<bool> GuildCombat::GetLastCharacterAttackStatus(const std::string& npcId) const {
    const Fighter* fighter = FindFighter(npcId);
    return fighter ? fighter->lastHit : std::nullopt;
}

std::shared_ptr<GuildCombatMessage> GuildCombat::QueueMessage(const GuildNpc& npc, GuildCombatMessage::MessageType type,
                                                              std::string_view visualEffect) {
    auto message = std::make_shared<GuildCombatMessage>(npc.Id, type);
    // Copied, because the view may not outlive the caller's text.
    message->MessageExtraData = std::string(visualEffect);
    ListQueueCombatMessages.push_back(message);
    return message;
}

// The message stays queued, so repeated calls return the same one until ConsumeMessage removes it.
std::shared_ptr<GuildCombatMessage> GuildCombat::GetNextMessageForNpc(const GuildNpc& npc) const {
    for (const auto& m : ListQueueCombatMessages)
        if (m->NpcId == npc.Id) return m;
    return nullptr;
}

// Matches the very object, not equal content; one already removed is ignored.
void GuildCombat::ConsumeMessage(const std::shared_ptr<GuildCombatMessage>& message) {
    auto it = std::find(ListQueueCombatMessages.begin(), ListQueueCombatMessages.end(), message);
    if (it != ListQueueCombatMessages.end()) ListQueueCombatMessages.erase(it);
}

// A fight without away combatants is therefore won from the start.
bool GuildCombat::HasHomeTeamWon() const { return AllDead(ListAwayTeamCharacters); }

std::shared_ptr<GuildNpc> GuildCombat::GetAttacker() {
    const auto n = static_cast<int32_t>(turnOrder.size());
    // A negative turn would become a huge index once cast to size_t.
    if (CurrentTurn < 0) CurrentTurn = 0;
    while (CurrentTurn < n && NpcOf(FighterAt(static_cast<size_t>(CurrentTurn)))->IsDead()) ++CurrentTurn;
    return CurrentTurn < n ? NpcOf(FighterAt(static_cast<size_t>(CurrentTurn))) : nullptr;
}

// Null covers both an unknown id and an empty entry.
std::shared_ptr<QuestsStats> GuildCombat::GetQuestStatsForCharacterId(const std::string& npcId) const {
    const auto* stats = MapCharacterIdAndStats->find(npcId);
    return stats ? *stats : nullptr;
}

} // namespace Guild
