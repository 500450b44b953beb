#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"

// What the scene hands the painter each frame: a flat list of draw commands in paint order
// (back to front), all in canvas space (platform/scene/Geometry.h). Colours already carry the
// alpha of the canvas groups above the widget. Widgets write it; the painter reads it.

namespace Platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// One span of styled text; rich text parses into a list of these. A "\n" inside `text` breaks the line.
struct TextRun {
    std::string text; // UTF-8
    float fontSize = 36;
    bool bold = false;
    bool italic = false;
    Color color = Color::Black();
    std::string link; // id of a <link=id> span, empty for plain text

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// A filled rectangle.
struct DrawRect {
    Rect rect;
    Color color;
};

// An image by sprite id: a resource path under data/ without extension ("Sprites/UI/Panel").
// With `sliced`, the `border` (in source pixels) keeps its size and the middle stretches; the
// borders are drawn at `borderScale` canvas units per source pixel. A sprite that cannot be loaded
// is drawn as a plain shape in the tint.
struct DrawImage {
    Rect rect;
    std::string sprite;
    Color tint = Color::White();
    bool sliced = false;
    Insets border;
    float borderScale = 1;
    bool preserveAspect = false;
};

// Styled text laid out inside `rect`: wrapped at the rect's width when `wrap`, else one line per
// "\n"; aligned as asked; what overflows the rect is still drawn (clip with a ClipPush).
struct DrawText {
    Rect rect;
    std::vector<TextRun> runs;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1; // multiple of the font's line height
};

// Clips every command up to the matching ClipPop to `rect` (already intersected with the clip
// in force).
struct ClipPush {
    Rect rect;
};
struct ClipPop {};

using DrawCommand = std::variant<DrawRect, DrawImage, DrawText, ClipPush, ClipPop>;

class DrawList {
public:
    void Clear() { commands.clear(); }
    bool Empty() const { return commands.empty(); }
    size_t Size() const { return commands.size(); }
    const std::vector<DrawCommand>& Commands() const { return commands; }

    void Add(DrawCommand c) { commands.push_back(std::move(c)); }
    void AddRect(const Rect& r, Color c) { commands.emplace_back(DrawRect{r, c}); }
    void AddImage(DrawImage image) { commands.emplace_back(std::move(image)); }
    void AddText(DrawText text) { commands.emplace_back(std::move(text)); }
    void PushClip(const Rect& r) { commands.emplace_back(ClipPush{r}); }
    void PopClip() { commands.emplace_back(ClipPop{}); }

private:
    std::vector<DrawCommand> commands;
};

} // namespace Platform
