// Authored curves between, before and after their keys, and the colour and curve records in
// every format.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "common/RecordSweep.h"
#include "engine/core/catalogue/Curve.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

Curve Of(std::vector<CurveKey> keys) {
    Curve c;
    for (const auto& k : keys) c.Keys.push_back(std::make_shared<CurveKey>(k));
    return c;
}

TEST(CurveTest, EvaluatesBetweenBeforeAndAfterItsKeys) {
    // A straight line: both tangents carry the segment's slope of 2.
    const Curve line = Of({{0, 1, 2, 2}, {1, 3, 2, 2}});
    // Flat tangents ease in and out: the middle is halfway, a quarter of the way is 15.625 %.
    const Curve ease = Of({{0, 0}, {2, 10}});
    const Curve steps = Of({{0, 0}, {1, 1}, {1, 5}, {2, 5}});
    struct Case {
        const Curve* curve;
        float time, value;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& k : std::vector<Case>{{&line, 0.5f, 2}, {&line, 0.25f, 1.5f}, {&line, -4, 1}, {&line, 9, 3},
                                           {&line, 1, 3},    {&ease, 1, 5},       {&ease, 0.5f, 1.5625f},
                                           {&steps, 0.999f, 1}, {&steps, 1, 5},   {&steps, 1.5f, 5},
                                           {&line, nan, 1}}) {
        EXPECT_NEAR(k.curve->Evaluate(k.time), k.value, 1e-3) << k.time;
    }
}

TEST(CurveTest, MissingOrDisorderedKeysAreSkipped) {
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
    EXPECT_EQ(Of({{0.3f, 7}}).Evaluate(0.9f), 7);
    Curve gaps = Of({{0, 0, 1, 1}, {1, 1, 1, 1}});
    gaps.Keys.insert(gaps.Keys.begin() + 1, nullptr);
    EXPECT_NEAR(gaps.Evaluate(0.5f), 0.5f, 1e-6);
    // A key earlier than its predecessor makes no segment: the next one in order does.
    const Curve disordered = Of({{0, 0, 1, 1}, {-1, 50}, {1, 1, 1, 1}});
    EXPECT_NEAR(disordered.Evaluate(0.5f), 0.5f, 1e-6);
    EXPECT_TRUE(std::isfinite(disordered.Evaluate(2)));
}

TEST(CurveTest, EveryMemberSurvivesEveryFormat) {
    Platform::ScopedRandomSeed seed(5);
    for (const char* type : {"Curve", "CurveKey", "ColorRgba"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace
