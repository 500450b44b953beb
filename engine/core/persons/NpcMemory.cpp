/*
 * Gives memory types their log names and passes the fields of a memory to an archive, the
 * remaining Duration among them, so that decay goes on from where it stood.
 */
#include "engine/core/persons/NpcMemory.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

std::string_view NpcMemory::MemoryTypeName(MemoryType type) {
    // There is no default label, so a compiler can warn when a new type has no name here.
    switch (type) {
    case MemoryType::Win: return "Win";
    case MemoryType::Loss: return "Loss";
    case MemoryType::Humiliation: return "Humiliation";
    case MemoryType::ContractFailure: return "ContractFailure";
    case MemoryType::ContractSuccess: return "ContractSuccess";
    case MemoryType::Awards: return "Awards";
    case MemoryType::CupWon: return "CupWon";
    case MemoryType::Divorce: return "Divorce";
    case MemoryType::Breakup: return "Breakup";
    case MemoryType::Dating: return "Dating";
    case MemoryType::Wedding: return "Wedding";
    }
    // Reached for a value such as 11 that names no type. The other results view string literals
    // and stay valid for the whole run.
    return {};
}

void NpcMemory::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Type", Type);
    a.Field("Duration", Duration);
    a.Field("DecayRate", DecayRate);
    a.Field("OtherEntityTeamId", OtherEntityTeamId);
    a.Field("OtherEntityPlayerId", OtherEntityPlayerId);
    a.Field("OtherEntityNpcName", OtherEntityNpcName);
    a.Field("OtherEntityNpcGender", OtherEntityNpcGender);
}

} // namespace VexoEngine20
