/*
 * Empties a container of its active direct children and turns a standard exception on the way into
 * a log entry.
 */
#include "app/ui/SceneExtensions.h"

#include <exception>
#include <vector>

#include "engine/core/Logger.h"
#include "platform/scene/SceneObject.h"

namespace GuildApp {

void SceneExtensions::DestroyAllChildren(Platform::SceneObject* content) {
    if (!content) return;
    try {
        // Destroy is deferred, so no index shifts during the loop.
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (Platform::SceneObject* child = content->Child(i); child->ActiveSelf()) child->Destroy();
    } catch (const std::exception& e) {
        VexoEngine20::Logger::LogException(e);
    }
}

} // namespace GuildApp
