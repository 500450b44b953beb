#pragma once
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

private:
    std::vector<std::pair<uint64_t, std::string>> values;
};

} // namespace VexoEngine20
