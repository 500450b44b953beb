#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace VexoEngine20::PlayerIds {

// The first eight bytes of an id as one word (fewer bytes zero-filled): player ids are random, so
// two different ids nearly always differ here.
inline uint64_t Head(const std::string& id) {
    uint64_t word = 0;
    std::memcpy(&word, id.data(), id.size() < sizeof word ? id.size() : sizeof word);
    return word;
}

// Two ids are the same: compared word by word, inline (the game compares ids at every event).
inline bool Same(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= n; i += sizeof(uint64_t)) {
        uint64_t u;
        uint64_t v;
        std::memcpy(&u, x + i, sizeof u);
        std::memcpy(&v, y + i, sizeof v);
        if (u != v) return false;
    }
    for (; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

} // namespace VexoEngine20::PlayerIds
