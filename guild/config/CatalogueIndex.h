#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Guild {

// Where each id first stands in a catalogue list, so that a lookup by id is one probe instead of
// a scan (combats look up every combatant's weapon and armour several times a turn). Built from
// the list on the first lookup and again when its length changed; a hit is checked against the
// list before it is trusted. It belongs to the record that holds the list: not authored, not
// saved, and a copy of the record starts without one.
template <class Item>
class CatalogueIndex {
public:
    using List = std::vector<std::shared_ptr<Item>>;

    CatalogueIndex() = default;
    CatalogueIndex(const CatalogueIndex&) {}
    CatalogueIndex& operator=(const CatalogueIndex&) {
        std::lock_guard lock(mutex);
        positions.clear();
        built = false;
        return *this;
    }

    // The first non-null element of `list` whose Id is `id`, as a scan from the front finds it.
    std::shared_ptr<Item> Find(const List& list, const std::string& id) const {
        std::lock_guard lock(mutex);
        if (!built || length != list.size()) Build(list);
        auto it = positions.find(id);
        if (it == positions.end()) return nullptr;
        const auto& item = list[it->second];
        if (item && item->Id == id) return item;
        Build(list); // changed in place
        it = positions.find(id);
        return it == positions.end() ? nullptr : list[it->second];
    }

private:
    void Build(const List& list) const {
        positions.clear();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]) positions.try_emplace(list[i]->Id, i);
        built = true;
        length = list.size();
    }

    // Hashes every id, however few: the standard hash of strings has small maps scan their keys
    // one by one instead, slower than one hash for the ids of a catalogue.
    struct IdHash {
        size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
    };

    mutable std::mutex mutex;
    mutable std::unordered_map<std::string, size_t, IdHash> positions;
    mutable bool built = false;
    mutable size_t length = 0;
};

} // namespace Guild
