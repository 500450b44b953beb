#pragma once
#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

// Component types by name, each with its own field table: the one list of what a template may
// set on it (values, object references, events) and the handlers a template may bind by name.
//
//   class HelloScreen : public Component {
//   public:
//       Ref<Label> Greeting;
//       float delay = 0.1f;
//       void OnOkClick();
//       static void Describe(FieldTable& f) {        // base class's Describe first, if any
//           f.Field("Greeting", &HelloScreen::Greeting);
//           f.Field("delay", &HelloScreen::delay);
//           f.Handler("OnOkClick", &HelloScreen::OnOkClick);
//       }
//   };
//   ComponentRegistry::Instance().Register<HelloScreen>("HelloScreen");   // in an Install root
//
// Value texts in templates: bool "true"/"false"; integers and reals in C syntax; colours as
// Color::Parse reads them; Vec2 "x,y"; Vec3 "x,y,z"; enums by the names given; lists as items
// separated by ";". References are paths of names from the template's root ("." is the root,
// "" is none); a component reference names the object that holds the component.

namespace Platform {

class ComponentDesc;
class ComponentRegistry;

// A template resource path held by a component (e.g. a toast template), checked to exist when
// the template that sets it loads.
struct TemplateRef {
    std::string path;
    bool Empty() const { return path.empty(); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

// A value text that does not parse; the message says why.
class FieldValueError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Live objects of a subtree being copied, mapped to their copies (others map to themselves).
class CloneMap {
public:
    virtual ~CloneMap() = default;
    virtual SceneObject* Map(SceneObject* original) const = 0;
    virtual Component* Map(Component* original) const = 0;
};

class HandlerEntry {
public:
    std::string name;
    std::type_index signature = typeid(void()); // void(decayed argument types...)
    std::shared_ptr<const void> invoker;        // const std::function<void(Component&, Args...)>
    // For a handler of one value argument: the argument-free handler that calls it with the
    // value this text parses to ("Screen.OnGenderClick(1)"); FieldValueError on bad text. Null
    // for other handlers.
    std::function<std::shared_ptr<const HandlerEntry>(std::string_view)> withArgument;
};

class FieldEntry {
public:
    enum class Kind { Value, Reference, Event };
    std::string name;
    Kind kind = Kind::Value;
    bool list = false;

    // Value: text to value (FieldValueError when it does not parse), and assignment.
    std::function<std::any(std::string_view)> parse;
    std::function<void(Component&, const std::any&)> assign;

    // Reference: the kind of component wanted (null: any object will do) and assignment of the
    // resolved objects (null entries for none).
    std::type_index targetType = typeid(SceneObject);
    std::function<bool(const Component&)> accepts;
    std::function<void(Component&, std::span<SceneObject* const>)> assignRefs;

    // Event: which handlers fit (same arguments, or none) and binding one to a target component.
    std::function<bool(const HandlerEntry&)> compatible;
    std::function<void(Component& source, std::weak_ptr<Component> target, const HandlerEntry&)> bind;

    // Copies the field between two instances (cloning a live object); events are rebound instead.
    std::function<void(const Component& from, Component& to, const CloneMap&)> copy;
};

// Value parsers (FieldValueError on bad text).
namespace FieldText {
bool ParseBool(std::string_view text);
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
Color ParseColor(std::string_view text);
Vec2 ParseVec2(std::string_view text);
Vec3 ParseVec3(std::string_view text);
TemplateRef ParseTemplateRef(std::string_view text);
// Items separated by ";", each trimmed; "" is the empty list.
std::vector<std::string_view> SplitList(std::string_view text);

template <class V>
struct Traits;
template <> struct Traits<bool> { static bool Parse(std::string_view t) { return ParseBool(t); } };
template <> struct Traits<int> { static int Parse(std::string_view t) { return ParseInt(t); } };
template <> struct Traits<float> { static float Parse(std::string_view t) { return ParseFloat(t); } };
template <> struct Traits<double> { static double Parse(std::string_view t) { return ParseDouble(t); } };
template <> struct Traits<std::string> { static std::string Parse(std::string_view t) { return std::string(t); } };
template <> struct Traits<Color> { static Color Parse(std::string_view t) { return ParseColor(t); } };
template <> struct Traits<Vec2> { static Vec2 Parse(std::string_view t) { return ParseVec2(t); } };
template <> struct Traits<Vec3> { static Vec3 Parse(std::string_view t) { return ParseVec3(t); } };
template <> struct Traits<TemplateRef> { static TemplateRef Parse(std::string_view t) { return ParseTemplateRef(t); } };
template <class V>
struct Traits<std::vector<V>> {
    static std::vector<V> Parse(std::string_view t) {
        std::vector<V> out;
        for (auto item : SplitList(t)) out.push_back(Traits<V>::Parse(item));
        return out;
    }
};
} // namespace FieldText

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsTask : std::false_type {};

template <class... A>
struct FirstOf {
    using type = void;
};
template <class A0, class... R>
struct FirstOf<A0, R...> {
    using type = A0;
};
template <class T>
struct IsTask<Task<T>> : std::true_type {};

// Handed to a component class's static Describe to list its fields and handlers.
class FieldTable {
public:
    explicit FieldTable(ComponentDesc& d) : desc(d) {}

    // Values (bool, int, float, double, std::string, Color, Vec2, Vec3, TemplateRef and lists of
    // them), Ref<SceneObject>, Ref<SomeComponent> and lists of references.
    template <class C, class V>
    void Field(std::string_view name, V C::*member) {
        static_assert(std::is_base_of_v<Component, C>);
        FieldEntry e;
        e.name = std::string(name);
        if constexpr (IsRef<V>::value) {
            MakeReference<C, typename IsRef<V>::Target, false>(e, [member](C& c) -> auto& { return c.*member; });
        } else if constexpr (IsVectorOfRef<V>::value) {
            MakeReference<C, typename IsVectorOfRef<V>::Target, true>(e, [member](C& c) -> auto& { return c.*member; });
        } else {
            e.kind = FieldEntry::Kind::Value;
            e.parse = [](std::string_view t) -> std::any { return FieldText::Traits<V>::Parse(t); };
            e.assign = [member](Component& c, const std::any& v) { static_cast<C&>(c).*member = std::any_cast<const V&>(v); };
            e.copy = [member](const Component& from, Component& to, const CloneMap&) {
                static_cast<C&>(to).*member = static_cast<const C&>(from).*member;
            };
        }
        Add(std::move(e));
    }

    // An enum set by name.
    template <class C, class E>
    void Enum(std::string_view name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
        static_assert(std::is_enum_v<E>);
        std::vector<std::pair<std::string, E>> table;
        for (auto& [n, v] : names) table.emplace_back(n, v);
        FieldEntry e;
        e.name = std::string(name);
        e.kind = FieldEntry::Kind::Value;
        e.parse = [table](std::string_view t) -> std::any {
            for (auto& [n, v] : table)
                if (n == t) return v;
            std::string known;
            for (auto& [n, v] : table) known += (known.empty() ? "" : ", ") + n;
            throw FieldValueError("'" + std::string(t) + "' is not one of: " + known);
        };
        e.assign = [member](Component& c, const std::any& v) { static_cast<C&>(c).*member = std::any_cast<E>(v); };
        e.copy = [member](const Component& from, Component& to, const CloneMap&) {
            static_cast<C&>(to).*member = static_cast<const C&>(from).*member;
        };
        Add(std::move(e));
    }

    // An event a template binds handlers to by name ("Type.Method").
    template <class C, class... A>
    void Event(std::string_view name, Platform::Event<A...> C::*member) {
        using Sig = void(std::decay_t<A>...);
        FieldEntry e;
        e.name = std::string(name);
        e.kind = FieldEntry::Kind::Event;
        e.compatible = [](const HandlerEntry& h) { return h.signature == typeid(Sig) || h.signature == typeid(void()); };
        e.bind = [member](Component& source, std::weak_ptr<Component> target, const HandlerEntry& h) {
            auto& ev = static_cast<C&>(source).*member;
            if (h.signature == typeid(Sig)) {
                auto fn = std::static_pointer_cast<const std::function<void(Component&, std::decay_t<A>...)>>(h.invoker);
                ev.Add([fn, target](A... args) {
                    if (auto t = target.lock()) (*fn)(*t, args...);
                });
            } else {
                auto fn = std::static_pointer_cast<const std::function<void(Component&)>>(h.invoker);
                ev.Add([fn, target](A...) {
                    if (auto t = target.lock()) (*fn)(*t);
                });
            }
        };
        Add(std::move(e));
    }

    // A method templates may bind to events. A method returning Task<...> runs bound to its
    // component (dropped once it is destroyed), errors logged.
    template <class C, class R, class... A>
    void Handler(std::string_view name, R (C::*method)(A...)) {
        AddHandler<C, R, A...>(name, [method](C& self, std::decay_t<A>&... args) -> R { return (self.*method)(args...); });
    }
    template <class C, class R, class... A>
    void Handler(std::string_view name, R (C::*method)(A...) const) {
        AddHandler<C, R, A...>(name, [method](C& self, std::decay_t<A>&... args) -> R { return (self.*method)(args...); });
    }

private:
    template <class T>
    struct IsVectorOfRef : std::false_type {};
    template <class T>
    struct IsVectorOfRef<std::vector<Ref<T>>> : std::true_type {
        using Target = T;
    };

    template <class C, class T, bool List, class Access>
    void MakeReference(FieldEntry& e, Access access) {
        e.kind = FieldEntry::Kind::Reference;
        e.list = List;
        if constexpr (!std::is_same_v<T, SceneObject>) {
            static_assert(std::is_base_of_v<Component, T>, "references are to SceneObject or to a component type");
            e.targetType = typeid(T);
            e.accepts = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        }
        e.assignRefs = [access](Component& c, std::span<SceneObject* const> objects) {
            auto resolve = [](SceneObject* o) -> T* {
                if (!o) return nullptr;
                if constexpr (std::is_same_v<T, SceneObject>)
                    return o;
                else
                    return o->GetComponent<T>();
            };
            auto& field = access(static_cast<C&>(c));
            if constexpr (List) {
                field.clear();
                for (auto* o : objects) field.emplace_back(resolve(o));
            } else {
                field.Reset(objects.empty() ? nullptr : resolve(objects[0]));
            }
        };
        e.copy = [access](const Component& from, Component& to, const CloneMap& map) {
            auto remap = [&map](T* p) -> T* {
                if (!p) return nullptr;
                if constexpr (std::is_same_v<T, SceneObject>)
                    return map.Map(p);
                else
                    return static_cast<T*>(map.Map(static_cast<Component*>(p)));
            };
            auto& src = access(const_cast<C&>(static_cast<const C&>(from)));
            auto& dst = access(static_cast<C&>(to));
            if constexpr (List) {
                dst.clear();
                for (auto& r : src) dst.emplace_back(remap(r.Get()));
            } else {
                dst.Reset(remap(src.Get()));
            }
        };
    }

    template <class C, class R, class... A, class F>
    void AddHandler(std::string_view name, F call) {
        static_assert(std::is_base_of_v<Component, C>);
        using Fn = std::function<void(Component&, std::decay_t<A>...)>;
        auto fn = std::make_shared<const Fn>([call](Component& c, std::decay_t<A>... args) {
            C& self = static_cast<C&>(c);
            if constexpr (IsTask<R>::value)
                self.Run(call(self, args...));
            else
                (void)call(self, args...);
        });
        HandlerEntry h;
        h.name = std::string(name);
        h.signature = typeid(void(std::decay_t<A>...));
        if constexpr (sizeof...(A) == 1) {
            using Arg = std::decay_t<typename FirstOf<A...>::type>;
            if constexpr (requires(std::string_view t) { FieldText::Traits<Arg>::Parse(t); }) {
                h.withArgument = [fn, handlerName = h.name](std::string_view text) {
                    Arg value = FieldText::Traits<Arg>::Parse(text);
                    auto bound = std::make_shared<HandlerEntry>();
                    bound->name = handlerName + "(" + std::string(text) + ")";
                    bound->signature = typeid(void());
                    bound->invoker = std::make_shared<const std::function<void(Component&)>>(
                        [fn, value](Component& c) { (*fn)(c, value); });
                    return std::shared_ptr<const HandlerEntry>(std::move(bound));
                };
            }
        }
        h.invoker = std::move(fn);
        AddHandlerEntry(std::move(h));
    }

    void Add(FieldEntry e);
    void AddHandlerEntry(HandlerEntry h);
    ComponentDesc& desc;
};

class ComponentDesc {
public:
    const std::string& Name() const { return name; }
    std::type_index Type() const { return type; }
    bool IsAbstract() const { return !factory; }

    // A new instance, not yet on any object; std::logic_error for an abstract type.
    std::shared_ptr<Component> Create() const;
    const FieldEntry* FindField(std::string_view fieldName) const;
    const HandlerEntry* FindHandler(std::string_view handlerName) const;
    const std::vector<FieldEntry>& Fields() const { return fields; }
    // The component is of this type or derives from it.
    bool IsInstance(const Component& c) const { return isInstance(c); }
    // A default instance for type checks while templates load; never part of a scene.
    const Component& Prototype() const;

private:
    friend class FieldTable;
    friend class ComponentRegistry;
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> factory;
    std::function<bool(const Component&)> isInstance;
    std::vector<FieldEntry> fields;
    std::vector<HandlerEntry> handlers;
    mutable std::shared_ptr<Component> prototype;
};

// The process's component types by name. Filled by the libraries' Install roots; a name is
// registered once (again for the same type does nothing; for another type is std::logic_error).
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    const ComponentDesc& Register(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        return Add<T>(name, [] { return std::shared_ptr<Component>(std::make_shared<T>()); });
    }
    // A base type templates may name in handler bindings ("AbstractScreen.Finish"); never created.
    template <class T>
    const ComponentDesc& RegisterAbstract(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T>);
        return Add<T>(name, nullptr);
    }

    const ComponentDesc* Find(std::string_view name) const;
    const ComponentDesc* Find(std::type_index type) const;
    template <class T>
    const ComponentDesc* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    std::vector<std::string> Names() const;

private:
    template <class T>
    const ComponentDesc& Add(std::string_view name, std::function<std::shared_ptr<Component>()> factory) {
        if (const ComponentDesc* existing = Existing(name, typeid(T))) return *existing;
        auto d = std::make_unique<ComponentDesc>();
        d->name = std::string(name);
        d->type = typeid(T);
        d->factory = std::move(factory);
        d->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        FieldTable table(*d);
        if constexpr (requires(FieldTable& f) { T::Describe(f); }) T::Describe(table);
        return Publish(std::move(d));
    }
    const ComponentDesc* Existing(std::string_view name, std::type_index type) const;
    const ComponentDesc& Publish(std::unique_ptr<ComponentDesc> d);

    std::map<std::string, std::unique_ptr<ComponentDesc>, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentDesc*> byType;
};

} // namespace Platform
