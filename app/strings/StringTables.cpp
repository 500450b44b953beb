/*
 * Turns two XML documents into maps of texts and text lists and answers lookups from them. Each
 * document arrives as text, is parsed inside a TableDocument, and has its entries copied into
 * owned strings, so the maps do not depend on the XML afterwards. The strings go first because
 * array items may refer to them, and a fault there skips the arrays. Document faults travel as
 * error texts that Fail logs and stores, while the entries read before them stay usable.
 */
#include "app/strings/StringTables.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace GuildApp {
namespace {

constexpr const char* ROOT = "resources";
constexpr const char* STRING = "string";
constexpr const char* STRING_ARRAY = "string-array";
constexpr const char* NAME = "name";

// Every occurrence of `from` replaced, in one pass from the left.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    // The search resumes after the match in the source text, so inserted text is not scanned
    // again. `from` must not be empty, or pos would never advance.
    for (size_t hit; (hit = text.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
        out.append(text.substr(pos, hit - pos));
        out.append(to);
    }
    out.append(text.substr(pos));
    return out;
}

// Android's escaped apostrophe; other backslash sequences are the screens' business.
std::string Unescape(std::string_view text) {
    return ReplaceAll(text, "\\'", "'");
}

bool IsText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// The node's text content: its own text, or the texts of everything below it in document order.
// Walked without recursion: the documents are outside input.
std::string TextContent(const pugi::xml_node& node) {
    // ParseArrays also passes bare text nodes, which have no children to walk.
    if (IsText(node))
        return node.value();
    std::string out;
    pugi::xml_node n = node.first_child();
    while (n) {
        if (IsText(n))
            out += n.value();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        // Climbs until an ancestor has a next sibling, and stops at the starting node so that the
        // walk cannot run on into the next entry. For a<b>c</b>d inside an entry it collects a,
        // goes down to c, climbs to b and moves on to d, giving "acd".
        while (n != node && !n.next_sibling())
            n = n.parent();
        if (n == node)
            break;
        n = n.next_sibling();
    }
    return out;
}

// One table document: its parse, the lines of its text for messages, and what of it can be
// trusted when it is not well-formed.
class TableDocument {
public:
    TableDocument(std::string_view xml, std::string_view sourceName) : text(xml), source(sourceName) {
        result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        // The offset at which each line begins: "a", "bc" and "d" on three lines give 0, 2 and 5.
        lineStarts.push_back(0);
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                lineStarts.push_back(i + 1);
    }

    // The <resources> root, or none with `error` set.
    pugi::xml_node Root(std::string& error) const {
        pugi::xml_node root = doc.document_element();
        // Returned even when the parse failed, because pugixml keeps the tree built up to the
        // fault. The caller takes the whole entries from it and reports the fault afterwards.
        if (root && std::string_view(root.name()) == ROOT)
            return root;
        if (!result)
            error = MalformedError();
        else if (!root)
            error = At(0) + "no <resources> element; nothing loaded";
        else
            error = At(root) + "the root element is <" + std::string(root.name()) +
                    ">, not <resources>; nothing loaded";
        return {};
    }

    // Whether the entry was read whole: always in a well-formed document; in one that is not,
    // when something follows it, or when its own text up to the fault reads as a whole element.
    // The parser reports a fault at the end of the text on its last character: the text up to
    // the last '>' at or before the fault is what precedes it.
    bool Complete(const pugi::xml_node& entry) const {
        if (result || entry.next_sibling())
            return true;
        // offset_debug gives the position of the element's name, one past the bracket.
        const ptrdiff_t start = entry.offset_debug() - 1; // its '<'
        if (start < 0 || text.empty() || result.offset < 0)
            return false;
        // The fault offset can equal the text's length, so it is limited to the last character;
        // the empty text was ruled out above, as size() - 1 would wrap around.
        const size_t close = text.rfind('>', std::min(static_cast<size_t>(result.offset), text.size() - 1));
        if (close == std::string_view::npos || close < static_cast<size_t>(start))
            return false;
        pugi::xml_document probe;
        const std::string_view slice =
            text.substr(static_cast<size_t>(start), close + 1 - static_cast<size_t>(start));
        // If the text breaks off after <string name="b">y, the last '>' closes the start tag, the
        // slice has no end tag, the probe fails and b is dropped. If only </resources> is missing,
        // the last entry's slice parses whole and is kept.
        return static_cast<bool>(probe.load_buffer(
            slice.data(), slice.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8));
    }

    // "" for a well-formed document.
    std::string MalformedError() const {
        if (result)
            return {};
        return At(result.offset) + "not well-formed XML (" + result.description() +
               "); only the entries before the fault are loaded";
    }

    std::string At(const pugi::xml_node& n) const { return At(n.offset_debug()); }
    std::string At(ptrdiff_t offset) const {
        int line = 1;
        if (offset >= 0)
            line = static_cast<int>(
                std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset)) -
                lineStarts.begin());
        return source + ":" + std::to_string(line) + ": ";
    }

    // The entry's key, or none with `error` set.
    const char* Name(const pugi::xml_node& entry, std::string& error) const {
        // The returned pointer belongs to the parsed document and is valid only while that lives;
        // the maps copy it into their keys.
        pugi::xml_attribute name = entry.attribute(NAME);
        if (!name)
            error = At(entry) + "a <" + entry.name() + "> without a name; the load of this file stops here";
        return name ? name.value() : nullptr;
    }

    std::string Duplicate(const pugi::xml_node& entry, std::string_view key) const {
        return At(entry) + "\"" + std::string(key) + "\" is defined twice; the load of this file stops here";
    }

private:
    // A view, not a copy: the caller's text must outlive this object, since Complete slices it
    // again.
    std::string_view text;
    std::string source;
    pugi::xml_document doc;
    pugi::xml_parse_result result;
    std::vector<size_t> lineStarts;
};

std::string SourceName(const std::string& file) {
    std::string root = Platform::Resources::Root();
    // The added slash makes the prefix end at a folder: with root "/data", "/data/Strings/a.xml"
    // becomes "Strings/a.xml", while "/database/a.xml" stays whole.
    if (!root.empty() && root.back() != '/')
        root += '/';
    return file.rfind(root, 0) == 0 ? file.substr(root.size()) : file;
}

// Shared results for missing keys, so that lookups can return references without adding entries to
// the maps.
const std::string EMPTY_STRING;
const std::vector<std::string> EMPTY_ARRAY;

} // namespace

StringTables::Parsed<StringTables::Strings> StringTables::ParseStrings(std::string_view xml,
                                                                       std::string_view sourceName) {
    Parsed<Strings> out;
    TableDocument document(xml, sourceName);
    pugi::xml_node root = document.Root(out.error);
    if (!root)
        return out;
    for (pugi::xml_node entry : root.children(STRING)) {
        // Leaves the loop rather than the function, so that MalformedError below supplies the
        // message. The returns further down keep their own, more specific error.
        if (!document.Complete(entry))
            break;
        const char* key = document.Name(entry, out.error);
        if (!key)
            return out;
        // emplace does not overwrite, so the first text stays under a key that occurs twice.
        if (!out.entries.emplace(key, Unescape(TextContent(entry))).second) {
            out.error = document.Duplicate(entry, key);
            return out;
        }
    }
    // Also reached when every entry was whole: a fault after the last one still counts. A
    // well-formed document sets "" here.
    out.error = document.MalformedError();
    return out;
}

StringTables::Parsed<StringTables::Arrays>
StringTables::ParseArrays(std::string_view xml, std::string_view sourceName, const Strings& strings) {
    Parsed<Arrays> out;
    TableDocument document(xml, sourceName);
    pugi::xml_node root = document.Root(out.error);
    if (!root)
        return out;
    for (pugi::xml_node entry : root.children(STRING_ARRAY)) {
        if (!document.Complete(entry))
            break;
        const char* key = document.Name(entry, out.error);
        if (!key)
            return out;
        std::vector<std::string> items;
        for (pugi::xml_node child = entry.first_child(); child; child = child.next_sibling()) {
            // Any element counts as an item, whatever its name, and so does loose text. Whitespace
            // between items adds none, because parse_default drops text nodes made only of
            // whitespace.
            if (child.type() != pugi::node_element && !IsText(child))
                continue;
            std::string item = Unescape(TextContent(child));
            if (item.starts_with(REFERENCE_PREFIX)) {
                auto it = strings.find(ReplaceAll(item, REFERENCE_PREFIX, ""));
                // One step only: a text that itself begins with "@string/" is inserted as written.
                // A missing key gives an empty item, so the items after it keep their positions.
                item = it != strings.end() ? it->second : std::string();
            }
            items.push_back(std::move(item));
        }
        if (!out.entries.emplace(key, std::move(items)).second) {
            out.error = document.Duplicate(entry, key);
            return out;
        }
    }
    out.error = document.MalformedError();
    return out;
}

StringTables::Document StringTables::ReadResource(std::string_view resourcePath) {
    Document d;
    try {
        d.source = SourceName(Platform::Resources::Resolve(resourcePath));
        d.text = Platform::Resources::LoadText(resourcePath);
    } catch (const std::exception& e) {
        // Resolve or LoadText may have thrown, so the source goes back to the path as requested.
        d.source = std::string(resourcePath);
        d.error = d.source + ": the string table cannot be read (" + e.what() + ")";
    }
    return d;
}

void StringTables::Fail(std::string message) {
    // Logged before the move below, which gives the message's content away.
    Platform::WriteLog(Platform::LogChannel::Dev, Platform::LogLevel::Error, message);
    errors.push_back(std::move(message));
}

bool StringTables::LoadStrings(const Document& document) {
    if (!document.error.empty()) {
        Fail(document.error + "; the string arrays are not loaded either");
        return false;
    }
    auto parsed = ParseStrings(document.text, document.source);
    // Taken over even after a fault: the return value only decides about the arrays.
    translations = std::move(parsed.entries);
    if (!parsed.Ok())
        Fail(parsed.error + "; the string arrays are not loaded");
    return parsed.Ok();
}

void StringTables::LoadArrays(const Document& document) {
    if (!document.error.empty()) {
        Fail(document.error);
        return;
    }
    // Looks references up in `translations`, so LoadStrings must have run on this object first.
    auto parsed = ParseArrays(document.text, document.source, translations);
    translationsArrays = std::move(parsed.entries);
    if (!parsed.Ok())
        Fail(parsed.error);
}

StringTables StringTables::FromTexts(std::string_view stringsXml, std::string_view stringsSource,
                                     std::string_view arraysXml, std::string_view arraysSource) {
    StringTables t;
    if (t.LoadStrings({std::string(stringsXml), std::string(stringsSource), {}}))
        t.LoadArrays({std::string(arraysXml), std::string(arraysSource), {}});
    return t;
}

StringTables StringTables::FromResources(std::string_view stringsPath, std::string_view arraysPath) {
    StringTables t;
    // After a fault in the strings, the arrays resource is not even read.
    if (t.LoadStrings(ReadResource(stringsPath)))
        t.LoadArrays(ReadResource(arraysPath));
    return t;
}

// The reference points into the table and ends with it; a caller that outlives a reload needs a
// copy.
const std::string& StringTables::GetString(const std::string& key) const {
    auto it = translations.find(key);
    return it != translations.end() ? it->second : EMPTY_STRING;
}

std::string StringTables::GetString(const std::string& key, std::span<const Platform::FormatArg> args) const {
    auto it = translations.find(key);
    if (it == translations.end())
        return {};
    try {
        return Platform::FormatArgs(it->second, args);
    } catch (const Platform::FormatError& e) {
        // insert reports true only the first time for a key, so a label refreshed every frame does
        // not flood the log. The set is mutable because this lookup is const.
        if (reportedFormats.insert(key).second)
            Platform::WriteLog(Platform::LogChannel::Dev, Platform::LogLevel::Error,
                               "string \"" + key + "\" does not fit its " + std::to_string(args.size()) +
                                   " argument(s): " + e.what() + "; shown as written");
        return it->second;
    }
}

const std::vector<std::string>& StringTables::GetStringArray(const std::string& key) const {
    auto it = translationsArrays.find(key);
    return it != translationsArrays.end() ? it->second : EMPTY_ARRAY;
}

} // namespace GuildApp
