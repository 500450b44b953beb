/*
 * Turns a label's text and style into styled runs, and uses those runs for drawing, layout sizes,
 * link hits and the automatic font size. Runs is the entry to all of this: it rebuilds the runs
 * when their source has changed and raises `version`. The measured sizes remember the version they
 * were made for, so they go stale by themselves. Code that compares versions must therefore call
 * Runs first.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TextMetrics.h"
#include "platform/ui/LabelMarkup.h"

namespace Platform {
namespace {
std::vector<TextRun> Scaled(const std::vector<TextRun>& runs, float factor) {
    std::vector<TextRun> out = runs;
    for (auto& r : out) r.fontSize *= factor;
    return out;
}
} // namespace

// The fields are public and can be written without a setter, so freshness is found by comparing
// values with the last snapshot.
bool Label::IsCacheFresh() const {
    const Source& c = cachedSource;
    return hasCache && c.text == text && c.fontSize == fontSize && c.color == color && c.bold == bold && c.italic == italic && c.richText == richText;
}

const std::vector<TextRun>& Label::Runs() const {
    if (!IsCacheFresh()) {
        Source now{text, fontSize, color, bold, italic, richText};
        TextStyle style{fontSize, bold, italic, color};
        runs = richText ? ParseLabelMarkup(text, style) : PlainLabelRuns(text, style);
        links = std::any_of(runs.begin(), runs.end(), [](const TextRun& r) { return !r.link.empty(); });
        cachedSource = std::move(now);
        hasCache = true;
        ++version;
    }
    return runs;
}

std::string Label::PlainText() const { return PlainTextOf(Runs()); }

bool Label::HasLinks() const {
    // Called for its side effect: `links` is only right once the runs are up to date.
    Runs();
    return links;
}

float Label::DisplayedFontSize() const {
    const auto& r = Runs();
    // Returning here also keeps a zero font size out of the division below.
    if (!autoSize || fontSize <= 0) return fontSize;
    Vec2 box = Rect().Size();
    if (autoVersion == version && autoRect == box) return autoFontSize;
    // The largest whole size that fits, by bisection (the text's size grows with the font's).
    int lo = static_cast<int>(std::ceil(std::max(1.0f, fontSizeMin)));
    // `hi` is never below `lo`, so a maximum under the minimum leaves just the minimum to try.
    int hi = static_cast<int>(std::floor(std::max(static_cast<float>(lo), fontSizeMax)));
    auto fits = [&](int size) {
        // Runs are scaled by a common factor, so sizes set by markup keep their proportions:
        // trying 18 on a fontSize of 36 halves them all.
        Vec2 s = GetTextMetrics().Measure(Scaled(r, static_cast<float>(size) / fontSize), wrap ? box.x : 0, lineSpacing);
        return s.x <= box.x + 0.01f && s.y <= box.y + 0.01f;
    };
    // If nothing fits, the minimum is used and the text may overflow. From 10 to 72, with 30 the
    // largest that fits, the sizes tried are 41, 25, 33, 29, 31 and 30.
    int best = lo;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    autoVersion = version;
    autoRect = box;
    autoFontSize = static_cast<float>(best);
    return autoFontSize;
}

DrawText Label::MakeDrawText(const Platform::Rect& canvasRect, Vec2 scale, float alpha) const {
    DrawText t;
    t.rect = canvasRect;
    // A copy, since the sizes and colors are changed below and the cached runs must stay at their
    // base size.
    t.runs = Runs();
    // With fontSize 36 shown at 18 and a vertical scale of 2, the factor is 0.5 * 2 = 1.
    const float factor = (fontSize > 0 ? DisplayedFontSize() / fontSize : 1) * scale.y;
    for (auto& r : t.runs) {
        r.fontSize *= factor;
        r.color = r.color.MultipliedAlpha(alpha);
    }
    t.hAlign = hAlign;
    t.vAlign = vAlign;
    t.wrap = wrap;
    t.lineSpacing = lineSpacing;
    return t;
}

std::string Label::LinkAt(Vec2 canvasPoint) const {
    if (!HasLinks()) return {};
    // Built by the same method as the painted text, so hits follow the wrapping, alignment and
    // size on screen.
    DrawText t = MakeDrawText(Rect().WorldRect(), Rect().WorldScale(), 1);
    int run = GetTextMetrics().RunAt(t, canvasPoint);
    return run >= 0 && static_cast<size_t>(run) < t.runs.size() ? t.runs[static_cast<size_t>(run)].link : std::string();
}

bool Label::OnPointerDown(const PointerEvent& e) { return !LinkAt(e.position).empty(); }

void Label::OnPointerClick(const PointerEvent& e) {
    if (!Object().IsInteractable()) return;
    // Looked up again at the click's own position; a click beside a link raises nothing.
    std::string link = LinkAt(e.position);
    if (!link.empty()) onLinkClick.Invoke(link);
}

void Label::GetLayoutSize(Axis axis, LayoutSize& size) const {
    const auto& r = Runs();
    // An empty label leaves `size` as the caller passed it.
    if (r.empty()) return;
    if (axis == Axis::Horizontal || !wrap) {
        if (unwrappedVersion != version) {
            unwrapped = GetTextMetrics().Measure(r, 0, lineSpacing);
            unwrappedVersion = version;
        }
        size.preferred = unwrapped[axis];
        return;
    }
    // The wrapped height depends on the current width, so the width has to be settled before the
    // height is asked for. A new width measures again even when the text is the same.
    float width = Rect().Size(Axis::Horizontal);
    if (measuredVersion != version || measuredWidth != width) {
        measured = GetTextMetrics().Measure(r, width, lineSpacing);
        measuredVersion = version;
        measuredWidth = width;
    }
    size.preferred = measured.y;
}

void Label::Paint(PaintContext& ctx) {
    if (Runs().empty()) return;
    ctx.list.AddText(MakeDrawText(ctx.rect, ctx.scale, ctx.alpha));
}

void Label::Describe(FieldTable& f) {
    f.Field("text", &Label::text);
    f.Field("fontSize", &Label::fontSize);
    f.Field("color", &Label::color);
    f.Field("bold", &Label::bold);
    f.Field("italic", &Label::italic);
    f.Field("richText", &Label::richText);
    // The strings are the names under which each alignment value is described.
    f.Enum("hAlign", &Label::hAlign, {{"Left", HAlign::Left}, {"Center", HAlign::Center}, {"Right", HAlign::Right}});
    f.Enum("vAlign", &Label::vAlign, {{"Top", VAlign::Top}, {"Middle", VAlign::Middle}, {"Bottom", VAlign::Bottom}});
    f.Field("wrap", &Label::wrap);
    f.Field("lineSpacing", &Label::lineSpacing);
    f.Field("autoSize", &Label::autoSize);
    f.Field("fontSizeMin", &Label::fontSizeMin);
    f.Field("fontSizeMax", &Label::fontSizeMax);
    f.Field("raycastTarget", &Label::raycastTarget);
    f.Event("onLinkClick", &Label::onLinkClick);
}

} // namespace Platform
