#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

SceneObject& ScrollRect::View() const {
    SceneObject* v = viewport.Get();
    return v ? *v : Object();
}

ScrollRect::Span ScrollRect::Measure(Axis axis) const {
    Span s;
    SceneObject* c = content.Get();
    if (!c || !c->Parent()) return s;
    Platform::Rect view = View().Rect().WorldRect();
    Platform::Rect box = c->Rect().WorldRect();
    const bool h = axis == Axis::Horizontal;
    s.offset = h ? box.x - view.x : box.y - view.y;
    s.hidden = std::max(0.0f, h ? box.width - view.width : box.height - view.height);
    float sc = c->Parent()->Rect().WorldScale()[axis];
    s.scale = sc == 0 ? 1 : sc;
    s.valid = true;
    return s;
}

void ScrollRect::MoveContent(Axis axis, float canvasShift) {
    Span s = Measure(axis);
    if (!s.valid) return;
    content->Rect().anchoredPosition[axis] += canvasShift / s.scale;
}

bool ScrollRect::PlaceAt(Axis axis, float offset) {
    Span s = Measure(axis);
    if (!s.valid) return false;
    float target = std::clamp(offset, -s.hidden, 0.0f);
    float shift = target - s.offset;
    if (std::abs(shift) < 1e-4f) return false;
    MoveContent(axis, shift);
    return true;
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    Span s = Measure(Axis::Vertical);
    if (!s.valid || s.hidden <= 0) return 1;
    return std::clamp(1 + s.offset / s.hidden, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Span s = Measure(Axis::Vertical);
    if (!s.valid || std::isnan(value)) return;
    if (PlaceAt(Axis::Vertical, -(1 - std::clamp(value, 0.0f, 1.0f)) * s.hidden)) onValueChanged.Invoke(GetNormalizedPosition());
}

float ScrollRect::GetHorizontalNormalizedPosition() const {
    Span s = Measure(Axis::Horizontal);
    if (!s.valid || s.hidden <= 0) return 0;
    return std::clamp(-s.offset / s.hidden, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    Span s = Measure(Axis::Horizontal);
    if (!s.valid || std::isnan(value)) return;
    if (PlaceAt(Axis::Horizontal, -std::clamp(value, 0.0f, 1.0f) * s.hidden)) onValueChanged.Invoke(GetNormalizedPosition());
}

void ScrollRect::ScrollBy(Vec2 d) {
    bool moved = false;
    if (horizontal) moved = PlaceAt(Axis::Horizontal, Measure(Axis::Horizontal).offset - d.x) || moved;
    if (vertical) moved = PlaceAt(Axis::Vertical, Measure(Axis::Vertical).offset - d.y) || moved;
    if (moved) onValueChanged.Invoke(GetNormalizedPosition());
}

bool ScrollRect::OnBeginDrag(const PointerEvent&) { return content && (horizontal || vertical); }

// The content follows the finger: dragging up shows what lies further down.
void ScrollRect::OnDrag(const PointerEvent& e) { ScrollBy({-e.delta.x, -e.delta.y}); }

bool ScrollRect::OnScroll(const ScrollEvent& e) {
    if (!content || !(horizontal || vertical)) return false;
    // A step up (y > 0) shows what lies further up, a step right (x > 0) what lies further right;
    // a plain wheel also scrolls a view that only moves sideways (up goes left).
    Vec2 d{e.delta.x * scrollSensitivity, -e.delta.y * scrollSensitivity};
    if (!vertical && e.delta.x == 0) d = {d.y, 0};
    ScrollBy(d);
    return true;
}

// The content's size may have changed in this pass (a fitter sets it while measuring, before its
// parents apply). Axes that do not scroll are left where the template put them.
void ScrollRect::ApplyLayout(Axis axis) {
    if (!content || !(axis == Axis::Horizontal ? horizontal : vertical)) return;
    Span s = Measure(axis);
    if (s.valid) PlaceAt(axis, s.offset);
}

void ScrollRect::Describe(FieldTable& f) {
    f.Field("content", &ScrollRect::content);
    f.Field("viewport", &ScrollRect::viewport);
    f.Field("horizontal", &ScrollRect::horizontal);
    f.Field("vertical", &ScrollRect::vertical);
    f.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    f.Field("clipContent", &ScrollRect::clipContent);
    f.Event("onValueChanged", &ScrollRect::onValueChanged);
}

} // namespace Platform
