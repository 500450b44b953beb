#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/serialization/TextHash.h"

namespace Platform {

// Insertion-ordered map: iteration follows first insertion. A small map is searched in order;
// from INDEXED_SIZE entries on, lookups go through an index of every key. Most maps hold a handful
// of entries, for which an index cost more to build and free than it saved. The index is a table of
// entry positions (open addressing), so keys live only in the entries and adding one allocates
// nothing but the entries' and the table's growth.
// Erase is linear (it reindexes); collect keys first when erasing during iteration.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    static constexpr size_t INDEXED_SIZE = 8;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const auto& kv : init) (*this)[kv.first] = kv.second;
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() {
        entries.clear();
        slots.clear();
    }
    void reserve(size_t n) {
        entries.reserve(n);
        if (n >= INDEXED_SIZE && SlotsFor(n) > slots.size()) Reindex(entries.size(), SlotsFor(n));
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool contains(const K& key) const { return Find(key) != NONE; }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    V* find(const K& key) {
        const size_t pos = Find(key);
        return pos == NONE ? nullptr : &entries[pos].second;
    }
    const V* find(const K& key) const {
        const size_t pos = Find(key);
        return pos == NONE ? nullptr : &entries[pos].second;
    }
    V& at(const K& key) {
        if (V* v = find(key)) return *v;
        throw std::out_of_range("OrderedMap::at: key not found");
    }
    const V& at(const K& key) const {
        if (const V* v = find(key)) return *v;
        throw std::out_of_range("OrderedMap::at: key not found");
    }
    V& operator[](const K& key) {
        if (!Room(entries.size() + 1)) {
            if (const size_t pos = InOrder(key, entries.size()); pos != NONE) return entries[pos].second;
            entries.emplace_back(key, V{});
            return entries.back().second;
        }
        const Probe at = Search(key);
        if (at.pos != NONE) return entries[at.pos].second;
        entries.emplace_back(key, V{});
        slots[at.slot] = static_cast<uint32_t>(entries.size());
        return entries.back().second;
    }
    // Inserts or overwrites; an existing key keeps its position.
    V& set(const K& key, V value) { return (*this)[key] = std::move(value); }
    bool erase(const K& key) {
        const size_t pos = Find(key);
        if (pos == NONE) return false;
        // The key is not read again: it may be the erased entry's own.
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(pos));
        if (!slots.empty()) Reindex(entries.size(), slots.size());
        return true;
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(entries.size());
        for (const auto& kv : entries) out.push_back(kv.first);
        return out;
    }
    // Loaders append an entry, fill its key and value, then commit it; a duplicate key is dropped
    // and reported by commit_last returning false.
    value_type& append_uncommitted() { return entries.emplace_back(); }
    bool commit_last() {
        const bool indexed = Room(entries.size()); // counting the entry to commit
        const Probe at = indexed ? Search(entries.back().first) : Probe{InOrder(entries.back().first, entries.size() - 1), 0};
        if (at.pos != NONE) {
            entries.pop_back();
            return false;
        }
        if (indexed) slots[at.slot] = static_cast<uint32_t>(entries.size());
        return true;
    }
    const value_type& entry(size_t i) const { return entries[i]; }
    value_type& entry(size_t i) { return entries[i]; }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    static constexpr size_t NONE = SIZE_MAX;

    // At most half the table is used, so a probe soon meets an empty slot.
    static size_t SlotsFor(size_t n) {
        size_t size = 8;
        while (size < 2 * n) size *= 2;
        return size;
    }
    // The key's hash spread over the word (Fibonacci hashing), so keys that differ only in their
    // high bits, or integers in a regular step, do not crowd one run of slots.
    size_t Home(const K& key) const {
        const uint64_t h = Hash(key) * TextHash::kGoldenRatio;
        return static_cast<size_t>(h >> 32) & (slots.size() - 1);
    }
    // Texts by the serializer's text hash: keys are mostly short catalogue ids.
    static uint64_t Hash(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) return TextHash::HashText(key);
        else return static_cast<uint64_t>(std::hash<K>{}(key));
    }
    // Where the key is (its entry's position, or NONE) and the slot where the search ended.
    struct Probe {
        size_t pos;
        size_t slot;
    };
    Probe Search(const K& key) const {
        for (size_t i = Home(key);; i = (i + 1) & (slots.size() - 1)) {
            const uint32_t s = slots[i];
            if (s == 0) return {NONE, i};
            if (entries[s - 1].first == key) return {s - 1, i};
        }
    }
    size_t Find(const K& key) const { return slots.empty() ? InOrder(key, entries.size()) : Search(key).pos; }
    // Where the key sits among the first `n` entries, searched in order.
    size_t InOrder(const K& key, size_t n) const {
        for (size_t i = 0; i < n; ++i)
            if (entries[i].first == key) return i;
        return NONE;
    }
    // Puts the entry at `pos`, whose key is not in the table yet.
    void Place(size_t pos) {
        size_t i = Home(entries[pos].first);
        while (slots[i] != 0) i = (i + 1) & (slots.size() - 1);
        slots[i] = static_cast<uint32_t>(pos + 1);
    }
    // Whether the map is indexed with `n` entries; if so, a table with room for them holding the
    // first n - 1 (built whole when the map reaches INDEXED_SIZE).
    bool Room(size_t n) {
        if (slots.empty() && n < INDEXED_SIZE) return false;
        if (SlotsFor(n) > slots.size()) Reindex(n - 1, SlotsFor(n));
        return true;
    }
    // A table of `size` slots holding the first `count` entries.
    void Reindex(size_t count, size_t size) {
        slots.assign(size, 0);
        for (size_t pos = 0; pos < count; ++pos) Place(pos);
    }

    std::vector<value_type> entries;
    std::vector<uint32_t> slots; // 0: empty, else an entry's position + 1; a power of two in size, or
                                 // none while the map is searched in order
};

} // namespace Platform
