#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VexoEngine20 {

// Values that must reach a finished text exactly as they are: names typed by the player (guilds,
// heroes) or any value that a template pass must not read as a token ("HEATHER" holds "HEA",
// "{", "[" and "SPORTS" are template syntax). Protect() hands out a placeholder that no pass
// matches; Resolve() swaps the placeholders back after the last pass. Placeholders are unique in
// the process, so texts protected by different tables can be mixed and each resolves its own.
class VerbatimValues {
public:
    std::string Protect(std::string_view value);

    // Every occurrence of token becomes the placeholder of one protected value.
    std::string Replace(std::string_view text, std::string_view token, std::string_view value);

    // The text with every placeholder of this table replaced by its value; other text, including
    // placeholders of other tables, is copied unchanged.
    std::string Resolve(std::string_view text) const;

    bool IsEmpty() const { return values.empty(); }

    // The byte length of the placeholder that starts at text[at], or that ends just before
    // text[end]; 0 when none does. The template scanners read a placeholder as one word, so a
    // protected value may stand inside a tag.
    static size_t PlaceholderLengthAt(std::string_view text, size_t at);
    static size_t PlaceholderLengthBefore(std::string_view text, size_t end);

private:
    std::vector<std::pair<uint64_t, std::string>> values;
};

} // namespace VexoEngine20
