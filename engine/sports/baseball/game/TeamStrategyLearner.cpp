/*
 * Keeps one score per batting-order sort and lets the highest decide which sort is used. onGameEnd
 * credits the result to the sort that getLineupSortStrategy currently names, so one loss can
 * already hand the choice to another sort at the next question.
 */
#include "engine/sports/baseball/game/TeamStrategyLearner.h"

#include <array>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

TeamStrategyLearner::TeamStrategyLearner()
    : lineupOpsEfficiency(RandomExtension::NextInt(0, MAX_STARTING_EFFICIENCY)),
      lineupObpEfficiency(RandomExtension::NextInt(0, MAX_STARTING_EFFICIENCY)),
      lineupSlgEfficiency(RandomExtension::NextInt(0, MAX_STARTING_EFFICIENCY)),
      lineupWobaEfficiency(RandomExtension::NextInt(0, MAX_STARTING_EFFICIENCY)) {}

void TeamStrategyLearner::Visit(Platform::Archive& a) {
    a.Field("lineupOpsEfficiency", lineupOpsEfficiency);
    a.Field("lineupObpEfficiency", lineupObpEfficiency);
    a.Field("lineupSlgEfficiency", lineupSlgEfficiency);
    a.Field("lineupWobaEfficiency", lineupWobaEfficiency);
}

int32_t& TeamStrategyLearner::EfficiencyOf(int strategy) {
    switch (strategy) {
    case LINEUP_STRAT_OBP: return lineupObpEfficiency;
    case LINEUP_STRAT_SLG: return lineupSlgEfficiency;
    case LINEUP_STRAT_WOBA: return lineupWobaEfficiency;
    default: return lineupOpsEfficiency;
    }
}

void TeamStrategyLearner::onGameEnd(bool win) {
    // The sort is looked up before its score moves, so the result goes to the one that led. With
    // OPS 2, OBP 3, SLG 1 and WOBA 3, OBP leads; a loss drops it to 2 and WOBA leads next.
    int32_t& score = EfficiencyOf(getLineupSortStrategy());
    score = Platform::SaturateToInt32(int64_t{score} + (win ? 1 : -1));
}

int TeamStrategyLearner::getLineupSortStrategy() const {
    // The positions must match the LINEUP_STRAT_ constants, since the index found is returned as
    // the strategy. The strict comparison keeps the earlier one on a tie.
    const std::array<int32_t, 4> scores{lineupOpsEfficiency, lineupObpEfficiency, lineupSlgEfficiency,
                                        lineupWobaEfficiency};
    int best = LINEUP_STRAT_OPS;
    for (int s = 1; s < static_cast<int>(scores.size()); ++s)
        if (scores[static_cast<size_t>(s)] > scores[static_cast<size_t>(best)]) best = s;
    return best;
}

std::string TeamStrategyLearner::getLineupStrategyName() const {
    switch (getLineupSortStrategy()) {
    case LINEUP_STRAT_OBP: return "OBP";
    case LINEUP_STRAT_SLG: return "SLG";
    case LINEUP_STRAT_WOBA: return "WOBA";
    default: return "OPS";
    }
}

} // namespace VexoEngine20
