/*
 * Passes the team catalogue's cities, names and colours to an archive and answers lookups over the
 * lists it holds. The lookups skip null entries and scan the lists afresh on each call, so there
 * is no index to refresh when a list changes. Matching a team name to its logo ignores case, while
 * cities and colours are ordered by raw bytes.
 */
#include "engine/core/catalogue/TeamData.h"

#include <algorithm>
#include <typeinfo>

#include "platform/serialization/Archive.h"
#include "platform/system/Utf8.h"

namespace VexoEngine20 {

void City::Visit(Platform::Archive& a) {
    a.Field("name", name);
    a.Field("logo", logo);
    a.Field("color", color);
    a.Field("conference", conference);
}

void TeamName::Visit(Platform::Archive& a) {
    a.Field("name", name);
    a.Field("logo", logo);
    a.Field("isLocked", isLocked);
    a.Field("LogoPrice", LogoPrice);
}

void TeamColor::Visit(Platform::Archive& a) {
    a.Field("name", name);
    a.Field("code", code);
}

void TeamData::Visit(Platform::Archive& a) {
    a.Field("listCities", listCities);
    a.Field("listTeamNames", listTeamNames);
    a.Field("listColors", listColors);
}

namespace {

// Walks both strings by code point with separate byte offsets, since a letter's two cases may
// differ in encoded length.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        auto ca = Platform::Utf8::DecodeAt(a, i);
        auto cb = Platform::Utf8::DecodeAt(b, j);
        if (Platform::Utf8::ToLower(ca.codePoint) != Platform::Utf8::ToLower(cb.codePoint)) return false;
        i += ca.length;
        j += cb.length;
    }
    // Both must be used up: "Hawks" against "Hawk" stops at 4 of 5 bytes, so a prefix is no match.
    return i == a.size() && j == b.size();
}

} // namespace

int City::Compare(const City& x, const City& y) {
    if (typeid(x) != typeid(City) || typeid(y) != typeid(City)) return 0;
    return x.name.compare(y.name);
}

std::vector<std::string> TeamData::getListTeamNames() const {
    std::vector<std::string> names;
    for (const auto& teamName : listTeamNames)
        if (teamName && !teamName->isLocked) names.push_back(teamName->name);
    return names;
}

std::string TeamData::getLogoFromTeamName(const std::string& teamName) const {
    // Locked names match here too, unlike in getListTeamNames.
    for (const auto& candidate : listTeamNames)
        if (candidate && EqualsIgnoreCase(candidate->name, teamName)) return candidate->logo;
    return {};
}

std::vector<std::shared_ptr<TeamColor>> TeamData::GetSortedListColors(
    const std::vector<std::shared_ptr<CustomColor>>& customColors) const {
    std::vector<std::shared_ptr<TeamColor>> colors;
    for (const auto& color : listColors)
        if (color) colors.push_back(color);
    // Custom colours become new objects, while catalogue ones stay shared with listColors, so
    // editing those in the result edits the catalogue.
    for (const auto& custom : customColors)
        if (custom) colors.push_back(std::make_shared<TeamColor>(custom->Name, custom->ColorCode));
    std::stable_sort(colors.begin(), colors.end(),
                     [](const auto& a, const auto& b) { return a->name < b->name; });
    return colors;
}

} // namespace VexoEngine20
