/*
 * Passes the fields of a job to an archive, Id included, which is how a job built with an empty id
 * for loading receives its own.
 */
#include "engine/core/persons/NpcJob.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void NpcJob::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("TimeConsumption", TimeConsumption);
    a.Field("IsUniversalJob", IsUniversalJob);
    a.Field("ListAcceptedPersonalities", ListAcceptedPersonalities);
    a.Field("ListActivities", ListActivities);
    a.Field("ListOverrideJobPromotionMessages", ListOverrideJobPromotionMessages);
}

} // namespace VexoEngine20
