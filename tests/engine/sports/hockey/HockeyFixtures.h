#pragma once
#include <memory>
#include <string>

#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeySeason.h"

namespace VexoTest {

// A generated club of 23 (5 of each forward position, 6 defencemen, 2 goalies), lined up.
inline std::shared_ptr<VexoEngine20::HockeyTeam> HockeyClub(const std::string& id) {
    auto team = std::make_shared<VexoEngine20::HockeyTeam>("City" + id, "Club" + id, "white");
    team->Id = id;
    team->GenerateTeam(VexoEngine20::GeneratedPlayerNames(), {});
    return team;
}

// A season of that many generated clubs, ids "T0", "T1", ...
inline std::shared_ptr<VexoEngine20::HockeySeason> HockeyLeague(int clubs) {
    auto season = std::make_shared<VexoEngine20::HockeySeason>();
    for (int i = 0; i < clubs; ++i) season->AddNewTeam(HockeyClub("T" + std::to_string(i)));
    return season;
}

} // namespace VexoTest
