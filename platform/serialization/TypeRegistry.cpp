/*
 * Keeps one process-wide table from type name to factory, through which code such as the cloner
 * creates records knowing only their name.
 */
#include "platform/serialization/TypeRegistry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Platform {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

bool TypeRegistry::Add(std::string_view name, Factory factory) {
    // emplace leaves an existing entry alone, so adding the same name and factory again changes
    // nothing and still returns true.
    auto [it, fresh] = factories.emplace(std::string(name), factory);
    if (!fresh && it->second != factory) {
        std::fprintf(stderr, "TypeRegistry: two record types are named \"%.*s\"\n", static_cast<int>(name.size()),
                     name.data());
        std::abort();
    }
    return true;
}

std::shared_ptr<Record> TypeRegistry::Create(std::string_view name) const {
    Factory f = FactoryOf(name);
    return f ? f() : nullptr;
}

TypeRegistry::Factory TypeRegistry::FactoryOf(std::string_view name) const {
    // The transparent hash and equality let a string_view be looked up without building a
    // std::string.
    auto it = factories.find(name);
    return it == factories.end() ? nullptr : it->second;
}

bool TypeRegistry::Contains(std::string_view name) const { return factories.find(name) != factories.end(); }

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : factories) out.push_back(name);
    // Hash order is arbitrary; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace Platform
