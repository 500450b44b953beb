#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/system/RandomSource.h"

namespace VexoEngine20 {

// Every die roll, chance and random pick of the system. Integer ranges include both ends.
class RandomExtension {
public:
    static int NextInt(int max) { return NextInt(0, max); }
    // min > max gives min (the generator is asked for an empty range).
    static int NextInt(int min, int max) {
        int64_t upper = int64_t{max} + 1;
        if (upper > INT32_MAX) upper = INT32_MAX; // NextInt(x, INT_MAX) then tops out at INT_MAX - 1
        return Platform::RandomSource::Next(min, static_cast<int32_t>(upper));
    }
    static double NextDouble() { return Platform::RandomSource::NextDouble(); }
    // The span is taken in float, as the float arguments have it.
    static double NextDouble(float min, float max) {
        return NextDouble() * static_cast<double>(max - min) + static_cast<double>(min);
    }
    static double NextDouble(double min, double max) { return (max - min) * NextDouble() + min; }
    static double Random() { return NextDouble(); }
    static bool GetRandomBool() { return NextInt(0, 1) == 0; }

    static int RollD10() { return NextInt(1, 10); }
    static int RollD12() { return NextInt(1, 12); }
    static int RollD20() { return NextInt(1, 20); }
    static int RollD60() { return NextInt(1, 60); }
    static int RollD100() { return NextInt(1, 100); }
    // count D100 rolls at once, the same as count calls of RollD100 in a row.
    static void RollD100s(int32_t* out, size_t count) { Platform::RandomSource::NextInts(1, 101, out, count); }
    static int RollDie(int number) { return NextInt(1, number); }
    static int RollDice(int number, int value) {
        int sum = 0;
        for (int i = 0; i < number; ++i) sum += NextInt(1, value);
        return sum;
    }
    static int RollGaussianD100();

    // The element type's default for an empty list.
    template <class T>
    static T GetRandomElementOfList(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(NextInt(0, static_cast<int>(list.size()) - 1))];
    }
    // The draw of GetRandomElementOfList without the element: for a caller that keeps the stream
    // of draws but has no use for what is drawn.
    template <class T>
    static void SkipRandomElementOfList(const std::vector<T>& list) {
        if (!list.empty()) NextInt(0, static_cast<int>(list.size()) - 1);
    }

    static std::string GenerateId();
    static std::string GenerateGamertag();
    static std::string GenerateShortId() { return GenerateGamertag(); }
};

} // namespace VexoEngine20
