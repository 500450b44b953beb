#pragma once
#include <memory>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One point of an authored curve: its value at a time, and the slopes on its two sides.
class CurveKey : public Platform::Record {
    VEXO_RECORD(CurveKey)
public:
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    CurveKey() = default;
    CurveKey(float time, float value, float inTangent = 0, float outTangent = 0)
        : Time(time), Value(value), InTangent(inTangent), OutTangent(outTangent) {}

    void Visit(Platform::Archive& a) override;
};

// An authored shape from one number to another (prices by level, runs by a random draw). Between
// two keys the curve is the cubic Hermite spline of their values and tangents, so equal tangents
// of the segment's slope give a straight line and zero tangents an ease in and out. Before the
// first key and after the last the curve holds their values.
class Curve : public Platform::Record {
    VEXO_RECORD(Curve)
public:
    // In ascending Time.
    std::vector<std::shared_ptr<CurveKey>> Keys;

    // 0 without keys; a time that is not a number reads as the first key's time. Keys out of
    // order or missing are skipped, never read past.
    float Evaluate(float time) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
