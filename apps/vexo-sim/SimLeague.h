#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/league/Season.h"
#include "platform/serialization/Archive.h"

namespace VexoSim {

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
