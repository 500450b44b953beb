#pragma once
#include <memory>
#include <utility>
#include <string>

#include "engine/core/persons/Npc.h"

namespace VexoEngine20 {

// Something that happens to a person and that the personality model reacts to at once.
// Built, applied and dropped; never stored.
class NpcDeed : public Platform::Record {
    VEXO_RECORD(NpcDeed)
public:
    enum class DeedType : int32_t {
        Win = 0,
        Loss = 1,
        Scoring = 2,
        ScoringAgainst = 3,
        Humiliation = 4,
        ContractSuccess = 5,
        ContractFailure = 6,
        Awards = 7,
        AwardsToSomeoneElse = 8,
        CupWon = 9,
        BreakUp = 10,
        Divorce = 11,
        Wedding = 12,
        Dating = 13,
        Congratulate = 14,
        Criticize = 15,
    };

    std::string DebugLabel;
    DeedType Type = DeedType::Win;
    // Relationship deeds: the partner.
    std::shared_ptr<Npc> DeedNpcSource;
    // Win, Loss, Humiliation: the opposing team or the dungeon played.
    std::string DeedSourceTeamId;

    NpcDeed() = default;
    NpcDeed(std::string debugLabel, DeedType type) : DebugLabel(std::move(debugLabel)), Type(type) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
