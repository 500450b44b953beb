// Copying a live subtree (Scene::Instantiate of an object).
#include <string>
#include <unordered_map>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/system/Log.h"

namespace Platform {
namespace {
// Pairs originals with copies while the tree is built. References are translated only afterwards,
// when the whole subtree has copies, so a field may point to any place in it, even to a later
// sibling.
class SubtreeMap final : public CloneMap {
public:
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    std::vector<std::pair<const Component*, Component*>> pairs; // in tree order

    SceneObject* Map(SceneObject* o) const override {
        auto it = objects.find(o);
        return it == objects.end() ? o : it->second;
    }
    Component* Map(Component* c) const override {
        auto it = components.find(c);
        return it == components.end() ? c : it->second;
    }
};

// Parents are recorded before their children, which gives pairs its tree order. The new components
// still hold default field values here; Instantiate fills them in.
std::shared_ptr<SceneObject> CopyTree(Scene& scene, const SceneObject& src, SubtreeMap& map) {
    auto o = std::make_shared<SceneObject>(scene, src.Name());
    o->SetActive(src.ActiveSelf()); // detached: only the flag changes
    o->Rect().CopyFrom(src.Rect());
    map.objects.emplace(&src, o.get());
    for (size_t i = 0; i < src.ComponentCount(); ++i) {
        const Component& c = src.ComponentAt(i);
        const ComponentDesc* d = c.Desc();
        if (!d || d->IsAbstract()) {
            WriteLog(LogChannel::Dev, LogLevel::Error, "Cannot copy a component of an unregistered type on '" + src.Path() + "'");
            continue;
        }
        auto copy = d->Create();
        copy->SetEnabled(c.Enabled()); // no object yet: only the flag changes
        map.components.emplace(&c, copy.get());
        map.pairs.emplace_back(&c, copy.get());
        scene.AdoptComponent(*o, std::move(copy), d);
    }
    for (size_t i = 0; i < src.ChildCount(); ++i) scene.AdoptChild(*o, CopyTree(scene, *src.Child(i), map));
    return o;
}
} // namespace

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    SubtreeMap map;
    auto tree = CopyTree(*this, original, map);
    // Second pass, run once the map is complete. Events have no copy function; their handlers are
    // bound again from the recorded bindings.
    for (auto& [from, to] : map.pairs) {
        for (auto& f : from->Desc()->Fields())
            if (f.copy) f.copy(*from, *to, map);
        for (auto& b : from->bindings) {
            auto target = b.target.lock();
            if (!target) continue;
            // A handler inside the subtree moves to its copy, while one outside keeps serving both
            // original and copy.
            Component* mapped = map.Map(target.get());
            std::weak_ptr<Component> weak = mapped->weak_from_this();
            b.event->bind(*to, weak, *b.handler);
            // Recorded again so that the copy can itself be cloned; owned keeps the handler behind
            // the raw pointer alive.
            to->bindings.push_back({b.event, weak, b.handler, b.owned});
        }
    }
    SceneObject& ref = *tree;
    // Attached last, so the tree enters the scene with its fields and bindings already set.
    AttachTree(parent ? *parent : *root, std::move(tree));
    return ref;
}

void Scene::AdoptComponent(SceneObject& o, std::shared_ptr<Component> c, const ComponentDesc* desc) {
    c->object = &o;
    c->desc = desc;
    // Asked before Instantiate copies any fields, so the answer cannot depend on copied values.
    c->layout = c->IsLayoutComponent();
    // The first CanvasGroup added stays the object's group; later ones do not replace it.
    if (!o.group)
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) o.group = g;
    o.components.push_back(std::move(c));
}

void Scene::AdoptChild(SceneObject& parent, std::shared_ptr<SceneObject> child) {
    child->parent = &parent;
    parent.children.push_back(std::move(child));
}

} // namespace Platform
