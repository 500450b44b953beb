/*
 * Supplies generated leagues with team identities and players' family names, and throws when
 * either source falls short, which LeagueOrReport turns into a line on stderr.
 */
#include "SimLeague.h"

#include <stdexcept>

#include "SimReport.h"
#include "engine/core/DataContainer.h"

namespace VexoSim {

std::vector<TeamIdentity> InventedTeams(std::size_t count, const std::string& nickname, const std::string& color) {
    const auto& cities = TeamCities();
    // Cities are not reused, so the list's 32 names are the limit.
    if (count > cities.size()) throw std::runtime_error("more teams than invented cities");
    std::vector<TeamIdentity> teams;
    for (std::size_t i = 0; i < count; ++i) teams.push_back({cities[i], nickname, color});
    return teams;
}

const std::vector<std::string>& PlayerFamilyNames() {
    const auto& names = VexoEngine20::DataContainer::Instance().GetListLastNames();
    if (names.empty()) throw std::runtime_error("no family names to draw players' names from");
    return names;
}

} // namespace VexoSim
