/*
 * Holds the summary of a finished season as plain public fields that the archive visits.
 * Subclasses fill it in two steps: the protected constructor takes the result figures, and
 * SetCoachOfYear adds the award winner afterwards.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/league/SportsTeam.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One line of a league's history: the year, its champion and the user's record.
class SportsSeasonHistory : public Platform::Record {
    VEXO_ABSTRACT_RECORD(SportsSeasonHistory)
public:
    enum class HistoryType : int32_t {
        BatterWar = 0,
        BatterDoubles = 1,
        BatterTriples = 2,
        PitcherWar = 3,
        PitcherGameScore = 4,
        Wins = 5,
        CareerHr = 6,
        CareerK = 7,
        CareerWins = 8,
        CareerHits = 9,
    };

    int32_t Year = 0;
    std::string ChampionId;
    bool DidCoachMadePlayoffs = false;
    int32_t CoachWins = 0;
    int32_t CoachLoses = 0;
    std::string CoachYearTeamId;
    std::string CoachYearTeamName;

    SportsSeasonHistory() = default;

    void Visit(Platform::Archive& a) override;

protected:
    // Leaves both coach-of-the-year strings empty; they stay so unless SetCoachOfYear is called.
    SportsSeasonHistory(int32_t year, std::string championId, bool didCoachMadePlayoffs, int32_t coachWins,
                        int32_t coachLoses)
        : Year(year), ChampionId(std::move(championId)), DidCoachMadePlayoffs(didCoachMadePlayoffs),
          CoachWins(coachWins), CoachLoses(coachLoses) {}

    // Copies strings out of the team, so later changes to it don't alter the history.
    // CoachYearTeamName receives the coach's name, not the team's.
    void SetCoachOfYear(const SportsTeam& team) {
        CoachYearTeamId = team.Id;
        CoachYearTeamName = team.CoachName;
    }
};

} // namespace VexoEngine20
