#pragma once
#include <algorithm>

namespace Platform {

// Canvas space: origin at the top-left corner of the reference canvas, x to the right, y down,
// in reference units (the canvas is 1080 x 1920; the painter scales it to the window).

enum class Axis { Horizontal = 0, Vertical = 1 };

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr float operator[](Axis a) const { return a == Axis::Horizontal ? x : y; }
    constexpr float& operator[](Axis a) { return a == Axis::Horizontal ? x : y; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Left() const { return x; }
    constexpr float Top() const { return y; }
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Edges on the left and top belong to the rect, those on the right and bottom do not.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    constexpr Rect Intersect(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

// Borders of a sliced (9-slice) image, in source pixels.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    constexpr bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    friend constexpr bool operator==(const Insets& a, const Insets& b) = default;
};

} // namespace Platform
