#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// A list of listeners (a button's onClick, a toggle's onValueChanged). Templates add listeners
// by handler name; code adds lambdas. Listeners added or removed while it fires take effect at
// the next Invoke.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        int id = ++lastId;
        listeners.push_back({id, std::move(listener)});
        return id;
    }
    // A listener that is skipped once `owner` (a component's Lifetime()) has expired.
    int Add(std::weak_ptr<const void> owner, Listener listener) {
        return Add([owner = std::move(owner), fn = std::move(listener)](Args... args) {
            if (!owner.expired()) fn(args...);
        });
    }
    void Remove(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAll() { listeners.clear(); }
    size_t Count() const { return listeners.size(); }

    void Invoke(Args... args) const {
        auto copy = listeners;
        for (auto& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners;
    int lastId = 0;
};

} // namespace Platform
