/*
 * Records a frame's drawing as a list of commands, without drawing anything. Each method appends
 * one variant value, so call order is paint order, and sprite ids and texts are moved into the
 * list. PushClip and PopClip are recorded as they come, with no check here that they pair up.
 */
#include "platform/painter/DrawList.h"

namespace Platform {

void DrawList::FillRect(const Rect& rect, const Color& color, float cornerRadius) {
    commands.push_back(FillRectCommand{rect, color, cornerRadius, 0});
}

void DrawList::OutlineRect(const Rect& rect, const Color& color, float width, float cornerRadius) {
    // Shares the fill command: a width of 0 records exactly what FillRect would.
    commands.push_back(FillRectCommand{rect, color, cornerRadius, width});
}

void DrawList::Image(const Rect& rect, std::string sprite, const Color& tint) {
    ImageCommand c;
    c.rect = rect;
    c.sprite = std::move(sprite);
    c.tint = tint;
    commands.push_back(std::move(c));
}

void DrawList::SlicedImage(const Rect& rect, std::string sprite, const Color& tint, Insets slice) {
    ImageCommand c;
    c.rect = rect;
    c.sprite = std::move(sprite);
    c.tint = tint;
    c.sliced = true;
    c.slice = slice;
    commands.push_back(std::move(c));
}

void DrawList::Text(const Rect& rect, std::string text, const TextStyle& style) {
    commands.push_back(TextCommand{rect, std::move(text), style});
}

void DrawList::PushClip(const Rect& rect) { commands.push_back(PushClipCommand{rect}); }

void DrawList::PopClip() { commands.push_back(PopClipCommand{}); }

} // namespace Platform
