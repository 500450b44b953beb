#pragma once
// Teams built player by player for the team tests: the load constructors draw nothing, so only
// the operation under test touches the random source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballFixtures.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"

namespace VexoTest::Baseball {

using VexoEngine20::BaseballTeam;

// A batter of exactly `rating`, placed at his preferred position.
inline std::shared_ptr<BaseballBatter> RatedBatter(const std::string& id, const std::string& position, int rating) {
    for (int singles = 0; singles <= 1000; ++singles) {
        auto b = SinglesHitter(1000, singles);
        if (b->GetPlayerRating() != rating) continue;
        b->Id = id;
        b->Name = id;
        b->preferedPosition = position;
        b->currentPosition = position;
        return b;
    }
    ADD_FAILURE() << "no singles hitter rates " << rating;
    return SinglesHitter(1000, 0);
}

// A pitcher of exactly `rating` (from his career ERA).
inline std::shared_ptr<BaseballPitcher> RatedPitcher(const std::string& id, int rating, bool isStarter) {
    for (int runs = 0; runs <= 2000; ++runs) {
        auto p = Pitcher(900, runs, 1, isStarter);
        if (p->GetPlayerRating() != rating) continue;
        p->Id = id;
        p->Name = id;
        return p;
    }
    ADD_FAILURE() << "no pitcher rates " << rating;
    return Pitcher(900, 0, 1, isStarter);
}

// Batters "B0".. at first base, starters "S0".., relievers "R0"..; everybody rated 60.
inline std::shared_ptr<BaseballTeam> TeamWith(int batters, int starters, int relievers) {
    auto team = std::make_shared<BaseballTeam>(Platform::LoadTag{});
    team->Id = "T1";
    team->City = "Harbor City";
    team->Name = "Gulls";
    team->teamStrategyLearner = std::make_shared<VexoEngine20::TeamStrategyLearner>(Platform::LoadTag{});
    for (int i = 0; i < batters; ++i) team->listBatters.push_back(RatedBatter("B" + std::to_string(i), "1B", 60));
    for (int i = 0; i < starters; ++i) team->listPitchers.push_back(RatedPitcher("S" + std::to_string(i), 60, true));
    for (int i = 0; i < relievers; ++i) team->listPitchers.push_back(RatedPitcher("R" + std::to_string(i), 60, false));
    return team;
}

template <class List>
std::vector<std::string> IdsOf(const List& players) {
    std::vector<std::string> ids;
    for (const auto& p : players) ids.push_back(p->Id);
    return ids;
}
inline std::vector<std::string> BatterIds(const BaseballTeam& team) { return IdsOf(team.listBatters); }
inline std::vector<std::string> PitcherIds(const BaseballTeam& team) { return IdsOf(team.listPitchers); }

} // namespace VexoTest::Baseball
