#pragma once
#include <cstdint>
#include <string>

#include "engine/sports/baseball/game/IStrategyLearner.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// Scores the four batting-order sorts of an AI team: the sort in use gains a point on a win and
// loses one on a loss, so a sort that keeps losing falls behind the others and is replaced.
class TeamStrategyLearner : public Platform::Record, public IStrategyLearner {
    VEXO_RECORD(TeamStrategyLearner)
public:
    static constexpr int32_t LINEUP_STRAT_OPS = 0;
    static constexpr int32_t LINEUP_STRAT_OBP = 1;
    static constexpr int32_t LINEUP_STRAT_SLG = 2;
    static constexpr int32_t LINEUP_STRAT_WOBA = 3;
    static constexpr int32_t MAX_STARTING_EFFICIENCY = 3;

    int32_t lineupOpsEfficiency = 0;
    int32_t lineupObpEfficiency = 0;
    int32_t lineupSlgEfficiency = 0;
    int32_t lineupWobaEfficiency = 0;

    // Draws the four starting scores, 0 to 3 each, in the order OPS, OBP, SLG, wOBA.
    TeamStrategyLearner();
    explicit TeamStrategyLearner(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    void onGameEnd(bool win) override;
    // The best score; on ties the first of OPS, OBP, SLG, wOBA.
    int getLineupSortStrategy() const override;
    // "OPS", "OBP", "SLG" or "WOBA".
    std::string getLineupStrategyName() const override;

private:
    int32_t& EfficiencyOf(int strategy);
};

} // namespace VexoEngine20
