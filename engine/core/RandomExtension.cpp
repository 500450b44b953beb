#include "engine/core/RandomExtension.h"

#include <cmath>
#include <cstring>

#include "platform/system/Numeric.h"

namespace VexoEngine20 {

int RandomExtension::RollGaussianD100() {
    double u1 = NextDouble();
    double u2 = NextDouble();
    double z = std::sqrt(-2.0 * std::log(1.0 - u1)) * std::sin(6.283185307179586 * (1.0 - u2));
    double v = z * 16.66 + 50.0;
    if (v < 0) v = 0;
    if (v > 100) v = 100;
    return Platform::TruncateToInt(v);
}

std::string RandomExtension::GenerateId() {
    // A version-4 style identifier from the id stream: 8-4-4-4-12 lower-case hex digits.
    static constexpr char HEX[] = "0123456789abcdef";
    uint64_t hi = Platform::RandomSource::NextIdBits();
    uint64_t lo = Platform::RandomSource::NextIdBits();
    hi = (hi & ~0xF000ULL) | 0x4000ULL;
    lo = (lo & ~(0xC000000000000000ULL)) | 0x8000000000000000ULL;
    // The 32 digits, high word first, then written in place around the dashes at 8, 13, 18 and 23.
    char digits[32];
    for (int i = 0; i < 16; ++i) {
        const int shift = 60 - 4 * i;
        digits[i] = HEX[(hi >> shift) & 0xF];
        digits[16 + i] = HEX[(lo >> shift) & 0xF];
    }
    std::string out(36, '-');
    std::memcpy(out.data(), digits, 8);
    std::memcpy(out.data() + 9, digits + 8, 4);
    std::memcpy(out.data() + 14, digits + 12, 4);
    std::memcpy(out.data() + 19, digits + 16, 4);
    std::memcpy(out.data() + 24, digits + 20, 12);
    return out;
}

std::string RandomExtension::GenerateGamertag() {
    // The first seven digits of the id the same draws make, upper-case: they all come from the
    // high word, which the version bits leave alone that far; the low word is drawn all the same.
    static constexpr char HEX[] = "0123456789ABCDEF";
    const uint64_t hi = Platform::RandomSource::NextIdBits();
    Platform::RandomSource::NextIdBits();
    std::string out(7, '0');
    for (int i = 0; i < 7; ++i) out[static_cast<size_t>(i)] = HEX[(hi >> (60 - 4 * i)) & 0xF];
    return out;
}

} // namespace VexoEngine20
