#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Input.h"

namespace Platform {

class ComponentDesc;
class FieldEntry;
class HandlerEntry;
class RectTransform;
class Scene;
class SceneObject;

// What a component offers the layout on one axis; merged over an object's components by maximum.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// Handed to a component's paint hooks: where its object is on the canvas and how visible.
struct PaintContext {
    DrawList& list;
    Rect rect;          // the object's rect on the canvas
    Vec2 scale{1, 1};   // the object's world scale (font sizes and borders grow with it)
    float alpha = 1;    // product of the canvas groups' alphas from the root down to the object
};

using RoutineId = uint64_t;

// A behaviour on a scene object. The scene calls the lifecycle hooks by these rules:
// - Awake once, when the object is first active in the hierarchy (whether or not the component
//   is enabled), or at once when added to such an object.
// - OnEnable each time the component becomes enabled on an object active in the hierarchy;
//   OnDisable when that ends (deactivation of an ancestor, SetEnabled(false), destruction).
// - Start once, in the frame's start step, before the component's first Update.
// - Update every frame while enabled and active in the hierarchy.
// - OnDestroy when the destruction takes effect (end of the frame), for woken components only.
// A hook that throws is logged and the frame goes on.
// Components are created by the scene (AddComponent, templates); the constructor must do nothing
// that needs the scene: that is Awake's job.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }
    Scene& GetScene() const;
    RectTransform& Rect() const;
    // The registered description (templates, cloning); null for a type that was never registered.
    const ComponentDesc* Desc() const { return desc; }
    std::string_view TypeName() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return live; }
    bool IsAwake() const { return awake; }
    bool HasStarted() const { return started; }
    // Destroy was called on it or its object; it still works until the end of the frame.
    bool IsDestroyed() const;
    // Removes this component at the end of the frame.
    void Destroy();

    template <class T>
    T* GetComponent() const;

    // Expires when the component is destroyed.
    std::weak_ptr<const void> Lifetime() const { return weak_from_this(); }

    // Fire and forget a task bound to this component: dropped once the component is destroyed;
    // an error it ends with is logged.
    template <class T>
    void Run(Task<T> task) {
        task.BindTo(Lifetime());
        task.Forget();
    }
    // A timed routine: like Run, and also dropped when the object is deactivated or StopRoutine
    // is called. Starting one on an object that is not active drops it at its first wait.
    RoutineId StartRoutine(Task<void> task);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // --- Hooks for the scene's passes; widgets override what they take part in. ---

    // Layout runs each frame (and on Scene::RebuildLayout), horizontal axis first, then vertical:
    // for each axis, MeasureLayout on every layout component with children before parents, then
    // ApplyLayout with parents before children. Only components whose IsLayoutComponent() is true
    // (asked once, when added) are called.
    virtual bool IsLayoutComponent() const { return false; }
    virtual void MeasureLayout(Axis) {}
    virtual void ApplyLayout(Axis) {}
    // Sizes this component offers for its object (labels, images, layout elements, groups);
    // SceneObject::GetLayoutSize merges them.
    virtual void GetLayoutSize(Axis, LayoutSize&) const {}

    // Painting walks active objects in hierarchy order: Paint, then the children, then
    // PaintAfterChildren. With ClipsChildren, the children are clipped to the object's rect, in
    // painting and in hit-testing.
    virtual void Paint(PaintContext&) {}
    virtual void PaintAfterChildren(PaintContext&) {}
    virtual bool ClipsChildren() const { return false; }

    // Input. A raycast target can be hit by the pointer (within its object's rect). From the hit
    // object up through its parents, the first component that returns true takes the press (then
    // gets Up and, when released over it without a drag, Click); likewise for drags and the wheel.
    virtual bool IsRaycastTarget() const { return false; }
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual bool OnScroll(const ScrollEvent&) { return false; }
    // The focused component (Scene::SetFocus) gets typed text and key presses.
    virtual void OnTextInput(std::string_view) {}
    virtual void OnKeyDown(Key) {}
    virtual void OnFocusChanged(bool) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class ComponentRegistry;
    friend class Template;

    struct Binding {
        const FieldEntry* event;
        std::weak_ptr<Component> target;
        const HandlerEntry* handler;
        std::shared_ptr<const HandlerEntry> owned; // keeps a handler bound with a constant alive
    };

    SceneObject* object = nullptr;
    const ComponentDesc* desc = nullptr;
    bool enabled = true;
    bool awake = false;
    bool live = false; // OnEnable ran and OnDisable has not
    bool started = false;
    bool startQueued = false;
    bool destroyPending = false;
    bool layout = false;
    struct RoutineEntry {
        RoutineId id;
        std::shared_ptr<const char> token; // the routine's owner: released to stop it
        Task<void> task;
    };
    std::vector<RoutineEntry> routines;
    std::vector<Binding> bindings; // handlers bound by the template, kept for cloning
};

} // namespace Platform
