#pragma once
// What every sport's driver prints besides its own figures: the progress line, the checksum of
// the games played and commentary as plain text; and the names of the teams it generates.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VexoSim {

// "[####    ] done/count" on stderr, redrawn every 50 games and at the end; only on a terminal.
class Progress {
public:
    explicit Progress(int count);
    void Done(int done);

private:
    int count;
    bool shown;
};

// FNV-1a, 64 bits, over the values mixed in (each as its eight bytes, lowest first): the same
// seed gives the same games and so the same checksum.
class Checksum {
public:
    static constexpr uint64_t OFFSET_BASIS = 14695981039346656037ull;
    static constexpr uint64_t PRIME = 1099511628211ull;

    void Mix(uint64_t value);
    // The text's bytes, then its length (so that "ab" + "c" and "a" + "bc" differ).
    void Mix(std::string_view text);
    uint64_t Value() const { return value; }
    // Sixteen hex digits.
    std::string Hex() const;

private:
    uint64_t value = OFFSET_BASIS;
};

// A count and its noun in the number it calls for: Counted(1, "game[s]") is "1 game",
// Counted(3, "match[es]") "3 matches".
std::string Counted(int64_t count, std::string_view noun);

// The text with its markup (<b>, </b>, ...) left out.
std::string PlainText(std::string_view text);

// The invented cities that name generated teams.
const std::vector<std::string>& TeamCities();

} // namespace VexoSim
