#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Event.h"

namespace Platform {

class FieldTable;

// A text widget, plain unless richText is set: then its text is markup (LabelMarkup.h) and
// <link=id> spans can be tapped and raise onLinkClick with the id. Plain is the default because
// most labels show what someone typed or a file named: markup is the few templates' own choice. Offers its text's size to layout: the
// unwrapped width, and the height at its current width. With autoSize the font shrinks, in whole
// units from fontSizeMax down to fontSizeMin, until the text fits the rect.
class Label : public Component {
public:
    static constexpr const char* TYPE_NAME = "Label";

    std::string text;
    float fontSize = 36;
    Color color = Color::Black();
    bool bold = false;
    bool italic = false;
    bool richText = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
    bool autoSize = false;
    float fontSizeMin = 10;
    float fontSizeMax = 72;
    // Blocks the pointer even where there is no link.
    bool raycastTarget = false;
    Event<std::string> onLinkClick;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    // What the reader sees: tags read, line breaks as "\n".
    std::string PlainText() const;
    // The text as styled runs at fontSize (cached until the text or style changes).
    const std::vector<TextRun>& Runs() const;
    bool HasLinks() const;
    // The font size drawn: fontSize, or the auto size for the current rect.
    float DisplayedFontSize() const;
    // The text as drawn in `canvasRect` at this world scale and alpha.
    DrawText MakeDrawText(const Platform::Rect& canvasRect, Vec2 scale, float alpha) const;
    // The id of the link under a canvas point, or "".
    std::string LinkAt(Vec2 canvasPoint) const;

    bool IsRaycastTarget() const override { return raycastTarget || HasLinks(); }
    bool OnPointerDown(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void GetLayoutSize(Axis axis, LayoutSize& size) const override;
    void Paint(PaintContext& ctx) override;

    static void Describe(FieldTable& f);

private:
    struct Source {
        std::string text;
        float fontSize = 0;
        Color color;
        bool bold = false;
        bool italic = false;
        bool richText = true;
    };
    bool IsCacheFresh() const;

    mutable Source cachedSource;
    mutable bool hasCache = false;
    mutable std::vector<TextRun> runs;
    mutable bool links = false;
    mutable uint64_t version = 0; // bumps when the runs change
    // Measured sizes: at a width, and the auto size for a rect.
    mutable uint64_t measuredVersion = ~0ull;
    mutable float measuredWidth = -1;
    mutable Vec2 measured;
    mutable uint64_t unwrappedVersion = ~0ull;
    mutable Vec2 unwrapped;
    mutable uint64_t autoVersion = ~0ull;
    mutable Vec2 autoRect{-1, -1};
    mutable float autoFontSize = 0;
};

} // namespace Platform
