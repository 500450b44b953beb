/*
 * Reads, writes and checks the soccer goal templates. Load hands the asset path to ConfigAsset,
 * Visit maps the fields, and Validate walks the list, reporting each problem under its indexed
 * path.
 */
#include "engine/sports/soccer/roster/SoccerPlayerGoalMetadata.h"

#include <string>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SoccerPlayerGoalMetadata::Visit(Platform::Archive& a) {
    PlayerGoalMetadata::Visit(a);
    a.Field("Type", Type);
}

void SoccerGoalMetadatas::Visit(Platform::Archive& a) { a.Field("ListGoalMetadatas", ListGoalMetadatas); }

void SoccerGoalMetadatas::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.NonEmpty(ListGoalMetadatas, "ListGoalMetadatas");
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListGoalMetadatas.size(); ++i) {
        const std::string at = AssetCheck::At("ListGoalMetadatas", i);
        const auto& m = ListGoalMetadatas[i];
        // A null entry is reported and skipped, since the checks below dereference it.
        if (!c.NotNull(m, at)) continue;
        m->CheckTemplate(c, at, ids);
        // Values 0 to 3 pass. A new GoalType needs GOAL_TYPES_COUNT raised too, or its templates
        // are reported.
        c.InRange(m->Type, SoccerPlayerGoalMetadata::GOAL_TYPES_COUNT, at + ".Type", "goal type");
    }
}

std::shared_ptr<SoccerGoalMetadatas> SoccerGoalMetadatas::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<SoccerGoalMetadatas>(resourcePath);
}

} // namespace VexoEngine20
