/*
 * Switches its object off on waking, unless already inactive in the hierarchy.
 */
#include "app/ui/DisableOnAwake.h"

#include "platform/scene/SceneObject.h"

namespace GuildApp {

void DisableOnAwake::Awake() {
    if (Object().ActiveInHierarchy()) Object().SetActive(false);
}

} // namespace GuildApp
