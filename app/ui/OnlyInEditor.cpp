/*
 * Deactivates its object on waking, without checking its state first.
 */
#include "app/ui/OnlyInEditor.h"

#include "platform/scene/SceneObject.h"

namespace GuildApp {

void OnlyInEditor::Awake() { Object().SetActive(false); }

} // namespace GuildApp
