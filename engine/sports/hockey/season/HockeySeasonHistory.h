#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/league/SeasonConfig.h"
#include "engine/league/SportsSeasonHistory.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class HockeySeason;

// The hockey league's mode settings: the common ones.
class HockeySeasonConfig : public SeasonConfig {
    VEXO_RECORD(HockeySeasonConfig)
public:
    HockeySeasonConfig() = default;
    explicit HockeySeasonConfig(Platform::LoadTag) {}
};

// A season leader's id with the id of his club at the season's end.
class HockeyPlayerAndTeamIds : public Platform::Record {
    VEXO_RECORD(HockeyPlayerAndTeamIds)
public:
    std::string Item1; // player id
    std::string Item2; // club id

    HockeyPlayerAndTeamIds() = default;
    explicit HockeyPlayerAndTeamIds(Platform::LoadTag) {}
    HockeyPlayerAndTeamIds(std::string playerId, std::string teamId) : Item1(std::move(playerId)), Item2(std::move(teamId)) {}

    void Visit(Platform::Archive& a) override;
};

// One hockey year's line of the league history: the MVP and the four leaders with their counts.
class HockeySeasonHistory : public SportsSeasonHistory {
    VEXO_RECORD(HockeySeasonHistory)
public:
    using Ids = std::shared_ptr<HockeyPlayerAndTeamIds>;

    Ids MvpAndTeamId;
    std::string MvpName;
    Ids GoalsChampionAndTeamId;
    std::string GoalsChampionName;
    Ids AssistsChampionAndTeamId;
    std::string AssistsChampionName;
    Ids BlocksChampionAndTeamId;
    std::string BlocksChampionName;
    Ids SavesChampionAndTeamId;
    std::string SavesChampionName;
    int32_t MostGoals = 0;
    int32_t MostAssists = 0;
    int32_t MostBlocks = 0;
    // The save-percentage leader's saves (a count).
    int32_t MostSaves = 0;

    HockeySeasonHistory() = default;
    explicit HockeySeasonHistory(Platform::LoadTag) {}
    HockeySeasonHistory(int32_t year, std::string championId, bool didCoachMadePlayoffs, int32_t coachWins, int32_t coachLoses)
        : SportsSeasonHistory(year, std::move(championId), didCoachMadePlayoffs, coachWins, coachLoses) {}

    void Visit(Platform::Archive& a) override;

    // The coach of the year, the MVP and the leaders of the season. A leader board without an
    // eligible player, or a leader no club has, leaves its fields empty.
    void SetSeasonStats(const HockeySeason& season);
};

} // namespace VexoEngine20
