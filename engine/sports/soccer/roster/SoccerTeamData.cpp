/*
 * Reads, writes and checks the soccer form of the team catalogue. Visit adds the countries to the
 * fields of TeamData, Load goes through ConfigAsset, and Validate walks countries and then their
 * cities, carrying on after a fault so that one run reports them all.
 */
#include "engine/sports/soccer/roster/SoccerTeamData.h"

#include <set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void SoccerCountry::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("ListCities", ListCities);
}

void SoccerTeamData::Visit(Platform::Archive& a) {
    TeamData::Visit(a);
    a.Field("ListCountries", ListCountries);
}

void SoccerTeamData::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.NonEmpty(ListCountries, "ListCountries");
    std::set<int32_t> ids;
    std::set<std::string> names;
    for (size_t i = 0; i < ListCountries.size(); ++i) {
        const std::string at = AssetCheck::At("ListCountries", i);
        const auto& country = ListCountries[i];
        if (!c.NotNull(country, at)) continue;
        c.Require(ids.insert(country->Id).second, at + ".Id", "duplicate country id " + std::to_string(country->Id));
        // A missing name is reported once as empty and stays out of the duplicate check.
        if (c.NonEmpty(country->Name, at + ".Name"))
            c.Require(names.insert(country->Name).second, at + ".Name", "duplicate country name " + country->Name);
        // This counts list entries; null, unnamed or repeated cities are included here and
        // reported by the loop below.
        c.Require(country->ListCities.size() >= MIN_CITIES_PER_COUNTRY, at + ".ListCities",
                  "needs at least " + std::to_string(MIN_CITIES_PER_COUNTRY) + " cities for a league");
        // The set starts afresh for each country, so two countries may share a city name.
        std::set<std::string> cities;
        for (size_t j = 0; j < country->ListCities.size(); ++j) {
            const std::string cityAt = at + "." + AssetCheck::At("ListCities", j);
            const auto& city = country->ListCities[j];
            if (!c.NotNull(city, cityAt) || !c.NonEmpty(city->name, cityAt + ".name")) continue;
            c.Require(cities.insert(city->name).second, cityAt + ".name", "duplicate city " + city->name);
        }
    }
}

std::shared_ptr<SoccerTeamData> SoccerTeamData::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<SoccerTeamData>(resourcePath);
}

} // namespace VexoEngine20
