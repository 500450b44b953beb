#include "engine/core/proceduraltext/VerbatimValues.h"

#include <atomic>

#include "engine/core/proceduraltext/TextReplace.h"

namespace VexoEngine20 {
namespace {
// Control characters never written by a template author; the id between them is decimal, so a
// placeholder holds no letter and none of the characters the template passes look for.
constexpr char OPEN = '\x01';
constexpr char CLOSE = '\x02';
std::atomic<uint64_t> nextId{1};
} // namespace

std::string VerbatimValues::Protect(std::string_view value) {
    uint64_t id = nextId.fetch_add(1, std::memory_order_relaxed);
    values.emplace_back(id, std::string(value));
    std::string out(1, OPEN);
    out += std::to_string(id);
    out += CLOSE;
    return out;
}

std::string VerbatimValues::Replace(std::string_view text, std::string_view token, std::string_view value) {
    if (token.empty() || text.find(token) == std::string_view::npos) return std::string(text);
    return TextReplace::ReplaceAll(text, token, Protect(value));
}

std::string VerbatimValues::Resolve(std::string_view text) const {
    if (values.empty() || text.find(OPEN) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find(OPEN, i);
        if (open == std::string_view::npos) break;
        out.append(text, i, open - i);
        size_t j = open + 1;
        uint64_t id = 0;
        bool digits = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - open <= 20) {
            id = id * 10 + static_cast<uint64_t>(text[j] - '0');
            digits = true;
            ++j;
        }
        const std::string* found = nullptr;
        if (digits && j < text.size() && text[j] == CLOSE) {
            for (const auto& [key, value] : values)
                if (key == id) {
                    found = &value;
                    break;
                }
        }
        if (found) {
            out += *found;
            i = j + 1;
        } else {
            out += OPEN;
            i = open + 1;
        }
    }
    out.append(text, i, std::string_view::npos);
    return out;
}

} // namespace VexoEngine20
