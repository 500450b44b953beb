#pragma once
#include <cstdint>
#include <string>

namespace Guild {

// Something for the screen to show on one combatant's portrait: a hit, a death, a power.
class GuildCombatMessage {
public:
    enum class MessageType : int32_t { None = 0, Hit = 1, Death = 2, Power = 3 };

    std::string NpcId;
    MessageType Type = MessageType::None;
    std::string MessageExtraData; // visual-effect template to play; empty: none

    GuildCombatMessage(std::string npcId, MessageType type) : NpcId(std::move(npcId)), Type(type) {}
};

} // namespace Guild
