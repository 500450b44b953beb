#pragma once
#include <cstdint>
#include <string>

namespace VexoEngine20 {

// Number labels. The "percentage" names add no percent sign: they only fix the decimals
// (halves rounded away from zero).
class NumberExtensions {
public:
    static std::string ToSimplePercentageString(double number); // one decimal
    static std::string ToDoublePercentageString(double number); // two decimals
    static std::string ToPercentageString(double number);       // three decimals
    static std::string ToIntPercentageString(double number);    // whole number
    // Maps x from A..B linearly onto C..D, without clamping.
    static float Remap(float x, float A, float B, float C, float D) { return (x - A) / (B - A) * (D - C) + C; }
    static bool IsInRange(int32_t value, int32_t min, int32_t max, bool isExclusive) {
        return isExclusive ? (min < value && value < max) : (min <= value && value <= max);
    }
};

} // namespace VexoEngine20
