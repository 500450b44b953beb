#pragma once
#include "engine/sports/common/SportGameDay.h"
#include "engine/sports/hockey/game/HockeyGameScore.h"

namespace VexoEngine20 {

// The games of one day of the hockey calendar, saved under the day's own key.
class HockeyGameDay : public SportGameDay<HockeyGameScore> {
    VEXO_RECORD(HockeyGameDay)
public:
    HockeyGameDay() = default;
    explicit HockeyGameDay(Platform::LoadTag t) : SportGameDay(t) {}
};

} // namespace VexoEngine20
