#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/persistence/ScopedSaveRoot.h"

namespace VexoSim {

// What one turn of a season command's loop did.
enum class LoopStep {
    Day,     // a day of the calendar went by: it counts against --days
    Between, // a step between days (a report, a season change) that is no day of its own
    Done,    // the last season is over: the run ends
    Failed,  // the step told why on stderr: the run ends with bad data
};

// Where a season command saves, and its warnings on kept-aside files while it runs: the --save
// folder, or without one a scratch folder (on the RAM disk where there is one) that goes away after
// the run, so that the days still go through the store.
class SeasonSaveFolder {
public:
    // Empty when the folder is ready; else the message that says why not.
    std::optional<std::string> Open(const std::string& saveDir, const std::string& scratchName);

private:
    struct Listening {
        Listening();
        ~Listening();
    } listening; // declared first: it outlasts the scratch folder
    std::optional<VexoEngine20::ScopedSaveRoot> scratch;
};

// One sport's pieces of the season loop. Each step saves what it changed in its own batch, in the
// sport's own order, so that a run killed between two steps resumes from a whole day.
struct SeasonLoopSteps {
    int maxDays = 0;                   // --days: 0 plays on to the last season's end
    bool offseasonFirst = false;       // the offseason is asked for before the season's end, not after
    std::function<bool()> isOffseason; // none: the season end steps through the offseason itself
    std::function<bool()> isSeasonComplete;
    std::function<void()> beginTurn; // the turn's clock and draws, before anything else
    std::function<LoopStep()> offseason;
    std::function<LoopStep()> seasonEnd;
    std::function<LoopStep()> gameDay;
    std::function<void()> endTurn;                    // after every turn that did not end the run
    std::function<void()> outOfDays;                  // --days ran out before the run's end
    std::function<void()> drain;                      // the saves still in flight, once the loop is left
    std::function<int(const std::exception&)> failed; // a step threw: its one line, and the exit code
};

struct SeasonLoopEnd {
    int days = 0;                // the days this run played
    std::optional<int> exitCode; // set when a step failed: the command returns it
};

// Where a season's calendar stands, as one count from the offseason's first day: the offseason's
// days, then spring training's from 40, then the season's and its playoffs' from 50 (the day count
// runs on through the playoffs). For the league clock of a sport whose offseason and spring
// training are counted in days.
template <class Season>
int64_t CalendarDay(const Season& season) {
    if (season.IsOffseason) return season.OffseasonDay;
    if (season.IsPreseason) return 40 + season.CurrentDay;
    return 50 + season.CurrentDay;
}

// The day loop every season command shares: one step a turn until --days runs out, the last season
// ends or a step fails.
SeasonLoopEnd RunSeasonLoop(const SeasonLoopSteps& steps);

} // namespace VexoSim
