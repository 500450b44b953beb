/*
 * Turns geometric tests into smooth-edged pixels. A shape is an Inside predicate in pixel
 * coordinates; the factories build basic ones, and Minus, Either and Both wrap copies of their
 * parts in a new predicate. PaintBox samples the predicate across a pixel, turns the share of hits
 * into a coverage, takes the row's colour from the Fill and hands both to Blend, which writes the
 * bytes. The image is the only state, so a later paint lies over earlier ones.
 */
#pragma once
// make-art's shapes: coverage tests over a pixel, painted with 4x4 samples a pixel in a vertical
// gradient, and the colour helpers the drawings share.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/painter/PixelImage.h"
#include "platform/scene/Geometry.h"

namespace MakeArt {

using namespace Platform;

using Inside = std::function<bool(float x, float y)>;

struct Fill {
    Color top;
    Color bottom; // vertical gradient over the shape's canvas
};

inline Fill Solid(Color c) { return {c, c}; }

inline Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Straight-alpha "over".
inline void Blend(uint8_t* p, Color c, float coverage) {
    // Coverage scales the alpha, not the colour: 8 hits of 16 under an opaque colour give 0.5.
    // Leaving at zero also keeps oa above zero for the division below.
    float sa = c.a * coverage;
    if (sa <= 0) return;
    float da = p[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    // The old colour counts only by its own alpha, so a fully transparent pixel takes the new
    // colour unmixed.
    auto ch = [&](float s, uint8_t d) { return (s * sa + d / 255.0f * da * (1 - sa)) / oa; };
    p[0] = ToByte(ch(c.r, p[0]));
    p[1] = ToByte(ch(c.g, p[1]));
    p[2] = ToByte(ch(c.b, p[2]));
    p[3] = ToByte(oa);
}

// Paints a shape with n x n samples a pixel, so edges are smooth, over the pixels of the box
// (x0, y0)-(x1, y1) only; the gradient runs over the whole image.
inline void PaintBox(PixelImage& img, const Inside& inside, Fill fill, float x0, float y0, float x1, float y1, int n = 4) {
    const int px0 = std::max(0, static_cast<int>(std::floor(x0))), py0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int px1 = std::min(img.width, static_cast<int>(std::ceil(x1))), py1 = std::min(img.height, static_cast<int>(std::ceil(y1)));
    for (int y = py0; y < py1; ++y) {
        Color c = Lerp(fill.top, fill.bottom, img.height > 1 ? y / float(img.height - 1) : 0);
        for (int x = px0; x < px1; ++x) {
            int hits = 0;
            // Samples sit at the centres of an n x n grid: for n = 4 at 0.125, 0.375, 0.625 and
            // 0.875.
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx)
                    if (inside(x + (sx + 0.5f) / n, y + (sy + 0.5f) / n)) ++hits;
            if (hits) Blend(img.Pixel(x, y), c, hits / float(n * n));
        }
    }
}

inline void Paint(PixelImage& img, const Inside& inside, Fill fill) {
    PaintBox(img, inside, fill, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height));
}

inline Inside RoundedBox(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        if (x < x0 || y < y0 || x > x1 || y > y1) return false;
        // Nearest point of the box shrunk by r; only near a corner do both axes differ. r must not
        // exceed half of either side, as clamp needs ordered bounds.
        float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

inline Inside Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

inline Inside Minus(Inside a, Inside b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}

inline Inside Either(Inside a, Inside b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}

inline Inside Both(Inside a, Inside b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}

inline Inside Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; };
}

inline Inside Polygon(std::vector<Vec2> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 &a = pts[i], &b = pts[j];
            // Even-odd rule: each edge crossed to the right flips the answer. The unequal
            // comparison skips horizontal edges, so the division never meets zero.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
}

inline std::vector<Vec2> Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner vertices: 5 points make 10 vertices,
        // 36 degrees apart.
        float a = static_cast<float>(M_PI) * i / points - static_cast<float>(M_PI) / 2;
        float r = i % 2 ? inner : outer;
        v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return v;
}

inline Color Hex(uint32_t rgb, float a = 1) {
    return Color::FromRgba8((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff).WithAlpha(a);
}

inline Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

} // namespace MakeArt
