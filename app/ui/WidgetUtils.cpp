/*
 * Puts a null check in front of the scene object's own deep search.
 */
#include "app/ui/WidgetUtils.h"

#include "platform/scene/SceneObject.h"

namespace GuildApp {

Platform::SceneObject* WidgetUtils::FindDeepChild(Platform::SceneObject* parent, std::string_view name) {
    return parent ? parent->FindDeep(name) : nullptr;
}

} // namespace GuildApp
