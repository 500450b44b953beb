/*
 * Holds two values of independent types, value-initialized unless given, then moved into place.
 */
#pragma once
#include <utility>

namespace VexoEngine20 {

template <class T, class V>
class Pair {
public:
    T Item1{};
    V Item2{};
    Pair() = default;
    Pair(T item1, V item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}
};

} // namespace VexoEngine20
