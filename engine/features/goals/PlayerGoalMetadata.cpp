/*
 * Loads and checks the general goal settings, and checks and serializes the goal templates.
 * Validate covers the settings as a whole, while CheckTemplate covers the fields of one template
 * and takes the caller's path prefix and id set.
 */
#include "engine/features/goals/PlayerGoalMetadata.h"

#include <algorithm>
#include <string>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void PlayerGoalGenericMetadatas::Visit(Platform::Archive& a) {
    a.Field("TrainingPointsRequiredForLevelUp", TrainingPointsRequiredForLevelUp);
    a.Field("MaxLevel", MaxLevel);
    a.Field("ResetGoalPrice", ResetGoalPrice);
}

void PlayerGoalGenericMetadatas::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.NotNegative(MaxLevel, "MaxLevel");
    c.NotNegative(ResetGoalPrice, "ResetGoalPrice");
    // A MaxLevel of 5 needs at least five prices; extra ones are accepted. The clamp to 0 keeps a
    // negative MaxLevel from turning into a huge size_t and failing this check as well.
    c.Require(TrainingPointsRequiredForLevelUp.size() >= static_cast<size_t>(std::max(MaxLevel, 0)), "TrainingPointsRequiredForLevelUp",
              "needs a price for each of the " + std::to_string(MaxLevel) + " levels below the highest");
    for (size_t i = 0; i < TrainingPointsRequiredForLevelUp.size(); ++i)
        c.NotNegative(TrainingPointsRequiredForLevelUp[i], AssetCheck::At("TrainingPointsRequiredForLevelUp", i));
}

std::shared_ptr<PlayerGoalGenericMetadatas> PlayerGoalGenericMetadatas::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<PlayerGoalGenericMetadatas>(resourcePath);
}

// The same id set must be passed for all templates of one asset, or repeated ids go unnoticed.
void PlayerGoalMetadata::CheckTemplate(AssetCheck& c, const std::string& at, std::unordered_set<std::string>& ids) const {
    c.Id(Id, ids, at + ".Id", "goal id");
    c.Require(!Name.empty(), at + ".Name", "must not be empty");
    c.Ordered(MinRange, MaxRange, at + ".MinRange");
    // Checking the lower bound is enough: a MaxRange in order with it cannot be negative either.
    c.NotNegative(MinRange, at + ".MinRange");
}

// Accepts every player without looking at him.
bool PlayerGoalMetadata::IsForPlayer(const SportsPlayer&) const { return true; }

void PlayerGoalMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("SuccessText", SuccessText);
    a.Field("MinRange", MinRange);
    a.Field("MaxRange", MaxRange);
    a.Field("CanRangeBeMultipliedByLevel", CanRangeBeMultipliedByLevel);
    a.Field("IsEnabled", IsEnabled);
}

} // namespace VexoEngine20
