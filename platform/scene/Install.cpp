/*
 * Runs the async layer's install first, then makes CanvasGroup known to the component registry
 * under its TYPE_NAME.
 */
#include "platform/scene/Install.h"

#include "platform/async/Install.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"

namespace Platform {

void InstallScene() {
    InstallAsync();
    auto& registry = ComponentRegistry::Instance();
    registry.Register<CanvasGroup>(CanvasGroup::TYPE_NAME);
}

} // namespace Platform
