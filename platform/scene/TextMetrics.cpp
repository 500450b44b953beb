/*
 * Lays text out by estimate, with no font at hand. The runs become one flat list of glyphs, which
 * a word wrap cuts into lines held as index ranges into that list. Measuring and hit testing go
 * through the same two steps, so a tap is tested against the lines that were measured. A
 * process-wide pointer decides whether this estimate or an installed implementation answers.
 */
#include "platform/scene/TextMetrics.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "platform/system/Utf8.h"

namespace Platform {
namespace {
std::atomic<const TextMetrics*> installed{nullptr};

// One glyph of the approximate layout.
struct Glyph {
    float width;
    float lineHeight;
    bool space;
    bool newline;
    int run;
};

std::vector<Glyph> Glyphs(std::span<const TextRun> runs) {
    std::vector<Glyph> out;
    for (size_t r = 0; r < runs.size(); ++r) {
        const auto& run = runs[r];
        // At font size 20 a glyph is 11 wide, or 12 in bold, and its line is 24 high.
        float w = run.fontSize * (run.bold ? 0.6f : 0.55f);
        std::string_view t = run.text;
        for (size_t i = 0; i < t.size();) {
            auto d = Utf8::DecodeAt(t, i);
            // Steps at least one byte, so a decode of length 0 cannot hold the loop in place.
            i += d.length ? d.length : 1;
            bool nl = d.codePoint == U'\n';
            out.push_back({nl ? 0 : w, run.fontSize * 1.2f, d.codePoint == U' ', nl, static_cast<int>(r)});
        }
    }
    return out;
}

struct Line {
    size_t begin, end; // glyph indices
    float width;
    float height;
};

// Greedy word wrap: a line breaks before the word that would overflow, or inside a word longer
// than the whole width.
std::vector<Line> Lines(const std::vector<Glyph>& g, float maxWidth, float lineSpacing, float emptyHeight) {
    std::vector<Line> lines;
    size_t begin = 0;
    float width = 0, height = 0;
    size_t lastSpace = SIZE_MAX;
    // Sums the glyphs again instead of using the running width, because the cut may lie before the
    // current glyph. A line without glyphs takes `emptyHeight`.
    auto close = [&](size_t end) {
        float w = 0, h = 0;
        for (size_t k = begin; k < end; ++k) {
            w += g[k].width;
            h = std::max(h, g[k].lineHeight);
        }
        lines.push_back({begin, end, w, (h > 0 ? h : emptyHeight) * lineSpacing});
    };
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].newline) {
            close(i);
            // The newline glyph itself belongs to no line.
            begin = i + 1;
            width = 0;
            height = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // A space does not trigger a wrap, so trailing spaces may pass `maxWidth`; `i > begin`
        // keeps at least one glyph on a line. With glyphs 10 wide and a limit of 35, "ab cd"
        // overflows at "c" (40) and is cut after the space, into "ab " and "cd".
        if (maxWidth > 0 && width + g[i].width > maxWidth && i > begin && !g[i].space) {
            size_t cut = lastSpace != SIZE_MAX && lastSpace > begin ? lastSpace + 1 : i;
            close(cut);
            begin = cut;
            width = 0;
            // The part of the word already passed moves to the new line and counts towards its
            // width.
            for (size_t k = begin; k < i; ++k) width += g[k].width;
            lastSpace = SIZE_MAX;
        }
        if (g[i].space) lastSpace = i;
        width += g[i].width;
        height = std::max(height, g[i].lineHeight);
    }
    // Closes the last line even when it is empty, so text ending in a newline gets one more line.
    close(g.size());
    return lines;
}

float FirstSize(std::span<const TextRun> runs) { return runs.empty() ? 36.0f : runs.front().fontSize; }
} // namespace

Vec2 ApproximateTextMetrics::Measure(std::span<const TextRun> runs, float maxWidth, float lineSpacing) const {
    auto g = Glyphs(runs);
    if (g.empty()) return {0, 0};
    Vec2 size;
    for (auto& l : Lines(g, maxWidth, lineSpacing, FirstSize(runs) * 1.2f)) {
        size.x = std::max(size.x, l.width);
        size.y += l.height;
    }
    return size;
}

int ApproximateTextMetrics::RunAt(const DrawText& text, Vec2 point) const {
    auto g = Glyphs(text.runs);
    auto lines = Lines(g, text.wrap ? text.rect.width : 0, text.lineSpacing, FirstSize(text.runs) * 1.2f);
    float total = 0;
    for (auto& l : lines) total += l.height;
    float y = text.rect.y;
    if (text.vAlign == VAlign::Middle) y += (text.rect.height - total) / 2;
    if (text.vAlign == VAlign::Bottom) y += text.rect.height - total;
    for (auto& l : lines) {
        // Half-open ranges, so a point on a shared edge belongs to the lower line only.
        if (point.y >= y && point.y < y + l.height) {
            float x = text.rect.x;
            if (text.hAlign == HAlign::Center) x += (text.rect.width - l.width) / 2;
            if (text.hAlign == HAlign::Right) x += text.rect.width - l.width;
            for (size_t k = l.begin; k < l.end; ++k) {
                if (point.x >= x && point.x < x + g[k].width) return g[k].run;
                x += g[k].width;
            }
            return -1;
        }
        y += l.height;
    }
    return -1;
}

const TextMetrics& GetTextMetrics() {
    static const ApproximateTextMetrics approximate;
    const TextMetrics* m = installed.load();
    return m ? *m : approximate;
}

// Only the pointer is kept: the metrics must outlive their use.
void SetTextMetrics(const TextMetrics* metrics) { installed = metrics; }

} // namespace Platform
