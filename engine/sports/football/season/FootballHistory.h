#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/league/SeasonConfig.h"
#include "engine/league/SportsSeasonHistory.h"
#include "engine/league/SportsTeamStats.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class FootballSeason;

// The football league's mode settings: the common ones.
class FootballSeasonConfig : public SeasonConfig {
    VEXO_RECORD(FootballSeasonConfig)
public:
    FootballSeasonConfig() = default;
    explicit FootballSeasonConfig(Platform::LoadTag) {}
};

// The MVP's id with the id of his team at the season's end.
class FootballPlayerAndTeamIds : public Platform::Record {
    VEXO_RECORD(FootballPlayerAndTeamIds)
public:
    std::string Item1; // player id
    std::string Item2; // team id

    FootballPlayerAndTeamIds() = default;
    explicit FootballPlayerAndTeamIds(Platform::LoadTag) {}
    FootballPlayerAndTeamIds(std::string playerId, std::string teamId) : Item1(std::move(playerId)), Item2(std::move(teamId)) {}

    void Visit(Platform::Archive& a) override;
};

// One football year's line of the league history: the final standings rows and the MVP.
class FootballHistory : public SportsSeasonHistory {
    VEXO_RECORD(FootballHistory)
public:
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamStats;
    std::shared_ptr<FootballPlayerAndTeamIds> MvpAndTeamId;
    std::string MvpName;

    FootballHistory() = default;
    explicit FootballHistory(Platform::LoadTag) {}
    FootballHistory(int32_t year, std::string championId, bool didCoachMadePlayoffs, int32_t coachWins, int32_t coachLoses)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, coachWins, coachLoses) {}

    void Visit(Platform::Archive& a) override;

    // A copy of the standings rows, the coach of the year and the MVP; an MVP no team holds leaves
    // both MVP fields unset.
    void SetSeasonStats(const FootballSeason& season);
};

} // namespace VexoEngine20
