/*
 * Turns anchors, pivot, offsets and scale into sizes, rects and a canvas mapping, worked out from
 * the current fields on each call. Sizes come from the top down: Size asks the parent for its
 * size, up to the root, which is the canvas. ComputeMapping chains ChildMapping from the top-level
 * ancestor down to this object, and WorldRect and the point conversions build on the result. The
 * setters solve the same formulas backwards.
 */
#include "platform/scene/RectTransform.h"

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void RectTransform::CopyFrom(const RectTransform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    pivot = o.pivot;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    localScale = o.localScale;
}

// With a parent 1000 wide, anchors 0.25 and 0.75 and a sizeDelta of 20, the width is 500 + 20 =
// 520.
Vec2 RectTransform::SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }

Vec2 RectTransform::ParentSize() const {
    const SceneObject* p = object->Parent();
    if (!p) return object->GetScene().CanvasSize();
    return p->Rect().Size();
}

Vec2 RectTransform::Size() const {
    if (!object->Parent()) return object->GetScene().CanvasSize(); // the root is the canvas
    return SizeIn(ParentSize());
}

Rect RectTransform::RectInParent() const {
    Vec2 parentSize = ParentSize();
    Vec2 size = SizeIn(parentSize);
    Vec2 aMin = parentSize * anchorMin, aMax = parentSize * anchorMax;
    Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Vec2 min = pivotPos - size * pivot;
    return {min.x, min.y, size.x, size.y};
}

RectTransform::Mapping RectTransform::ChildMapping(const Mapping& parentMapping, Vec2 parentSize) const {
    Vec2 size = SizeIn(parentSize);
    Vec2 aMin = parentSize * anchorMin, aMax = parentSize * anchorMax;
    Vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Vec2 s{localScale.x, localScale.y};
    Mapping m;
    // Scaling keeps the pivot in place, so the corner moves: pivot position 500, size 100, pivot
    // 0.5 and scale 2 put it at 400.
    m.offset = parentMapping.offset + parentMapping.scale * (pivotPos - size * pivot * s);
    m.scale = parentMapping.scale * s;
    return m;
}

RectTransform::Mapping RectTransform::ComputeMapping() const {
    std::vector<const SceneObject*> chain;
    // The root is left out because it is the canvas itself, with an identity mapping.
    for (const SceneObject* o = object; o && o->Parent(); o = o->Parent()) chain.push_back(o);
    Mapping m;
    Vec2 size = object->GetScene().CanvasSize();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RectTransform& r = (*it)->Rect();
        m = r.ChildMapping(m, size);
        // Updated after the mapping, which still needs the parent's size.
        size = r.SizeIn(size);
    }
    return m;
}

Rect RectTransform::WorldRect() const {
    Mapping m = ComputeMapping();
    Vec2 size = Size();
    Rect r{m.offset.x, m.offset.y, size.x * m.scale.x, size.y * m.scale.y};
    // A negative scale mirrors the rect: x 300 with width -100 becomes x 200 with width 100.
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

Vec2 RectTransform::WorldScale() const { return ComputeMapping().scale; }

Vec2 RectTransform::CanvasToLocal(Vec2 p) const {
    Mapping m = ComputeMapping();
    // An axis scaled to zero has no inverse; its local coordinate reads as 0.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(p.x - m.offset.x, m.scale.x), div(p.y - m.offset.y, m.scale.y)};
}

Vec2 RectTransform::LocalToCanvas(Vec2 p) const {
    Mapping m = ComputeMapping();
    return m.offset + p * m.scale;
}

void RectTransform::SetSize(Axis axis, float size) {
    Vec2 parentSize = ParentSize();
    sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::SetInsetAndSize(Axis axis, float inset, float size) {
    anchorMin[axis] = 0;
    anchorMax[axis] = 0;
    sizeDelta[axis] = size;
    // With both anchors at 0 this is the pivot's distance from the parent's edge: inset 10, size
    // 100 and pivot 0.5 give 60.
    anchoredPosition[axis] = inset + size * pivot[axis];
}

void RectTransform::SetRectInParent(const Rect& r) {
    SetInsetAndSize(Axis::Horizontal, r.x, r.width);
    SetInsetAndSize(Axis::Vertical, r.y, r.height);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

} // namespace Platform
