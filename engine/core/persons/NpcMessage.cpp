/*
 * Passes the fields of an authored reply line to an archive.
 */
#include "engine/core/persons/NpcMessage.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void NpcMessage::Visit(Platform::Archive& a) {
    a.Field("Message", Message);
    a.Field("IsExposingMemory", IsExposingMemory);
    a.Field("ListTemperamentConditions", ListTemperamentConditions);
    // Passed whether or not IsExposingMemory is set; since the default is Win, this value alone
    // does not show that a memory is told.
    a.Field("MemoryType", MemoryType);
    a.Field("ListPossibleResponses", ListPossibleResponses);
    a.Field("CanBeLeakedToPress", CanBeLeakedToPress);
    a.Field("ListLeakedPressMessages", ListLeakedPressMessages);
    a.Field("ListPlayerTweetMessages", ListPlayerTweetMessages);
}

} // namespace VexoEngine20
