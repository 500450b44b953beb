#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/serialization/TypeDesc.h"

namespace Platform {

// Stable type name -> factory using the load constructor (which draws no random numbers).
// Filled by the libraries' Install roots at start-up and only read afterwards.
class TypeRegistry {
public:
    using Factory = std::shared_ptr<Record> (*)();

    static TypeRegistry& Instance();

    template <class T>
    bool Register() {
        static_assert(!std::is_abstract_v<T>, "only concrete records are registered");
        static_assert(std::is_same_v<decltype(&T::TypeName), std::string_view (T::*)() const>,
                      "a registered record declares its own VEXO_RECORD name");
        return Add(T::kTypeName, [] { return std::static_pointer_cast<Record>(MakeForLoad<T>()); });
    }

    // A second type under a name already taken is a programming error: it aborts at start-up.
    bool Add(std::string_view name, Factory factory);
    std::shared_ptr<Record> Create(std::string_view name) const; // null for an unknown name
    Factory FactoryOf(std::string_view name) const;               // null for an unknown name
    bool Contains(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Factory, Hash, std::equal_to<>> factories;
};

} // namespace Platform
