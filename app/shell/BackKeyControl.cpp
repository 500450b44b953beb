#include "app/shell/BackKeyControl.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

namespace {

// Paint order is depth first, children in order: the last match is the one on top.
void FindTopmost(Platform::SceneObject& o, Platform::Button*& found) {
    if (!o.ActiveSelf()) return;
    if (o.GetComponent<BackKeyControl>())
        if (auto* button = o.GetComponent<Platform::Button>(); button && button->IsInteractable()) found = button;
    for (size_t i = 0; i < o.ChildCount(); ++i) FindTopmost(*o.Child(i), found);
}

} // namespace

bool BackKeyControl::PressTopmost(Platform::SceneObject& root) {
    if (!root.ActiveInHierarchy()) return false;
    Platform::Button* found = nullptr;
    FindTopmost(root, found);
    if (!found) return false;
    found->onClick.Invoke();
    return true;
}

} // namespace GuildApp
