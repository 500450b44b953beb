#pragma once
#include "platform/scene/Geometry.h"

namespace Platform {

class SceneObject;

// Where an object sits inside its parent's rect, in canvas units with y pointing down.
// Anchors are fractions of the parent's rect ((0,0) top-left, (1,1) bottom-right); the object's
// size is the anchors' span plus `sizeDelta`; its pivot (a fraction of its own rect) sits
// `anchoredPosition` away from the anchors' pivot point. Scale applies about the pivot and is
// inherited. No rotation.
class RectTransform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};

    explicit RectTransform(SceneObject& owner) : object(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    // Copies the placement, not the owner.
    void CopyFrom(const RectTransform& o);

    SceneObject& Object() const { return *object; }

    // The parent's size (the canvas for a top-level object).
    Vec2 ParentSize() const;
    // The object's own unscaled size.
    Vec2 Size() const;
    float Size(Axis a) const { return Size()[a]; }
    // The rect in the parent's local space (origin at the parent's top-left), before scale.
    Rect RectInParent() const;
    // The rect on the canvas, with every scale above applied.
    Rect WorldRect() const;
    Vec2 WorldScale() const;
    // Canvas point to the object's local space (origin at its top-left, unscaled units) and back.
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    Vec2 LocalToCanvas(Vec2 localPoint) const;

    // Keeps the anchors and sets sizeDelta so that the size on `axis` becomes `size`.
    void SetSize(Axis axis, float size);
    // Anchors the axis to the parent's start edge (left or top) and places the object `inset`
    // units from it with the given size. Layout groups place children with it.
    void SetInsetAndSize(Axis axis, float inset, float size);
    // Anchors to the parent's top-left and places the rect (in the parent's space) as given; keeps the pivot.
    void SetRectInParent(const Rect& r);
    // Fills the parent.
    void Stretch();

    // World mapping: canvas = offset + local * scale.
    struct Mapping {
        Vec2 offset;
        Vec2 scale{1, 1};
    };
    Mapping ComputeMapping() const;
    // The child's mapping given this object's (the parent's) mapping and size; used by the walks
    // that go down the tree so each object is placed once.
    Mapping ChildMapping(const Mapping& parentMapping, Vec2 parentSize) const;
    Vec2 SizeIn(Vec2 parentSize) const;

private:
    SceneObject* object;
};

} // namespace Platform
