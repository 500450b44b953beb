/*
 * Holds a number in a range and moves it by press, drag or code. A pointer position becomes a
 * fraction along an area, then a value; Set clamps it, stores it, moves the anchors and raises the
 * event, in that order. Awake clamps the stored value without raising the event.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

float Slider::ClampValue(float v) const {
    // The bounds may be given in reverse, and std::clamp needs them in order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Rounding can leave the range: with 0 to 2.5, 2.5 rounds to 3 and is clamped back to 2.5.
    if (wholeNumbers) v = std::clamp(std::round(v), lo, hi);
    return v;
}

float Slider::GetNormalizedValue() const {
    if (minValue == maxValue) return 0;
    // Holds for a reversed range too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    Set(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f), true);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    Set(value, true);
    // Set returns early when the value still fits, yet its fraction may differ: 5 is half of 0 to
    // 10 but a quarter of 0 to 20.
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    if (v == value) return;
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::Awake() {
    Selectable::Awake();
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = GetNormalizedValue();
    const Axis a = DirAxis();
    // Canvas y grows downwards, so bottom to top fills from the far end of the axis.
    const float at = Reversed() ? 1 - t : t;
    if (auto* fill = fillRect.Get()) {
        auto& r = fill->Rect();
        // At a fraction of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        r.anchorMin[a] = Reversed() ? at : 0;
        r.anchorMax[a] = Reversed() ? 1 : at;
    }
    if (auto* handle = handleRect.Get()) {
        auto& r = handle->Rect();
        r.anchorMin[a] = at;
        r.anchorMax[a] = at;
    }
}

void Slider::FromPointer(Vec2 p) {
    SceneObject* area = &Object();
    // The fill's own rect changes with the value, so its parent is measured.
    if (auto* f = fillRect.Get(); f && f->Parent())
        area = f->Parent();
    else if (auto* h = handleRect.Get(); h && h->Parent())
        area = h->Parent();
    const Axis a = DirAxis();
    const float length = area->Rect().Size(a);
    if (length <= 0) return;
    float t = std::clamp(area->Rect().CanvasToLocal(p)[a] / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

bool Slider::OnPointerDown(const PointerEvent& e) {
    if (IsInteractable()) FromPointer(e.position);
    return true;
}

bool Slider::OnBeginDrag(const PointerEvent& e) {
    if (!IsInteractable()) return false;
    FromPointer(e.position);
    return true;
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::Describe(FieldTable& f) {
    Selectable::Describe(f);
    f.Field("minValue", &Slider::minValue);
    f.Field("maxValue", &Slider::maxValue);
    f.Field("value", &Slider::value);
    f.Field("wholeNumbers", &Slider::wholeNumbers);
    f.Enum("direction", &Slider::direction,
           {{"LeftToRight", Direction::LeftToRight}, {"RightToLeft", Direction::RightToLeft}, {"BottomToTop", Direction::BottomToTop}, {"TopToBottom", Direction::TopToBottom}});
    f.Field("fillRect", &Slider::fillRect);
    f.Field("handleRect", &Slider::handleRect);
    f.Event("onValueChanged", &Slider::onValueChanged);
}

} // namespace Platform
