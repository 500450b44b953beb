#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/DateTime.h"

namespace VexoEngine20 {

// Timestamps are UTC milliseconds since the epoch held as doubles with no fraction. "Now" comes
// from the injectable clock.
class TimeUtils {
public:
    static constexpr Platform::DateTime Epoch{Platform::DateTime::EPOCH_TICKS, Platform::DateTime::Kind::Utc};
    static constexpr int64_t DAY_MS = 86400000;
    static constexpr std::string_view DAY_FORMATTER = "{0:hh\\:mm\\:ss}";
    static constexpr std::string_view WEEK_FORMATTER = "{0:d\\ hh\\:mm\\:ss}"; // 2 05:03:09

    static double GetCurrentTimestamp();
    // Empty once `target` is not later than now; else the time left formatted with
    // `overrideFormat` (a composite pattern such as "{0:hh\:mm}") when given, otherwise
    // WEEK_FORMATTER from one day up and DAY_FORMATTER below.
    static std::string GetRemainingDuration(double target, std::string_view overrideFormat = {});
    // The same for a local date and time, against the local now.
    static std::string GetRemainingDuration(const Platform::DateTime& target, std::string_view overrideFormat = {});
    // Epoch plus `time` milliseconds as local time (clamped to the calendar's range).
    static Platform::DateTime TimestampToDateTime(double time);
    static int32_t GetIso8601WeekNumber(const Platform::DateTime& date);
    // Whole seconds from Epoch to `value`, truncated toward zero.
    static int64_t ConvertDateTimeToTimestampInSeconds(const Platform::DateTime& value);
};

} // namespace VexoEngine20
