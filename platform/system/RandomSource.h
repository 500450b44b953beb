#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

namespace Platform {

// The process's one random generator, behind a mutex. Production seeds it from the OS; tests,
// benchmarks and drivers may seed it, or script the exact results of the next draws.
// Identifiers come from a second stream so that scripted rolls are never eaten by id making.
class RandomSource {
public:
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Next(int32_t minInclusive, int32_t maxExclusive);
    // Uniform in [0, 1).
    static double NextDouble();
    // 64 random bits from the identifier stream.
    static uint64_t NextIdBits();

    static void Seed(uint64_t seed);
    static void SeedFromOs();

    // The next Next() calls return these values in order (each must lie in the asked range, else
    // std::logic_error), then the generator takes over again. Likewise for NextDouble().
    static void ScriptInts(std::deque<int32_t> values);
    static void ScriptDoubles(std::deque<double> values);
    static void ClearScript();
    static size_t ScriptedIntsLeft();
    static uint64_t DrawCount(); // draws taken from the main stream since the last seed
    static uint64_t IdDrawCount(); // draws taken from the identifier stream since the last seed
};

// Seeds on construction and clears any script on destruction (tests).
class ScopedRandomSeed {
public:
    explicit ScopedRandomSeed(uint64_t seed) { RandomSource::Seed(seed); }
    ~ScopedRandomSeed() { RandomSource::ClearScript(); }
    ScopedRandomSeed(const ScopedRandomSeed&) = delete;
    ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;
};

} // namespace Platform
