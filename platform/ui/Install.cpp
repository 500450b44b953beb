/*
 * Makes the widget types known to the shared component registry, each under its own TYPE_NAME, so
 * that templates can name them. The scene's own types are installed first.
 */
#include "platform/ui/Install.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Install.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Platform {

void InstallUi() {
    // Called here as well, so InstallUi also works when it is the first call.
    InstallScene();
    auto& r = ComponentRegistry::Instance();
    // A new widget needs a line here. The name registered is the one templates use, so changing a
    // TYPE_NAME affects them.
    r.Register<Image>(Image::TYPE_NAME);
    r.Register<RectMask>(RectMask::TYPE_NAME);
    r.Register<Label>(Label::TYPE_NAME);
    r.Register<Button>(Button::TYPE_NAME);
    r.Register<Toggle>(Toggle::TYPE_NAME);
    r.Register<ToggleGroup>(ToggleGroup::TYPE_NAME);
    r.Register<Slider>(Slider::TYPE_NAME);
    r.Register<ScrollRect>(ScrollRect::TYPE_NAME);
    r.Register<InputField>(InputField::TYPE_NAME);
    r.Register<HorizontalLayoutGroup>(HorizontalLayoutGroup::TYPE_NAME);
    r.Register<VerticalLayoutGroup>(VerticalLayoutGroup::TYPE_NAME);
    r.Register<GridLayoutGroup>(GridLayoutGroup::TYPE_NAME);
    r.Register<LayoutElement>(LayoutElement::TYPE_NAME);
    r.Register<ContentSizeFitter>(ContentSizeFitter::TYPE_NAME);
}

} // namespace Platform
