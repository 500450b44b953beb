/*
 * Pins the exact text Format gives for numbers, bools, strings and durations, and the patterns it
 * refuses. Most tests are tables of pattern, argument and expected text run through one shared
 * loop that passes a single argument; calls with several arguments or none are written out. The
 * refusal test wants a FormatError whose message holds the offending pattern.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/system/Format.h"

using Platform::Duration;
using Platform::Format;
using Platform::FormatArg;
using Platform::FormatError;

namespace {

// The argument is stored as a FormatArg, so one table can mix types and each value keeps the type
// it was written with: 0.1f prints as "0.1", not as the digits of the double it would widen to.
struct Case {
    const char* pattern;
    FormatArg arg;
    const char* expected;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(Format(c.pattern, c.arg), c.expected) << c.pattern << " / " << c.arg.ToString();
}

// Folds the parts into seconds without range checks: Dhms(1, 2, 3, 4) is ((24 + 2) * 60 + 3) * 60
// + 4 = 93784 seconds.
Duration Dhms(int64_t d, int64_t h, int64_t m, int64_t s) {
    return Duration::FromSeconds(((d * 24 + h) * 60 + m) * 60 + s);
}

// Fixes where plain digits give way to an exponent: a double changes over between 1e14 and 1e15
// and below 0.0001, while the float 1e7f already prints as "1E+07". Exponents have at least two
// digits, and negative zero loses its sign.
TEST(Format, GeneralFormOfNumbersBoolsAndTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    ExpectAll({
        {"{0}", 12.345678, "12.345678"},
        {"{0}", 0.1 + 0.2, "0.30000000000000004"},
        {"{0}", 2.0, "2"},
        {"{0}", -2.5, "-2.5"},
        {"{0}", -0.0, "0"},
        {"{0}", 1e14, "100000000000000"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 123456789012345680.0, "1.2345678901234568E+17"},
        {"{0}", 1e100, "1E+100"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", -1.5e-7, "-1.5E-07"},
        {"{0}", std::nan(""), "NaN"},
        {"{0}", -inf, "-Infinity"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 42, "42"},
        {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0:0.00}", true, "True"}, // formats do not apply to bools and texts
        {"{0:0.00}", "text", "text"},
        {"<b>{0}</b>", "{1}", "<b>{1}</b>"}, // an argument is never read as a pattern
    });
}

// A double is first read at 15 significant digits and only then rounded, so 1.005, stored slightly
// below that value, still gives "1.01". '0' forces a digit and '#' does not: 0.5 under "#.##" is
// ".5", while 3.14159 under "00.0" is "03.1". The minus sign goes before any literal text, hence
// "-x1.5".
TEST(Format, FixedDecimalsRoundHalvesAwayFromZeroOnTheDecimalValue) {
    ExpectAll({
        {"{0:0}", 2.5, "3"},
        {"{0:0}", -2.5, "-3"},
        {"{0:0}", 0.5, "1"},
        {"{0:0}", 0.49, "0"},
        {"{0:0}", -0.4, "0"}, // no minus sign on a zero result
        {"{0:0.0}", -0.04, "0.0"},
        {"{0:0.0}", 2.25, "2.3"},
        {"{0:0.0}", 9.95, "10.0"},   // 9.9499999999999993 reads as 9.95000000000000
        {"{0:0.00}", 0.125, "0.13"},
        {"{0:0.00}", 2.675, "2.68"}, // 2.67499999999999982 reads as 2.67500000000000
        {"{0:0.00}", 1.005, "1.01"},
        {"{0:0.000}", 12345.6789, "12345.679"},
        {"{0:0.000}", 0.0005, "0.001"},
        {"{0:0}", 1e20, "100000000000000000000"},
        {"{0:0.0}", 5, "5.0"},
        {"{0:0.0}", 0.25f, "0.3"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:00.0}", 3.14159, "03.1"},
        {"{0:0.0K}", 1.25, "1.3K"},
        {"{0:'x'0.0}", -1.5, "-x1.5"},
        {"{0:0.0\\%}", 12.34, "12.3%"},
        {"{0:0.0}", std::nan(""), "NaN"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F0}", 0.5, "1"},
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N2}", -1234.5, "-1,234.50"},
        {"{0:D3}", 5, "005"},
        {"{0:D}", -42, "-42"},
    });
}

// Custom forms print the parts without a sign, so minus 1 h 30 min gives "01:30"; the plain {0}
// form keeps the sign, and puts days in front when there are some. A tick is a ten-millionth of a
// second: 1230000 ticks are .123, and 5 ticks are .0000005.
TEST(Format, Durations) {
    ExpectAll({
        {"{0:hh\\:mm\\:ss}", Duration::FromMs(90 * 60000), "01:30:00"},
        {"{0:hh\\:mm\\:ss}", Dhms(1, 2, 3, 4), "02:03:04"}, // days are not part of this form
        {"{0:d\\ hh\\:mm\\:ss}", Dhms(2, 5, 3, 9), "2 05:03:09"},
        {"{0:d hh\\:mm\\:ss}", Dhms(2, 5, 3, 9), "2 05:03:09"},
        {"{0:hh\\:mm}", Dhms(1, 1, 0, 0), "01:00"},
        {"{0:'T-'mm}", Dhms(0, 0, 30, 0), "T-30"},
        {"{0:h\\:m\\:s\\.fff}", Duration{Duration::TICKS_PER_SECOND * 61 + 1230000}, "0:1:1.123"},
        {"{0:hh\\:mm}", Duration{-Dhms(0, 1, 30, 0).Ticks}, "01:30"},
        {"{0}", Dhms(1, 2, 0, 0), "1.02:00:00"},
        {"{0}", Duration{-Duration::TICKS_PER_SECOND - 5}, "-00:00:01.0000005"},
    });
}

TEST(Format, PatternsEscapesAndSeveralArguments) {
    EXPECT_EQ(Format("{1} before {0}", "b", "a"), "a before b");
    EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(Format("a}}b{{"), "a}b{");
    EXPECT_EQ(Format("{0 }", 7), "7");
    EXPECT_EQ(Format("{0}{0}", 'x'), "xx");
    EXPECT_EQ(Format("no items"), "no items");
}

// Each pattern is tried with one argument, 1.5, so {1} and {2} fail for want of an argument, even
// after a valid {0}. A bare % is refused here, though the escaped one in the decimals table is
// accepted.
TEST(Format, BadPatternsThrowNamingThePattern) {
    const std::vector<std::string> bad = {
        "{",        "{0",        "}",          "{a}",      "{-1}",         "{1}",         "x{0}{2}",
        "{0,5}",    "{0:0,0}",   "{0:0%}",     "{0:0.0.0}", "{0:0E+0}",    "{0:P1}",      "{0:G3}",
        "{0:0'x}",  "{0:{}",     "{1234567}",
    };
    for (const auto& pattern : bad) {
        try {
            Format(pattern, 1.5);
            ADD_FAILURE() << "no error for " << pattern;
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(pattern), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);             // D needs an integer
    EXPECT_THROW(Format("{0:hhh}", Duration{}), FormatError);     // at most two digits
    EXPECT_THROW(Format("{0:hh:mm}", Duration{}), FormatError);   // ':' must be escaped
    EXPECT_THROW(Format("{0:0.0}", Duration{}), FormatError);
    // The pattern itself is valid; it fails because there is no argument 0.
    EXPECT_THROW(Format("{0:0.0}"), FormatError);
}

} // namespace
