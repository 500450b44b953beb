#pragma once
#include <string>
#include <string_view>

namespace VexoEngine20 {

// Plain, case-sensitive replacement as the template grammar defines it: left to right,
// non-overlapping, never rescanning what was just inserted. An empty search is a no-op.
struct TextReplace {
    static std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view value) {
        if (search.empty()) return std::string(text);
        size_t pos = text.find(search);
        if (pos == std::string_view::npos) return std::string(text);
        std::string out;
        out.reserve(text.size() + (value.size() > search.size() ? value.size() - search.size() : 0));
        size_t from = 0;
        while (pos != std::string_view::npos) {
            out.append(text, from, pos - from);
            out.append(value);
            from = pos + search.size();
            pos = text.find(search, from);
        }
        out.append(text, from, std::string_view::npos);
        return out;
    }
    // In place; returns whether anything was replaced.
    static bool ReplaceAllIn(std::string& text, std::string_view search, std::string_view value) {
        if (search.empty() || text.find(search) == std::string::npos) return false;
        text = ReplaceAll(text, search, value);
        return true;
    }
};

} // namespace VexoEngine20
