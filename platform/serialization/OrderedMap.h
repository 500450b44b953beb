#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

// Insertion-ordered map: iteration follows first insertion. A small map is searched in order;
// from INDEXED_SIZE entries on, lookups go through a hash index of every key. Most maps hold a
// handful of entries, for which the index cost more to build and free than it saved.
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
    void clear() { entries.clear(); index.clear(); }
    void reserve(size_t n) {
        entries.reserve(n);
        if (n >= INDEXED_SIZE) index.reserve(n);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool contains(const K& key) const { return position(key) != NONE; }
    size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    V* find(const K& key) {
        const size_t pos = position(key);
        return pos == NONE ? nullptr : &entries[pos].second;
    }
    const V* find(const K& key) const {
        const size_t pos = position(key);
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
        if (const size_t pos = position(key); pos != NONE) return entries[pos].second;
        entries.emplace_back(key, V{});
        indexLast();
        return entries.back().second;
    }
    // Inserts or overwrites; an existing key keeps its position.
    V& set(const K& key, V value) { return (*this)[key] = std::move(value); }
    bool erase(const K& key) {
        const size_t pos = position(key);
        if (pos == NONE) return false;
        // Out of the index first: the key may be the erased entry's own.
        const bool indexed = !index.empty();
        if (indexed) index.erase(entries[pos].first);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(pos));
        if (indexed)
            for (size_t i = pos; i < entries.size(); ++i) index[entries[i].first] = i;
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
        const size_t last = entries.size() - 1;
        if (position(entries.back().first, last) != NONE) {
            entries.pop_back();
            return false;
        }
        indexLast();
        return true;
    }
    const value_type& entry(size_t i) const { return entries[i]; }
    value_type& entry(size_t i) { return entries[i]; }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    static constexpr size_t NONE = static_cast<size_t>(-1);

    // Where the key sits among the first `searched` entries (all of them by default).
    size_t position(const K& key, size_t searched = NONE) const {
        if (!index.empty()) {
            auto it = index.find(key);
            return it == index.end() || it->second >= searched ? NONE : it->second;
        }
        const size_t n = std::min(searched, entries.size());
        for (size_t i = 0; i < n; ++i)
            if (entries[i].first == key) return i;
        return NONE;
    }
    // The index follows an entry just added at the end: built whole when the map reaches
    // INDEXED_SIZE, kept up from then on.
    void indexLast() {
        if (!index.empty()) {
            index.emplace(entries.back().first, entries.size() - 1);
        } else if (entries.size() >= INDEXED_SIZE) {
            index.reserve(entries.size());
            for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
        }
    }

    std::vector<value_type> entries;
    std::unordered_map<K, size_t> index; // empty below INDEXED_SIZE entries
};

} // namespace Platform
