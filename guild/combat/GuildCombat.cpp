#include "guild/combat/GuildCombat.h"

#include <algorithm>
#include <numeric>

#include "guild/characters/GuildNpc.h"
#include "guild/combat/BrakkaEngine.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/items/WeaponMetadata.h"
#include "guild/powers/GuildPower.h"
#include "guild/quests/QuestsStats.h"

namespace Guild {

namespace {

bool AllDead(const std::vector<std::shared_ptr<GuildNpc>>& list) {
    return std::all_of(list.begin(), list.end(), [](const auto& c) { return !c || c->IsDead(); });
}

} // namespace

GuildCombat::GuildCombat(std::vector<std::shared_ptr<GuildNpc>> homeTeam, std::vector<std::shared_ptr<GuildNpc>> awayTeam)
    : ListHomeTeamCharacters(std::move(homeTeam)), ListAwayTeamCharacters(std::move(awayTeam)) {
    std::erase(ListHomeTeamCharacters, nullptr);
    std::erase(ListAwayTeamCharacters, nullptr);

    homeGear.reserve(ListHomeTeamCharacters.size());
    for (const auto& c : ListHomeTeamCharacters) homeGear.push_back(c->GetGear());
    awayGear.reserve(ListAwayTeamCharacters.size());
    for (const auto& c : ListAwayTeamCharacters) awayGear.push_back(c->GetGear());

    struct Entry {
        std::shared_ptr<GuildNpc> npc;
        bool isHome;
        size_t sideIndex;
        int32_t roll;
    };
    std::vector<Entry> entries;
    entries.reserve(ListHomeTeamCharacters.size() + ListAwayTeamCharacters.size());
    for (size_t i = 0; i < ListHomeTeamCharacters.size(); ++i)
        entries.push_back({ListHomeTeamCharacters[i], true, i, 0});
    for (size_t i = 0; i < ListAwayTeamCharacters.size(); ++i)
        entries.push_back({ListAwayTeamCharacters[i], false, i, 0});
    for (auto& e : entries) e.roll = e.npc->DoInitiativeRoll((e.isHome ? homeGear : awayGear)[e.sideIndex]);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.roll > b.roll; });

    listSortedCharacters.reserve(entries.size());
    sortedIsHome.reserve(entries.size());
    sortedSideIndex.reserve(entries.size());
    sortedLastAttackStatus.assign(entries.size(), std::nullopt);
    for (auto& e : entries) {
        e.npc->OnCombatStarted();
        listSortedCharacters.push_back(e.npc);
        sortedIsHome.push_back(e.isHome);
        sortedSideIndex.push_back(e.sideIndex);
    }
}

void GuildCombat::NextTurn() {
    if (++CurrentTurn >= static_cast<int32_t>(listSortedCharacters.size())) {
        CurrentTurn = 0;
        ++CurrentRound;
    }
}

void GuildCombat::PlayCurrentTurn() {
    if (IsFinished) return;
    const auto n = static_cast<int32_t>(listSortedCharacters.size());
    if (n == 0) {
        IsFinished = true;
        return;
    }
    if (CurrentRound >= MAX_ROUNDS) {
        IsFinished = true;
        roundCapReached = true;
        return;
    }
    if (CurrentTurn >= n || CurrentTurn < 0) {
        CurrentTurn = 0;
        ++CurrentRound;
        return;
    }
    // The dead are skipped; a whole lap of skips means nobody is left to act.
    for (int32_t skips = 0; listSortedCharacters[static_cast<size_t>(CurrentTurn)]->IsDead(); ++skips) {
        if (skips + 1 >= n) {
            IsFinished = true;
            return;
        }
        NextTurn();
    }

    const size_t index = static_cast<size_t>(CurrentTurn);
    // The turn order and the sides' lists stay as they are for the whole turn: no copies of them.
    const std::shared_ptr<GuildNpc>& attacker = listSortedCharacters[index];
    attacker->OnRoundStarted(); // acts in this turn even when its own damage over time kills it
    LastAttacker = attacker;
    const std::shared_ptr<const GuildPower> power = GetPowerToUseByNpc(*attacker);
    const bool isHome = sortedIsHome[index];
    const auto& targets = isHome ? ListAwayTeamCharacters : ListHomeTeamCharacters;
    const auto& allies = isHome ? ListHomeTeamCharacters : ListAwayTeamCharacters;
    const size_t targetIndex = BrakkaEngine::FindTargetIndex(*attacker, targets);
    if (targetIndex < targets.size()) LastTarget = targets[targetIndex];
    else LastTarget = nullptr;

    if (!LastTarget) {
        IsFinished = true;
    } else if (!power || power->IsOffensiveSpell) {
        const auto& attackerGear = (isHome ? homeGear : awayGear)[sortedSideIndex[index]];
        const auto& targetGear = (isHome ? awayGear : homeGear)[targetIndex];
        PerformRegularAttack(index, attacker, attackerGear, targets, targets[targetIndex], targetGear, power.get());
    } else {
        BrakkaEngine::InvokeNonOffensiveSpell(*this, *attacker, allies, targets, *power);
        RecordAttackStatus(index, true);
    }
    NextTurn();
}

void GuildCombat::PerformRegularAttack(const std::shared_ptr<GuildNpc>& attacker,
                                       const std::vector<std::shared_ptr<GuildNpc>>& targets,
                                       const std::shared_ptr<GuildNpc>& target, const GuildPower* power) {
    const auto slot = static_cast<size_t>(
        std::find(listSortedCharacters.begin(), listSortedCharacters.end(), attacker) - listSortedCharacters.begin());
    PerformRegularAttack(slot, attacker, attacker->GetGear(), targets, target, target->GetGear(), power);
}

void GuildCombat::PerformRegularAttack(size_t attackerSlot, const std::shared_ptr<GuildNpc>& attacker,
                                       const GuildNpc::Gear& attackerGear,
                                       const std::vector<std::shared_ptr<GuildNpc>>& targets,
                                       const std::shared_ptr<GuildNpc>& target, const GuildNpc::Gear& targetGear,
                                       const GuildPower* power) {
    const int32_t damage =
        BrakkaEngine::Attack(*attacker, attackerGear, *target, targetGear, targets, CurrentRound / 3, 0, 0, power);
    if (damage <= 0) {
        RecordAttackStatus(attackerSlot, false);
        return;
    }
    IsFinished = AllDead(targets);
    RecordAttackStatus(attackerSlot, true);

    if (const auto* stats = MapCharacterIdAndStats->find(attacker->Id); stats && *stats)
        (*stats)->OnHit(target->IsDead(), damage, power, attackerGear.Weapon.get(), target->MonsterMetadataId);
    if (target->IsDead()) {
        AddMessageToNpc(*target, GuildCombatMessage::MessageType::Death);
    } else {
        auto type = power ? GuildCombatMessage::MessageType::Power : GuildCombatMessage::MessageType::Hit;
        AddMessageToNpc(*target, type, power ? std::string_view(power->OptionalParticles) : std::string_view());
    }
}

std::shared_ptr<const GuildPower> GuildCombat::GetPowerToUseByNpc(const GuildNpc& npc) {
    auto invoked = std::find_if(invokedPowers.begin(), invokedPowers.end(),
                                [&](const InvokedPower& p) { return p.npcId == npc.Id; });
    if (invoked == invokedPowers.end()) return nullptr;
    const std::string id = std::move(invoked->powerId);
    invokedPowers.erase(invoked);
    auto configuration = GuildConfiguration::Current();
    return configuration ? configuration->GetPowerById(id) : nullptr;
}

void GuildCombat::InvokePower(const std::string& npcId, const std::string& powerId) {
    // A later invocation replaces the pending one.
    auto invoked = std::find_if(invokedPowers.begin(), invokedPowers.end(),
                                [&](const InvokedPower& p) { return p.npcId == npcId; });
    if (invoked != invokedPowers.end()) invoked->powerId = powerId;
    else invokedPowers.push_back({npcId, powerId});
    if (!HasCharacterUsedPower(npcId, powerId)) npcsThatInvokedPowers.push_back(npcId);
}

bool GuildCombat::HasCharacterUsedPower(const std::string& npcId, const std::string&) const {
    return std::find(npcsThatInvokedPowers.begin(), npcsThatInvokedPowers.end(), npcId) != npcsThatInvokedPowers.end();
}

void GuildCombat::RecordAttackStatus(size_t slot, bool hit) {
    if (slot < sortedLastAttackStatus.size()) sortedLastAttackStatus[slot] = hit;
}

std::optional<bool> GuildCombat::GetLastCharacterAttackStatus(const std::string& npcId) const {
    for (size_t i = 0; i < listSortedCharacters.size(); ++i)
        if (listSortedCharacters[i]->Id == npcId) return sortedLastAttackStatus[i];
    return std::nullopt;
}

std::shared_ptr<GuildCombatMessage> GuildCombat::AddMessageToNpc(const GuildNpc& npc, GuildCombatMessage::MessageType type,
                                                                 std::string_view visualEffect) {
    if (!QueuesMessages) return nullptr;
    auto message = std::make_shared<GuildCombatMessage>(npc.Id, type);
    message->MessageExtraData = std::string(visualEffect);
    ListQueueCombatMessages.push_back(message);
    return message;
}

std::shared_ptr<GuildCombatMessage> GuildCombat::GetNextMessageForNpc(const GuildNpc& npc) const {
    for (const auto& m : ListQueueCombatMessages)
        if (m->NpcId == npc.Id) return m;
    return nullptr;
}

void GuildCombat::ConsumeMessage(const std::shared_ptr<GuildCombatMessage>& message) {
    auto it = std::find(ListQueueCombatMessages.begin(), ListQueueCombatMessages.end(), message);
    if (it != ListQueueCombatMessages.end()) ListQueueCombatMessages.erase(it);
}

bool GuildCombat::HasHomeTeamWon() const { return AllDead(ListAwayTeamCharacters); }

std::shared_ptr<GuildNpc> GuildCombat::GetAttacker() {
    const auto n = static_cast<int32_t>(listSortedCharacters.size());
    if (CurrentTurn < 0) CurrentTurn = 0;
    while (CurrentTurn < n && listSortedCharacters[static_cast<size_t>(CurrentTurn)]->IsDead()) ++CurrentTurn;
    return CurrentTurn < n ? listSortedCharacters[static_cast<size_t>(CurrentTurn)] : nullptr;
}

std::shared_ptr<QuestsStats> GuildCombat::GetQuestStatsForCharacterId(const std::string& npcId) const {
    const auto* stats = MapCharacterIdAndStats->find(npcId);
    return stats ? *stats : nullptr;
}

} // namespace Guild
