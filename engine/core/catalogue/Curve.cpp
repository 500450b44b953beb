/*
 * Evaluates a keyed curve in one pass over its keys, remembering the last usable key as the left
 * end of the next segment.
 */
#include "engine/core/catalogue/Curve.h"
#include "platform/serialization/Archive.h"

#include <cmath>

namespace VexoEngine20 {

void CurveKey::Visit(Platform::Archive& a) {
    a.Field("Time", Time);
    a.Field("Value", Value);
    a.Field("InTangent", InTangent);
    a.Field("OutTangent", OutTangent);
}

void Curve::Visit(Platform::Archive& a) { a.Field("Keys", Keys); }

float Curve::Evaluate(float time) const {
    const CurveKey* previous = nullptr;
    for (const auto& key : Keys) {
        if (!key) continue;
        if (!previous) {
            if (std::isnan(time) || time <= key->Time) return key->Value;
            previous = key.get();
            continue;
        }
        if (key->Time < previous->Time) continue; // out of order: not a segment
        // Here time is not before previous->Time, so this strict test keeps span above zero even
        // when two keys share a time.
        if (time < key->Time) {
            const float span = key->Time - previous->Time;
            const float s = (time - previous->Time) / span;
            const float s2 = s * s;
            const float s3 = s2 * s;
            const float h00 = 2 * s3 - 3 * s2 + 1;
            const float h10 = s3 - 2 * s2 + s;
            const float h01 = -2 * s3 + 3 * s2;
            const float h11 = s3 - s2;
            // Tangents are slopes per unit of time while s runs 0..1, hence the factor span. Keys
            // (0, 0) and (10, 100) with zero tangents give 15.625 at time 2.5.
            return h00 * previous->Value + h10 * span * previous->OutTangent + h01 * key->Value +
                   h11 * span * key->InTangent;
        }
        previous = key.get();
    }
    return previous ? previous->Value : 0.0f;
}

} // namespace VexoEngine20
