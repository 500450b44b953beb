/*
 * Reads basketball goal templates through the archive and checks the list entry by entry,
 * reporting each problem under the path of its index and member.
 */
#include "engine/sports/basketball/roster/BasketPlayerGoalMetadata.h"

#include <string>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void BasketPlayerGoalMetadata::Visit(Platform::Archive& a) {
    PlayerGoalMetadata::Visit(a);
    a.Field("Type", Type);
}

void BasketGoalMetadatas::Visit(Platform::Archive& a) { a.Field("ListGoalMetadatas", ListGoalMetadatas); }

void BasketGoalMetadatas::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    // Lives across the whole loop so that an id can be compared with those of earlier entries.
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListGoalMetadatas.size(); ++i) {
        const std::string at = AssetCheck::At("ListGoalMetadatas", i);
        const auto& m = ListGoalMetadatas[i];
        // An empty entry is reported and skipped, because the checks below dereference it.
        if (!c.NotNull(m, at)) continue;
        c.Id(m->Id, ids, at + ".Id", "goal id");
        // Accepts types 0 to 4; a new GoalType also needs a higher GOAL_TYPES_COUNT.
        c.InRange(m->Type, BasketPlayerGoalMetadata::GOAL_TYPES_COUNT, at + ".Type", "goal type");
        c.Ordered(m->MinRange, m->MaxRange, at + ".MinRange");
    }
}

std::shared_ptr<BasketGoalMetadatas> BasketGoalMetadatas::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<BasketGoalMetadatas>(resourcePath);
}

} // namespace VexoEngine20
