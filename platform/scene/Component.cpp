/*
 * Holds a component's own flags and timed routines, and passes enabling and destruction on to the
 * scene. Until the scene has set its object, SetEnabled only stores the flag and Destroy does
 * nothing, while GetScene and Rect must not be called.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Component::~Component() = default;

Scene& Component::GetScene() const { return object->GetScene(); }

RectTransform& Component::Rect() const { return object->Rect(); }

std::string_view Component::TypeName() const { return desc ? std::string_view(desc->Name()) : std::string_view("(unregistered)"); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!object) return;
    if (value)
        GetScene().EnableComponent(*this);
    else
        GetScene().DisableComponent(*this);
}

bool Component::IsDestroyed() const { return destroyPending || (object && object->IsDestroyed()); }

void Component::Destroy() {
    if (object) GetScene().QueueDestroy(*this);
}

RoutineId Component::StartRoutine(Task<void> task) {
    static RoutineId lastId = 0; // ids only need to be unique; main thread only
    RoutineId id = ++lastId;
    // Finished routines are cleared out here, at the next start, not when they end.
    std::erase_if(routines, [](const RoutineEntry& r) { return !r.task.IsRunning(); });
    auto token = std::make_shared<const char>('\0');
    // The task watches the token weakly. The list entry holds the lasting strong reference, so
    // erasing the entry is what stops the routine.
    task.BindTo(std::weak_ptr<const void>(token));
    task.Forget();
    // On an inactive object the token dies here, so the routine drops at its first wait.
    if (object && object->ActiveInHierarchy()) routines.push_back({id, std::move(token), std::move(task)});
    return id;
}

void Component::StopRoutine(RoutineId id) {
    std::erase_if(routines, [id](const RoutineEntry& r) { return r.id == id; });
}

void Component::StopAllRoutines() { routines.clear(); }

} // namespace Platform
