#pragma once
#include <memory>
#include <string>

#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"

namespace VexoTest {

// A generated club of 23 (5 of each forward position, 6 defencemen, 2 goalies), lined up.
inline std::shared_ptr<VexoEngine20::HockeyTeam> HockeyClub(const std::string& id) {
    auto team = std::make_shared<VexoEngine20::HockeyTeam>("City" + id, "Club" + id, "white");
    team->Id = id;
    team->GenerateTeam(VexoEngine20::GeneratedPlayerNames(), {});
    return team;
}

} // namespace VexoTest
