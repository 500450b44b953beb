/*
 * Checks that RoundHalfToEvenToInt sends ties to the even neighbour and gives a fixed result for
 * values no int32_t can hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/system/Numeric.h"

namespace {

TEST(Numeric, RoundHalfToEvenTakesHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        int32_t expected;
    };
    for (Case c : {Case{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3},
                   {-0.4, 0}, {7.0, 7}}) {
        EXPECT_EQ(Platform::RoundHalfToEvenToInt(c.value), c.expected) << c.value;
        // 2.4999 and 2.5001 stay on their own side of the half as floats, so both types must
        // agree.
        EXPECT_EQ(Platform::RoundHalfToEvenToInt(static_cast<float>(c.value)), c.expected) << c.value;
    }
}

// Out-of-range values clamp to the nearer int32_t limit instead of wrapping.
TEST(Numeric, RoundHalfToEvenSaturatesAndMapsNanToZero) {
    EXPECT_EQ(Platform::RoundHalfToEvenToInt(1e20), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Platform::RoundHalfToEvenToInt(-1e20f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Platform::RoundHalfToEvenToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Platform::RoundHalfToEvenToInt(std::nan("")), 0);
}

} // namespace
