#pragma once
#include <cstdint>

namespace Platform {

// A span of time in 100 ns ticks, the unit DateTime uses; what the formatter's hh:mm:ss forms print.
struct Duration {
    static constexpr int64_t TICKS_PER_MS = 10000;
    static constexpr int64_t TICKS_PER_SECOND = 10000000;
    static constexpr int64_t TICKS_PER_MINUTE = 600000000;
    static constexpr int64_t TICKS_PER_HOUR = 36000000000;
    static constexpr int64_t TICKS_PER_DAY = 864000000000;

    int64_t Ticks = 0;

    static constexpr Duration FromMs(int64_t ms) { return Duration{ms * TICKS_PER_MS}; }
    static constexpr Duration FromSeconds(int64_t s) { return Duration{s * TICKS_PER_SECOND}; }
    constexpr int64_t TotalMs() const { return Ticks / TICKS_PER_MS; }

    friend constexpr bool operator==(const Duration&, const Duration&) = default;
};

} // namespace Platform
