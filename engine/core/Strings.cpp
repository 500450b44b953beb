/*
 * Builds the wording around counts, scores and statistics. Most methods depend only on their
 * arguments; getAdjectiveForScore also reads an array from the string provider and throws if it is
 * too short. The number formatters test their thresholds from the largest down, so the order of
 * those tests decides the unit and the decimals.
 */
#include "engine/core/Strings.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/core/IStringProvider.h"
#include "engine/core/NumberExtensions.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"
#include "platform/system/Utf8.h"

namespace VexoEngine20 {

std::string Strings::CleanInput(std::string_view text) { return std::string(Platform::Utf8::Trim(text)); }

std::string Strings::Pluralize(std::string_view text, int32_t count) {
    std::string out(text);
    if (count > 1) out += S;
    return out;
}

// Bracketed parts are kept, without their brackets, unless the count is exactly 1: "run[s]" gives
// "run" for 1 and "runs" for 0, 2 or 1.5. A "[" with no "]" after it is copied as it stands.
std::string Strings::CountedText(std::string_view text, double count) {
    const bool one = count == 1;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '[' ? text.find(']', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += text[i];
            continue;
        }
        if (!one) out.append(text.substr(i + 1, close - i - 1));
        // The loop's own increment then steps past the "]".
        i = close;
    }
    return out;
}

std::string Strings::numberToWords(int32_t number) {
    if (number >= 0 && number <= 9) return std::string(numNames[static_cast<size_t>(number)]);
    return std::to_string(number);
}

std::string Strings::getOrdinalFor(int32_t value) {
    std::string digits = std::to_string(value);
    if (value == 11 || value == 12 || value == 13) return digits + "th";
    switch (value % 10) {
    case 1: return digits + "st";
    case 2: return digits + "nd";
    case 3: return digits + "rd";
    default: return digits + "th";
    }
}

std::string Strings::formatLargeNumber(double value) {
    if (value >= 10000000) return Platform::Format("{0}M", value / 1000000);
    if (value >= 1000000) return Platform::Format("{0:0.0}M", value / 1000000);
    // Exactly 10000 is still printed in full, while 12345 becomes "12.3K".
    if (value > 10000) return Platform::Format("{0:0.0}K", value / 1000);
    return Platform::ToInvariantString(value);
}

// The value is already in thousands: 500 gives "500.00K" and 1500 gives "1.50M".
std::string Strings::FormatKNumber(double value) {
    if (value >= 10000000) return Platform::Format("{0:0}M", value / 1000);
    if (value >= 1000000) return Platform::Format("{0:0.0}M", value / 1000);
    if (value > 1000) return Platform::Format("{0:0.00}M", value / 1000);
    return Platform::Format("{0:0.00}K", value);
}

std::string Strings::formatInningsPitcher(double innings) {
    // Rounding to one decimal exposes the third: 5.333 becomes "5.3" and then "5.1", 5.667 becomes
    // "5.7" and then "5.2". A last digit of 6 also counts as two thirds; other endings drop the
    // fraction.
    std::string s = NumberExtensions::ToSimplePercentageString(innings);
    char last = s.empty() ? '\0' : s.back();
    if (last == '3') {
        s.back() = '1';
        return s;
    }
    if (last == '6' || last == '7') {
        s.back() = '2';
        return s;
    }
    return std::to_string(Platform::TruncateToInt(innings));
}

std::string Strings::getAdjectiveForScore(const IStringProvider& context, int32_t winnerScore, int32_t loserScore) {
    std::vector<std::string> adjectives = context.GetStringArray(std::string(GAME_ADJECTIVES));
    // Checked up front because the choice below can reach index 5.
    if (adjectives.size() < 6)
        throw std::out_of_range("\"game_adjectives\" has " + std::to_string(adjectives.size()) +
                                " entries, at least 6 are needed");
    // Widened to 64 bits so that the difference of two extreme scores cannot overflow.
    int64_t margin = std::llabs(int64_t{winnerScore} - int64_t{loserScore});
    // The array is not sorted by margin, so its order must match this mapping: 7 to 3 is a margin
    // of 4 and takes entry 3, while 11 or more takes entry 5.
    size_t index = margin <= 1 ? 1 : margin == 2 ? 0 : margin <= 4 ? 3 : margin <= 6 ? 4 : margin <= 10 ? 2 : 5;
    return adjectives[index];
}

} // namespace VexoEngine20
