#include "engine/core/persons/NpcMemory.h"

namespace VexoEngine20 {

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
