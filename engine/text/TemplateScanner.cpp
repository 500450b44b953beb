#include "engine/text/TemplateScanner.h"

#include "engine/core/proceduraltext/VerbatimValues.h"

namespace VexoEngine20 {
namespace {
bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsProducerRunChar(char c) {
    switch (AsciiLower(c)) {
    case '[': case 'p': case 'r': case 'o': case 'd': case 'u': case 'c': case 'e':
        return true;
    default:
        return false;
    }
}
bool IsConditionChar(char c) { return IsAsciiAlnum(c) || c == ',' || c == '=' || c == '_' || c == ' '; }
bool IsAlternativeChar(char c) {
    return IsAsciiAlnum(c) || c == ',' || c == '.' || c == '&' || c == '|' || c == '\'' || c == '-' || c == ' ';
}
bool IsSynonymRunChar(char c) { return IsAsciiAlnum(c) || c == ':' || c == '['; }

// The end of the run of allowed characters from `from`; a protected value's placeholder counts
// as one allowed word, so a name stands in a tag as its plain letters would.
template <class Allowed>
size_t RunEnd(std::string_view text, size_t from, Allowed allowed) {
    while (from < text.size()) {
        if (allowed(text[from])) ++from;
        else if (size_t p = VerbatimValues::PlaceholderLengthAt(text, from)) from += p;
        else break;
    }
    return from;
}

// The same walking back from `end`.
template <class Allowed>
size_t RunStart(std::string_view text, size_t end, Allowed allowed) {
    while (end > 0) {
        if (allowed(text[end - 1])) --end;
        else if (size_t p = VerbatimValues::PlaceholderLengthBefore(text, end)) end -= p;
        else break;
    }
    return end;
}

// open, then a run of allowed characters, then close.
template <class Allowed>
std::vector<std::string> OpenRunClose(std::string_view text, std::string_view open, char close, Allowed allowed) {
    std::vector<std::string> out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        size_t s = text.find(open.front(), i);
        if (s == std::string_view::npos) break;
        bool opened = s + open.size() <= n;
        for (size_t k = 1; opened && k < open.size(); ++k) opened = AsciiLower(text[s + k]) == open[k];
        if (!opened) {
            i = s + 1;
            continue;
        }
        size_t f = RunEnd(text, s + open.size(), allowed);
        if (f < n && text[f] == close) {
            out.emplace_back(text.substr(s, f + 1 - s));
            i = f + 1;
        } else {
            // The run holds no opening character, so the next try starts past it.
            i = s + 1;
        }
    }
    return out;
}
} // namespace

std::vector<std::string> TemplateScanner::ProducerTags(std::string_view text) {
    // Every match holds ':' right after its run; a run is the longest stretch of run characters
    // before that ':' (a forward scan that tries each start would end each try at the same ':').
    // Runs never cross ':' or ']', so matches found ':' by ':' come out leftmost first.
    std::vector<std::string> out;
    const size_t n = text.size();
    size_t colon = text.find(':');
    while (colon != std::string_view::npos) {
        size_t s = colon;
        while (s > 0 && IsProducerRunChar(text[s - 1])) --s;
        size_t f = RunEnd(text, colon + 1, IsAsciiAlnum);
        if (s < colon && f < n && text[f] == ']') {
            out.emplace_back(text.substr(s, f + 1 - s));
            colon = text.find(':', f + 1);
        } else {
            colon = text.find(':', colon + 1);
        }
    }
    return out;
}

std::vector<std::string> TemplateScanner::ConditionBlocks(std::string_view text) {
    return OpenRunClose(text, "(if:", ')', IsConditionChar);
}

std::vector<std::string> TemplateScanner::AlternativeGroups(std::string_view text) {
    return OpenRunClose(text, "{", '}', IsAlternativeChar);
}

std::vector<std::string> TemplateScanner::SynonymTags(std::string_view text) {
    // Every match ends at a ']' and starts where the run of allowed characters before it starts;
    // ']' is not allowed in a run, so each run is walked once.
    std::vector<std::string> out;
    size_t close = text.find(']');
    while (close != std::string_view::npos) {
        size_t s = RunStart(text, close, IsSynonymRunChar);
        out.emplace_back(text.substr(s, close + 1 - s));
        close = text.find(']', close + 1);
    }
    return out;
}

} // namespace VexoEngine20
