/*
 * Holds a moment as a count of 100 ns ticks with a kind, and converts it to and from Unix
 * milliseconds and calendar fields. Calendar work passes through whole days since 1970: FromCivil
 * sums days, seconds and leftover ticks, and ToCivil takes them apart again. The kind is a label
 * that no conversion reads, and arguments aren't range-checked.
 */
#pragma once
#include <cstdint>

namespace Platform {

// A point in time the way the save format stores it: 100 ns ticks since 0001-01-01 and a kind.
struct DateTime {
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr int64_t TICKS_PER_MS = 10000;
    static constexpr int64_t TICKS_PER_SECOND = 10000000;
    static constexpr int64_t TICKS_PER_DAY = 864000000000;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t EPOCH_TICKS = 621355968000000000;
    static constexpr int64_t MAX_TICKS = 3155378975999999999;

    int64_t Ticks = 0;
    Kind TimeKind = Kind::Unspecified;

    static DateTime FromUnixMs(int64_t ms, Kind kind = Kind::Utc) {
        return DateTime{EPOCH_TICKS + ms * TICKS_PER_MS, kind};
    }
    int64_t ToUnixMs() const { return (Ticks - EPOCH_TICKS) / TICKS_PER_MS; }

    // Calendar fields of the stored wall-clock value (proleptic Gregorian).
    struct Civil {
        int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
        int64_t SubSecondTicks = 0;
    };
    static int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
        // Years start in March here, which puts the leap day last: January and February count as
        // months 10 and 11 of the year before. 1970-01-01 thus falls in year 1969, which is era 4,
        // year 369 of it and day 306, and the final subtraction gives 0.
        y -= m <= 2;
        const int64_t era = (y >= 0 ? y : y - 399) / 400;
        const unsigned yoe = static_cast<unsigned>(y - era * 400);
        const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + static_cast<int64_t>(doe) - 719468; // days since 1970-01-01
    }
    static DateTime FromCivil(const Civil& c, Kind kind = Kind::Unspecified) {
        int64_t days = DaysFromCivil(c.Year, static_cast<unsigned>(c.Month), static_cast<unsigned>(c.Day));
        int64_t secs = days * 86400 + c.Hour * 3600 + c.Minute * 60 + c.Second;
        return DateTime{EPOCH_TICKS + secs * TICKS_PER_SECOND + c.SubSecondTicks, kind};
    }
    Civil ToCivil() const {
        int64_t t = Ticks - EPOCH_TICKS;
        // Rounds towards minus infinity so that rem stays within one day and is never negative.
        // One tick before 1970 gives day -1 with 863999999999 left, which reads as 23:59:59 and
        // 9999999 ticks.
        int64_t days = t >= 0 ? t / TICKS_PER_DAY : -((-t + TICKS_PER_DAY - 1) / TICKS_PER_DAY);
        int64_t rem = t - days * TICKS_PER_DAY;
        Civil c;
        int64_t z = days + 719468;
        const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
        const unsigned doe = static_cast<unsigned>(z - era * 146097);
        const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const unsigned mp = (5 * doy + 2) / 153;
        c.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
        c.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
        // January and February close the March-based year, so they belong to the next calendar
        // year.
        c.Year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (c.Month <= 2));
        int64_t secs = rem / TICKS_PER_SECOND;
        c.SubSecondTicks = rem % TICKS_PER_SECOND;
        c.Hour = static_cast<int>(secs / 3600);
        c.Minute = static_cast<int>(secs / 60 % 60);
        c.Second = static_cast<int>(secs % 60);
        return c;
    }
    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const {
        int64_t days = (Ticks / TICKS_PER_DAY); // day 0 (0001-01-01) was a Monday
        return static_cast<int>((days + 1) % 7);
    }
    // 1-based day of the year.
    int DayOfYear() const {
        Civil c = ToCivil();
        return static_cast<int>(DaysFromCivil(c.Year, static_cast<unsigned>(c.Month), static_cast<unsigned>(c.Day)) -
                                DaysFromCivil(c.Year, 1, 1)) + 1;
    }
    DateTime AddTicks(int64_t t) const { return DateTime{Ticks + t, TimeKind}; }

    // The kind counts too: equal ticks marked Utc and Local are different values.
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

} // namespace Platform
