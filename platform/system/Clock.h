#pragma once
#include <atomic>
#include <cstdint>

#include "platform/system/DateTime.h"

namespace Platform {

// Wall-clock time behind a seam, so timestamp rules can be tested and drivers can run fake days.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t UtcNowMs() const = 0;
    // Local wall-clock time (kind Local).
    virtual DateTime LocalNow() const = 0;
    // Local time minus UTC at the instant `utcMs` (time zones and summer time shift it).
    virtual int64_t LocalOffsetMs(int64_t utcMs) const {
        (void)utcMs;
        return LocalNow().ToUnixMs() - UtcNowMs();
    }
};

class SystemClock final : public Clock {
public:
    int64_t UtcNowMs() const override;
    DateTime LocalNow() const override;
    int64_t LocalOffsetMs(int64_t utcMs) const override;
};

// Starts at a given UTC instant; local time is UTC shifted by a fixed offset.
class FakeClock final : public Clock {
public:
    explicit FakeClock(int64_t utcMs = 1767225600000 /* 2026-01-01 */, int32_t offsetMinutes = 0)
        : nowMs(utcMs), offset(offsetMinutes) {}
    int64_t UtcNowMs() const override { return nowMs.load(); }
    DateTime LocalNow() const override {
        return DateTime::FromUnixMs(nowMs.load() + int64_t{offset} * 60000, DateTime::Kind::Local);
    }
    int64_t LocalOffsetMs(int64_t) const override { return int64_t{offset} * 60000; }
    void Set(int64_t utcMs) { nowMs = utcMs; }
    void Advance(int64_t ms) { nowMs += ms; }

private:
    std::atomic<int64_t> nowMs;
    int32_t offset;
};

const Clock& GetClock();
// Installs a clock for the process (tests, drivers); null restores the system clock.
void SetClock(const Clock* clock);

// Restores the previous clock when it goes out of scope.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& c);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous;
};

} // namespace Platform
