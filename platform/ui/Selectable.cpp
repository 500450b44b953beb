/*
 * Dims the target graphic while interaction is off and raises a button's click only while the
 * button can be used. Awake and Update both go through RefreshTint, which compares the present
 * state with the one last applied.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Platform {

bool Selectable::IsInteractable() const { return interactable && IsActiveAndEnabled() && Object().IsInteractable(); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic.Reset(GetComponent<Image>());
    RefreshTint();
}

// Polled: a canvas group above can turn interaction off without telling anyone.
void Selectable::Update() { RefreshTint(); }

void Selectable::RefreshTint() {
    bool off = !interactable || !Object().IsInteractable();
    // Writes only on a change, as each Update comes through here.
    if (off == tinted) return;
    tinted = off;
    if (auto* g = targetGraphic.Get()) g->stateTint = off ? disabledTint : Color::White();
}

void Selectable::Describe(FieldTable& f) {
    f.Field("interactable", &Selectable::interactable);
    f.Field("targetGraphic", &Selectable::targetGraphic);
    f.Field("disabledTint", &Selectable::disabledTint);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked at the click, since the tint only catches up at the next Update.
    if (IsInteractable()) onClick.Invoke();
}

void Button::Describe(FieldTable& f) {
    Selectable::Describe(f);
    f.Event("onClick", &Button::onClick);
}

} // namespace Platform
