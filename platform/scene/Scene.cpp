/*
 * Runs the object tree: wakes, starts, updates and destroys components, routes queued input to
 * them, and walks the tree for layout, raycasts and painting. Starts and destroys are queued as
 * weak pointers and carried out by RunStarts and ProcessDestroys, so a target that dies in between
 * drops out. Lifecycle, input, layout and paint hooks go through Guarded, which logs an exception
 * and lets the frame go on. A hook can change the tree during a walk, so many loops use indexes,
 * hold shared pointers and read the flags again after a call.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Template.h"
#include "platform/system/Log.h"

namespace Platform {
namespace {
// A press that moves farther than this (canvas units) may become a drag.
constexpr float DRAG_THRESHOLD = 10;

bool IsSelfOrAncestor(const SceneObject* ancestor, const SceneObject* o) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// Gives the same flipped-to-positive rect as RectTransform::WorldRect, but from a mapping the tree
// walk already has, which saves climbing to the root for each object.
Rect WorldRect(const RectTransform::Mapping& m, Vec2 size) {
    Rect r{m.offset.x, m.offset.y, size.x * m.scale.x, size.y * m.scale.y};
    if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
    if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
    return r;
}
} // namespace

// The caller goes on after a throw as if the hook had returned. A result the lambda assigns keeps
// its earlier value, so an OnPointerDown that throws counts as not taken.
template <class F>
void Scene::Guarded(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        WriteLog(LogChannel::Dev, LogLevel::Error,
                 "Exception in " + std::string(c.TypeName()) + "." + hook + " on '" + c.Object().Path() + "': " + e.what());
    } catch (...) {
        WriteLog(LogChannel::Dev, LogLevel::Error, "Exception in " + std::string(c.TypeName()) + "." + hook + " on '" + c.Object().Path() + "'");
    }
}

Scene::Scene(Vec2 size) : canvasSize(size) {
    root = std::make_shared<SceneObject>(*this, "");
    // The root never goes through AttachTree, so its flag is set by hand. Without it, everything
    // attached below would stay asleep.
    root->activeInHierarchy = true;
}

Scene::~Scene() {
    tearingDown = true;
    while (!root->children.empty()) DestroyNow(*root->children.back());
    for (size_t i = 0; i < root->components.size(); ++i) DestroyComponentNow(*root->components[i]);
    // Cleared after the teardown, since OnDisable and OnDestroy hooks may have queued more
    // destroys.
    pendingDestroys.clear();
    pendingComponentDestroys.clear();
    tweens.KillAll();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto o = std::make_shared<SceneObject>(*this, std::move(name));
    // Taken before the move below, which leaves `o` empty; from then on the parent's child list
    // owns the object.
    SceneObject& ref = *o;
    AttachTree(parent ? *parent : *root, std::move(o));
    return ref;
}

void Scene::AttachTree(SceneObject& parent, std::shared_ptr<SceneObject> tree) {
    SceneObject& o = *tree;
    parent.children.push_back(std::move(tree));
    // The parent link is set before Activate so that Awake and OnEnable already see the object in
    // its place.
    o.parent = &parent;
    Activate(o, parent.activeInHierarchy);
}

SceneObject& Scene::Instantiate(std::string_view templatePath, SceneObject* parent) {
    return Templates::Load(templatePath)->Instantiate(parent ? *parent : *root);
}

// --- Lifecycle ---

void Scene::Activate(SceneObject& o, bool parentActive) {
    // An object is active when its own flag is set and its parent is active. If the result has not
    // changed, the subtree needs no visit, because it depends on what lies above only through this
    // value.
    const bool now = parentActive && o.activeSelf;
    if (o.activeInHierarchy == now) return;
    o.activeInHierarchy = now;
    // Hooks may change the tree under us: keep what we touch alive and re-check after each call.
    if (now) {
        for (size_t i = 0; i < o.components.size(); ++i) {
            auto c = o.components[i];
            if (!c->awake) {
                // Set before the call, so that a nested Activate from inside the hook does not run
                // Awake a second time.
                c->awake = true;
                Guarded(*c, "Awake", [&] { c->Awake(); });
                // A hook that switched this object off has already run the deactivation through
                // the subtree. Going on would enable components and children below an inactive
                // object.
                if (!o.activeInHierarchy) return;
            }
            if (c->enabled && !c->live) EnableNow(*c);
            if (!o.activeInHierarchy) return;
        }
        for (size_t i = 0; i < o.children.size(); ++i) {
            auto child = o.children[i];
            Activate(*child, true);
            if (!o.activeInHierarchy) return;
        }
    } else {
        for (size_t i = 0; i < o.components.size(); ++i) {
            auto c = o.components[i];
            c->StopAllRoutines();
            if (c->live) {
                // Cleared first, so a DisableComponent call from inside the hook finds nothing
                // left to do.
                c->live = false;
                Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
                if (o.activeInHierarchy) return;
            }
        }
        for (size_t i = 0; i < o.children.size(); ++i) {
            auto child = o.children[i];
            Activate(*child, false);
            if (o.activeInHierarchy) return;
        }
    }
}

// Start is queued, not called, so it runs in RunStarts. A component that disables itself in
// OnEnable is not queued, nor is one that has already started.
void Scene::EnableNow(Component& c) {
    c.live = true;
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    if (c.live && !c.started) QueueStart(c);
}

void Scene::ComponentAdded(Component& c) {
    SceneObject& o = c.Object();
    // On an inactive object nothing runs yet; Activate calls Awake when the object first becomes
    // active.
    if (!o.activeInHierarchy) return;
    auto keep = c.shared_from_this();
    c.awake = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
    // Awake may have deactivated the object, disabled or already enabled the component, or asked
    // for its destruction, so each is checked again.
    if (o.activeInHierarchy && c.enabled && !c.live && !c.destroyPending) EnableNow(c);
}

void Scene::EnableComponent(Component& c) {
    if (!c.object || !c.object->activeInHierarchy || c.live) return;
    auto keep = c.shared_from_this();
    // The request can come before Activate's loop reaches this component, for instance from the
    // Awake of an earlier one on the same object. Awake runs here first so that it still precedes
    // OnEnable.
    if (!c.awake) {
        c.awake = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
        if (!c.enabled || !c.object->activeInHierarchy) return;
    }
    EnableNow(c);
}

// `awake` and `started` are left alone, so enabling the component again brings OnEnable but no
// second Awake or Start.
void Scene::DisableComponent(Component& c) {
    if (!c.live) return;
    auto keep = c.shared_from_this();
    c.live = false;
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::QueueStart(Component& c) {
    // Keeps a component that is disabled and enabled again before RunStarts from being listed
    // twice.
    if (c.startQueued) return;
    c.startQueued = true;
    pendingStarts.push_back(c.weak_from_this());
}

void Scene::RunStarts() {
    // The size is read on each round, so components created and enabled by a Start get their own
    // Start in this same pass.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        auto c = pendingStarts[i].lock();
        if (!c) continue;
        c->startQueued = false;
        if (!c->live || c->started) continue; // disabled first: queued again when enabled
        // Set before the call, so a Start that throws is not tried again.
        c->started = true;
        Guarded(*c, "Start", [&] { c->Start(); });
    }
    pendingStarts.clear();
}

void Scene::RunUpdates() {
    // Components that start during this step, or are added by an Update, update from the next frame.
    updateScratch.clear();
    std::vector<SceneObject*> stack{root.get()};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy) continue;
        for (auto& c : o->components)
            if (c->live && c->started) updateScratch.push_back(c.get());
        // Pushed in reverse so that the first child is popped first: an object A with children B
        // and C is visited as A, B, C.
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(it->get());
    }
    // The calls run over a collected list, so changes to the tree cannot upset the walk. A destroy
    // requested by an Update is only queued; a component disabled by an earlier one is skipped
    // here.
    for (Component* c : updateScratch)
        if (c->live) Guarded(*c, "Update", [&] { c->Update(); });
}

void Scene::StepTweens() { tweens.Step(time.deltaTime); }

void Scene::QueueDestroy(SceneObject& o) {
    // The root cannot be destroyed this way, and a second request for the same object is ignored.
    if (&o == root.get() || o.destroyPending) return;
    o.destroyPending = true;
    pendingDestroys.push_back(o.weak_from_this());
}

void Scene::QueueDestroy(Component& c) {
    if (c.destroyPending) return;
    c.destroyPending = true;
    pendingComponentDestroys.push_back(c.weak_from_this());
}

// Single components go before whole objects. A component destroy requested during the object loop
// stays queued for the next call, and HasPendingWork reports it.
void Scene::ProcessDestroys() {
    // OnDestroy hooks may destroy more: the lists may grow while we walk them.
    for (size_t i = 0; i < pendingComponentDestroys.size(); ++i)
        if (auto c = pendingComponentDestroys[i].lock(); c && c->object) DestroyComponentNow(*c);
    pendingComponentDestroys.clear();
    for (size_t i = 0; i < pendingDestroys.size(); ++i)
        if (auto o = pendingDestroys[i].lock(); o && o->parent) DestroyNow(*o);
    pendingDestroys.clear();
}

void Scene::CallOnDestroy(SceneObject& o) {
    for (size_t i = 0; i < o.components.size(); ++i) {
        auto c = o.components[i];
        c->StopAllRoutines();
        // A component that was never awake gets no OnDestroy. Parents are told before their
        // children.
        if (c->awake) {
            c->awake = false; // OnDestroy once
            Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (size_t i = 0; i < o.children.size(); ++i) {
        auto child = o.children[i];
        CallOnDestroy(*child);
    }
}

// OnDisable runs through the whole active subtree first, then OnDestroy, and the object is
// detached last, so both hooks still find it in the tree. `keep` holds the object alive while the
// parent lets go of it.
void Scene::DestroyNow(SceneObject& o) {
    auto keep = o.shared_from_this();
    o.destroyPending = true;
    if (o.activeInHierarchy) Activate(o, false);
    CallOnDestroy(o);
    keep->Detach();
}

// Expects a component that still has its object; ProcessDestroys checks this before calling.
void Scene::DestroyComponentNow(Component& c) {
    auto keep = c.shared_from_this();
    SceneObject& o = *c.object;
    c.StopAllRoutines();
    if (c.live) {
        c.live = false;
        Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
    if (c.awake) {
        c.awake = false;
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    auto& list = o.components;
    std::erase(list, keep);
    // `group` points at the CanvasGroup that alpha and raycasts read. When that one goes, the
    // first group left in the list takes over, or null if there is none, so the pointer does not
    // dangle.
    if (o.group == &c) {
        o.group = nullptr;
        for (auto& other : list)
            if (auto* g = dynamic_cast<CanvasGroup*>(other.get())) {
                o.group = g;
                break;
            }
    }
}

// A timed request is not counted here; the loop reads it through RequestedFrameTime.
bool Scene::HasPendingWork() const {
    return !pendingStarts.empty() || !pendingDestroys.empty() || !pendingComponentDestroys.empty() || tweens.ActiveCount() > 0 ||
           input.HasQueuedEvents() || frameRequested;
}

void Scene::RequestFrameIn(double seconds) {
    // Negative delays count as zero. At time 10, requests for 2 s and then 0.5 s leave 10.5, and a
    // further one for 1 s changes nothing.
    const double at = time.time + std::max(0.0, seconds);
    if (!requestedFrameTime || at < *requestedFrameTime) requestedFrameTime = at;
}

void Scene::BeginFrame(const FrameTime& frame) {
    time = frame;
    // Cleared at the start, so that a RequestFrame made during this frame counts towards the next
    // one.
    frameRequested = false;
    // A timed request is met by any frame at or after its time; the widget asks again if it must.
    if (requestedFrameTime && *requestedFrameTime <= frame.time) requestedFrameTime.reset();
    input.BeginFrame();
}

// --- Focus and input ---

Component* Scene::Focused() const { return focused.lock().get(); }

void Scene::SetFocus(Component* component) {
    auto old = focused.lock();
    if (old.get() == component) return;
    // The new focus is stored before either hook runs, so both see it through Focused. Focusing
    // the current component again sends no events.
    focused = component ? component->weak_from_this() : std::weak_ptr<Component>();
    if (old) Guarded(*old, "OnFocusChanged", [&] { old->OnFocusChanged(false); });
    if (component) Guarded(*component, "OnFocusChanged", [&] { component->OnFocusChanged(true); });
}

void Scene::DispatchInput() {
    for (auto& e : input.TakeQueued()) RouteInput(e);
}

// Climbs from the hit object towards the root and asks each live component until one takes the
// press. A parent can thus receive a press that landed on a child.
Component* Scene::RoutePress(SceneObject* from, const PointerEvent& e) {
    for (SceneObject* o = from; o; o = o->parent)
        for (size_t i = 0; i < o->components.size(); ++i) {
            auto c = o->components[i];
            bool taken = false;
            if (c->live) Guarded(*c, "OnPointerDown", [&] { taken = c->OnPointerDown(e); });
            if (taken) return c.get();
        }
    return nullptr;
}

void Scene::RouteInput(const Input::Queued& e) {
    using Kind = Input::Queued::Kind;
    switch (e.kind) {
    case Kind::Down: {
        input.SetPointer(e.position);
        RaycastHit hit = Raycast(e.position);
        press = Press{};
        press.down = true;
        press.pressPosition = e.position;
        press.last = e.position;
        PointerEvent ev{e.position, e.position, {0, 0}};
        Component* target = nullptr;
        if (hit) {
            // Kept even when no component takes the press, because the search for a drag target on
            // a later Move starts from here.
            press.hitObject = hit.object->weak_from_this();
            target = RoutePress(hit.object, ev);
        }
        if (target) press.target = target->weak_from_this();
        // A press outside the focused component drops the focus. The target is asked first, so one
        // that focused itself in OnPointerDown keeps it.
        if (auto f = focused.lock(); f && f.get() != target) SetFocus(nullptr);
        break;
    }
    case Kind::Move: {
        input.SetPointer(e.position);
        if (!press.down) break;
        // The delta is measured from the previous event, so `last` may be updated only after this.
        PointerEvent ev{e.position, press.pressPosition, e.position - press.last};
        press.last = e.position;
        if (!press.dragging) {
            Vec2 d = e.position - press.pressPosition;
            // A distance of exactly 10 is not enough: a move of (6, 8) stays a press, while (7,
            // 8), about 10.6, asks for a drag.
            if (std::hypot(d.x, d.y) > DRAG_THRESHOLD) {
                press.dragging = true; // asked once per press
                auto from = press.hitObject.lock();
                // The climb ends at the first component that accepts, since `dragTarget` is then
                // no longer expired.
                for (SceneObject* o = from.get(); o && press.dragTarget.expired(); o = o->parent)
                    for (size_t i = 0; i < o->components.size(); ++i) {
                        auto c = o->components[i];
                        bool taken = false;
                        if (c->live) Guarded(*c, "OnBeginDrag", [&] { taken = c->OnBeginDrag(ev); });
                        if (taken) {
                            press.dragTarget = c;
                            break;
                        }
                    }
            }
        }
        // The Move that starts a drag also delivers the first OnDrag, with the same event.
        if (auto d = press.dragTarget.lock()) Guarded(*d, "OnDrag", [&] { d->OnDrag(ev); });
        break;
    }
    case Kind::Up: {
        input.SetPointer(e.position);
        if (!press.down) break;
        PointerEvent ev{e.position, press.pressPosition, e.position - press.last};
        auto t = press.target.lock();
        auto d = press.dragTarget.lock();
        if (t) {
            Guarded(*t, "OnPointerUp", [&] { t->OnPointerUp(ev); });
            // A click needs three things: no drag took over, the target is still live after
            // OnPointerUp, and the release hits the target's object or something below it.
            if (!d && t->live) {
                RaycastHit hit = Raycast(e.position);
                if (hit && IsSelfOrAncestor(t->object, hit.object)) Guarded(*t, "OnPointerClick", [&] { t->OnPointerClick(ev); });
            }
        }
        if (d) Guarded(*d, "OnEndDrag", [&] { d->OnEndDrag(ev); });
        press = Press{};
        break;
    }
    case Kind::Wheel: {
        input.SetPointer(e.position);
        RaycastHit hit = Raycast(e.position);
        ScrollEvent ev{e.position, e.steps};
        // The wheel ignores any press in progress and climbs from the object under the pointer
        // until a component takes it.
        for (SceneObject* o = hit.object; o; o = o->parent) {
            bool taken = false;
            for (size_t i = 0; i < o->components.size() && !taken; ++i) {
                auto c = o->components[i];
                if (c->live) Guarded(*c, "OnScroll", [&] { taken = c->OnScroll(ev); });
            }
            if (taken) break;
        }
        break;
    }
    case Kind::KeyDown:
        // Key state is updated whether or not anything is focused; a release changes the state and
        // calls no hook.
        input.ApplyKey(e.key, true);
        if (auto f = focused.lock()) Guarded(*f, "OnKeyDown", [&] { f->OnKeyDown(e.key); });
        break;
    case Kind::KeyUp: input.ApplyKey(e.key, false); break;
    case Kind::Text:
        if (auto f = focused.lock()) Guarded(*f, "OnTextInput", [&] { f->OnTextInput(e.text); });
        break;
    }
}

// --- Raycast, alpha, paint ---

RaycastHit Scene::RaycastObject(SceneObject& o, const RectTransform::Mapping& m, Vec2 size, const Platform::Rect* clip, Vec2 p) {
    if (!o.activeInHierarchy) return {};
    if (o.group && o.group->Enabled() && !o.group->blocksRaycasts) return {};
    Rect world = WorldRect(m, size);
    bool clips = false;
    for (auto& c : o.components)
        if (c->live && c->ClipsChildren()) clips = true;
    // An object's own clip limits its children only. The object itself is tested further down
    // against the clip it inherited.
    Rect childClip = clips ? (clip ? clip->Intersect(world) : world) : Rect{};
    const Rect* inner = clips ? &childClip : clip;
    // Children come before the object's own components, and the last child first, as they are
    // painted on top. They are tested even when the point is outside this object's rect, because
    // children may stick out unless a clip applies.
    if (!inner || inner->Contains(p))
        for (size_t i = o.children.size(); i-- > 0;) {
            SceneObject& child = *o.children[i];
            if (!child.activeInHierarchy) continue;
            RaycastHit r = RaycastObject(child, child.rect.ChildMapping(m, size), child.rect.SizeIn(size), inner, p);
            if (r) return r;
        }
    if (clip && !clip->Contains(p)) return {};
    if (!world.Contains(p)) return {};
    for (size_t i = o.components.size(); i-- > 0;) {
        Component* c = o.components[i].get();
        if (c->live && c->IsRaycastTarget()) return {&o, c};
    }
    return {};
}

RaycastHit Scene::Raycast(Vec2 canvasPoint) {
    return RaycastObject(*root, RectTransform::Mapping{}, canvasSize, nullptr, canvasPoint);
}

float Scene::EffectiveAlpha(const SceneObject& object) const {
    float a = 1;
    // Multiplies upwards: an alpha of 0.5 on the object and 0.5 on an ancestor give 0.25. Disabled
    // groups do not count.
    for (const SceneObject* o = &object; o; o = o->parent)
        if (o->group && o->group->Enabled()) a *= o->group->alpha;
    return a;
}

// Paints the object, then its children in order, then PaintAfterChildren on top. RaycastObject
// walks the other way round with the same mappings, so the topmost hit matches what is seen.
void Scene::PaintObject(SceneObject& o, const RectTransform::Mapping& m, Vec2 size, float alpha, const Platform::Rect* clip, DrawList& out) {
    if (!o.activeInHierarchy) return;
    if (o.group && o.group->Enabled()) alpha *= o.group->alpha;
    if (alpha <= 0) return; // nothing below can show
    PaintContext ctx{out, WorldRect(m, size), m.scale, alpha};
    bool clips = false;
    for (size_t i = 0; i < o.components.size(); ++i) {
        Component* c = o.components[i].get();
        if (!c->live) continue;
        Guarded(*c, "Paint", [&] { c->Paint(ctx); });
        clips = clips || c->ClipsChildren();
    }
    Rect childClip;
    if (clips) {
        childClip = clip ? clip->Intersect(ctx.rect) : ctx.rect;
        // Pushed after the object's own Paint calls, which it therefore does not cut, and popped
        // after PaintAfterChildren, which it does. `clips` is settled before this point, so push
        // and pop stay paired even if a later hook changes a component.
        out.PushClip(childClip);
    }
    for (size_t i = 0; i < o.children.size(); ++i) {
        SceneObject& child = *o.children[i];
        if (!child.activeInHierarchy) continue;
        PaintObject(child, child.rect.ChildMapping(m, size), child.rect.SizeIn(size), alpha, clips ? &childClip : clip, out);
    }
    for (size_t i = 0; i < o.components.size(); ++i) {
        Component* c = o.components[i].get();
        if (c->live) Guarded(*c, "PaintAfterChildren", [&] { c->PaintAfterChildren(ctx); });
    }
    if (clips) out.PopClip();
}

void Scene::Paint(DrawList& out) { PaintObject(*root, RectTransform::Mapping{}, canvasSize, 1, nullptr, out); }

// --- Layout ---

void Scene::LayoutPass(SceneObject& subtree) {
    layoutScratch.clear();
    std::vector<SceneObject*> stack{&subtree};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy) continue;
        for (auto& c : o->components)
            if (c->layout && c->live) layoutScratch.emplace_back(o, c.get());
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(it->get());
    }
    if (layoutScratch.empty()) return;
    auto items = layoutScratch; // a hook may start a nested rebuild
    // The horizontal axis is finished before the vertical one begins, so heights can be measured
    // from final widths.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // The list has parents before children, so walking it backwards measures children first
        // and a parent can add up their results. ApplyLayout then runs forwards, so a parent sizes
        // its children before they place their own. For A holding B, the order is measure B, A,
        // then apply A, B.
        for (size_t i = items.size(); i-- > 0;) {
            Component* c = items[i].second;
            if (c->live) Guarded(*c, "MeasureLayout", [&] { c->MeasureLayout(axis); });
        }
        for (auto& item : items) {
            Component* c = item.second;
            if (c->live) Guarded(*c, "ApplyLayout", [&] { c->ApplyLayout(axis); });
        }
    }
}

void Scene::RebuildLayout(SceneObject* subtree) { LayoutPass(subtree ? *subtree : *root); }

} // namespace Platform
