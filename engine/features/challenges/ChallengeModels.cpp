/*
 * Finds starter models by id and checks an authored list of models. Validation takes two passes,
 * as the links between starter models can only be judged once the starter ids are gathered.
 */
#include "engine/features/challenges/ChallengeModels.h"

#include <string>
#include <unordered_set>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// The challenge types that exist: one past the last.
constexpr int32_t CHALLENGE_TYPE_COUNT = static_cast<int32_t>(ChallengeType::STEALS_X_BASES) + 1;

const ChallengeModel* ChallengeModels::GetStarterModel(int32_t starterId) const {
    for (const auto& m : ListChallengeModels)
        if (m && m->StarterId == starterId) return m.get();
    return nullptr;
}

void ChallengeModels::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    std::unordered_set<std::string> starterIds;
    for (size_t i = 0; i < ListChallengeModels.size(); ++i) {
        const std::string at = AssetCheck::At("ListChallengeModels", i);
        const auto& m = ListChallengeModels[i];
        if (!c.NotNull(m, at)) continue;
        c.InRange(m->Type, CHALLENGE_TYPE_COUNT, at + ".Type", "challenge type");
        c.Ordered(m->XMinValue, m->XMaxValue, at + ".XMinValue");
        c.NotNegative(m->XFactor, at + ".XFactor");
        // Models outside the chain all carry -1, which would otherwise count as a duplicate id.
        if (m->StarterId != -1) c.Id(std::to_string(m->StarterId), starterIds, at + ".StarterId", "starter id");
    }
    // A second pass because a model may unlock one further down: if the first entry unlocks
    // starter 2, that id is known only after the whole list was read.
    for (size_t i = 0; i < ListChallengeModels.size(); ++i) {
        const auto& m = ListChallengeModels[i];
        if (!m) continue;
        for (size_t u = 0; u < m->UnlockedChallengeId.size(); ++u)
            c.Known(starterIds, std::to_string(m->UnlockedChallengeId[u]),
                    AssetCheck::At(AssetCheck::At("ListChallengeModels", i) + ".UnlockedChallengeId", u));
    }
}

void ChallengeModels::Visit(Platform::Archive& a) { a.Field("ListChallengeModels", ListChallengeModels); }

} // namespace VexoEngine20
