/*
 * Matches goal templates to batters or pitchers, and loads and checks the authored list of them.
 * Validate passes one set of ids through all entries and notes which kinds of player it has seen,
 * so the coverage check can only come after the loop.
 */
#include "engine/sports/baseball/roster/BaseballPlayerGoalMetadata.h"

#include <string>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

bool BaseballPlayerGoalMetadata::IsForPlayer(const SportsPlayer& player) const {
    return IsForBatters == (dynamic_cast<const BaseballBatter*>(&player) != nullptr);
}

void BaseballPlayerGoalMetadata::Visit(Platform::Archive& a) {
    PlayerGoalMetadata::Visit(a);
    a.Field("Type", Type);
    a.Field("IsForBatters", IsForBatters);
}

void BaseballGoalMetadatas::Visit(Platform::Archive& a) { a.Field("ListGoalMetadatas", ListGoalMetadatas); }

void BaseballGoalMetadatas::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.NonEmpty(ListGoalMetadatas, "ListGoalMetadatas");
    std::unordered_set<std::string> ids;
    bool forBatters = false, forPitchers = false;
    for (size_t i = 0; i < ListGoalMetadatas.size(); ++i) {
        const std::string at = AssetCheck::At("ListGoalMetadatas", i);
        const auto& m = ListGoalMetadatas[i];
        // A null entry is reported and skipped: it must not be dereferenced, and it counts for
        // neither kind of player.
        if (!c.NotNull(m, at)) continue;
        m->CheckTemplate(c, at, ids);
        c.InRange(m->Type, BaseballPlayerGoalMetadata::GOAL_TYPES_COUNT, at + ".Type", "goal type");
        (m->IsForBatters ? forBatters : forPitchers) = true;
    }
    // An empty list has already been reported above, so the two coverage messages are held back
    // for it.
    if (!ListGoalMetadatas.empty()) {
        c.Require(forBatters, "ListGoalMetadatas", "holds no goal for batters");
        c.Require(forPitchers, "ListGoalMetadatas", "holds no goal for pitchers");
    }
}

std::shared_ptr<BaseballGoalMetadatas> BaseballGoalMetadatas::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<BaseballGoalMetadatas>(resourcePath);
}

} // namespace VexoEngine20
