/*
 * Loads the triumph configuration, checks it against the game's master data and finds categories
 * by id. Validate walks the categories and their triumphs and adds each problem to the report with
 * the path of the field. It carries on after a problem, so one pass covers the whole list, and
 * skips just the checks that depend on the value found bad.
 */
#include "guild/triumphs/Triumphes.h"

#include <unordered_set>

#include "guild/config/GameMasterData.h"
#include "guild/config/GuildAsset.h"
#include "guild/world/GuildWorld.h"
#include "platform/serialization/Archive.h"

namespace Guild {

using VexoEngine20::AssetCheck;

void Triumphes::Visit(Platform::Archive& a) {
    a.Field("ListCategories", ListCategories);
}

std::shared_ptr<const Triumphes> Triumphes::Load(const GameMasterData& data) {
    return GuildAsset::Load<Triumphes>(RESOURCE_PATH, data);
}

void Triumphes::Validate(const GameMasterData& data, const std::string& file, VexoEngine20::ValidationReport& report) const {
    using Condition = Triumph::TriumphCondition;
    AssetCheck c(report, file);
    // Stays empty when there is no MainWorld, and then no RegionId can be found in it.
    std::unordered_set<std::string> regions;
    if (data.MainWorld)
        for (const auto& r : data.MainWorld->ListRegions)
            if (r) regions.insert(r->Id);

    c.NonEmpty(ListCategories, "ListCategories");
    // Both sets are declared outside the loops: a triumph id must be unique across all categories,
    // or claiming one triumph would mark its namesake as claimed too.
    std::unordered_set<std::string> categoryIds, triumphIds; // claims are kept by triumph id alone
    for (size_t i = 0; i < ListCategories.size(); ++i) {
        const std::string at = AssetCheck::At("ListCategories", i);
        const auto& category = ListCategories[i];
        if (!c.NotNull(category, at)) continue;
        c.Id(category->Id, categoryIds, at + ".Id");
        c.NonEmpty(category->Name, at + ".Name");
        c.InRange(category->RequiredFeature, FEATURE_TYPE_COUNT, at + ".RequiredFeature");
        c.NotNegative(category->TriumphPoints, at + ".TriumphPoints");
        c.NonEmpty(category->ListTriumphes, at + ".ListTriumphes");
        for (size_t j = 0; j < category->ListTriumphes.size(); ++j) {
            const std::string t = AssetCheck::At(at + ".ListTriumphes", j);
            const auto& triumph = category->ListTriumphes[j];
            if (!c.NotNull(triumph, t)) continue;
            c.Id(triumph->Id, triumphIds, t + ".Id");
            c.NonEmpty(triumph->Name, t + ".Name");
            // The checks below depend on what Condition means, so an out-of-range value ends the
            // work on this triumph.
            if (!c.InRange(triumph->Condition, Triumph::CONDITION_COUNT, t + ".Condition")) continue;
            // A target of 0 would be met by a progress of 0, making the triumph claimable before
            // anything was done.
            c.Require(triumph->ConditionIntValue >= 1, t + ".ConditionIntValue", "must be at least 1");
            // With a MaxCharacterLevel of 50, a target of 50 passes and 51 is reported.
            if (triumph->Condition == Condition::CharacterLevel)
                c.Require(triumph->ConditionIntValue <= data.MaxCharacterLevel, t + ".ConditionIntValue",
                          "above MaxCharacterLevel: never reachable");
            if (!triumph->IsRegional) continue;
            // Only quest counts are kept per region; any other regional condition would not
            // follow the region its description names.
            if (c.Require(triumph->Condition == Condition::QuestsPlayed, t + ".IsRegional",
                          "only a QuestsPlayed triumph can be regional"))
                c.Known(regions, triumph->RegionId, t + ".RegionId");
        }
    }
}

// Skips null entries and returns the first match, or null for an unknown id; the caller shares
// ownership of the category.
std::shared_ptr<const TriumphCategory> Triumphes::GetCategoryById(const std::string& id) const {
    for (const auto& category : ListCategories)
        if (category && category->Id == id) return category;
    return nullptr;
}

} // namespace Guild
