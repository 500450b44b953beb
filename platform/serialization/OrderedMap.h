#pragma once
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

// Insertion-ordered map: iteration follows first insertion, lookups are hashed.
// Erase is linear (it reindexes); collect keys first when erasing during iteration.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const auto& kv : init) (*this)[kv.first] = kv.second;
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); index.clear(); }
    void reserve(size_t n) { entries.reserve(n); index.reserve(n); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool contains(const K& key) const { return index.count(key) != 0; }
    size_t count(const K& key) const { return index.count(key); }

    V* find(const K& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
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
        auto it = index.find(key);
        if (it != index.end()) return entries[it->second].second;
        index.emplace(key, entries.size());
        entries.emplace_back(key, V{});
        return entries.back().second;
    }
    // Inserts or overwrites; an existing key keeps its position.
    V& set(const K& key, V value) { return (*this)[key] = std::move(value); }
    bool erase(const K& key) {
        auto it = index.find(key);
        if (it == index.end()) return false;
        size_t pos = it->second;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(pos));
        index.erase(it);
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
        auto [it, fresh] = index.emplace(entries.back().first, entries.size() - 1);
        if (!fresh) entries.pop_back();
        return fresh;
    }
    const value_type& entry(size_t i) const { return entries[i]; }
    value_type& entry(size_t i) { return entries[i]; }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries == b.entries; }

private:
    std::vector<value_type> entries;
    std::unordered_map<K, size_t> index;
};

} // namespace Platform
