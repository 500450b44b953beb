/*
 * Converts colours between text and float channels. Parse branches on a leading '#': without it
 * the text is looked up in a table of names, with it the digits are decoded first and then paired
 * into 8-bit channels. ToHex clamps and rounds to 8 bits, so finer or out-of-range values are not
 * kept through a round trip.
 */
#include "platform/scene/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace Platform {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names must be lower case, because Parse folds only its input. The array size has to grow with
// each added entry.
constexpr std::array<std::pair<std::string_view, Color>, 24> NAMES{{
    {"aqua", Color::FromRgba8(0, 255, 255)},
    {"black", Color::FromRgba8(0, 0, 0)},
    {"blue", Color::FromRgba8(0, 0, 255)},
    {"brown", Color::FromRgba8(165, 42, 42)},
    {"clear", Color::FromRgba8(0, 0, 0, 0)},
    {"cyan", Color::FromRgba8(0, 255, 255)},
    {"darkblue", Color::FromRgba8(0, 0, 160)},
    {"fuchsia", Color::FromRgba8(255, 0, 255)},
    {"gray", Color::FromRgba8(128, 128, 128)},
    {"green", Color::FromRgba8(0, 128, 0)},
    {"grey", Color::FromRgba8(128, 128, 128)},
    {"lightblue", Color::FromRgba8(173, 216, 230)},
    {"lime", Color::FromRgba8(0, 255, 0)},
    {"magenta", Color::FromRgba8(255, 0, 255)},
    {"maroon", Color::FromRgba8(128, 0, 0)},
    {"navy", Color::FromRgba8(0, 0, 128)},
    {"olive", Color::FromRgba8(128, 128, 0)},
    {"orange", Color::FromRgba8(255, 165, 0)},
    {"purple", Color::FromRgba8(128, 0, 128)},
    {"red", Color::FromRgba8(255, 0, 0)},
    {"silver", Color::FromRgba8(192, 192, 192)},
    {"teal", Color::FromRgba8(0, 128, 128)},
    {"white", Color::FromRgba8(255, 255, 255)},
    {"yellow", Color::FromRgba8(255, 255, 0)},
}};

int Channel8(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (auto& [name, c] : NAMES)
            if (name.size() == text.size() && std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                    // Folds ASCII letters only, independent of the locale.
                    return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                }))
                return c;
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    int d[8];
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (size_t i = 0; i < hex.size(); ++i)
        if ((d[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    // Multiplying by 17 doubles a digit: "#f80" gives 255, 136, 0, the same as "#ff8800".
    if (hex.size() == 3) return FromRgba8(d[0] * 17, d[1] * 17, d[2] * 17);
    // Without alpha digits the colour is opaque; "#ff000080" gives 8 * 16 + 0 = 128.
    unsigned a = hex.size() == 8 ? static_cast<unsigned>(d[6] * 16 + d[7]) : 255;
    return FromRgba8(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5], a);
}

std::string Color::ToHex(bool withAlpha) const {
    // Room for '#', eight digits and the terminating zero.
    char buf[10];
    if (withAlpha)
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", Channel8(r), Channel8(g), Channel8(b), Channel8(a));
    else
        std::snprintf(buf, sizeof buf, "#%02x%02x%02x", Channel8(r), Channel8(g), Channel8(b));
    return buf;
}

} // namespace Platform
