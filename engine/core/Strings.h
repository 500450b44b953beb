#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace VexoEngine20 {

class IStringProvider;

// Label helpers: plurals, number words and ordinals, compact large numbers, innings notation
// and score adjectives.
class Strings {
public:
    static constexpr std::string_view S = "s";
    static constexpr std::array<std::string_view, 20> numNames = {
        "",         " one",     " two",       " three",    " four",     " five",    " six",
        " seven",   " eight",   " nine",      " ten",      " eleven",   " twelve",  " thirteen",
        " fourteen", " fifteen", " sixteen",  " seventeen", " eighteen", " nineteen"};
    static constexpr std::array<std::string_view, 10> tensNames = {
        "", " ten", " twenty", " thirty", " forty", " fifty", " sixty", " seventy", " eighty", " ninety"};

    // Without leading and trailing white space.
    static std::string CleanInput(std::string_view text);
    // text + "s" when count is above 1.
    static std::string Pluralize(std::string_view text, int32_t count);
    // A counted text of the tables: each bracketed ending ("quest[s]") is kept for any count but
    // one and dropped for one ("Win 1 quest", "Win 3 quests"). An unclosed "[" stays as written.
    static std::string CountedText(std::string_view text, double count);
    // 0..9 as their word with a leading blank (0 gives ""); anything else in digits.
    static std::string numberToWords(int32_t number);
    // Only 11, 12 and 13 themselves take "th" against their last digit (111 gives 111st).
    static std::string getOrdinalFor(int32_t value);
    static std::string formatLargeNumber(double value);
    // For a value counted in thousands.
    static std::string FormatKNumber(double value);
    // Thirds of an inning as .1 and .2.
    static std::string formatInningsPitcher(double innings);
    // An entry of the localised array "game_adjectives" (six entries at least) by the margin;
    // std::out_of_range when the array is shorter.
    static std::string getAdjectiveForScore(const IStringProvider& context, int32_t winnerScore, int32_t loserScore);
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    static constexpr std::string_view GAME_ADJECTIVES = "game_adjectives";
};

} // namespace VexoEngine20
