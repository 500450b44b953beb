/*
 * Reads wall-clock time from the host and hands out whichever clock is installed in one
 * process-wide atomic pointer, falling back to a system clock built on first use.
 */
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"

#include <chrono>
#include <ctime>

namespace Platform {
namespace {
std::atomic<const Clock*> current{nullptr};
}

int64_t SystemClock::UtcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::LocalNow() const {
    int64_t ms = UtcNowMs();
    // The offset is added before the conversion so that the ticks themselves read as local time:
    // with an offset of 3600000 ms, 12:00 UTC is stored as 13:00.
    return DateTime::FromUnixMs(ms + LocalOffsetMs(ms), DateTime::Kind::Local);
}

int64_t SystemClock::LocalOffsetMs(int64_t utcMs) const {
    std::time_t secs = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    if (!localtime_r(&secs, &local)) return 0;
    return int64_t{local.tm_gmtoff} * 1000;
}

const Clock& GetClock() {
    static const SystemClock system;
    const Clock* c = current.load();
    return c ? *c : system;
}

void SetClock(const Clock* clock) { current.store(clock); }

ScopedClock::ScopedClock(const Clock& c) : previous(current.exchange(&c)) {}
ScopedClock::~ScopedClock() { current.store(previous); }

} // namespace Platform
