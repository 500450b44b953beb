#pragma once
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// A value between minValue and maxValue, set by pressing or dragging along the slider (while
// interactable) or from code; always clamped to the range (and rounded with wholeNumbers). The
// fill rect's anchors cover the part up to the value and the handle's anchors sit at it; the
// pointer is read over the fill rect's parent (else the handle's, else the slider's own rect).
class Slider : public Selectable {
public:
    static constexpr const char* TYPE_NAME = "Slider";
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<SceneObject> fillRect;
    Ref<SceneObject> handleRect;
    Event<float> onValueChanged;

    float GetValue() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float t);
    // The value kept within the range after a change of it.
    void SetRange(float min, float max);
    float ClampValue(float v) const;

    bool OnPointerDown(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

    static void Describe(FieldTable& f);

protected:
    void Awake() override;

private:
    void Set(float v, bool notify);
    void FromPointer(Vec2 canvasPoint);
    void UpdateVisuals();
    Axis DirAxis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? Axis::Horizontal : Axis::Vertical; }
    // The direction runs against the canvas axis (right to left, or bottom to top as y grows down).
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::BottomToTop; }
};

} // namespace Platform
