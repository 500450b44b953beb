/*
 * Saves, looks up and checks the authored achievements. The list comes in through the config asset
 * loader, Validate then reports bad entries one by one, and lookups by id walk the list in its
 * authored order.
 */
#include "engine/features/achievements/Achievement.h"

#include <cmath>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void Achievement::Visit(Platform::Archive& a) {
    a.Field("Icon", Icon);
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("Category", Category);
    a.Field("Xp", Xp);
    a.Field("IsImplemented", IsImplemented);
}

std::shared_ptr<Achievement> Achievements::GetAchievementById(const std::string& id) const {
    // Null entries are skipped; should two entries share an id, the first one wins.
    for (const auto& a : ListAchievements)
        if (a && a->Id == id) return a;
    return nullptr;
}

std::shared_ptr<Achievements> Achievements::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<Achievements>(resourcePath);
}

void Achievements::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListAchievements.size(); ++i) {
        const std::string at = AssetCheck::At("ListAchievements", i);
        const auto& a = ListAchievements[i];
        // A null entry is reported and passed over, since the checks below read through the
        // pointer.
        if (!c.NotNull(a, at)) continue;
        c.Id(a->Id, ids, at + ".Id", "achievement id");
        c.NonEmpty(a->Name, at + ".Name");
        c.InRange(a->Category, Achievement::CATEGORY_COUNT, at + ".Category", "category");
        // The isfinite test also turns down infinity, which would pass the comparison alone.
        c.Require(std::isfinite(a->Xp) && a->Xp >= 0, at + ".Xp", "must be a number of at least 0");
    }
}

void Achievements::Visit(Platform::Archive& a) { a.Field("ListAchievements", ListAchievements); }

} // namespace VexoEngine20
