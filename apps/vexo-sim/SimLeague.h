#pragma once

#include <cstddef>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/RoundRobin.h"
#include "engine/league/Season.h"
#include "platform/serialization/Archive.h"

namespace VexoSim {

// What a generated team is called.
struct TeamIdentity {
    std::string City;
    std::string Name;
    std::string Color;
};

// `count` invented teams: the invented cities in turn, each with the sport's nickname and colour.
std::vector<TeamIdentity> InventedTeams(std::size_t count, const std::string& nickname, const std::string& color);

// The league's own family names ("Data/lastnames"), which every generated player is named from.
// Throws when there are none.
const std::vector<std::string>& PlayerFamilyNames();

// The league of a games command: one team for each identity, numbered from T1, its roster filled
// by fillRoster(team, index) one team after the other (so the draws keep one order). The same
// teams play the whole run.
template <class Team, class FillRoster>
std::vector<std::shared_ptr<Team>> BuildLeague(const std::vector<TeamIdentity>& identities, FillRoster fillRoster) {
    std::vector<std::shared_ptr<Team>> teams;
    teams.reserve(identities.size());
    for (std::size_t i = 0; i < identities.size(); ++i) {
        const TeamIdentity& identity = identities[i];
        auto team = std::make_shared<Team>(identity.City, identity.Name, identity.Color);
        team->Id = "T" + std::to_string(i + 1);
        fillRoster(*team, static_cast<int>(i));
        teams.push_back(std::move(team));
    }
    return teams;
}

// The league make() builds; none, with the reason on stderr, when its data cannot be read.
template <class Make>
auto LeagueOrReport(const char* sport, Make make) -> decltype(make()) {
    try {
        return make();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexo-sim: cannot build the %s league: %s\n", sport, e.what());
        return {};
    }
}

// Plays `count` games on the league's balanced double round robin, round after round (and again
// from the first round after the last): play(home, visitor, game), the game numbered from 0.
// Nothing of a played game is kept here.
template <class Team, class Play>
void PlaySchedule(const std::vector<std::shared_ptr<Team>>& teams, int count, Play play) {
    const VexoEngine20::RoundRobin schedule(static_cast<int>(teams.size()));
    int played = 0;
    for (int round = 0; played < count; ++round)
        for (const auto& [home, visitor] : schedule.Round(round)) {
            if (played == count) return;
            play(teams[static_cast<std::size_t>(home)], teams[static_cast<std::size_t>(visitor)], played++);
        }
}

// A league that is only its teams: what the features a command drives look teams and players up
// in, with no calendar, no statistics and no hall of fame. Never saved.
template <class Team>
class TeamsOnlyLeague : public VexoEngine20::Season {
    VEXO_RECORD(TeamsOnlyLeague)
public:
    using SportsTeam = VexoEngine20::SportsTeam;
    using SportsPlayer = VexoEngine20::SportsPlayer;

    std::vector<std::shared_ptr<Team>> Teams;
    // What the features read as the season's length; a league without a calendar has none.
    int daysInSeason = 0;

    void Visit(Platform::Archive& a) override { Season::Visit(a); }
    int DraftDay() const override { return 0; }
    int DaysInSeason() const override { return daysInSeason; }
    int DraftRoundsNumber() const override { return 0; }
    void AddNewTeam(const std::shared_ptr<SportsTeam>&) override {}
    void GenerateGameDayForDay(int) override {}
    void SaveGamedays() override {}
    bool IsSeasonComplete() const override { return false; }
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) const override {
        for (const auto& t : Teams)
            if (t->Id == teamId) return t;
        return nullptr;
    }
    std::shared_ptr<VexoEngine20::SportsTeamStats> GetTeamStatsById(const std::string&) const override {
        return nullptr;
    }
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override {
        for (const auto& t : Teams)
            if (auto p = t->getPlayerById(playerId)) return p;
        return nullptr;
    }
    bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }
};

} // namespace VexoSim
