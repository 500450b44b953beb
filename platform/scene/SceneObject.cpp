/*
 * Keeps the object tree and the component list of a scene node consistent. A parent owns its
 * children through shared pointers while `parent` is a plain back pointer, so a move goes through
 * Detach and then an insert that restores both sides. Activation, queued destruction and the
 * notice of a new component are handed to the Scene, while interactivity and pending destruction
 * are answered by walking up the parents. Name lookups walk down the child lists and give null
 * when nothing matches.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"

namespace Platform {

SceneObject::SceneObject(Scene& s, std::string n) : scene(&s), name(std::move(n)), rect(*this) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    // The walk stops before the object without a parent, so the root's name is left out.
    for (const SceneObject* o = this; o && o->parent; o = o->parent) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name;
    }
    return out;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // Without a parent the flag is just stored; SetParent calls Activate once the object has a
    // place.
    if (parent) scene->Activate(*this, parent->activeInHierarchy);
}

bool SceneObject::IsInteractable() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (o->group && o->group->Enabled() && !o->group->interactable) return false;
    return true;
}

void SceneObject::SetParent(SceneObject& newParent, std::optional<size_t> index) {
    // Both refusals come before Detach, so a refused call leaves the tree as it was.
    for (const SceneObject* p = &newParent; p; p = p->parent)
        if (p == this) throw std::invalid_argument("an object cannot be put under itself or its own descendant");
    if (this == &scene->Root()) throw std::invalid_argument("the scene root has no parent");
    auto self = Detach();
    // The index counts the list after removal: moving A to 2 within A, B, C first leaves B, C and
    // then gives B, C, A.
    size_t at = std::min(index.value_or(newParent.children.size()), newParent.children.size());
    newParent.children.insert(newParent.children.begin() + static_cast<std::ptrdiff_t>(at), self);
    parent = &newParent;
    scene->Activate(*this, newParent.activeInHierarchy);
}

std::shared_ptr<SceneObject> SceneObject::Detach() {
    // Erasing the list entry may drop the last owner, so this pointer keeps the object alive until
    // the caller places it.
    auto self = shared_from_this();
    if (parent) {
        auto& list = parent->children;
        list.erase(std::find(list.begin(), list.end(), self));
        parent = nullptr;
    }
    return self;
}

size_t SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    auto& list = parent->children;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& list = parent->children;
    size_t from = SiblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap around.
    index = std::min(index, list.size() - 1);
    auto self = list[from];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), self);
}

void SceneObject::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->children.size() - 1);
}

void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* o = this;
    while (o && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts and "." stay on the same object, so "" returns this object and "Body//Title"
        // equals "Body/Title".
        if (part.empty() || part == ".") continue;
        o = o->FindChild(part);
    }
    return const_cast<SceneObject*>(o);
}

SceneObject* SceneObject::FindDeep(std::string_view objectName) {
    std::deque<SceneObject*> queue{this};
    while (!queue.empty()) {
        SceneObject* o = queue.front();
        queue.pop_front();
        if (o->name == objectName) return o;
        for (auto& c : o->children) queue.push_back(c.get());
    }
    return nullptr;
}

Component& SceneObject::AddComponent(std::string_view typeName) {
    const ComponentDesc* d = ComponentRegistry::Instance().Find(typeName);
    if (!d) throw std::invalid_argument("unknown component type '" + std::string(typeName) + "'");
    auto c = d->Create();
    Component& ref = *c;
    Attach(std::move(c), d);
    return ref;
}

void SceneObject::Attach(std::shared_ptr<Component> c, const ComponentDesc* desc) {
    c->object = this;
    // AddComponent<T> passes null, so the description is looked up by the component's runtime
    // type.
    if (!desc) {
        const Component& instance = *c;
        desc = ComponentRegistry::Instance().Find(std::type_index(typeid(instance)));
    }
    c->desc = desc;
    c->layout = c->IsLayoutComponent();
    if (!group)
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) group = g;
    components.push_back(c);
    scene->ComponentAdded(*c);
}

LayoutSize SceneObject::GetLayoutSize(Axis axis) const {
    LayoutSize merged;
    if (!activeInHierarchy) return merged;
    for (auto& c : components) {
        if (!c->live) continue;
        // Each field is merged on its own: (min 10, preferred 20) and (min 15, preferred 18) give
        // min 15, preferred 20.
        LayoutSize s;
        c->GetLayoutSize(axis, s);
        merged.min = std::max(merged.min, s.min);
        merged.preferred = std::max(merged.preferred, s.preferred);
        merged.flexible = std::max(merged.flexible, s.flexible);
    }
    return merged;
}

void SceneObject::Destroy() { scene->QueueDestroy(*this); }

bool SceneObject::IsDestroyed() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (o->destroyPending) return true;
    return false;
}

} // namespace Platform
