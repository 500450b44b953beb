#pragma once
#include <optional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tweens.h"

namespace Platform {

struct FrameTime {
    double time = 0;        // frame clock at the start of the frame, seconds
    float deltaTime = 0;    // since the previous frame (clamped by the frame loop)
    uint64_t frameCount = 0;
};

struct RaycastHit {
    SceneObject* object = nullptr; // the object of the component hit
    Component* target = nullptr;   // the raycast target hit
    explicit operator bool() const { return target != nullptr; }
};

// The one scene: a root object the size of the canvas, everything else below it. Main thread
// only. The frame loop (FrameLoop.h) drives its steps; tests may call them directly.
class Scene {
public:
    static constexpr Vec2 REFERENCE_CANVAS{1080, 1920};

    explicit Scene(Vec2 canvasSize = REFERENCE_CANVAS);
    // Destroys every object, with the usual OnDisable and OnDestroy calls.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& Root() { return *root; }
    Vec2 CanvasSize() const { return canvasSize; }
    void SetCanvasSize(Vec2 size) { canvasSize = size; }

    // A new active object, last child of `parent` (the root when null).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // An instance of the template at this resource path ("Prefabs/UI/Screens/NextGameScreen"),
    // last child of `parent`; TemplateError when it cannot be loaded.
    SceneObject& Instantiate(std::string_view templatePath, SceneObject* parent = nullptr);
    // A copy of a live object and its subtree: same names, placement, active flags, components
    // of registered types with their field values and template-bound handlers; references into
    // the copied subtree point at the copies.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    // By "/"-separated path of names from the root.
    SceneObject* Find(std::string_view path) const { return root->Find(path); }

    const FrameTime& Time() const { return time; }
    Tweens& GetTweens() { return tweens; }
    Input& GetInput() { return input; }
    const Input& GetInput() const { return input; }

    // Topmost raycast target under a canvas point: reverse paint order; inactive objects, subtrees
    // of canvas groups that do not block raycasts and points outside a clipping parent are skipped.
    RaycastHit Raycast(Vec2 canvasPoint);
    // The object's canvas-group alpha product from the root down.
    float EffectiveAlpha(const SceneObject& object) const;

    Component* Focused() const;
    void SetFocus(Component* component);

    // Runs the layout pass now over the subtree (the whole scene when null): a forced rebuild.
    void RebuildLayout(SceneObject* subtree = nullptr);
    // Asks for another frame soon even if nothing else is pending (a widget that animates in Update).
    void RequestFrame() { frameRequested = true; }
    // Asks for a frame once `seconds` of frame time have passed (a label that changes once a
    // second); the loop may sleep until then. The earliest request made since the last frame wins.
    void RequestFrameIn(double seconds);
    // The frame time a timed request waits for; none while none is pending.
    std::optional<double> RequestedFrameTime() const { return requestedFrameTime; }

    // --- Frame steps, in the frame loop's order (see FrameLoop.h). ---
    void BeginFrame(const FrameTime& frame);
    void DispatchInput();
    void RunStarts();
    void RunUpdates();
    void StepTweens();
    void RunLayout() { RebuildLayout(nullptr); }
    void ProcessDestroys();
    void Paint(DrawList& out);

    // Starts, destroys, tweens, queued input or a frame request wait.
    bool HasPendingWork() const;

    // For the scene's own classes.
    void QueueStart(Component& c);
    void QueueDestroy(SceneObject& o);
    void QueueDestroy(Component& c);
    void Activate(SceneObject& o, bool parentActive);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void ComponentAdded(Component& c);
    // Puts a detached tree (a new instance) under `parent` and wakes it.
    void AttachTree(SceneObject& parent, std::shared_ptr<SceneObject> tree);
    // Building a detached tree: no hooks run until AttachTree.
    void AdoptComponent(SceneObject& o, std::shared_ptr<Component> c, const ComponentDesc* desc);
    void AdoptChild(SceneObject& parent, std::shared_ptr<SceneObject> child);

private:
    template <class F>
    void Guarded(Component& c, const char* hook, F&& f);
    void EnableNow(Component& c);
    void DestroyNow(SceneObject& o);
    void DestroyComponentNow(Component& c);
    void CallOnDestroy(SceneObject& o);
    void RouteInput(const Input::Queued& e);
    Component* RoutePress(SceneObject* from, const PointerEvent& e);
    void PaintObject(SceneObject& o, const RectTransform::Mapping& parentMap, Vec2 parentSize, float alpha, const Platform::Rect* clip, DrawList& out);
    RaycastHit RaycastObject(SceneObject& o, const RectTransform::Mapping& parentMap, Vec2 parentSize, const Platform::Rect* clip, Vec2 p);
    void LayoutPass(SceneObject& subtree);

    Vec2 canvasSize;
    std::shared_ptr<SceneObject> root;
    FrameTime time;
    Tweens tweens;
    Input input;
    std::vector<std::weak_ptr<Component>> pendingStarts;
    std::vector<std::weak_ptr<SceneObject>> pendingDestroys;
    std::vector<std::weak_ptr<Component>> pendingComponentDestroys;
    std::weak_ptr<Component> focused;
    bool frameRequested = false;
    std::optional<double> requestedFrameTime;
    bool tearingDown = false;

    // The pointer's press, drag and their targets.
    struct Press {
        bool down = false;
        Vec2 pressPosition;
        Vec2 last;
        std::weak_ptr<Component> target;
        std::weak_ptr<SceneObject> hitObject;
        std::weak_ptr<Component> dragTarget;
        bool dragging = false;
    } press;

    std::vector<Component*> updateScratch;
    std::vector<std::pair<SceneObject*, Component*>> layoutScratch;
};

} // namespace Platform
