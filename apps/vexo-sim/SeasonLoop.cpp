#include "SeasonLoop.h"

#include "SimCommands.h"

namespace VexoSim {

std::optional<int> RunSeasonLoop(const SeasonLoopSteps& s) {
    int days = 0;
    try {
        while (s.maxDays == 0 || days < s.maxDays) {
            if (s.beginTurn) s.beginTurn();
            LoopStep step;
            if (s.offseasonFirst && s.isOffseason()) step = s.offseason();
            else if (s.isSeasonComplete()) step = s.seasonEnd();
            else if (!s.offseasonFirst && s.isOffseason()) step = s.offseason();
            else step = s.gameDay();
            if (step == LoopStep::Failed) return EXIT_BAD_DATA;
            if (step == LoopStep::Done) break;
            if (step == LoopStep::Day) ++days;
            if (s.endTurn) s.endTurn();
        }
        if (s.drain) s.drain();
    } catch (const std::exception& e) {
        return s.failed(e);
    }
    return std::nullopt;
}

} // namespace VexoSim
