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

class GuildConfiguration;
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
    // The quest's map when one was given to share, else a map of the combat's own.
    std::shared_ptr<CharacterStatsMap> MapCharacterIdAndStats;
    std::vector<std::shared_ptr<GuildCombatMessage>> ListQueueCombatMessages; // oldest first
    // Whether AddMessageToNpc queues its message: an automatic fight that nobody watches does not.
    bool QueuesMessages = true;

    // Each combatant rolls initiative once; the order runs from high to low, ties keeping home
    // before away and each side's own order. Every combatant's temporary bonuses are cleared.
    GuildCombat(std::vector<std::shared_ptr<GuildNpc>> homeTeam, std::vector<std::shared_ptr<GuildNpc>> awayTeam,
                std::shared_ptr<CharacterStatsMap> questStats = nullptr);

    // Plays at most one combatant's action.
    void PlayCurrentTurn();
    void PerformRegularAttack(const std::shared_ptr<GuildNpc>& attacker,
                              const std::vector<std::shared_ptr<GuildNpc>>& targets,
                              const std::shared_ptr<GuildNpc>& target, const GuildPower* power);
    // The combatant's pending power, taken off the pending list.
    std::shared_ptr<const GuildPower> GetPowerToUseByNpc(const GuildNpc& npc);
    // A later invocation replaces the pending one. An id of nobody in the fight is only
    // remembered as having invoked: nobody of that id acts here to play it.
    void InvokePower(const std::string& npcId, const std::string& powerId);
    // Every home combatant with a selected power invokes it.
    void InvokeSelectedPowers();
    // Whether the combatant has invoked any power in this combat (the power is not compared).
    bool HasCharacterUsedPower(const std::string& npcId, const std::string& powerId) const;
    // None until the combatant has acted; then whether its latest action hit.
    std::optional<bool> GetLastCharacterAttackStatus(const std::string& npcId) const;
    // The queued message; none when the combat queues none.
    std::shared_ptr<GuildCombatMessage> AddMessageToNpc(const GuildNpc& npc, GuildCombatMessage::MessageType type,
                                                        std::string_view visualEffect = {}) {
        return QueuesMessages ? QueueMessage(npc, type, visualEffect) : nullptr;
    }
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
    // The combatants in turn order.
    std::vector<std::shared_ptr<GuildNpc>> GetSortedCharacters() const;

private:
    // One combatant's place in its side's list and what the fight keeps about it. The sides'
    // lists stay as they are for the whole fight, so a place names the combatant.
    struct Fighter {
        bool isHome = true;
        size_t sideIndex = 0;
        int32_t initiative = 0;
        // What it wears: looked up once, when the fight starts (nobody changes equipment in the
        // middle of one).
        GuildNpc::Gear gear;
        std::optional<bool> lastHit; // whether its latest action hit; none until it has acted
        std::optional<std::string> pendingPowerId; // invoked and not played yet
        bool invokedPower = false;
    };
    // The home side's combatants, then the away side's, each in its list's order.
    std::vector<Fighter> fighters;
    // Places in `fighters`, from the highest initiative to the lowest.
    std::vector<size_t> turnOrder;
    // Ids outside the fight that invoked a power.
    std::vector<std::string> outsidersThatInvokedPowers;
    // The configuration current when the fight started: its equipment and the powers it plays.
    std::shared_ptr<const GuildConfiguration> configuration;
    bool roundCapReached = false;

    const std::shared_ptr<GuildNpc>& NpcOf(const Fighter& fighter) const {
        return (fighter.isHome ? ListHomeTeamCharacters : ListAwayTeamCharacters)[fighter.sideIndex];
    }
    Fighter& FighterAt(size_t slot) { return fighters[turnOrder[slot]]; }
    const Fighter& FighterAt(size_t slot) const { return fighters[turnOrder[slot]]; }
    // The first combatant of that id in turn order; none when nobody has it.
    Fighter* FindFighter(const std::string& npcId);
    const Fighter* FindFighter(const std::string& npcId) const;
    std::shared_ptr<const GuildPower> TakePendingPower(Fighter& fighter);
    std::shared_ptr<GuildCombatMessage> QueueMessage(const GuildNpc& npc, GuildCombatMessage::MessageType type,
                                                     std::string_view visualEffect);
    void NextTurn();
    void PerformRegularAttack(Fighter* attackerFighter, const std::shared_ptr<GuildNpc>& attacker,
                              const GuildNpc::Gear& attackerGear, const std::vector<std::shared_ptr<GuildNpc>>& targets,
                              const std::shared_ptr<GuildNpc>& target, const GuildNpc::Gear& targetGear,
                              const GuildPower* power);
};

} // namespace Guild
