/*
 * Formats patterns, numbers and durations into invariant text. FormatArgs walks a pattern, copies
 * plain text and hands each item's argument and format to FormatValue, which picks a route by the
 * argument's kind. Apart from integers in general form and non-finite reals, numbers turn into a
 * Decimal, a digit string with a scale, so rounding and padding work on decimal digits rather than
 * binary fractions. Where decimals are cut, RoundTo comes before Fixed, which lays out digits
 * without rounding. Durations are split by integer division of their ticks. Fail throws for
 * formats that no route accepts.
 */
#include "platform/system/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace Platform {
namespace {

constexpr int DOUBLE_DIGITS = 15; // significant digits a double has for fixed decimals
constexpr int FLOAT_DIGITS = 7;

[[noreturn]] void Fail(std::string_view what, std::string_view subject) {
    throw FormatError(std::string(what) + " in format \"" + std::string(subject) + "\"");
}

// A decimal number as 0.d1d2...dn x 10^scale, digits without leading or trailing zeros
// (no digits for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // Zero gets a single form, no digits and scale 0; a leftover scale of 3 would make Fixed
        // print 000.
        if (digits.empty()) scale = 0;
    }
    // Rounds to `fraction` decimals, halves away from zero.
    void RoundTo(int fraction) {
        // Counts the digits that stay: 9.96 is "996" with scale 1, so one decimal keeps 2. The
        // dropped 6 rounds up, both nines turn to 0, and a 1 goes in front with scale 2, giving
        // 10.
        int keep = scale + fraction;
        // A negative count means that even the first digit lies past the one that decides the
        // rounding, so the result is zero: 0.004 to one decimal gives -2 + 1 = -1.
        if (keep < 0) {
            digits.clear();
            scale = 0;
            return;
        }
        if (keep >= static_cast<int>(digits.size())) return;
        bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++scale;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
        Trim();
    }
};

// Reads the "d.ddde+XX" text std::to_chars gives in scientific form.
Decimal FromScientific(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    // The text must hold an 'e'. Those of infinity and NaN have none, so callers sort these values
    // out through NonFinite first.
    size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    // from_chars takes a minus sign but no plus, so "+02" would fail to parse and leave the
    // exponent at 0.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) return Decimal{negative, {}, 0};
    // The scientific point stands after the first digit and Decimal's before it, hence the extra
    // one: 1.25e+02 becomes "125" with scale 3.
    d.scale = exponent + 1;
    d.Trim();
    return d;
}

// `significant` < 0: the shortest digits that read back as the same value.
template <class Real>
Decimal FromReal(Real value, int significant) {
    char buf[64];
    Real magnitude = std::fabs(value);
    // Precision in scientific form counts the digits after the point, so 15 significant digits ask
    // for 14. The shortest digits depend on Real: 0.1f as a float gives 1e-01, but widened to
    // double it would need 0.10000000149011612.
    auto r = significant < 0 ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                             : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                             significant - 1);
    return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(value));
}

Decimal FromInt(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude doesn't fit
    // the signed type.
    uint64_t mag = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.digits = std::to_string(mag);
    if (mag == 0) d.digits.clear();
    d.scale = static_cast<int>(d.digits.size());
    d.Trim();
    return d;
}

// Works from the right so that the positions still to come stay valid after each insert: 1234567
// gets a comma at 4, then at 1, and reads 1,234,567.
void Group(std::string& integerPart) {
    for (int i = static_cast<int>(integerPart.size()) - 3; i > 0; i -= 3)
        integerPart.insert(static_cast<size_t>(i), 1, ',');
}

// Fixed notation of an already rounded decimal.
std::string Fixed(const Decimal& d, int minInt, int minFrac, int maxFrac, bool grouped) {
    // A scale of zero or less leaves this part empty, so with minInt 0 the value 0.5 prints as .5;
    // places past the last stored digit are filled with zeros.
    std::string integerPart;
    for (int i = 0; i < d.scale; ++i)
        integerPart.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
    if (static_cast<int>(integerPart.size()) < minInt)
        integerPart.insert(0, static_cast<size_t>(minInt) - integerPart.size(), '0');
    if (grouped) Group(integerPart);
    std::string fraction;
    for (int i = 0; i < maxFrac; ++i) {
        // A negative j stands for the zeros between the point and the first digit: 0.05 has scale
        // -1, so i = 0 gives '0' and i = 1 gives the 5.
        int j = d.scale + i;
        fraction.push_back(j >= 0 && j < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(j)] : '0');
    }
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();
    std::string out = (d.negative && !d.IsZero()) ? "-" : "";
    out += integerPart;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string General(const Decimal& d, int exponentFrom) {
    if (d.IsZero()) return "0";
    int exponent = d.scale - 1;
    // 1234.5 has scale 4, exponent 3 and 5 digits, so it takes the fixed form with 5 - 4 = 1
    // decimal. 0.00001 has exponent -5 and goes on to 1E-05, its exponent padded to two digits.
    if (exponent >= -4 && exponent < exponentFrom) {
        int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.scale);
        return Fixed(d, 1, 0, fraction, false);
    }
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(0, "0");
    return out + e;
}

std::optional<std::string> NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// Pairs an argument with the choice of digits for its kind. It only refers to the argument, so it
// must not outlive it, and Digits needs a finite value.
struct Number {
    const FormatArg& arg;
    bool IsInt() const { return arg.GetKind() == FormatArg::Kind::Int; }
    bool IsFloat() const { return arg.GetKind() == FormatArg::Kind::Float; }
    // Digits for fixed decimals.
    Decimal Digits() const {
        if (IsInt()) return FromInt(arg.Int());
        if (IsFloat()) return FromReal(static_cast<float>(arg.Real()), FLOAT_DIGITS);
        return FromReal(arg.Real(), DOUBLE_DIGITS);
    }
    std::string GeneralText() const {
        if (IsInt()) return std::to_string(arg.Int());
        if (auto s = NonFinite(arg.Real())) return *s;
        if (IsFloat()) return General(FromReal(static_cast<float>(arg.Real()), -1), FLOAT_DIGITS);
        return General(FromReal(arg.Real(), -1), DOUBLE_DIGITS);
    }
};

// A standard numeric format: one letter and an optional precision.
bool IsStandard(std::string_view f) {
    // A lone letter counts as a standard format even if no case handles it, so a finite number
    // under "x" throws instead of printing an x.
    if (f.empty() || !((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) return false;
    for (size_t i = 1; i < f.size(); ++i)
        if (f[i] < '0' || f[i] > '9') return false;
    return true;
}

std::string StandardNumber(const Number& n, std::string_view f) {
    char letter = static_cast<char>(f[0] & ~0x20); // upper case
    bool hasPrecision = f.size() > 1;
    if (f.size() > 3) Fail("precision above 99", f);
    int precision = 0;
    if (hasPrecision) std::from_chars(f.data() + 1, f.data() + f.size(), precision);
    if (!n.IsInt())
        if (auto s = NonFinite(n.arg.Real())) return *s;
    switch (letter) {
    case 'F':
    case 'N': {
        int decimals = hasPrecision ? precision : 2;
        Decimal d = n.Digits();
        // Fixed would just cut the digits, so they are rounded first: 1234.567 under N1 becomes
        // 1234.6 and then 1,234.6.
        d.RoundTo(decimals);
        return Fixed(d, 1, decimals, decimals, letter == 'N');
    }
    case 'D': {
        if (!n.IsInt()) Fail("D needs an integer", f);
        Decimal d = FromInt(n.arg.Int());
        return Fixed(d, std::max(precision, 1), 0, 0, false);
    }
    case 'G':
    case 'R':
        if (hasPrecision && letter == 'G') Fail("unsupported G precision", f);
        return n.GeneralText();
    default: Fail("unsupported standard format", f);
    }
}

// Custom numeric format: [literal prefix] 0 # . placeholders [literal suffix].
std::string CustomNumber(const Number& n, std::string_view f) {
    std::string prefix, suffix;
    // The scan only counts places. For 00.0# it finds 2 integer places with the first zero at 0, 2
    // decimals and the last zero at decimal 1, so 3.5 prints as 03.5 and 3.456 as 03.46.
    int beforeFirstZero = -1, intPlaces = 0, fracPlaces = 0, lastFracZero = 0;
    bool hasPoint = false;
    enum { Prefix, Digits, Suffix } state = Prefix;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        bool placeholder = c == '0' || c == '#' || c == '.';
        if (placeholder) {
            // Literals may stand before or after the run of placeholders but not inside it, since
            // the number is laid out as one piece.
            if (state == Suffix) Fail("unsupported literal between digit placeholders", f);
            state = Digits;
            if (c == '.') {
                if (hasPoint) Fail("unsupported second decimal point", f);
                hasPoint = true;
            } else if (!hasPoint) {
                if (c == '0' && beforeFirstZero < 0) beforeFirstZero = intPlaces;
                ++intPlaces;
            } else {
                ++fracPlaces;
                if (c == '0') lastFracZero = fracPlaces;
            }
            continue;
        }
        if (c == ',' || c == '%' || c == ';') Fail("unsupported character", f);
        if ((c == 'E' || c == 'e') && i + 1 < f.size() &&
            (f[i + 1] == '0' || f[i + 1] == '+' || f[i + 1] == '-'))
            Fail("unsupported exponent", f);
        std::string literal;
        if (c == '\\') {
            if (i + 1 >= f.size()) Fail("dangling escape", f);
            literal = f[++i];
        } else if (c == '\'' || c == '"') {
            size_t close = f.find(c, i + 1);
            if (close == std::string_view::npos) Fail("unclosed quote", f);
            literal = std::string(f.substr(i + 1, close - i - 1));
            i = close;
        } else {
            literal = c;
        }
        if (state == Digits) state = Suffix;
        (state == Prefix ? prefix : suffix) += literal;
    }
    if (state == Prefix) return prefix; // no placeholder at all: the literal text
    if (!n.IsInt())
        if (auto s = NonFinite(n.arg.Real())) return *s;
    // Each place from the first 0 to the point must show a digit, so #0 gives 2 - 1 = 1, while #
    // alone gives 0 and prints nothing for zero.
    int minInt = beforeFirstZero < 0 ? 0 : intPlaces - beforeFirstZero;
    Decimal d = n.Digits();
    d.RoundTo(fracPlaces);
    std::string body = Fixed(d, minInt, lastFracZero, fracPlaces, false);
    std::string sign;
    // The minus moves ahead of the prefix: -2.5 under $0.0 reads -$2.5. The body may be empty, as
    // it is for zero under #, hence the check.
    if (!body.empty() && body[0] == '-') {
        sign = "-";
        body.erase(0, 1);
    }
    return sign + prefix + body + suffix;
}

std::string Pad(int64_t value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
    return s;
}

std::string DurationConstant(Duration d) {
    uint64_t t = d.Ticks < 0 ? 0 - static_cast<uint64_t>(d.Ticks) : static_cast<uint64_t>(d.Ticks);
    uint64_t days = t / Duration::TICKS_PER_DAY;
    std::string out = d.Ticks < 0 ? "-" : "";
    if (days) out += std::to_string(days) + ".";
    out += Pad(static_cast<int64_t>(t / Duration::TICKS_PER_HOUR % 24), 2) + ":" +
           Pad(static_cast<int64_t>(t / Duration::TICKS_PER_MINUTE % 60), 2) + ":" +
           Pad(static_cast<int64_t>(t / Duration::TICKS_PER_SECOND % 60), 2);
    // A zero fraction is left out; otherwise all 7 digits show. 937840050000 ticks give 1 day,
    // 02:03:04 and 50000 left over, so the text is 1.02:03:04.0050000.
    if (uint64_t frac = t % Duration::TICKS_PER_SECOND) out += "." + Pad(static_cast<int64_t>(frac), 7);
    return out;
}

// Custom duration formats print the components of the magnitude; no sign is shown.
std::string CustomDuration(Duration d, std::string_view f) {
    if (f == "c" || f == "t" || f == "T") return DurationConstant(d);
    if (f == "g" || f == "G") Fail("unsupported duration format", f);
    uint64_t t = d.Ticks < 0 ? 0 - static_cast<uint64_t>(d.Ticks) : static_cast<uint64_t>(d.Ticks);
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        size_t run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        switch (c) {
        case 'd':
            if (run > 8) Fail("too many d", f);
            out += Pad(static_cast<int64_t>(t / Duration::TICKS_PER_DAY), static_cast<int>(run));
            break;
        case 'h':
        case 'm':
        case 's': {
            if (run > 2) Fail("too many h, m or s", f);
            // Days hold the whole count, but hours, minutes and seconds wrap: 26 hours under hh
            // prints 02.
            int64_t v = c == 'h'   ? static_cast<int64_t>(t / Duration::TICKS_PER_HOUR % 24)
                        : c == 'm' ? static_cast<int64_t>(t / Duration::TICKS_PER_MINUTE % 60)
                                   : static_cast<int64_t>(t / Duration::TICKS_PER_SECOND % 60);
            out += Pad(v, static_cast<int>(run));
            break;
        }
        case 'f':
        case 'F': {
            if (run > 7) Fail("too many f", f);
            // Cuts to the first digits and doesn't round: 1.29 s leaves 2900000, and f prints 2. F
            // then also drops trailing zeros, down to no digits at all.
            std::string frac = Pad(static_cast<int64_t>(t % Duration::TICKS_PER_SECOND), 7).substr(0, run);
            if (c == 'F')
                while (!frac.empty() && frac.back() == '0') frac.pop_back();
            out += frac;
            break;
        }
        case '%': run = 1; break;
        case ' ': out.append(run, ' '); break;
        case '\\':
            if (i + 1 >= f.size()) Fail("dangling escape", f);
            out += f[i + 1];
            run = 2;
            break;
        case '\'':
        case '"': {
            size_t close = f.find(c, i + 1);
            if (close == std::string_view::npos) Fail("unclosed quote", f);
            out += f.substr(i + 1, close - i - 1);
            run = close - i + 1;
            break;
        }
        default: Fail("unescaped literal in duration format", f);
        }
        i += run;
    }
    return out;
}

} // namespace

std::string ToInvariantString(double value) { return FormatArg(value).ToString(); }

std::string FormatArg::ToString() const { return FormatValue(*this, {}); }

std::string FormatValue(const FormatArg& value, std::string_view format) {
    switch (value.GetKind()) {
    case FormatArg::Kind::String: return value.Text();
    case FormatArg::Kind::Bool: return value.Bool() ? "True" : "False";
    case FormatArg::Kind::Duration:
        return format.empty() ? DurationConstant(value.AsDuration()) : CustomDuration(value.AsDuration(), format);
    default: break;
    }
    Number n{value};
    if (format.empty()) return n.GeneralText();
    // The standard test comes first, since CustomNumber would take F2 for plain text and print it
    // as it stands.
    if (IsStandard(format)) return StandardNumber(n, format);
    return CustomNumber(n, format);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            Fail("unmatched '}' at " + std::to_string(i), pattern);
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t start = i++;
        size_t index = 0, digits = 0;
        while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9') {
            if (++digits > 6) Fail("argument index too large at " + std::to_string(start), pattern);
            index = index * 10 + static_cast<size_t>(pattern[i++] - '0');
        }
        if (digits == 0) Fail("missing argument index at " + std::to_string(start), pattern);
        while (i < pattern.size() && pattern[i] == ' ') ++i;
        std::string_view itemFormat;
        if (i < pattern.size() && pattern[i] == ':') {
            // The first closing brace ends the item, even within quotes, so a format can't print a
            // brace of its own.
            size_t close = pattern.find('}', i + 1);
            if (close == std::string_view::npos) Fail("unclosed item at " + std::to_string(start), pattern);
            itemFormat = pattern.substr(i + 1, close - i - 1);
            if (itemFormat.find('{') != std::string_view::npos) Fail("'{' inside item at " + std::to_string(start), pattern);
            i = close;
        }
        // Anything else after the index ends up here, such as the comma in {0,5}. A good item
        // leaves i on its closing brace, which the loop then steps over.
        if (i >= pattern.size() || pattern[i] != '}')
            Fail("malformed item at " + std::to_string(start), pattern);
        if (index >= args.size())
            Fail("argument index " + std::to_string(index) + " past the " + std::to_string(args.size()) +
                     " argument(s)",
                 pattern);
        try {
            out += FormatValue(args[index], itemFormat);
        } catch (const FormatError& e) {
            throw FormatError(std::string(e.what()) + " (item at " + std::to_string(start) + " of \"" +
                              std::string(pattern) + "\")");
        }
    }
    return out;
}

} // namespace Platform
