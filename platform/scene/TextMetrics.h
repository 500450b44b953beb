#pragma once
#include <span>

#include "platform/scene/DrawList.h"
#include "platform/scene/Geometry.h"

namespace Platform {

// How big text comes out, for layout (content size fitting) and for tapping a link span. The
// default estimates from the font size alone, so the headless scene lays out without fonts; the
// painter installs one that measures with the real fonts, laying text out exactly as it draws it.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Size of the runs laid out as DrawText does; `maxWidth` <= 0 means no wrapping.
    virtual Vec2 Measure(std::span<const TextRun> runs, float maxWidth, float lineSpacing) const = 0;
    // Index of the run under `point` (canvas space) when `text` is drawn, or -1.
    virtual int RunAt(const DrawText& text, Vec2 point) const = 0;
};

// Every code point is 0.55 of the font size wide (0.6 in bold), a line is 1.2 font sizes high,
// wrapping breaks at spaces.
class ApproximateTextMetrics final : public TextMetrics {
public:
    Vec2 Measure(std::span<const TextRun> runs, float maxWidth, float lineSpacing) const override;
    int RunAt(const DrawText& text, Vec2 point) const override;
};

const TextMetrics& GetTextMetrics();
// Installs the process's metrics (the painter's); null restores the approximate ones.
void SetTextMetrics(const TextMetrics* metrics);

} // namespace Platform
