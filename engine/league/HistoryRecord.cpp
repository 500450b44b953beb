/*
 * Passes a record's holder, team, value and kind through the archive, under keys spelled like the
 * members.
 */
#include "engine/league/HistoryRecord.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void HistoryRecord::Visit(Platform::Archive& a) {
    a.Field("PlayerId", PlayerId);
    a.Field("PlayerName", PlayerName);
    a.Field("TeamId", TeamId);
    a.Field("RecordValue", RecordValue);
    a.Field("Type", Type);
}

} // namespace VexoEngine20
