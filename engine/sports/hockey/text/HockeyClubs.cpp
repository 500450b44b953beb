/*
 * Reads the authored hockey clubs from a config asset and checks them. Load hands the path to
 * ConfigAsset, Visit maps the fields, and Validate writes what it finds into the caller's report
 * instead of stopping at the first problem.
 */
#include "engine/sports/hockey/text/HockeyClubs.h"

#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void HockeyClub::Visit(Platform::Archive& a) {
    a.Field("City", City);
    a.Field("Name", Name);
    a.Field("Color", Color);
}

void HockeyClubs::Visit(Platform::Archive& a) { a.Field("ListClubs", ListClubs); }

void HockeyClubs::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.Require(ListClubs.size() == CLUBS_COUNT, "ListClubs",
              "needs " + std::to_string(CLUBS_COUNT) + " clubs, has " + std::to_string(ListClubs.size()));
    // Names already seen, for the duplicate checks. Matching is exact, so two spellings that
    // differ in case count as different, and it is the later entry that gets reported.
    std::unordered_set<std::string> cities, names;
    for (size_t i = 0; i < ListClubs.size(); ++i) {
        const std::string at = AssetCheck::At("ListClubs", i);
        const auto& club = ListClubs[i];
        if (!c.NotNull(club, at)) continue;
        // An empty city is reported once as empty and stays out of the set, so two blank entries
        // are not also called duplicates.
        if (c.Require(!club->City.empty(), at + ".City", "must not be empty"))
            c.Require(cities.insert(club->City).second, at + ".City", "duplicate city " + club->City);
        if (c.Require(!club->Name.empty(), at + ".Name", "must not be empty"))
            c.Require(names.insert(club->Name).second, at + ".Name", "duplicate club name " + club->Name);
        c.Require(!club->Color.empty(), at + ".Color", "must not be empty");
    }
}

std::shared_ptr<HockeyClubs> HockeyClubs::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<HockeyClubs>(resourcePath);
}

} // namespace VexoEngine20
