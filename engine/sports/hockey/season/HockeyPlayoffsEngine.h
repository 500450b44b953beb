#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "engine/sports/hockey/season/HockeyGameDay.h"

namespace VexoEngine20 {

class HockeySeason;

// The hockey bracket over the season's round lists: eight clubs of each conference, best of
// five in the first round and best of seven after it, one game day at a time for the series
// still open. Stateless.
class HockeyPlayoffsEngine {
public:
    static constexpr int CLUBS_PER_CONFERENCE = 8;
    static constexpr int FIRST_ROUND_WINS = 3;
    static constexpr int SERIES_WINS = 4;

    // The sixteen ids in seeding order (west first; in each conference 1, 8, 2, 7, 3, 6, 4, 5).
    // A conference with fewer than eight clubs cannot fill the bracket: refused
    // (std::invalid_argument), nothing changed.
    static std::vector<std::string> Seeding(const HockeySeason& season);
    // Seeds the round lists and makes the first playoff day.
    static void StartPlayoffs(HockeySeason& season);
    // The first eight clubs of that conference, in the ranking's order.
    static std::vector<std::shared_ptr<HockeyTeam>> GetBestTeamsInConference(const std::vector<std::shared_ptr<HockeyTeam>>& ranked,
                                                                             int conference);
    // The next day of the open series; else the next round at once; after the final, the champion.
    static void CheckIfPlayoffsDayIsNeeded(HockeySeason& season);
    // One game of an open series added to the day (made when none); a decided series adds none.
    static std::shared_ptr<HockeyGameDay> CreatePlayoffsSeriesGameIfNeeded(const HockeySeason& season, const std::string& firstTeamId,
                                                                           const std::string& secondTeamId, int winsRequired,
                                                                           std::shared_ptr<HockeyGameDay> gameDay);
    // The round's series winners into the next round's list, drawn into new pairs; every club of
    // the round starts the next with no playoff wins or losses.
    static void AddTeamForNextPlayoffsRound(HockeySeason& season);
    // A day with one game between the two finalists.
    static void GeneratePlayoffsFinale(HockeySeason& season);
};

} // namespace VexoEngine20
