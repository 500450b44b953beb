/*
 * Lays out styled text runs in a box, measures them and rasterizes strings with SDL_ttf. Layout
 * looks up a key made of the box, the alignment and the runs; on a miss Build breaks the runs into
 * lines and positions them, measuring through Width and Metrics, which get their faces from Font.
 * Faces, widths and layouts are cached in Impl, each with its own limit. EndFrame advances the
 * frame counter that ages layouts, so it belongs once at the end of each frame. Without usable
 * fonts, layout goes on with estimated sizes and Rasterize returns nothing.
 */
#include "platform/painter/TextEngine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <unordered_map>

#include "platform/system/Log.h"
#include "platform/system/Utf8.h"

namespace Platform {
namespace {

constexpr int MIN_PIXELS = 1;
constexpr int MAX_PIXELS = 400;
constexpr size_t MAX_MEASURES = 50000;   // cleared whole past this
constexpr size_t MAX_LAYOUTS = 4096;     // swept of entries not used this frame past this
constexpr uint64_t LAYOUT_MAX_AGE = 600; // frames an unused layout is kept
constexpr size_t MAX_FONTS = 64;

// Without fonts: a fixed advance per code point, close to DejaVu Sans on average.
constexpr float ESTIMATE_ADVANCE = 0.56f;
constexpr float ESTIMATE_ADVANCE_BOLD = 0.62f;
// Multiples of the font size. Ascent and descent add up to the line height (0.93 + 0.24 = 1.17),
// so estimated lines have no extra gap.
constexpr float ESTIMATE_ASCENT = 0.93f;
constexpr float ESTIMATE_DESCENT = 0.24f;
constexpr float ESTIMATE_LINE = 1.17f;

int PixelsFor(float fontSize) {
    // Written as a negation so that NaN lands here along with zero and negative sizes.
    if (!(fontSize > 0)) return MIN_PIXELS;
    // The inner limit keeps lround in range for huge or infinite sizes. 13.6 gives 14, 900 gives
    // 400.
    return std::clamp(static_cast<int>(std::lround(std::min(fontSize, 10000.0f))), MIN_PIXELS, MAX_PIXELS);
}

// Also the index into files and synthetic: 0 regular, 1 bold, 2 italic, 3 both.
int StyleBits(bool bold, bool italic) { return (bold ? 1 : 0) | (italic ? 2 : 0); }

// Spaces where a line may wrap. No-break spaces such as U+00A0, U+2007 and U+202F are left out, so
// they hold a word together.
bool IsBreakSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
           c == 0x3000;
}

// Copies the raw bytes, so keys compare bit by bit; T has to be a plain value without padding.
template <typename T> void AppendBytes(std::string& key, const T& v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    key.append(b, sizeof(T));
}

// Text as SDL_ttf takes it: NUL-terminated, so an embedded NUL would cut it; drop them.
std::string CString(std::string_view text) {
    std::string s(text);
    s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());
    return s;
}

} // namespace

// Gives the index of the source run under the point, or -1. Hit boxes span the full line height,
// so the space above small text on a tall line counts too.
int TextLayout::RunAt(Vec2 point) const {
    for (const LaidRun& r : runs)
        if (r.hit.Contains(point)) return r.source;
    return -1;
}

std::vector<Rect> TextLayout::RectsOf(int source) const {
    std::vector<Rect> rects;
    for (const LaidRun& r : runs) {
        if (r.source != source) continue;
        // Runs of one line share the same y, so a further run of this source widens the line's
        // rectangle instead of adding one. "ab\rcd" in one source makes two such runs. The exact
        // float compare works because both values were copied from one y.
        if (!rects.empty() && rects.back().y == r.hit.y) rects.back().width = r.hit.Right() - rects.back().x;
        else rects.push_back(r.hit);
    }
    return rects;
}

struct TextEngine::Impl {
    std::string directory;
    std::string error;
    bool ttfReady = false;
    bool hasFonts = false;
    std::string files[4];         // by style bits
    bool synthetic[4] = {};       // style drawn by SDL_ttf from the regular face
    // 14 pixels in bold italic gives (14 << 2) | 3 = 59.
    std::unordered_map<int, TTF_Font*> fonts; // (pixels << 2) | style
    // Widths at the whole pixel size, before scaling to the requested font size.
    std::unordered_map<std::string, float> measures;
    struct CachedLayout {
        std::unique_ptr<TextLayout> layout;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, CachedLayout> layouts;
    uint64_t frame = 0;

    // Faces have to be closed before TTF_Quit, which runs only if TTF_Init succeeded.
    ~Impl() {
        for (auto& [_, f] : fonts) TTF_CloseFont(f);
        fonts.clear();
        if (ttfReady) TTF_Quit();
    }

    // Finds the four faces. Any early return leaves hasFonts false and a message in error, which
    // puts measuring on the estimates. Only the regular face is required; each other one falls
    // back to it.
    void Open(std::string dir) {
        directory = std::move(dir);
        if (TTF_Init() != 0) {
            error = std::string("text engine cannot start: ") + TTF_GetError();
            return;
        }
        ttfReady = true;
        namespace fs = std::filesystem;
        const char* names[4] = {REGULAR, BOLD, ITALIC, BOLD_ITALIC};
        std::error_code ec;
        const std::string regular = (fs::path(directory) / REGULAR).string();
        if (!fs::is_regular_file(regular, ec)) {
            error = "font not found: " + regular + " (install fonts-dejavu-core); text is not drawn";
            return;
        }
        std::string missing;
        for (int i = 0; i < 4; ++i) {
            std::string path = (fs::path(directory) / names[i]).string();
            if (i > 0 && !fs::is_regular_file(path, ec)) {
                missing += (missing.empty() ? "" : ", ") + path;
                path = regular;
                // Font then asks SDL_ttf to embolden or slant the regular face for this style.
                synthetic[i] = true;
            }
            files[i] = path;
        }
        // Shows that the regular file really opens as a font before hasFonts is set; existing on
        // disk is not enough.
        TTF_Font* probe = TTF_OpenFont(regular.c_str(), 16);
        if (!probe) {
            error = "font " + regular + " cannot be read: " + TTF_GetError() + "; text is not drawn";
            return;
        }
        TTF_CloseFont(probe);
        hasFonts = true;
        if (!missing.empty()) HostLog(LogLevel::Warning, "fonts not found: " + missing + "; styles drawn from " + regular);
    }

    // Returns a face owned by the cache, or null. A later call may close it when the cache is
    // full, so use the pointer at once and don't store it. A failed open is not cached and is
    // tried again next time.
    TTF_Font* Font(int pixels, bool bold, bool italic) {
        if (!hasFonts) return nullptr;
        const int style = StyleBits(bold, italic);
        const int key = (pixels << 2) | style;
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        if (fonts.size() >= MAX_FONTS) {
            // Sizes come and go with animations; keeping a few dozen faces open is plenty.
            for (auto& [_, f] : fonts) TTF_CloseFont(f);
            fonts.clear();
        }
        TTF_Font* font = TTF_OpenFont(files[style].c_str(), pixels);
        if (!font) return nullptr;
        if (synthetic[style]) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        fonts.emplace(key, font);
        return font;
    }

    // Measures at the rounded pixel size and scales the result, so nearby sizes share one cache
    // entry. For size 13.6 the face is 14 pixels and the scale 13.6 / 14, so a width of 100
    // becomes about 97.1.
    float Width(std::string_view text, float fontSize, bool bold, bool italic) {
        if (text.empty()) return 0;
        if (!hasFonts) {
            float advance = bold ? ESTIMATE_ADVANCE_BOLD : ESTIMATE_ADVANCE;
            // Three regular characters at size 20 give 3 * 0.56 * 20 = 33.6.
            return static_cast<float>(Utf8::CountCodePoints(text)) * advance * std::max(0.0f, fontSize);
        }
        const int pixels = PixelsFor(fontSize);
        std::string key;
        // Four bytes of pixel size and one of style come before the text.
        key.reserve(text.size() + 5);
        AppendBytes(key, pixels);
        key += static_cast<char>(StyleBits(bold, italic));
        key.append(text);
        float scale = fontSize > 0 ? fontSize / static_cast<float>(pixels) : 0;
        if (auto it = measures.find(key); it != measures.end()) return it->second * scale;
        TTF_Font* font = Font(pixels, bold, italic);
        int w = 0, h = 0;
        // A failed measurement counts as width 0 and is cached like any other.
        if (!font || TTF_SizeUTF8(font, CString(text).c_str(), &w, &h) != 0) w = 0;
        if (measures.size() >= MAX_MEASURES) measures.clear();
        measures.emplace(std::move(key), static_cast<float>(w));
        return static_cast<float>(w) * scale;
    }

    FontMetrics Metrics(float fontSize, bool bold, bool italic) {
        const float size = std::max(0.0f, fontSize);
        if (hasFonts) {
            const int pixels = PixelsFor(fontSize);
            if (TTF_Font* font = Font(pixels, bold, italic)) {
                float scale = size / static_cast<float>(pixels);
                // SDL_ttf gives the descent as a negative number; the sign is turned so that
                // ascent and descent are both distances from the baseline.
                return {TTF_FontAscent(font) * scale, -TTF_FontDescent(font) * scale, TTF_FontLineSkip(font) * scale};
            }
        }
        return {ESTIMATE_ASCENT * size, ESTIMATE_DESCENT * size, ESTIMATE_LINE * size};
    }

    std::unique_ptr<TextLayout> Build(std::span<const TextRun> runs, Vec2 box, HAlign h, VAlign v, bool wrap,
                                      float lineSpacing);
};

namespace {

struct Face {
    float size;
    bool bold;
    bool italic;
};

// A stretch of one source run within one line: runs split at "\n".
struct Span {
    std::string text;
    // Index into the runs given to Build; it ends up as LaidRun::source.
    size_t source;
    Face face;
    bool lineBreak;
};

// Part of a span that is either all break spaces or has none. A word whose style changes midway
// consists of several pieces.
struct Piece {
    size_t span;
    std::string text;
    bool space;
};

struct Line {
    std::vector<Piece> pieces;
    Face emptyFace; // an empty line's height comes from the break that made it
};

} // namespace

// Works in four steps: cut the runs into spans at line ends, fill lines with pieces (wrapping when
// asked), join the pieces into measured runs, then align lines and runs in the box. Vertical
// positions come last because they need the total height.
std::unique_ptr<TextLayout> TextEngine::Impl::Build(std::span<const TextRun> runs, Vec2 box, HAlign h, VAlign v,
                                                     bool wrap, float lineSpacing) {
    std::vector<Span> spans;
    for (size_t r = 0; r < runs.size(); ++r) {
        const Face face{runs[r].fontSize, runs[r].bold, runs[r].italic};
        std::string_view t = runs[r].text;
        size_t start = 0;
        // Goes one past the end so that the last stretch is flushed. "\r" ends a stretch but makes
        // no break, so "a\r\nb" gives "a", a break, "b".
        for (size_t i = 0; i <= t.size(); ++i) {
            if (i < t.size() && t[i] != '\n' && t[i] != '\r') continue;
            if (i > start) spans.push_back({std::string(t.substr(start, i - start)), r, face, false});
            if (i < t.size() && t[i] == '\n') spans.push_back({std::string(), r, face, true});
            start = i + 1;
        }
    }
    // A box without a positive width means no wrapping at all.
    const bool wrapping = wrap && box.x > 0;
    const float maxWidth = box.x;

    // Starts with one line, so empty text still has a line and its height.
    std::vector<Line> lines(1);
    lines.back().emptyFace = runs.empty() ? Face{36, false, false}
                                          : Face{runs[0].fontSize, runs[0].bold, runs[0].italic};
    size_t wordStart = 0;      // first piece of the word being built (pieces glued without a space)
    bool inWord = false;
    bool wrappedStart = false; // the current line began at a wrap: leading spaces are dropped

    auto measure = [&](std::string_view s, const Face& f) { return Width(s, f.size, f.bold, f.italic); };

    // The current line's width as its runs will measure: earlier runs whole, plus the last run's
    // text so far. Measuring the joined text (not summing words) keeps lines inside the box.
    float committed = 0;
    std::string runText;
    size_t runSpan = 0;
    auto faceAt = [&](size_t si) { return spans[si].face; };
    // Width of the current line if the segment were added. With 40 committed, a last run of 30 and
    // a segment of 25 from another span, that is 95; within the same span the joined text is
    // measured instead.
    auto widthWith = [&](std::string_view segment, size_t si) {
        if (runText.empty()) return committed + measure(segment, faceAt(si));
        if (si == runSpan) return committed + measure(runText + std::string(segment), faceAt(si));
        return committed + measure(runText, faceAt(runSpan)) + measure(segment, faceAt(si));
    };
    auto place = [&](Piece p) {
        // The span changed: the finished run's width is committed while runSpan still names it.
        if (!runText.empty() && p.span != runSpan) {
            committed += measure(runText, faceAt(runSpan));
            runText.clear();
        }
        runSpan = p.span;
        runText += p.text;
        lines.back().pieces.push_back(std::move(p));
    };
    // Resets the line state but not inWord. After a wrap the word goes on, now from piece 0; after
    // a hard break the caller ends it.
    auto newLine = [&](Face face, bool wrapped) {
        lines.emplace_back();
        lines.back().emptyFace = face;
        committed = 0;
        runText.clear();
        wordStart = 0;
        wrappedStart = wrapped;
    };
    // Tells whether anything but spaces stands before the given piece. If not, moving the word
    // down would only leave a blank line behind.
    auto hasInk = [&](size_t end) {
        for (size_t i = 0; i < end; ++i)
            if (!lines.back().pieces[i].space) return true;
        return false;
    };

    for (size_t si = 0; si < spans.size(); ++si) {
        const Span& span = spans[si];
        const Face face = span.face;
        if (span.lineBreak) {
            // The break's own style sets the new line's height if it stays empty. Passing false
            // keeps leading spaces, which only a wrap drops.
            newLine(face, false);
            inWord = false;
            continue;
        }
        std::string_view s = span.text;
        size_t pos = 0;
        while (pos < s.size()) {
            // The next segment: a run of break spaces, or a run of anything else.
            const bool space = IsBreakSpace(Utf8::DecodeAt(s, pos).codePoint);
            size_t end = pos;
            while (end < s.size()) {
                auto d = Utf8::DecodeAt(s, end);
                if (IsBreakSpace(d.codePoint) != space) break;
                end += d.length;
            }
            std::string_view segment = s.substr(pos, end - pos);
            pos = end;
            if (space) {
                inWord = false;
                if (lines.back().pieces.empty() && wrappedStart) continue;
                // Spaces go in without a width check: they may pass the box edge and are removed
                // if the line ends there.
                place({si, std::string(segment), true});
                continue;
            }
            // Set only where a word begins, so "foo" followed by a bold "bar" counts as one word
            // and moves down as a whole.
            if (!inWord) wordStart = lines.back().pieces.size();
            inWord = true;
            if (wrapping && widthWith(segment, si) > maxWidth) {
                if (wordStart > 0 && hasInk(wordStart)) {
                    // Carry the word begun on this line over to a new one.
                    auto& cur = lines.back().pieces;
                    std::vector<Piece> carried(std::make_move_iterator(cur.begin() + static_cast<long>(wordStart)),
                                               std::make_move_iterator(cur.end()));
                    // Must come before newLine, which may reallocate lines and leave cur dangling.
                    cur.resize(wordStart);
                    newLine(face, true);
                    // Placing the pieces again rebuilds the width state for the new line.
                    for (auto& p : carried) place(std::move(p));
                }
                // Still too wide: the word alone is longer than a line; cut it between code points.
                // The longest prefix that fits is found by doubling, then halving, within what one
                // line holds, so a line costs about its own length and the word's length never
                // counts more than once.
                auto bytesOf = [&](size_t codePoints) { // bytes of the first code points, at most all
                    size_t at = 0;
                    // Advances at least one byte each time, so the loop ends on any input.
                    for (size_t n = 0; n < codePoints && at < segment.size(); ++n) at += std::max<size_t>(1, Utf8::DecodeAt(segment, at).length);
                    return at;
                };
                auto fits = [&](size_t bytes) { return widthWith(segment.substr(0, bytes), si) <= maxWidth; };
                // Each turn fills one line. Right after a carry the whole word may fit; the first
                // turn then leaves at once and the word is placed below.
                for (;;) {
                    size_t good = 0, bad = 0; // code points: a prefix that fits, one that does not
                    bool whole = false;
                    // If 11 code points fit, probes 1, 2, 4 and 8 pass and 16 fails. The halving
                    // then searches 8 to 15: 12 fails, 10 and 11 fit, and lo ends at 11.
                    for (size_t probe = 1;; probe *= 2) {
                        const size_t bytes = bytesOf(probe);
                        if (!fits(bytes)) {
                            bad = probe;
                            break;
                        }
                        good = probe;
                        if (bytes == segment.size()) {
                            whole = true;
                            break;
                        }
                    }
                    if (whole) break;
                    size_t lo = good, hi = bad - 1;
                    while (lo < hi) {
                        // Rounded up, so that lo = mid makes progress even when hi is lo + 1.
                        const size_t mid = (lo + hi + 1) / 2;
                        if (fits(bytesOf(mid))) lo = mid;
                        else hi = mid - 1;
                    }
                    // The box is narrower than one character. Without this the loop would add
                    // empty lines forever.
                    if (lo == 0 && lines.back().pieces.empty()) lo = 1; // one code point a line at worst
                    if (lo > 0) {
                        const size_t head = bytesOf(lo);
                        place({si, std::string(segment.substr(0, head)), false});
                        segment.remove_prefix(head);
                        // Reached when the forced single character was the last one; leaving here
                        // avoids an empty line after it.
                        if (segment.empty()) break;
                    }
                    newLine(face, true);
                }
            }
            if (!segment.empty()) place({si, std::string(segment), false});
        }
    }

    // Lines into runs, positioned.
    auto layout = std::make_unique<TextLayout>();
    // Empty lines count, so "a\n" has two.
    layout->lineCount = static_cast<int>(lines.size());

    struct LineBox {
        // The range is half open; an empty line has firstRun equal to endRun.
        size_t firstRun, endRun;
        float width, ascent, descent, height;
    };
    std::vector<LineBox> boxes;
    for (auto& line : lines) {
        // Trailing spaces go from every line, so they don't shift centred or right-aligned text. A
        // line of spaces only becomes empty and takes its height from emptyFace.
        auto& pieces = line.pieces;
        while (!pieces.empty() && pieces.back().space) pieces.pop_back();
        LineBox lb{layout->runs.size(), 0, 0, 0, 0, 0};
        for (size_t i = 0; i < pieces.size();) {
            // Neighbouring pieces of one span become one run, measured as a whole just as
            // widthWith did while wrapping.
            size_t j = i;
            std::string runText;
            while (j < pieces.size() && pieces[j].span == pieces[i].span) runText += pieces[j++].text;
            const Span& span = spans[pieces[i].span];
            const Face face = span.face;
            FontMetrics m = Metrics(face.size, face.bold, face.italic);
            LaidRun run;
            run.source = static_cast<int>(span.source);
            run.width = measure(runText, face);
            run.text = std::move(runText);
            run.ascent = m.ascent;
            run.descent = m.descent;
            run.fontSize = face.size;
            run.bold = face.bold;
            run.italic = face.italic;
            // Offset from the line's start for now; the alignment shift is added below.
            run.x = lb.width;
            lb.width += run.width;
            // The largest ascent wins, which puts mixed sizes on one baseline.
            lb.ascent = std::max(lb.ascent, m.ascent);
            lb.descent = std::max(lb.descent, m.descent);
            lb.height = std::max(lb.height, m.lineHeight);
            layout->runs.push_back(std::move(run));
            i = j;
        }
        if (pieces.empty()) {
            FontMetrics m = Metrics(line.emptyFace.size, line.emptyFace.bold, line.emptyFace.italic);
            lb.ascent = m.ascent, lb.descent = m.descent, lb.height = m.lineHeight;
        }
        // At size 20 the estimates give 18.6 + 4.8 = 23.4, and a spacing of 1.5 makes 35.1.
        // Negative spacing counts as 0.
        lb.height = std::max(lb.height, lb.ascent + lb.descent) * std::max(0.0f, lineSpacing);
        lb.endRun = layout->runs.size();
        boxes.push_back(lb);
    }

    float total = 0, widest = 0;
    for (const auto& lb : boxes) total += lb.height, widest = std::max(widest, lb.width);
    float y = 0;
    switch (v) {
    case VAlign::Top: y = 0; break;
    // A box 100 high with 60 of text starts at 20; with a box of 40 it starts at -10 and sticks
    // out evenly at both ends.
    case VAlign::Middle: y = (box.y - total) / 2; break;
    case VAlign::Bottom: y = box.y - total; break;
    }
    const float top = y;
    float left = std::numeric_limits<float>::max();
    for (const auto& lb : boxes) {
        float dx = 0;
        // Without a box width, lines align against the widest one: at 80 wide, a right-aligned
        // line of 50 starts at 30.
        const float room = box.x > 0 ? box.x : widest;
        switch (h) {
        case HAlign::Left: dx = 0; break;
        case HAlign::Center: dx = (room - lb.width) / 2; break;
        case HAlign::Right: dx = room - lb.width; break;
        }
        left = std::min(left, dx);
        for (size_t r = lb.firstRun; r < lb.endRun; ++r) {
            LaidRun& run = layout->runs[r];
            run.x += dx;
            // Measured from the line's top, so extra line spacing falls below the text.
            run.baseline = y + lb.ascent;
            run.hit = {run.x, y, run.width, lb.height};
        }
        y += lb.height;
    }
    layout->bounds = {widest > 0 ? left : 0, top, widest, total};
    return layout;
}

// Font trouble does not throw: it is logged once here, and the engine stays usable for layout.
TextEngine::TextEngine(std::string fontDirectory) : impl(std::make_unique<Impl>()) {
    impl->Open(std::move(fontDirectory));
    if (!impl->error.empty()) HostLog(LogLevel::Error, impl->error);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
TextEngine::~TextEngine() = default;

bool TextEngine::HasFonts() const { return impl->hasFonts; }
const std::string& TextEngine::Error() const { return impl->error; }

// The reference stays good at least until EndFrame: a sweep within the frame spares layouts
// already used in it, and rehashing doesn't move the heap object.
const TextLayout& TextEngine::Layout(std::span<const TextRun> runs, Vec2 box, HAlign h, VAlign v, bool wrap,
                                     float lineSpacing) {
    std::string key;
    AppendBytes(key, box.x);
    AppendBytes(key, box.y);
    AppendBytes(key, lineSpacing);
    key += static_cast<char>(static_cast<int>(h) * 3 + static_cast<int>(v) + (wrap ? 16 : 0));
    // Only what affects placement goes into the key. Laid runs hold a source index and no colour,
    // so a label that only changes colour reuses its layout.
    for (const TextRun& r : runs) {
        AppendBytes(key, r.fontSize);
        // The length keeps "ab" + "c" apart from "a" + "bc".
        AppendBytes(key, static_cast<uint32_t>(r.text.size()));
        key += static_cast<char>(StyleBits(r.bold, r.italic));
        key += r.text;
    }
    auto it = impl->layouts.find(key);
    if (it == impl->layouts.end()) {
        if (impl->layouts.size() >= MAX_LAYOUTS) {
            const uint64_t now = impl->frame;
            // If every entry was used this frame nothing goes, and the cache grows past the limit.
            std::erase_if(impl->layouts, [now](const auto& e) { return e.second.lastUsed < now; });
        }
        auto built = impl->Build(runs, box, h, v, wrap, lineSpacing);
        it = impl->layouts.emplace(std::move(key), Impl::CachedLayout{std::move(built), 0}).first;
    }
    it->second.lastUsed = impl->frame;
    return *it->second.layout;
}

const TextLayout& TextEngine::Layout(const DrawText& text) {
    return Layout(text.runs, {text.rect.width, text.rect.height}, text.hAlign, text.vAlign, text.wrap,
                  text.lineSpacing);
}

// Lays out with height 0 at the top left and returns the bounds, through the same cache as
// drawing. A maxWidth of 0 or less means no wrapping. The width can exceed maxWidth when a single
// character is wider than it.
Vec2 TextEngine::PreferredSize(std::span<const TextRun> runs, float maxWidth, float lineSpacing) {
    const TextLayout& l = Layout(runs, {maxWidth > 0 ? maxWidth : 0, 0}, HAlign::Left, VAlign::Top, maxWidth > 0,
                                 lineSpacing);
    return {l.bounds.width, l.bounds.height};
}

float TextEngine::MeasureWidth(std::string_view text, float fontSize, bool bold, bool italic) {
    return impl->Width(text, fontSize, bold, italic);
}

FontMetrics TextEngine::Metrics(float fontSize, bool bold, bool italic) {
    return impl->Metrics(fontSize, bold, italic);
}

// Draws white text whose alpha holds the coverage, at a whole pixel size limited like the others.
// Gives nothing without a font, for text of break spaces only, or when SDL fails.
std::optional<TextEngine::Raster> TextEngine::Rasterize(std::string_view text, int pixelSize, bool bold,
                                                        bool italic) {
    TTF_Font* font = impl->Font(std::clamp(pixelSize, MIN_PIXELS, MAX_PIXELS), bold, italic);
    if (!font) return std::nullopt;
    std::string s = CString(text);
    bool ink = false;
    for (size_t i = 0; i < s.size() && !ink;) {
        auto d = Utf8::DecodeAt(s, i);
        ink = !IsBreakSpace(d.codePoint);
        i += d.length;
    }
    if (!ink) return std::nullopt;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return std::nullopt;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0); // bytes R,G,B,A
    // The conversion made its own copy, so the source is freed before the check and does not leak
    // on failure.
    SDL_FreeSurface(rendered);
    if (!surface) return std::nullopt;
    Raster raster;
    raster.ascent = TTF_FontAscent(font);
    raster.image.width = surface->w;
    raster.image.height = surface->h;
    raster.image.rgba.resize(static_cast<size_t>(surface->w) * surface->h * 4);
    SDL_LockSurface(surface);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the raster
    // has no padding.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(raster.image.rgba.data() + static_cast<size_t>(y) * surface->w * 4,
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return raster;
}

// Advances the clock behind lastUsed and, every 120 frames, drops layouts idle for more than
// LAYOUT_MAX_AGE. One last used at frame 100 survives frame 600 and goes at 720, as 100 + 600 <
// 720.
void TextEngine::EndFrame() {
    ++impl->frame;
    if (impl->frame % 120 == 0) {
        const uint64_t now = impl->frame;
        std::erase_if(impl->layouts, [now](const auto& e) { return e.second.lastUsed + LAYOUT_MAX_AGE < now; });
    }
}

size_t TextEngine::CachedLayouts() const { return impl->layouts.size(); }

} // namespace Platform
