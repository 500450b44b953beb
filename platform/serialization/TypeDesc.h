/*
 * Maps each supported C++ member type to one static description that reads and writes a value
 * through a void pointer. DescOf picks a DescFor specialization at compile time; the object it
 * returns carries a kind, and a walker switches on that, casts to the matching description struct
 * and calls its virtual functions. Containers and optionals refer to the descriptions of what they
 * hold, so a vector of optionals is walked by recursion. The pointer passed in must point to a
 * live value of exactly the described type, because the casts rely on it.
 */
#pragma once
// Static descriptions of every member kind a record may hold. Archives walk these instead of
// knowing the C++ types, so one Visit per record drives every format.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"
#include "platform/serialization/TypeDescFwd.h"
#include "platform/system/DateTime.h"

namespace Platform {

// The order matters: IsScalar takes everything up to Enum as scalar, so a new scalar kind belongs
// before Optional and a new compound kind after Enum.
enum class FieldKind : uint8_t { Bool, Int32, Int64, Float, Double, String, DateTime, Enum, Optional, Object, List, Map };

// The kind must agree with the derived struct, since walkers choose their static_cast by it. This
// base has no virtual functions, so dynamic_cast from it does not compile.
struct TypeDesc {
    FieldKind kind;
    constexpr explicit TypeDesc(FieldKind k) : kind(k) {}
    bool IsScalar() const { return kind <= FieldKind::Enum; }
};

// Enums are stored as their 32-bit integer value; values outside the named ones survive.
struct EnumDesc : TypeDesc {
    constexpr EnumDesc() : TypeDesc(FieldKind::Enum) {}
    virtual int32_t Get(const void* v) const = 0;
    virtual void Set(void* v, int32_t value) const = 0;
};

struct OptionalDesc : TypeDesc {
    // Refers to a function-local static, so it stays valid without being owned.
    const TypeDesc& inner;
    explicit OptionalDesc(const TypeDesc& in) : TypeDesc(FieldKind::Optional), inner(in) {}
    virtual bool Has(const void* v) const = 0;
    // Only for an engaged optional: ask Has first.
    virtual const void* Get(const void* v) const = 0;
    virtual void* Emplace(void* v) const = 0; // engages a default value and returns it
    virtual void Reset(void* v) const = 0;
};

// A std::shared_ptr<T> slot where T derives from Record.
struct ObjectDesc : TypeDesc {
    // Nothing here describes T's members; those come from the record's own Visit. That lets a
    // record type hold pointers to its own type without its description needing itself.
    constexpr ObjectDesc() : TypeDesc(FieldKind::Object) {}
    virtual Record* Get(const void* slot) const = 0;
    virtual std::shared_ptr<Record> GetShared(const void* slot) const = 0;
    // False when the record is not a T (the slot is left unchanged).
    virtual bool Set(void* slot, std::shared_ptr<Record> r) const = 0;
    virtual void Reset(void* slot) const = 0;
    // A new T, or null when T is abstract.
    virtual std::shared_ptr<Record> CreateDeclared() const = 0;
    // True for exactly T, not for a class derived from it. With a Derived record in a
    // shared_ptr<Base> slot this is false, while Accepts is true and Set succeeds.
    virtual bool IsDeclaredType(const Record& r) const = 0;
    // True when Set would take r (r is a T or derives from it); changes nothing.
    virtual bool Accepts(const Record& r) const = 0;
    virtual std::string_view DeclaredName() const = 0;
};

// The elements lie in one run of memory: element i is i * elemSize bytes after element 0.
struct ListDesc : TypeDesc {
    const TypeDesc& elem;
    // The stride for stepping through elements without a virtual call for each: in a list of
    // int32_t, element 3 starts 12 bytes after element 0.
    const size_t elemSize;
    ListDesc(const TypeDesc& e, size_t size) : TypeDesc(FieldKind::List), elem(e), elemSize(size) {}
    virtual size_t Size(const void* list) const = 0;
    virtual void Resize(void* list, size_t n) const = 0;
    virtual void* At(void* list, size_t i) const = 0;
    // Borrows the writable overload and makes the result const again, so a description implements
    // only one At.
    const void* At(const void* list, size_t i) const { return At(const_cast<void*>(list), i); }
};

// The entries lie in one run of memory: entry i's key and value are i * entrySize bytes after entry 0's.
struct MapDesc : TypeDesc {
    const TypeDesc& key;
    const TypeDesc& value;
    // The size of a whole entry, padding included. Keys and values both advance by it, not by
    // their own sizes.
    const size_t entrySize;
    MapDesc(const TypeDesc& k, const TypeDesc& v, size_t size)
        : TypeDesc(FieldKind::Map), key(k), value(v), entrySize(size) {}
    virtual size_t Size(const void* map) const = 0;
    // Const, unlike ValueAt: the map is indexed by its keys, so a committed key must not be
    // changed in place.
    virtual const void* KeyAt(const void* map, size_t i) const = 0;
    virtual void* ValueAt(void* map, size_t i) const = 0;
    const void* ValueAt(const void* map, size_t i) const { return ValueAt(const_cast<void*>(map), i); }
    virtual void Clear(void* map) const = 0;
    virtual void Reserve(void* map, size_t n) const = 0;
    // Appends a default entry whose key and value the caller fills, then Commit indexes it.
    virtual std::pair<void*, void*> Append(void* map) const = 0;
    virtual bool Commit(void* map) const = 0; // false: duplicate key, entry dropped
};

// Returns the same object on each call for a given T, so descriptions can keep references to one
// another.
template <class T>
const TypeDesc& DescOf() {
    return DescFor<T>::Get();
}

// The description is a constexpr static, built at compile time, so reading it needs no first-use
// initialization.
#define VEXO_SCALAR_DESC(Type, Kind)                                                                         \
    template <>                                                                                              \
    struct DescFor<Type> {                                                                                   \
        static const TypeDesc& Get() {                                                                       \
            static constexpr TypeDesc d{FieldKind::Kind};                                                    \
            return d;                                                                                        \
        }                                                                                                    \
    };
// These exact types only. A uint32_t or int16_t member, for example, has no DescFor and stops the
// compile.
VEXO_SCALAR_DESC(bool, Bool)
VEXO_SCALAR_DESC(int32_t, Int32)
VEXO_SCALAR_DESC(int64_t, Int64)
VEXO_SCALAR_DESC(float, Float)
VEXO_SCALAR_DESC(double, Double)
VEXO_SCALAR_DESC(std::string, String)
VEXO_SCALAR_DESC(DateTime, DateTime)
#undef VEXO_SCALAR_DESC

template <class T>
struct DescFor<T, std::enable_if_t<std::is_enum_v<T>>> {
    static_assert(sizeof(T) <= sizeof(int32_t), "enums are stored as 32-bit integers");
    struct D final : EnumDesc {
        // An enum class over uint32_t fits too: the value 0xFFFFFFFF reads as -1, and Set with -1
        // stores 0xFFFFFFFF again.
        int32_t Get(const void* v) const override { return static_cast<int32_t>(*static_cast<const T*>(v)); }
        void Set(void* v, int32_t value) const override { *static_cast<T*>(v) = static_cast<T>(value); }
    };
    static const TypeDesc& Get() {
        // Built on first use, which also makes it usable during the start-up of other static
        // objects.
        static const D d;
        return d;
    }
};

template <class T>
struct DescFor<std::optional<T>> {
    static_assert(!std::is_base_of_v<Record, T>, "optional members hold scalars; use shared_ptr for records");
    struct D final : OptionalDesc {
        // DescOf<T>() finishes building the inner description before this one refers to it.
        D() : OptionalDesc(DescOf<T>()) {}
        bool Has(const void* v) const override { return static_cast<const std::optional<T>*>(v)->has_value(); }
        // The first star reaches the optional, the second its value, whose address is returned.
        const void* Get(const void* v) const override { return &**static_cast<const std::optional<T>*>(v); }
        void* Emplace(void* v) const override { return &static_cast<std::optional<T>*>(v)->emplace(); }
        void Reset(void* v) const override { static_cast<std::optional<T>*>(v)->reset(); }
    };
    static const TypeDesc& Get() {
        static const D d;
        return d;
    }
};

template <class T>
std::shared_ptr<T> MakeForLoad() {
    // Prefers the constructor that takes a LoadTag; a type without one must be
    // default-constructible or this does not compile.
    if constexpr (std::is_constructible_v<T, LoadTag>)
        return std::make_shared<T>(LoadTag{});
    else
        return std::make_shared<T>();
}

template <class T>
struct DescFor<std::shared_ptr<T>> {
    static_assert(std::is_base_of_v<Record, T>, "shared_ptr members must point to records");
    struct D final : ObjectDesc {
        using P = std::shared_ptr<T>;
        // The slot must be read as a shared_ptr<T>, its real type; the conversion to Record* comes
        // afterwards and may adjust the address.
        Record* Get(const void* s) const override { return static_cast<const P*>(s)->get(); }
        std::shared_ptr<Record> GetShared(const void* s) const override { return *static_cast<const P*>(s); }
        bool Set(void* s, std::shared_ptr<Record> r) const override {
            // Handled before the cast, because a null result from the cast below means a wrong
            // class.
            if (!r) {
                static_cast<P*>(s)->reset();
                return true;
            }
            // The cast pointer shares ownership with `r`, so the slot refers to the same record,
            // not a copy.
            auto typed = std::dynamic_pointer_cast<T>(r);
            if (!typed) return false;
            *static_cast<P*>(s) = std::move(typed);
            return true;
        }
        void Reset(void* s) const override { static_cast<P*>(s)->reset(); }
        std::shared_ptr<Record> CreateDeclared() const override {
            // Must be decided at compile time, as make_shared on an abstract T would not compile.
            if constexpr (std::is_abstract_v<T>)
                return nullptr;
            else
                return MakeForLoad<T>();
        }
        bool IsDeclaredType(const Record& r) const override { return SameType(r); }
        // Deduced so the check waits until Record is complete (clang checks non-dependent typeid early).
        template <class R>
        static bool SameType(const R& r) {
            // typeid on a reference to a polymorphic object gives its run-time class, so derived
            // records compare unequal.
            return typeid(r) == typeid(T);
        }
        bool Accepts(const Record& r) const override { return dynamic_cast<const T*>(&r) != nullptr; }
        std::string_view DeclaredName() const override { return T::kTypeName; }
    };
    static const TypeDesc& Get() {
        static const D d;
        return d;
    }
};

template <class T>
struct DescFor<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no addressable elements");
    struct D final : ListDesc {
        using L = std::vector<T>;
        D() : ListDesc(DescOf<T>(), sizeof(T)) {}
        size_t Size(const void* l) const override { return static_cast<const L*>(l)->size(); }
        // Elements below n keep their values: going from 2 to 5 leaves the first two and adds
        // three defaults. Growing may move the elements, so addresses from At must be fetched
        // again.
        void Resize(void* l, size_t n) const override { static_cast<L*>(l)->resize(n); }
        // Needs i < Size; operator[] does not check it.
        void* At(void* l, size_t i) const override { return &(*static_cast<L*>(l))[i]; }
    };
    static const TypeDesc& Get() {
        static const D d;
        return d;
    }
};

template <class K, class V>
struct DescFor<OrderedMap<K, V>> {
    static_assert(std::is_same_v<K, std::string> || std::is_same_v<K, int32_t> || std::is_same_v<K, int64_t> ||
                      std::is_enum_v<K>,
                  "map keys are strings, integers or enums");
    struct D final : MapDesc {
        using M = OrderedMap<K, V>;
        D() : MapDesc(DescOf<K>(), DescOf<V>(), sizeof(typename M::value_type)) {}
        size_t Size(const void* m) const override { return static_cast<const M*>(m)->size(); }
        const void* KeyAt(const void* m, size_t i) const override { return &static_cast<const M*>(m)->entry(i).first; }
        void* ValueAt(void* m, size_t i) const override { return &static_cast<M*>(m)->entry(i).second; }
        void Clear(void* m) const override { static_cast<M*>(m)->clear(); }
        void Reserve(void* m, size_t n) const override { static_cast<M*>(m)->reserve(n); }
        std::pair<void*, void*> Append(void* m) const override {
            // Both pointers lead into the one new entry, which has no place in the index until
            // Commit. Fill the key, then commit, before looking it up.
            auto& e = static_cast<M*>(m)->append_uncommitted();
            return {&e.first, &e.second};
        }
        bool Commit(void* m) const override { return static_cast<M*>(m)->commit_last(); }
    };
    static const TypeDesc& Get() {
        static const D d;
        return d;
    }
};

} // namespace Platform
