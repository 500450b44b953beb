/*
 * Passes the scene's text measuring and hit tests to the text engine.
 */
#include "platform/painter/FontTextMetrics.h"

#include "platform/painter/TextEngine.h"

namespace Platform {

Vec2 FontTextMetrics::Measure(std::span<const TextRun> runs, float maxWidth, float lineSpacing) const {
    return text.PreferredSize(runs, maxWidth, lineSpacing);
}

int FontTextMetrics::RunAt(const DrawText& drawText, Vec2 point) const {
    // The layout counts from the box's top-left corner.
    return text.Layout(drawText).RunAt({point.x - drawText.rect.x, point.y - drawText.rect.y});
}

} // namespace Platform
