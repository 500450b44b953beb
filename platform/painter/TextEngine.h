#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/painter/DrawList.h"
#include "platform/painter/Geometry.h"
#include "platform/painter/Image.h"

namespace Platform {

// One piece of a laid-out line in one font and colour. Positions are canvas units relative to the
// top-left corner of the text's box.
struct TextRun {
    std::string text;
    float x = 0;
    float baseline = 0;
    float width = 0;
    float ascent = 0;
    float descent = 0;
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color; // from a color tag; none: the style's colour
    int link = -1;              // index into TextLayout::links
    Rect Bounds() const { return {x, baseline - ascent, width, ascent + descent}; }
};

struct TextLink {
    std::string id;
    std::vector<Rect> rects; // one per line the link covers, box-relative
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<TextLink> links;
    Rect bounds;      // the text's extent in the box, after alignment
    int lineCount = 0;
    std::string plainText;
    // The link under a box-relative point, or -1.
    int LinkAt(Vec2 point) const;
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

    // Lays text out in a box of the given size: wraps at spaces to the box width (a word wider
    // than the box breaks between code points), aligns lines and the block. A box width <= 0
    // does not wrap. Results are cached; the reference stays valid until the next EndFrame.
    const TextLayout& Layout(std::string_view text, const TextStyle& style, Vec2 box);
    // The size the text needs with lines no wider than maxWidth (<= 0: no limit).
    Vec2 PreferredSize(std::string_view text, const TextStyle& style, float maxWidth = 0);

    float MeasureWidth(std::string_view text, float fontSize, bool bold = false, bool italic = false);
    FontMetrics Metrics(float fontSize, bool bold = false, bool italic = false);

    struct Raster {
        Image image; // white glyphs, coverage in alpha
        int ascent = 0;
    };
    // The text in one line at an exact pixel size; none without fonts or for text with no ink.
    std::optional<Raster> Rasterize(std::string_view text, int pixelSize, bool bold = false, bool italic = false);

    // Ages the caches: call once a frame.
    void EndFrame();
    size_t CachedLayouts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace Platform
