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
    // A value that is markup itself (a player link): ResolveMarkup puts it back unescaped.
    std::string ProtectMarkup(std::string_view markup);

    // Every occurrence of token becomes the placeholder of one protected value.
    std::string Replace(std::string_view text, std::string_view token, std::string_view value);
    std::string ReplaceMarkup(std::string_view text, std::string_view token, std::string_view markup);

    // The text with every placeholder of this table replaced by its value; other text, including
    // placeholders of other tables, is copied unchanged.
    std::string Resolve(std::string_view text) const;
    // The same for a text that is shown as markup (a mail): every value but the markup ones goes
    // through EscapeMarkup, so a typed name shows as typed and opens no tag.
    std::string ResolveMarkup(std::string_view text) const;

    // The text as it reads once shown as markup: every "<" becomes "<lt>", the labels' "<" that
    // starts no tag.
    static std::string EscapeMarkup(std::string_view text);

    bool IsEmpty() const { return values.empty(); }

    // The byte length of the placeholder that starts at text[at], or that ends just before
    // text[end]; 0 when none does. The template scanners read a placeholder as one word, so a
    // protected value may stand inside a tag.
    static size_t PlaceholderLengthAt(std::string_view text, size_t at);
    static size_t PlaceholderLengthBefore(std::string_view text, size_t end);

private:
    struct Entry {
        uint64_t id = 0;
        std::string value;
        bool markup = false;
    };
    std::string Add(std::string_view value, bool markup);
    std::string ResolveWith(std::string_view text, bool escape) const;

    std::vector<Entry> values;
};

} // namespace VexoEngine20
