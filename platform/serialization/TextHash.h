#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The one hash of texts for the binary writer's text table and the ordered map's index: both look
// up mostly short ids and names, so it reads them eight bytes at a time.
namespace Platform::TextHash {

inline uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

// 0-8 bytes of a text in one word, each byte in a place of its own: two runs of one length up to 8
// bytes are equal exactly when their words are. Gathered in a register: bytes stored one by one
// and read back as a word stall the load.
[[gnu::always_inline]] inline uint64_t Word(const char* p, size_t n) {
    if (n >= 4) {
        uint32_t lo, hi;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + n - 4, 4);
        return lo | static_cast<uint64_t>(hi) << ((n - 4) * 8);
    }
    if (n == 0) return 0;
    return static_cast<uint64_t>(static_cast<uint8_t>(p[0])) | static_cast<uint64_t>(static_cast<uint8_t>(p[n / 2])) << 8 |
           static_cast<uint64_t>(static_cast<uint8_t>(p[n - 1])) << 16;
}

// 2^64 over the golden ratio, odd: the texts' hash seed, and the multiplier that spreads a short one.
inline constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15ull;

// 8 bytes at a time, then the last 1-8 (the writer's text table hashes a text of up to 8 bytes by
// its word alone).
inline uint64_t HashText(std::string_view s) {
    const char* p = s.data();
    size_t n = s.size();
    uint64_t h = kGoldenRatio ^ n;
    for (; n > 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xc4ceb9fe1a85ec53ull;
        h ^= h >> 29;
    }
    return Mix(h ^ Word(p, n));
}

} // namespace Platform::TextHash
