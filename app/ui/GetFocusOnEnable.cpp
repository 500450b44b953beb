/*
 * Moves the scene's focus on each enable, to the object's Selectable or else to this component.
 */
#include "app/ui/GetFocusOnEnable.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void GetFocusOnEnable::OnEnable() {
    Platform::Component* target = GetComponent<Platform::Selectable>();
    GetScene().SetFocus(target ? target : this);
}

} // namespace GuildApp
