/*
 * Loads the bounty configuration from its resource, checks it and looks up templates by id.
 * Validate returns no verdict: its findings go to the report, and the loop carries on after a bad
 * entry so that one run covers the whole list.
 */
#include "guild/bounties/BountyTemplates.h"

#include <unordered_set>

#include "guild/config/GameMasterData.h"
#include "guild/config/GuildAsset.h"
#include "platform/serialization/Archive.h"

namespace Guild {

using VexoEngine20::AssetCheck;

void BountyTemplates::Visit(Platform::Archive& a) {
    a.Field("ListTemplates", ListTemplates);
    a.Field("BountiesToGenerateCount", BountiesToGenerateCount);
    a.Field("ProbabilityToHaveRegionSpecificQuest", ProbabilityToHaveRegionSpecificQuest);
}

std::shared_ptr<const BountyTemplates> BountyTemplates::Load(const GameMasterData& data) {
    return GuildAsset::Load<BountyTemplates>(RESOURCE_PATH, data);
}

void BountyTemplates::Validate(const GameMasterData&, const std::string& file,
                               VexoEngine20::ValidationReport& report) const {
    AssetCheck c(report, file);
    c.NonEmpty(ListTemplates, "ListTemplates");
    c.Require(BountiesToGenerateCount >= 1, "BountiesToGenerateCount", "must be at least 1");
    c.Percent(ProbabilityToHaveRegionSpecificQuest, "ProbabilityToHaveRegionSpecificQuest");
    // Lives outside the loop so that ids are compared across all templates. GetTemplateById
    // returns the first match, so a second template with the same id could not be reached through
    // it.
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListTemplates.size(); ++i) {
        const std::string at = AssetCheck::At("ListTemplates", i);
        const auto& t = ListTemplates[i];
        if (!c.NotNull(t, at)) continue;
        c.Id(t->TemplateId, ids, at + ".TemplateId");
        c.NonEmpty(t->Name, at + ".Name");
        // The enum is stored as an int32, so loaded data can hold a number outside the named
        // values 0 to 11.
        c.InRange(t->Type, BountyTemplate::BOUNTY_TYPE_COUNT, at + ".Type");
        c.NonEmpty(t->Description, at + ".Description");
        c.Require(t->DurationInHours >= 1, at + ".DurationInHours", "must be at least 1");
        c.NotNegative(t->BountyPointsPrice, at + ".BountyPointsPrice");
        c.NotNegative(t->BountyPointsReward, at + ".BountyPointsReward");
        // A target of 0 would be reached before the bounty starts.
        c.Require(t->MinRangeValueInt >= 1, at + ".MinRangeValueInt", "must be at least 1");
        // Together with the minimum of 1 above, an ordered range keeps the maximum at 1 or more as
        // well.
        c.Ordered(t->MinRangeValueInt, t->MaxRangeValueInt, at + ".MinRangeValueInt");
        c.NotNegative(t->XFactorForGoldReward, at + ".XFactorForGoldReward");
        c.NotNegative(t->XFactorForXpReward, at + ".XFactorForXpReward");
    }
}

std::shared_ptr<const BountyTemplate> BountyTemplates::GetTemplateById(const std::string& templateId) const {
    // Empty slots are passed over here too, so the lookup does not depend on Validate having run.
    // An unknown id gives null, which the caller has to test.
    for (const auto& t : ListTemplates)
        if (t && t->TemplateId == templateId) return t;
    return nullptr;
}

} // namespace Guild
