#pragma once
#include <string>

namespace VexoEngine20 {

// A team's chooser of its batting-order sort, taught by the results of its games.
class IStrategyLearner {
public:
    virtual ~IStrategyLearner() = default;
    virtual void onGameEnd(bool win) = 0;
    virtual int getLineupSortStrategy() const = 0;
    virtual std::string getLineupStrategyName() const = 0;
};

} // namespace VexoEngine20
