/*
 * Keeps the scene's palette reachable through one static reference and offers two colour helpers
 * that need no instance. Awake claims the reference and OnDestroy gives it up.
 */
#include "app/ui/ColorUtils.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void ColorUtils::Awake() {
    // The first instance to wake keeps the reference; a later one destroys its whole object, not
    // just this component.
    if (Instance && Instance.Get() != this) {
        Object().Destroy();
        return;
    }
    Instance.Reset(this);
}

void ColorUtils::OnDestroy() {
    // Only the holder clears the reference, so a removed duplicate leaves the first one in place.
    if (Instance.Get() == this) Instance.Reset();
}

Platform::Color ColorUtils::ParseColor(std::string_view colorHex) { return Platform::Color::Parse(colorHex).value_or(Platform::Color::Clear()); }

// Factor 0.5 turns (0.8, 0.4, 0.2) into (0.4, 0.2, 0.1); the original alpha is dropped.
Platform::Color ColorUtils::Darker(Platform::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, 1}; }

void ColorUtils::Describe(Platform::FieldTable& f) {
    f.Field("PrimaryColor", &ColorUtils::PrimaryColor);
    f.Field("TextColor", &ColorUtils::TextColor);
    f.Field("GreenChipColor", &ColorUtils::GreenChipColor);
    f.Field("YellowChipColor", &ColorUtils::YellowChipColor);
    f.Field("OrangeChipColor", &ColorUtils::OrangeChipColor);
    f.Field("RedChipColor", &ColorUtils::RedChipColor);
    f.Field("RarityColors", &ColorUtils::RarityColors);
    f.Field("DisabledGreyColor", &ColorUtils::DisabledGreyColor);
    f.Field("GizmoGridColor", &ColorUtils::GizmoGridColor);
}

} // namespace GuildApp
