#pragma once
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/painter/Geometry.h"

namespace Platform {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 36; // canvas units (em size)
    bool bold = false;
    bool italic = false;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;        // break lines to the box width; off: only explicit breaks
    bool richText = true;    // read tags; off: show the text as it is
    float lineSpacing = 1.0f; // multiplies the font's line height
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A filled rectangle, or its outline when outlineWidth > 0; corners rounded by cornerRadius.
struct FillRectCommand {
    Rect rect;
    Color color;
    float cornerRadius = 0;
    float outlineWidth = 0;
};

// A sprite by id ("Sprites/UI/Panel" is data/Sprites/UI/Panel.png). The tint multiplies the
// image, its alpha included. source picks a part of the image in its pixels (empty: all of it).
// sliced draws nine parts: corners unscaled, edges and centre stretched; the borders are
// `slice` in source pixels, or the sprite's own borders when `slice` is zero.
struct ImageCommand {
    Rect rect;
    std::string sprite;
    Color tint = Color::White();
    Rect source;
    bool sliced = false;
    Insets slice;
    bool preserveAspect = false; // fit inside rect keeping the image's proportions (not sliced)
};

// Text laid out in rect (see TextEngine::Layout).
struct TextCommand {
    Rect rect;
    std::string text;
    TextStyle style;
};

// Clips what follows to rect (intersected with the clip already in force) until the matching pop.
struct PushClipCommand {
    Rect rect;
};
struct PopClipCommand {};

using DrawCommand = std::variant<FillRectCommand, ImageCommand, TextCommand, PushClipCommand, PopClipCommand>;

// What one frame draws, in canvas coordinates, back to front. Widgets fill it, the painter reads it.
class DrawList {
public:
    void FillRect(const Rect& rect, const Color& color, float cornerRadius = 0);
    void OutlineRect(const Rect& rect, const Color& color, float width, float cornerRadius = 0);
    void Image(const Rect& rect, std::string sprite, const Color& tint = Color::White());
    void SlicedImage(const Rect& rect, std::string sprite, const Color& tint = Color::White(), Insets slice = {});
    void Text(const Rect& rect, std::string text, const TextStyle& style);
    void PushClip(const Rect& rect);
    void PopClip();
    void Add(DrawCommand command) { commands.push_back(std::move(command)); }

    const std::vector<DrawCommand>& Commands() const { return commands; }
    size_t Size() const { return commands.size(); }
    bool Empty() const { return commands.empty(); }
    void Clear() { commands.clear(); }

private:
    std::vector<DrawCommand> commands;
};

} // namespace Platform
