#pragma once
#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class ListExtensions {
public:
    template <class T>
    static T Sample(const std::vector<T>& list) {
        return RandomExtension::GetRandomElementOfList(list);
    }
    // The draw of Sample without the element.
    template <class T>
    static void SkipSample(const std::vector<T>& list) {
        RandomExtension::SkipRandomElementOfList(list);
    }
    // Arrays draw exactly as a list of the same elements would.
    template <class T, size_t N>
    static T Sample(const T (&array)[N]) {
        return array[static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int>(N) - 1))];
    }
    template <class T, size_t N>
    static T Sample(const std::array<T, N>& array) {
        if constexpr (N == 0) return T{};
        else return array[static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int>(N) - 1))];
    }
    template <class T>
    static bool IsEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    // Fisher-Yates from the end; 0 or 1 element draws nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            int j = RandomExtension::NextInt(i);
            Swap(list, i, j);
        }
    }
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        // at(): a bad index is an error, not a stray write.
        std::swap(list.at(static_cast<size_t>(indexA)), list.at(static_cast<size_t>(indexB)));
    }
    // Strictly greater than the best so far, which starts at 0: the earliest maximum wins and
    // nothing with a value of 0 or less is ever chosen (then the default comes back).
    template <class T, class F>
    static T MaxByOrDefault(const std::vector<T>& list, F selector) {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        R best = 0;
        T bestElem{};
        for (const auto& e : list) {
            if (selector(e) > best) {
                best = selector(e);
                bestElem = e;
            }
        }
        return bestElem;
    }
    // The first element with the greatest value, whatever its sign (unlike MaxByOrDefault); null
    // elements are passed over, and a list without any gives the default.
    template <class T, class F>
    static T FirstMaxBy(const std::vector<T>& list, F selector) {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        T best{};
        R bestValue{};
        for (const auto& e : list) {
            if (!e) continue;
            const R value = selector(e);
            if (!best || value > bestValue) {
                best = e;
                bestValue = value;
            }
        }
        return best;
    }
    template <class K, class V>
    static V GetValueOrDefault(const Platform::OrderedMap<K, V>& map, const K& key) {
        const V* v = map.find(key);
        return v ? *v : V{};
    }
    template <class T>
    static bool ContainsAll(const std::vector<T>& source, const std::vector<T>& values) {
        for (const auto& v : values)
            if (std::find(source.begin(), source.end(), v) == source.end()) return false;
        return true;
    }
};

} // namespace VexoEngine20
