#pragma once
#include <chrono>

namespace Platform {

// The frame loop's monotonic time in seconds.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double NowSeconds() const = 0;
};

class SteadyFrameClock final : public FrameClock {
public:
    SteadyFrameClock() : start(std::chrono::steady_clock::now()) {}
    double NowSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start;
};

// Moves only when told (tests, the headless harness).
class ManualFrameClock final : public FrameClock {
public:
    double NowSeconds() const override { return now; }
    void Advance(double seconds) { now += seconds; }
    void Set(double seconds) { now = seconds; }

private:
    double now = 0;
};

} // namespace Platform
