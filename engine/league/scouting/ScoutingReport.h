#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A scout's written grade of a prospect, on the 20-to-80 scouting scale.
class ScoutingReport : public Platform::Record {
    VEXO_RECORD(ScoutingReport)
public:
    // How deep the study went. The values are saved: never renumber them.
    enum class ScoutingReportAccuracy : int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    // Empty for a report written without a scout.
    std::string ScoutId;
    std::string PlayerId;
    ScoutingReportAccuracy AccuracyLevel = ScoutingReportAccuracy::LOW;
    // Never above 80.
    int32_t Rating = 0;
    // The grade over the prospect's true draft grade, as the report states it.
    float VariationFactor = 1;
    // International reports only.
    std::string ReportText;

    ScoutingReport() = default;
    ScoutingReport(std::string scoutId, std::string playerId)
        : ScoutId(std::move(scoutId)), PlayerId(std::move(playerId)) {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
