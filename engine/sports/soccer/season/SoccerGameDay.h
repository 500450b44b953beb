#pragma once
#include "engine/sports/common/SportGameDay.h"
#include "engine/sports/soccer/game/SoccerGameScore.h"

namespace VexoEngine20 {

// The matches of one day of the soccer calendar, saved under the day's own key.
class SoccerGameDay : public SportGameDay<SoccerGameScore> {
    VEXO_RECORD(SoccerGameDay)
public:
    SoccerGameDay() = default;
    explicit SoccerGameDay(Platform::LoadTag t) : SportGameDay(t) {}
};

} // namespace VexoEngine20
