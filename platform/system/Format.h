#pragma once
// Composite formatting of "{0}"-style patterns in the invariant culture.
//
// Numbers: "{0}" is the general form (shortest round-trip digits; fixed notation for decimal
// exponents -4..14, so 0.0001 but 1E-05 and 1E+15; floats switch to the exponent form from 1E+07).
// Custom forms "0", "0.0", "#.##" (with literal prefix or suffix, quoted or \-escaped) and the
// standard forms F[n], N[n] (thousands grouped by ","), D[n] (integers only), G and R.
// Fixed decimals round halves away from zero on the decimal value of the number: a double is
// first taken to 15 significant digits (a float to 7), so 2.675 is 2.67500000000000 and
// shows as 2.68, and 0.125 shows as 0.13. A result that shows as zero never carries a minus sign.
// Durations: the "c" form [-][d.]hh:mm:ss[.fffffff] for "{0}", and custom forms of d..dddddddd,
// h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF with \-escaped or quoted literals (blanks are taken
// as literals too).
// Bools print "True"/"False" and, like strings, ignore any format.
// Escapes "{{" and "}}". A malformed item, an unsupported format or an index past the arguments
// throws FormatError.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/system/Duration.h"

namespace Platform {

class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// One argument of a composite format: a text, an integer, a real, a bool or a duration.
class FormatArg {
public:
    enum class Kind : uint8_t { String, Int, Double, Float, Bool, Duration };

    FormatArg() = default;
    FormatArg(const char* s) : kind(Kind::String), text(s ? s : "") {}
    FormatArg(std::string s) : kind(Kind::String), text(std::move(s)) {}
    FormatArg(std::string_view s) : kind(Kind::String), text(s) {}
    FormatArg(char c) : kind(Kind::String), text(1, c) {}
    FormatArg(bool b) : kind(Kind::Bool), integer(b ? 1 : 0) {}
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool> &&
                                            !std::is_same_v<I, char>, int> = 0>
    FormatArg(I i) : kind(Kind::Int), integer(static_cast<int64_t>(i)) {}
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    FormatArg(E e) : kind(Kind::Int), integer(static_cast<int64_t>(e)) {}
    FormatArg(double d) : kind(Kind::Double), real(d) {}
    FormatArg(float f) : kind(Kind::Float), real(f) {}
    FormatArg(Duration d) : kind(Kind::Duration), integer(d.Ticks) {}

    Kind GetKind() const { return kind; }
    const std::string& Text() const { return text; }
    int64_t Int() const { return integer; }
    double Real() const { return real; }
    bool Bool() const { return integer != 0; }
    Duration AsDuration() const { return Duration{integer}; }

    // The text "{0}" gives for this value.
    std::string ToString() const;

    friend bool operator==(const FormatArg& a, const FormatArg& b) {
        return a.kind == b.kind && a.text == b.text && a.integer == b.integer &&
               (a.real == b.real || (a.real != a.real && b.real != b.real));
    }

private:
    Kind kind = Kind::String;
    std::string text;
    int64_t integer = 0;
    double real = 0;
};

// `format` is the part after ':' in a format item; empty means the general form.
std::string FormatValue(const FormatArg& value, std::string_view format);
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatArgs(pattern, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(pattern, list);
    }
}

// The general form of a real: shortest round-trip digits, as "{0}" prints it.
std::string ToInvariantString(double value);

} // namespace Platform
