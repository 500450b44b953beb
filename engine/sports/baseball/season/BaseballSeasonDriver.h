#pragma once
// A league without a user, played day by day through the store and the calendar: each day's
// games are played and applied to the standings, the day advances, the bracket moves on after the
// last regular-season day, and the season is saved with its days as one save. Drivers,
// benchmarks and tests use it until the league has its full day loop.
#include <cstdint>
#include <memory>
#include <vector>

namespace VexoEngine20 {

class BaseballSeason;
class BaseballTeam;

class BaseballSeasonDriver {
public:
    // Most playoff days a season can take: the wildcard day, five, seven and seven games.
    static constexpr int MAX_PLAYOFF_DAYS = 1 + 5 + 7 + 7;

    // A new season of these teams (conferences dealt in turn: west, east, central), started and
    // given its regular-season calendar, saved through the store. Needs the store's saver.
    static std::shared_ptr<BaseballSeason> NewSeason(const std::vector<std::shared_ptr<BaseballTeam>>& teams);

    // Plays the current day and saves (see above); returns the games played. A season already
    // complete is refused (std::logic_error). The random generator is seeded from the season's
    // id and day first, so a season resumed from its save plays the days it would have played.
    static int PlayDay(const std::shared_ptr<BaseballSeason>& season);

    // A fingerprint of what the season has played: every stored day's scores, the standings, the
    // players' season lines and the champion. Equal for a season played straight through and one
    // saved and resumed.
    static uint64_t Checksum(const BaseballSeason& season);

private:
    static void ApplyResult(BaseballSeason& season, BaseballTeam& team, bool hasWon);
};

} // namespace VexoEngine20
