/*
 * Passes the event id, the optional choice id and the token map to the archive under fixed names.
 */
#include "engine/core/profiles/RandomEventSavedData.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void RandomEventSavedData::Visit(Platform::Archive& a) {
    a.Field("EventId", EventId);
    a.Field("ChoiceId", ChoiceId);
    a.Field("Tokens", Tokens);
}

} // namespace VexoEngine20
