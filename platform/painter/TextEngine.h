#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/painter/PixelImage.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Geometry.h"

namespace Platform {

// One piece of a laid-out line: part of one of the draw list's runs, in that run's font. Positions
// are canvas units relative to the top-left corner of the text's box.
struct LaidRun {
    std::string text;
    int source = 0; // index of the run it comes from
    float x = 0;
    float baseline = 0;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    Rect hit; // the piece's width over its whole line's height: where a tap lands on it
    Rect Bounds() const { return {x, baseline - ascent, width, ascent + descent}; }
};

struct TextLayout {
    std::vector<LaidRun> runs;
    Rect bounds; // the text's extent in the box, after alignment
    int lineCount = 0;
    // The source run under a box-relative point, or -1.
    int RunAt(Vec2 point) const;
    // Where a source run lies, one rectangle per line it covers (box-relative).
    std::vector<Rect> RectsOf(int source) const;
};

struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

// Fonts, measurement, line breaking and glyph rasterising with SDL_ttf over the DejaVu family
// (regular, bold, oblique, bold oblique). Works with no display. When the regular font cannot be
// opened, Error() says so, text is measured by a fixed-advance estimate and Rasterize gives
// nothing, so layout and the headless road keep working. Main thread only.
class TextEngine {
public:
    static constexpr const char* DEFAULT_FONT_DIRECTORY = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* REGULAR = "DejaVuSans.ttf";
    static constexpr const char* BOLD = "DejaVuSans-Bold.ttf";
    static constexpr const char* ITALIC = "DejaVuSans-Oblique.ttf";
    static constexpr const char* BOLD_ITALIC = "DejaVuSans-BoldOblique.ttf";

    explicit TextEngine(std::string fontDirectory = DEFAULT_FONT_DIRECTORY);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    bool HasFonts() const;
    const std::string& Error() const; // empty when the fonts are there

    // Lays the runs out in a box of the given size: "\n" breaks a line; with wrap, lines break at
    // spaces to the box width (a word wider than the box breaks between code points, a word
    // spread over runs stays whole); lines and the block are aligned in the box. A box width <= 0
    // does not wrap. Colours and links play no part, so a fading label keeps its layout. Results
    // are cached; the reference stays valid until the next EndFrame.
    const TextLayout& Layout(std::span<const TextRun> runs, Vec2 box, HAlign h = HAlign::Left,
                             VAlign v = VAlign::Top, bool wrap = true, float lineSpacing = 1);
    const TextLayout& Layout(const DrawText& text);
    // The size the runs need with lines no wider than maxWidth (<= 0: no limit).
    Vec2 PreferredSize(std::span<const TextRun> runs, float maxWidth = 0, float lineSpacing = 1);

    float MeasureWidth(std::string_view text, float fontSize, bool bold = false, bool italic = false);
    FontMetrics Metrics(float fontSize, bool bold = false, bool italic = false);

    struct Raster {
        PixelImage image; // white glyphs, coverage in alpha
        int ascent = 0;
    };
    // The text in one line at an exact pixel size; none without fonts or for text with no ink.
    std::optional<Raster> Rasterize(std::string_view text, int pixelSize, bool bold = false, bool italic = false);

    // Ages the caches: once a frame (the painter does it after each paint).
    void EndFrame();
    size_t CachedLayouts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Platform
