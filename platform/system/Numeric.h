#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Platform {

// The one way a real becomes an integer: truncated toward zero, saturated at the integer's
// limits, NaN gives 0. (A plain cast of an out-of-range real is undefined behaviour.)
template <class Int = int32_t, class Real>
constexpr Int TruncateToInt(Real value) {
    static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Real>);
    if (std::isnan(value)) return 0;
    constexpr Real lo = static_cast<Real>(std::numeric_limits<Int>::min());
    constexpr Real hi = static_cast<Real>(std::numeric_limits<Int>::max());
    if (value <= lo) return std::numeric_limits<Int>::min();
    if (value >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

// The nearest integer, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4), saturated
// at the integer's limits like TruncateToInt; NaN gives 0.
template <class Int = int32_t, class Real>
Int RoundHalfToEvenToInt(Real value) {
    static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Real>);
    if (std::isnan(value)) return 0;
    Real rounded = std::round(value); // halves away from zero
    if (std::fabs(value - std::trunc(value)) == static_cast<Real>(0.5)) rounded = 2 * std::round(value / 2);
    return TruncateToInt<Int>(rounded);
}

// A wide integer result kept within int32 limits, so a long game's totals stop at the top
// instead of wrapping.
constexpr int32_t SaturateToInt32(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// A share or a rate whose divisor may be zero (no games, no attempts): 0 then.
constexpr double Ratio(double numerator, double denominator) {
    return denominator == 0 ? 0.0 : numerator / denominator;
}

} // namespace Platform
