#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromRgba8(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color MultipliedAlpha(float factor) const { return {r, g, b, a * factor}; }

    // "#rgb", "#rrggbb", "#rrggbbaa" (case-insensitive) or a colour name: aqua, black, blue,
    // brown, clear, cyan, darkblue, fuchsia, gray, green, grey, lightblue, lime, magenta, maroon,
    // navy, olive, orange, purple, red, silver, teal, white, yellow. None for anything else.
    static std::optional<Color> Parse(std::string_view text);
    // "#rrggbb" (alpha left out) or "#rrggbbaa".
    std::string ToHex(bool withAlpha = false) const;

    friend constexpr bool operator==(const Color& x, const Color& y) = default;
};

} // namespace Platform
