#pragma once
#include <string>

#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/common/SportGameDay.h"

namespace VexoEngine20 {

// The games of one day of the baseball calendar, in scheduling order; saved under its own key.
class BaseballGameDay : public SportGameDay<BaseballGameScore> {
    VEXO_RECORD(BaseballGameDay)
public:
    BaseballGameDay() = default;
    explicit BaseballGameDay(Platform::LoadTag t) : SportGameDay(t) {}

    GameScorePtr getGameScoreByTeamId(const std::string& teamId) const { return GetGameScoreByTeamId(teamId); }
    GameScorePtr getGameScoreById(const std::string& gamescoreId) const { return GetGameScoreById(gamescoreId); }
};

} // namespace VexoEngine20
