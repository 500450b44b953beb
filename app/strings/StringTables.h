#pragma once
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/system/Format.h"

namespace GuildApp {

// The app's wording: texts by key and text lists by key, read from two XML documents in the
// Android resource layout (one language):
//
//   <resources>                                  <resources>
//     <string name="key">Text</string>             <string-array name="key">
//   </resources>                                     <item>Text</item>
//                                                    <item>@string/key</item>
//                                                  </string-array>
//                                                </resources>
//
// A text is the element's text content, with every backslash-apostrophe read as an apostrophe
// (other backslash sequences stay as written). An array item that begins with "@string/" has
// every "@string/" removed and becomes the text of the remaining key ("" when there is none).
// Keys match exactly. The first fault of a document (not well-formed, a name used twice, an
// entry without a name, another root) ends its load there: what came before it stays; a fault
// in the strings document also leaves the arrays unloaded, as their items refer to strings.
class StringTables {
public:
    using Strings = std::unordered_map<std::string, std::string>;
    using Arrays = std::unordered_map<std::string, std::vector<std::string>>;

    static constexpr std::string_view REFERENCE_PREFIX = "@string/";

    // What one document gave: its entries up to the first fault, and that fault (empty when
    // none), naming the source, the line and the key.
    template <class Map> struct Parsed {
        Map entries;
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    static Parsed<Strings> ParseStrings(std::string_view xml, std::string_view sourceName);
    // References ("@string/key") are looked up in `strings`.
    static Parsed<Arrays> ParseArrays(std::string_view xml, std::string_view sourceName,
                                      const Strings& strings);

    // Both documents, strings first; each fault is logged once, as an error.
    static StringTables FromTexts(std::string_view stringsXml, std::string_view stringsSource,
                                  std::string_view arraysXml, std::string_view arraysSource);
    // Both documents by resource path ("Strings/strings"); a resource that cannot be read is a
    // fault like a malformed document.
    static StringTables FromResources(std::string_view stringsPath, std::string_view arraysPath);

    // "" when the key is not in the table.
    const std::string& GetString(const std::string& key) const;
    // The text used as a composite format with `args` as {0}, {1}...; "" when the key is not in
    // the table. A text that does not fit the arguments is logged (once per key) and shown as
    // written.
    std::string GetString(const std::string& key, std::span<const Platform::FormatArg> args) const;
    // Empty when the key is not in the table.
    const std::vector<std::string>& GetStringArray(const std::string& key) const;

    const Strings& AllStrings() const { return translations; }
    const Arrays& AllArrays() const { return translationsArrays; }
    // The faults met while loading, in order: at most one per document.
    const std::vector<std::string>& Errors() const { return errors; }

private:
    struct Document {
        std::string text;
        std::string source;
        std::string error; // could not be read
    };
    static Document ReadResource(std::string_view resourcePath);
    // Each logs its fault; LoadStrings says whether the arrays may be loaded after it.
    bool LoadStrings(const Document& document);
    void LoadArrays(const Document& document);
    void Fail(std::string message);

    Strings translations;
    Arrays translationsArrays;
    std::vector<std::string> errors;
    mutable std::unordered_set<std::string> reportedFormats; // keys whose format fault was logged
};

} // namespace GuildApp
