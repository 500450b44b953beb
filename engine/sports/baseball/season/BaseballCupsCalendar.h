#pragma once
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {

class BaseballAlumniCup;
class BaseballSeason;
class BaseballWorldCup;
class IPersonaEngine;
class IPostmanEngine;

// Where the cups stand in the baseball calendar: in spring training, before the first game day,
// the world cup and the alumni cup are played when the season's counters say they are due, each on
// copies of the league's players and on a seed of the season (a season resumed from its save plays
// the same cups), then kept in the world cup store and the counters moved on.
class BaseballCupsCalendar {
public:
    struct PlayedCups {
        std::shared_ptr<BaseballWorldCup> WorldCup;
        std::shared_ptr<BaseballAlumniCup> AlumniCup;
        // A cup that was due and could not be built (too few teams, no metadata): why.
        std::vector<std::string> Skipped;
    };

    // Spring training: the preseason, or, for a league whose calendar has no preseason, the day
    // before its first game day.
    static bool IsInSpringTraining(const BaseballSeason& season);
    static bool IsWorldCupDue(const BaseballSeason& season);
    static bool IsAlumniCupDue(const BaseballSeason& season);
    // Plays the cups due now (none outside spring training). A cup that cannot be built is named in
    // Skipped and its counter stays, so it is due again. The caller saves the season.
    static PlayedCups PlayDueCups(BaseballSeason& season, IPersonaEngine& feed, IPostmanEngine& inbox);
};

} // namespace VexoEngine20
