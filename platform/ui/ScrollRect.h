#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace Platform {

class FieldTable;

// A scroll view: moves its content inside the viewport (the scroll rect's own object when none
// is set) by dragging and by the mouse wheel, always kept in bounds. Normalised positions: 1 is
// the top and 0 the bottom vertically, 0 the left and 1 the right horizontally; content that fits
// the viewport rests at the top left (vertical 1, horizontal 0). The content's size may come from
// a content size fitter: the position is clamped again after each layout pass.
class ScrollRect : public Component {
public:
    static constexpr const char* TYPE_NAME = "ScrollRect";

    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 60; // canvas units per wheel step
    bool clipContent = true;
    Event<Vec2> onValueChanged; // the normalised position after a move

    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    Vec2 GetNormalizedPosition() const { return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()}; }
    // Moves the content by a canvas-space offset (positive y shows what lies further down), kept in bounds.
    void ScrollBy(Vec2 canvasDelta);

    bool IsRaycastTarget() const override { return true; }
    bool ClipsChildren() const override { return clipContent; }
    bool OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& e) override;
    bool OnScroll(const ScrollEvent& e) override;
    bool IsLayoutComponent() const override { return true; }
    void ApplyLayout(Axis axis) override;

    static void Describe(FieldTable& f);

private:
    struct Span {
        float offset = 0; // content start minus viewport start, canvas units (<= 0 when scrolled)
        float hidden = 0; // content length beyond the viewport's, canvas units (0 when it fits)
        float scale = 1;  // canvas units per unit of the content's parent
        bool valid = false;
    };
    Span Measure(Axis axis) const;
    void MoveContent(Axis axis, float canvasShift);
    // Puts the content start `offset` canvas units from the viewport's, clamped; true when it moved.
    bool PlaceAt(Axis axis, float offset);
    SceneObject& View() const;
};

} // namespace Platform
