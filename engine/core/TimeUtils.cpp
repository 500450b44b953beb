/*
 * Turns clock readings and target times into remaining-time text, local dates and week numbers.
 * Both GetRemainingDuration overloads reduce their target to ticks left and share FormatRemaining,
 * which picks the pattern. A numeric target is measured against the UTC now and a DateTime one
 * against the local now, so the two must not be mixed.
 */
#include "engine/core/TimeUtils.h"

#include <algorithm>

#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

std::string FormatRemaining(int64_t ticks, std::string_view overrideFormat) {
    if (ticks <= 0) return {};
    Platform::Duration left{ticks};
    // A given pattern wins over the day limit. Without one, exactly 24 hours already shows the day
    // count, as 1 00:00:00.
    std::string_view format = !overrideFormat.empty()                           ? overrideFormat
                              : ticks >= TimeUtils::DAY_MS * Platform::Duration::TICKS_PER_MS ? TimeUtils::WEEK_FORMATTER
                                                                                             : TimeUtils::DAY_FORMATTER;
    return Platform::Format(format, left);
}

} // namespace

double TimeUtils::GetCurrentTimestamp() { return static_cast<double>(Platform::GetClock().UtcNowMs()); }

std::string TimeUtils::GetRemainingDuration(double target, std::string_view overrideFormat) {
    double leftMs = target - GetCurrentTimestamp();
    // Written as a negation so that a target that is not a number also ends here.
    if (!(leftMs > 0)) return {};
    // Saturates far-future targets instead of overflowing the tick count.
    int64_t ticks = Platform::TruncateToInt<int64_t>(leftMs * static_cast<double>(Platform::Duration::TICKS_PER_MS));
    return FormatRemaining(ticks, overrideFormat);
}

std::string TimeUtils::GetRemainingDuration(const Platform::DateTime& target, std::string_view overrideFormat) {
    return FormatRemaining(target.Ticks - Platform::GetClock().LocalNow().Ticks, overrideFormat);
}

Platform::DateTime TimeUtils::TimestampToDateTime(double time) {
    using Platform::DateTime;
    int64_t utcMs = Platform::TruncateToInt<int64_t>(time);
    constexpr int64_t minMs = -DateTime::EPOCH_TICKS / DateTime::TICKS_PER_MS;
    constexpr int64_t maxMs = (DateTime::MAX_TICKS - DateTime::EPOCH_TICKS) / DateTime::TICKS_PER_MS;
    utcMs = std::clamp(utcMs, minMs, maxMs);
    // The offset can push a time near either end of the calendar out of range again, hence the
    // second clamp.
    int64_t localMs = std::clamp(utcMs + Platform::GetClock().LocalOffsetMs(utcMs), minMs, maxMs);
    return DateTime::FromUnixMs(localMs, DateTime::Kind::Local);
}

int32_t TimeUtils::GetIso8601WeekNumber(const Platform::DateTime& date) {
    // Moves to the Thursday of the same Monday-to-Sunday week, whose year owns the week. Friday 1
    // January 2021 gives shift -1, so 31 December 2020, day 366, and 365 / 7 + 1 = week 53.
    int shift = 3 - (date.DayOfWeek() + 6) % 7;
    Platform::DateTime thursday = date.AddTicks(shift * Platform::DateTime::TICKS_PER_DAY);
    return (thursday.DayOfYear() - 1) / 7 + 1;
}

int64_t TimeUtils::ConvertDateTimeToTimestampInSeconds(const Platform::DateTime& value) {
    return (value.Ticks - Epoch.Ticks) / Platform::DateTime::TICKS_PER_SECOND;
}

} // namespace VexoEngine20
