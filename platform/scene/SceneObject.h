#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"

namespace Platform {

class CanvasGroup;

// A named node of the scene: an active flag, a parent, ordered children, a rect transform and
// components. Created by the scene (Scene::CreateObject, templates), owned by its parent.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& GetScene() const { return *scene; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Names from the scene root down, joined by "/" (the root itself is "").
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    // No canvas group on it or above it turns interaction off.
    bool IsInteractable() const;

    SceneObject* Parent() const { return parent; }
    // Children in order; one whose destruction is pending still counts until the end of the frame.
    size_t ChildCount() const { return children.size(); }
    SceneObject* Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    // Moves the object under `newParent` (at `index`, else last). Refused (std::invalid_argument)
    // when `newParent` is the object or one of its descendants.
    void SetParent(SceneObject& newParent, std::optional<size_t> index = std::nullopt);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // The first direct child with this name, inactive ones included.
    SceneObject* FindChild(std::string_view childName) const;
    // A "/"-separated path of child names below this object ("Body/Title").
    SceneObject* Find(std::string_view path) const;
    // Breadth-first over the subtree, this object first: the first object with this name.
    SceneObject* FindDeep(std::string_view objectName);

    RectTransform& Rect() { return rect; }
    const RectTransform& Rect() const { return rect; }

    // Components in the order added.
    size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(size_t index) const { return *components.at(index); }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth-first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    // Creates, adds and (on an object active in the hierarchy) wakes the component.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c), nullptr);
        return ref;
    }
    // By registered type name; std::invalid_argument for an unknown name.
    Component& AddComponent(std::string_view typeName);

    // What the object's enabled components offer the layout on this axis, merged by maximum
    // (zero for an object that is not active).
    LayoutSize GetLayoutSize(Axis axis) const;

    // Removes the object and its subtree at the end of the frame.
    void Destroy();
    // Destroy was called on it or on an ancestor.
    bool IsDestroyed() const;

    CanvasGroup* Group() const { return group; }

private:
    friend class Scene;
    friend class Component;
    friend class Template;
    friend class CanvasGroup;

    void Attach(std::shared_ptr<Component> c, const ComponentDesc* desc);
    std::shared_ptr<SceneObject> Detach();

    Scene* scene;
    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyPending = false;
    SceneObject* parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    CanvasGroup* group = nullptr; // the first enabled-or-not canvas group, cached for the walks
    RectTransform rect;
};

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& c : children)
        if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& c : children)
        for (auto* t : c->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace Platform
