#pragma once
#include <cmath>

namespace GuildApp {

// A countdown shows whole seconds left (cut, not rounded): its text changes when the time left
// crosses the next whole second below it. The frame is asked for just past that point, so one
// frame a second is enough to keep the label true.
inline double SecondsToNextTick(double leftMs) {
    if (!(leftMs > 0)) return 0;
    constexpr double MARGIN_MS = 5;
    const double intoSecond = std::fmod(leftMs, 1000.0);
    return (intoSecond + MARGIN_MS) / 1000.0;
}

} // namespace GuildApp
