#pragma once
#include "engine/sports/basketball/game/BasketballGameScore.h"
#include "engine/sports/common/SportGameDay.h"

namespace VexoEngine20 {

// The games of one day of the basketball season, saved under the day's own key; the saved day
// keeps ids and box scores only.
class BasketballGameDay : public SportGameDay<BasketballGameScore> {
    VEXO_RECORD(BasketballGameDay)
public:
    BasketballGameDay() = default;
    explicit BasketballGameDay(Platform::LoadTag t) : SportGameDay(t) {}
};

} // namespace VexoEngine20
