#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guild/characters/GuildNpc.h"
#include "guild/combat/GuildCombatMessage.h"
#include "platform/serialization/OrderedMap.h"

namespace Guild {

class GuildNpc;
class GuildPower;
class QuestsStats;

// Run statistics by avatar id; a quest run and its combats share one.
using CharacterStatsMap = Platform::OrderedMap<std::string, std::shared_ptr<QuestsStats>>;

// One turn-based fight between the guild's avatars (home) and monsters (away). Not saved: it
// lives for one quest step. The screen plays it turn by turn, the automatic combat to its end.
class GuildCombat {
public:
    // Both drivers stop a fight here; a fight stopped by the cap is finished and not a home win.
    static constexpr int32_t MAX_ROUNDS = 1000;

    std::vector<std::shared_ptr<GuildNpc>> ListHomeTeamCharacters;
    std::vector<std::shared_ptr<GuildNpc>> ListAwayTeamCharacters;
    int32_t CurrentRound = 0;
    int32_t CurrentTurn = 0; // index in the turn order of the next combatant to act
    bool IsFinished = false;
    std::shared_ptr<GuildNpc> LastAttacker;
    std::shared_ptr<GuildNpc> LastTarget; // none when the last attacker found no target
    // A map of the combat's own unless the quest's map was given to share.
    std::shared_ptr<CharacterStatsMap> MapCharacterIdAndStats = std::make_shared<CharacterStatsMap>();
    std::vector<std::shared_ptr<GuildCombatMessage>> ListQueueCombatMessages; // oldest first
    // Whether AddMessageToNpc queues its message: an automatic fight that nobody watches does not.
    bool QueuesMessages = true;

    // Each combatant rolls initiative once; the order runs from high to low, ties keeping home
    // before away and each side's own order. Every combatant's temporary bonuses are cleared.
    GuildCombat(std::vector<std::shared_ptr<GuildNpc>> homeTeam, std::vector<std::shared_ptr<GuildNpc>> awayTeam);

    // Plays at most one combatant's action.
    void PlayCurrentTurn();
    void PerformRegularAttack(const std::shared_ptr<GuildNpc>& attacker,
                              const std::vector<std::shared_ptr<GuildNpc>>& targets,
                              const std::shared_ptr<GuildNpc>& target, const GuildPower* power);
    // The combatant's pending power, taken off the pending list.
    std::shared_ptr<const GuildPower> GetPowerToUseByNpc(const GuildNpc& npc);
    void InvokePower(const std::string& npcId, const std::string& powerId);
    // Whether the combatant has invoked any power in this combat (the power is not compared).
    bool HasCharacterUsedPower(const std::string& npcId, const std::string& powerId) const;
    // None until the combatant has acted; then whether its latest action hit.
    std::optional<bool> GetLastCharacterAttackStatus(const std::string& npcId) const;
    // The queued message; none when the combat queues none.
    std::shared_ptr<GuildCombatMessage> AddMessageToNpc(const GuildNpc& npc, GuildCombatMessage::MessageType type,
                                                        std::string_view visualEffect = {});
    std::shared_ptr<GuildCombatMessage> GetNextMessageForNpc(const GuildNpc& npc) const;
    void ConsumeMessage(const std::shared_ptr<GuildCombatMessage>& message);
    bool HasHomeTeamWon() const; // every away combatant is dead
    bool HasPlayerWon() const { return HasHomeTeamWon(); }
    // Moves past dead combatants, without wrapping; none at the end of the order.
    std::shared_ptr<GuildNpc> GetAttacker();
    std::shared_ptr<QuestsStats> GetQuestStatsForCharacterId(const std::string& npcId) const;
    void OnCombatFinished() {}

    // True when the fight was stopped by MAX_ROUNDS rather than decided.
    bool IsRoundCapReached() const { return roundCapReached; }
    const std::vector<std::shared_ptr<GuildNpc>>& GetSortedCharacters() const { return listSortedCharacters; }

private:
    std::vector<std::shared_ptr<GuildNpc>> listSortedCharacters;
    std::vector<bool> sortedIsHome; // side of each entry of the turn order
    std::vector<size_t> sortedSideIndex; // each entry's place in its side's list
    // What each side's combatants wear, by their place in their list: looked up once, when the
    // fight starts.
    std::vector<GuildNpc::Gear> homeGear;
    std::vector<GuildNpc::Gear> awayGear;
    // Whether each entry of the turn order hit with its latest action; none until it has acted.
    std::vector<std::optional<bool>> sortedLastAttackStatus;
    // The powers invoked and not played yet, by combatant id, and every combatant that invoked
    // one. A fight has a handful of combatants and rarely more than one pending power, and asks
    // at every turn: a short list serves it better than a hashed map.
    struct InvokedPower {
        std::string npcId;
        std::string powerId;
    };
    std::vector<InvokedPower> invokedPowers;
    std::vector<std::string> npcsThatInvokedPowers;
    bool roundCapReached = false;

    void NextTurn();
    // The attacker stands at attackerSlot of the turn order (its size for one that does not).
    void PerformRegularAttack(size_t attackerSlot, const std::shared_ptr<GuildNpc>& attacker,
                              const GuildNpc::Gear& attackerGear, const std::vector<std::shared_ptr<GuildNpc>>& targets,
                              const std::shared_ptr<GuildNpc>& target, const GuildNpc::Gear& targetGear,
                              const GuildPower* power);
    void RecordAttackStatus(size_t slot, bool hit);
};

} // namespace Guild
