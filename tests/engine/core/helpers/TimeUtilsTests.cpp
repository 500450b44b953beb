/*
 * Checks durations, timestamp conversions and week numbers against fixed results. Where the
 * current time matters, a fake clock is put in place for the length of the test, so the expected
 * texts are exact. Timestamps are milliseconds held in doubles, while DateTime counts ticks, hence
 * the TICKS_PER_MS factors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/TimeUtils.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"

using Platform::DateTime;
using Platform::FakeClock;
using Platform::ScopedClock;
using VexoEngine20::TimeUtils;

namespace {

constexpr int64_t NOW = 1767225600000; // 2026-01-01 00:00 UTC
constexpr int64_t MINUTE = 60000, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

// The kind defaults to Local, so a date meant as UTC has to say so.
DateTime Date(int y, int m, int d, int h = 0, DateTime::Kind kind = DateTime::Kind::Local) {
    DateTime::Civil c;
    c.Year = y, c.Month = m, c.Day = d, c.Hour = h;
    return DateTime::FromCivil(c, kind);
}

TEST(TimeUtils, RemainingDuration) {
    FakeClock clock(NOW);
    ScopedClock scoped(clock);
    EXPECT_EQ(TimeUtils::GetCurrentTimestamp(), double(NOW));
    struct Case {
        int64_t ahead;
        const char* format;
        const char* expected;
    };
    // Time left is cut to whole seconds, so 999 ms shows zeros while 0 shows nothing. A day count
    // appears from 24 hours on; a custom hh leaves the days out, so 25 hours read 01:00.
    const std::vector<Case> cases = {
        {-1000, "", ""},
        {0, "", ""},
        {999, "", "00:00:00"},
        {90 * MINUTE, "", "01:30:00"},
        {DAY - 1000, "", "23:59:59"},
        {DAY, "", "1 00:00:00"},
        {2 * DAY + 5 * HOUR + 3 * MINUTE + 9000, "", "2 05:03:09"},
        {25 * HOUR, "{0:hh\\:mm}", "01:00"},
        {-5, "{0:hh\\:mm}", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeUtils::GetRemainingDuration(double(NOW + c.ahead), c.format), c.expected) << c.ahead;
    EXPECT_FALSE(TimeUtils::GetRemainingDuration(1e300).empty()); // far future saturates, no overflow
    // Comparisons with NaN are false, so a plain test for zero or less would let it through.
    EXPECT_EQ(TimeUtils::GetRemainingDuration(std::nan("")), "");
}

TEST(TimeUtils, LocalDatesAndTimestamps) {
    FakeClock clock(NOW, 120); // local time two hours ahead of UTC
    ScopedClock scoped(clock);
    DateTime localNow = clock.LocalNow();
    // The local date must be measured against local time; taken as UTC it would give 03:30:00.
    EXPECT_EQ(TimeUtils::GetRemainingDuration(localNow.AddTicks(90 * MINUTE * DateTime::TICKS_PER_MS)), "01:30:00");
    EXPECT_EQ(TimeUtils::GetRemainingDuration(localNow), "");

    DateTime local = TimeUtils::TimestampToDateTime(0);
    EXPECT_EQ(local, Date(1970, 1, 1, 2));
    EXPECT_EQ(local.TimeKind, DateTime::Kind::Local);
    EXPECT_EQ(TimeUtils::TimestampToDateTime(double(NOW)), localNow);
    EXPECT_EQ(TimeUtils::TimestampToDateTime(1e300).Ticks, DateTime::MAX_TICKS / DateTime::TICKS_PER_MS * DateTime::TICKS_PER_MS);
    EXPECT_EQ(TimeUtils::TimestampToDateTime(-1e300).Ticks, 2 * HOUR * DateTime::TICKS_PER_MS); // clamped, then shifted

    // 1.9 seconds either side of the epoch are cut towards zero, so the negative one gives -1, not
    // -2.
    EXPECT_EQ(TimeUtils::ConvertDateTimeToTimestampInSeconds(TimeUtils::Epoch.AddTicks(19000000)), 1);
    EXPECT_EQ(TimeUtils::ConvertDateTimeToTimestampInSeconds(TimeUtils::Epoch.AddTicks(-19000000)), -1);
    EXPECT_EQ(TimeUtils::ConvertDateTimeToTimestampInSeconds(Date(2026, 1, 1, 0, DateTime::Kind::Utc)), NOW / 1000);
}

TEST(TimeUtils, IsoWeekNumbers) {
    struct Case {
        DateTime date;
        int week;
    };
    // A week belongs to the year that holds its Thursday: 2024-12-30 has its Thursday on
    // 2025-01-02, hence week 1. The 23:00 row shows that a late hour does not move the date on.
    const std::vector<Case> cases = {
        {Date(2021, 1, 1), 53},  // a year starting on a Friday: last week of the previous year
        {Date(2027, 1, 1), 53},
        {Date(2015, 1, 1), 1},   // a year starting on a Thursday
        {Date(2020, 12, 31), 53},
        {Date(2024, 12, 30), 1}, // a Monday already in the next year's first week
        {Date(2022, 1, 2), 52},  // a Sunday
        {Date(2010, 1, 3), 53},
        {Date(2026, 6, 15, 23), 25},
    };
    for (const auto& c : cases) {
        auto civil = c.date.ToCivil();
        EXPECT_EQ(TimeUtils::GetIso8601WeekNumber(c.date), c.week) << civil.Year << "-" << civil.Month << "-" << civil.Day;
    }
}

} // namespace
