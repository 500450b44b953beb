#pragma once
#include "platform/scene/TextMetrics.h"

namespace Platform {

class TextEngine;

// The scene's text measurement through the real fonts, laid out exactly as the painter draws.
// Install it with SetTextMetrics for as long as the engine lives. Main thread only.
class FontTextMetrics final : public TextMetrics {
public:
    explicit FontTextMetrics(TextEngine& text) : text(text) {}
    Vec2 Measure(std::span<const TextRun> runs, float maxWidth, float lineSpacing) const override;
    int RunAt(const DrawText& drawText, Vec2 point) const override;

private:
    TextEngine& text;
};

} // namespace Platform
