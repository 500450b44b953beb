/*
 * Passes the report's six fields to an archive under fixed string keys, so renaming a key changes
 * the stored form.
 */
#include "engine/league/scouting/ScoutingReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void ScoutingReport::Visit(Platform::Archive& a) {
    a.Field("ScoutId", ScoutId);
    a.Field("PlayerId", PlayerId);
    a.Field("AccuracyLevel", AccuracyLevel);
    a.Field("Rating", Rating);
    a.Field("VariationFactor", VariationFactor);
    a.Field("ReportText", ReportText);
}

} // namespace VexoEngine20
