/*
 * Answers what size an object offers its layout and whether groups should skip it, letting an
 * active LayoutElement override what the object itself reports. The groups and the fitter read
 * sizes through GetSizes, so an override reaches them all alike. A forced rebuild is handed to the
 * object's scene.
 */
#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void LayoutElement::Describe(FieldTable& f) {
    f.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    f.Field("minWidth", &LayoutElement::minWidth);
    f.Field("minHeight", &LayoutElement::minHeight);
    f.Field("preferredWidth", &LayoutElement::preferredWidth);
    f.Field("preferredHeight", &LayoutElement::preferredHeight);
    f.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    f.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

LayoutSize LayoutUtility::GetSizes(const SceneObject& o, Axis axis) {
    LayoutSize s = o.GetLayoutSize(axis);
    if (auto* e = o.GetComponent<LayoutElement>(); e && e->IsActiveAndEnabled()) {
        const bool h = axis == Axis::Horizontal;
        const float min = h ? e->minWidth : e->minHeight;
        const float pref = h ? e->preferredWidth : e->preferredHeight;
        const float flex = h ? e->flexibleWidth : e->flexibleHeight;
        // Zero is a real override here; only negative values leave the reported size.
        if (min >= 0) s.min = min;
        if (pref >= 0) s.preferred = pref;
        if (flex >= 0) s.flexible = flex;
    }
    // Runs after the overrides, as they can cross: minimum 50 over preferred 30 gives preferred
    // 50. The row and column code needs this order for its clamp.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

bool LayoutUtility::IgnoresLayout(const SceneObject& o) {
    auto* e = o.GetComponent<LayoutElement>();
    return e && e->IsActiveAndEnabled() && e->ignoreLayout;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(SceneObject& subtree) { subtree.GetScene().RebuildLayout(&subtree); }

} // namespace Platform
