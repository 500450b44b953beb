#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/common/SportSeason.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeyGameDay.h"
#include "engine/sports/hockey/season/HockeyTeamStats.h"

namespace VexoEngine20 {

// The hockey league's season: its clubs (an even number; the league has 32) and their standings
// rows, the schedule of game days with its storage and look-ups (the season frame), the playoff
// round lists and the free-agent pool. Regular days 0..81, preseason days 0..7; playoff days run
// on behind them.
class HockeySeason : public StandardSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay> {
    VEXO_RECORD(HockeySeason)
public:
    static constexpr int32_t DAYS_IN_SEASON = 82;
    static constexpr int32_t PRESEASON_DAYS = 8;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DRAFT_ROUNDS = 2;
    static constexpr int32_t CLUBS_COUNT = 32;
    // Game days the cache keeps between look-ups.
    static constexpr size_t CACHED_DAYS = 7;

    // Its saved fields are the standard season's.
    HockeySeason() : StandardSeason(CACHED_DAYS) {}
    explicit HockeySeason(Platform::LoadTag) : StandardSeason(CACHED_DAYS) {}

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS; }
    // One day of shuffled pairings.
    void GenerateGameDayForDay(int day) override;
    // Comes with the offseason's hall of fame; until then no player is worthy.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }

    std::shared_ptr<HockeyTeamStats> GetHockeyTeamStatsById(const std::string& teamId) const { return TeamStatsById(teamId); }
};

} // namespace VexoEngine20
