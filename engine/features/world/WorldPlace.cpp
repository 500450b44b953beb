/*
 * Loads the catalogue of world places from a config asset, checks it and looks places up by id.
 * The data is a tree: places hold actions, and actions hold rewards. Validate walks it from top to
 * bottom and reports each problem under a path built from the indexes.
 */
#include "engine/features/world/WorldPlace.h"

#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/personality/WillTraitMetadata.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void WorldPlaceAction::Visit(Platform::Archive& a) {
    a.Field("InternalLabel", InternalLabel);
    a.Field("HasTraitsCondition", HasTraitsCondition);
    a.Field("ListConditionTraits", ListConditionTraits);
    a.Field("ProbabilityThatItWorks", ProbabilityThatItWorks);
    a.Field("ListRewards", ListRewards);
}

void WorldPlace::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("ProbabilityToDoNothing", ProbabilityToDoNothing);
    a.Field("HasTraitsCondition", HasTraitsCondition);
    a.Field("ListConditionTraits", ListConditionTraits);
    a.Field("ListActions", ListActions);
}

void WorldMetadatas::Visit(Platform::Archive& a) { a.Field("ListPlaces", ListPlaces); }

std::shared_ptr<WorldMetadatas> WorldMetadatas::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<WorldMetadatas>(resourcePath);
}

void WorldMetadatas::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    // One set serves the whole loop, so that an id can be compared with those of earlier places.
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListPlaces.size(); ++i) {
        const auto& place = ListPlaces[i];
        const std::string at = AssetCheck::At("ListPlaces", i);
        // A null entry is reported and skipped, so the rest of the asset is still checked and
        // nothing below dereferences null.
        if (!c.NotNull(place, at)) continue;
        c.Id(place->Id, ids, at + ".Id", "place id");
        c.Percent(place->ProbabilityToDoNothing, at + ".ProbabilityToDoNothing");
        // The trait list is required only when the condition is switched on; without it an empty
        // list is accepted.
        if (place->HasTraitsCondition) c.NonEmpty(place->ListConditionTraits, at + ".ListConditionTraits");
        for (size_t j = 0; j < place->ListActions.size(); ++j) {
            const auto& action = place->ListActions[j];
            const std::string aat = at + "." + AssetCheck::At("ListActions", j);
            if (!c.NotNull(action, aat)) continue;
            c.Percent(action->ProbabilityThatItWorks, aat + ".ProbabilityThatItWorks");
            if (action->HasTraitsCondition) c.NonEmpty(action->ListConditionTraits, aat + ".ListConditionTraits");
            // The reward type is read only after the null check passes.
            for (size_t k = 0; k < action->ListRewards.size(); ++k)
                if (c.NotNull(action->ListRewards[k], aat + "." + AssetCheck::At("ListRewards", k)))
                    c.InRange(action->ListRewards[k]->RewardValueType, RandomEventReward::REWARD_TYPES,
                              aat + "." + AssetCheck::At("ListRewards", k) + ".RewardValueType", "reward type");
        }
    }
}

// Skips null entries, because lookups do not depend on Validate having run. If an id is repeated,
// the first place wins; an unknown id gives null.
std::shared_ptr<WorldPlace> WorldMetadatas::GetPlaceById(const std::string& id) const {
    for (const auto& place : ListPlaces)
        if (place && place->Id == id) return place;
    return nullptr;
}

WorldEngine& WorldEngine::GetInstance() {
    // Created on the first call and shared by all callers.
    static WorldEngine instance;
    return instance;
}

} // namespace VexoEngine20
