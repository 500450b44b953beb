/*
 * Keeps a mutex-guarded list of named reset functions in registration order and runs them in
 * reverse.
 */
#include "platform/system/ResetRegistry.h"

#include <mutex>
#include <utility>

namespace Platform {
namespace {

struct Entry {
    std::string name;
    ResetFunction reset;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries; // registration order
};

// Built on first use, so a registration made during static initialisation finds it ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void RegisterReset(std::string_view name, ResetFunction reset) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // A linear search by name keeps entries unique, so a repeated install does not make a reset
    // run twice.
    for (Entry& e : r.entries) {
        if (e.name == name) {
            e.reset = reset;
            return;
        }
    }
    r.entries.push_back({std::string(name), reset});
}

void ResetAllForTests() {
    // The run works on this copy: a reset registered meanwhile waits for the next call.
    std::vector<Entry> entries;
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        entries = r.entries;
    }
    // Unlocked while running, so a reset may use anything, even the registry.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->reset) it->reset();
}

std::vector<std::string> RegisteredResets() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (auto it = r.entries.rbegin(); it != r.entries.rend(); ++it) names.push_back(it->name);
    return names;
}

} // namespace Platform
