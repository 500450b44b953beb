#include "guild/bounties/BountyTemplates.h"

#include <unordered_set>

#include "guild/config/GameMasterData.h"
#include "guild/config/GuildAsset.h"

namespace Guild {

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
    GuildAsset::Checker c(report, file);
    c.NonEmpty(ListTemplates, "ListTemplates");
    c.Require(BountiesToGenerateCount >= 1, "BountiesToGenerateCount", "must be at least 1");
    c.Require(ProbabilityToHaveRegionSpecificQuest >= 0 && ProbabilityToHaveRegionSpecificQuest <= 100,
              "ProbabilityToHaveRegionSpecificQuest", "must be within 0..100");
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListTemplates.size(); ++i) {
        const std::string at = GuildAsset::At("ListTemplates", i);
        const auto& t = ListTemplates[i];
        if (!c.Require(t != nullptr, at, "must not be null")) continue;
        c.Id(t->TemplateId, ids, at + ".TemplateId");
        c.Require(!t->Name.empty(), at + ".Name", "must not be empty");
        c.InRange(t->Type, BountyTemplate::BOUNTY_TYPE_COUNT, at + ".Type");
        c.Require(!t->Description.empty(), at + ".Description", "must not be empty");
        c.Require(t->DurationInHours >= 1, at + ".DurationInHours", "must be at least 1");
        c.Require(t->BountyPointsPrice >= 0, at + ".BountyPointsPrice", "must not be negative");
        c.Require(t->BountyPointsReward >= 0, at + ".BountyPointsReward", "must not be negative");
        // A target of 0 would be reached before the bounty starts.
        c.Require(t->MinRangeValueInt >= 1, at + ".MinRangeValueInt", "must be at least 1");
        c.Require(t->MinRangeValueInt <= t->MaxRangeValueInt, at + ".MinRangeValueInt", "above MaxRangeValueInt");
        c.Require(t->XFactorForGoldReward >= 0.0f, at + ".XFactorForGoldReward", "must not be negative");
        c.Require(t->XFactorForXpReward >= 0.0f, at + ".XFactorForXpReward", "must not be negative");
    }
}

std::shared_ptr<const BountyTemplate> BountyTemplates::GetTemplateById(const std::string& templateId) const {
    for (const auto& t : ListTemplates)
        if (t && t->TemplateId == templateId) return t;
    return nullptr;
}

} // namespace Guild
