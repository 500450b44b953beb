#pragma once
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace Platform {

class FieldTable;
class Image;

// What buttons, toggles, sliders and fields share: the interactable flag and a target graphic
// dimmed while interaction is off (its own flag, a canvas group above, or the component disabled).
// A selectable is hit over its whole rect and takes the press even when not interactable, so a
// tap on a disabled button does not fall through to what lies behind it.
class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Image> targetGraphic; // none: the object's own image, if any
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Own flag, enabled and active, and no canvas group above turning interaction off.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    bool IsRaycastTarget() const override { return true; }
    bool OnPointerDown(const PointerEvent&) override { return true; }

    static void Describe(FieldTable& f);

protected:
    // Subclasses that override these call them.
    void Awake() override;
    void Update() override;
    void RefreshTint();

private:
    bool tinted = false;
};

// Raises onClick when tapped while interactable.
class Button : public Selectable {
public:
    static constexpr const char* TYPE_NAME = "Button";
    Event<> onClick;

    void OnPointerClick(const PointerEvent&) override;
    static void Describe(FieldTable& f);
};

} // namespace Platform
