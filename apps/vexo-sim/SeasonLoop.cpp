#include "SeasonLoop.h"

#include "SimCommands.h"

namespace VexoSim {

SeasonLoopEnd RunSeasonLoop(const SeasonLoopSteps& s) {
    SeasonLoopEnd end;
    int& days = end.days;
    try {
        for (;;) {
            if (s.maxDays != 0 && days >= s.maxDays) {
                if (s.outOfDays) s.outOfDays();
                break;
            }
            if (s.beginTurn) s.beginTurn();
            LoopStep step;
            const auto offseason = [&] { return s.isOffseason && s.isOffseason(); };
            if (s.offseasonFirst && offseason()) step = s.offseason();
            else if (s.isSeasonComplete()) step = s.seasonEnd();
            else if (!s.offseasonFirst && offseason()) step = s.offseason();
            else step = s.gameDay();
            if (step == LoopStep::Failed) {
                end.exitCode = EXIT_BAD_DATA;
                return end;
            }
            if (step == LoopStep::Done) break;
            if (step == LoopStep::Day) ++days;
            if (s.endTurn) s.endTurn();
        }
        if (s.drain) s.drain();
    } catch (const std::exception& e) {
        end.exitCode = s.failed(e);
    }
    return end;
}

} // namespace VexoSim
