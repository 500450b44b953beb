#pragma once

namespace Platform {

// Composition root of the widgets: registers their component types for templates (Image,
// RectMask, Label, Button, Toggle, ToggleGroup, Slider, ScrollRect, InputField, the layout groups,
// LayoutElement and ContentSizeFitter). Idempotent; called after InstallScene.
void InstallUi();

} // namespace Platform
