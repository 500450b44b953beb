#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>

namespace Platform {

// xoshiro256**, seeded through splitmix64: fast, and identical under every compiler.
struct RandomStream {
    uint64_t s[4]{};

    void Seed(uint64_t seed);
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
    // Unbiased integer in [0, range) (Lemire's method).
    uint64_t Bounded(uint64_t range) {
        unsigned __int128 m = static_cast<unsigned __int128>(Next()) * range;
        uint64_t low = static_cast<uint64_t>(m);
        if (low < range) {
            const uint64_t threshold = (0 - range) % range;
            while (low < threshold) {
                m = static_cast<unsigned __int128>(Next()) * range;
                low = static_cast<uint64_t>(m);
            }
        }
        return static_cast<uint64_t>(m >> 64);
    }
};

// The process's one random generator, behind a mutex. Production seeds it from the OS; tests,
// benchmarks and drivers may seed it, or script the exact results of the next draws.
// Identifiers come from a second stream so that scripted rolls are never eaten by id making.
class RandomSource {
public:
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t Next(int32_t minInclusive, int32_t maxExclusive) {
        if (Draws* d = held; d && !d->scripted) return d->Int(minInclusive, maxExclusive);
        return LockedNext(minInclusive, maxExclusive);
    }
    // Uniform in [0, 1).
    static double NextDouble() {
        if (Draws* d = held; d && !d->scripted) return d->Double();
        return LockedNextDouble();
    }
    // count results of Next(minInclusive, maxExclusive) into out: the values the calls would give one
    // after the other, scripted ones included, drawn in one go while the generator is held.
    static void NextInts(int32_t minInclusive, int32_t maxExclusive, int32_t* out, size_t count) {
        if (Draws* d = held; d && !d->scripted) {
            d->Ints(minInclusive, maxExclusive, out, count);
            return;
        }
        for (size_t i = 0; i < count; ++i) out[i] = LockedNext(minInclusive, maxExclusive);
    }
    // The draws of Next(0, n) for each n of `ranges` in order, and of `count` NextDouble() calls,
    // without their results: for a caller that keeps the stream of draws but has no use for the
    // values. Scripted results are taken and checked as the single calls would.
    static void SkipInts(std::span<const int32_t> ranges) {
        if (Draws* d = held; d && !d->scripted) {
            d->SkipInts(ranges);
            return;
        }
        for (int32_t n : ranges) LockedNext(0, n);
    }
    static void SkipDoubles(size_t count) {
        if (Draws* d = held; d && !d->scripted) {
            d->SkipDoubles(count);
            return;
        }
        for (size_t i = 0; i < count; ++i) LockedNextDouble();
    }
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

    // Keeps the generator for the calling thread over a run of many draws (one step of a game,
    // say): the draws inside take no lock and are made inline. Other threads wait until the hold
    // ends. Holds nest. Keep them short, and wait on no other thread while holding.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // The main stream and its counter. Only the thread that holds the mutex touches it.
    struct Draws {
        RandomStream main;
        uint64_t count = 0;
        bool scripted = false; // a scripted result waits: draws take the checked path

        int32_t Int(int32_t minInclusive, int32_t maxExclusive) {
            ++count;
            if (maxExclusive <= minInclusive) return minInclusive;
            const auto range = static_cast<uint64_t>(int64_t{maxExclusive} - int64_t{minInclusive});
            return static_cast<int32_t>(int64_t{minInclusive} + static_cast<int64_t>(main.Bounded(range)));
        }
        void Ints(int32_t minInclusive, int32_t maxExclusive, int32_t* out, size_t n) {
            count += n;
            if (maxExclusive <= minInclusive) {
                for (size_t i = 0; i < n; ++i) out[i] = minInclusive;
                return;
            }
            const auto range = static_cast<uint64_t>(int64_t{maxExclusive} - int64_t{minInclusive});
            // A local copy of the stream: the results' stores cannot alias it.
            RandomStream stream = main;
            for (size_t i = 0; i < n; ++i)
                out[i] = static_cast<int32_t>(int64_t{minInclusive} + static_cast<int64_t>(stream.Bounded(range)));
            main = stream;
        }
        void SkipInts(std::span<const int32_t> ranges) {
            count += ranges.size();
            RandomStream stream = main;
            // An empty range takes no draw from the stream, as in Int.
            for (int32_t n : ranges)
                if (n > 0) stream.Bounded(static_cast<uint64_t>(n));
            main = stream;
        }
        void SkipDoubles(size_t n) {
            count += n;
            for (size_t i = 0; i < n; ++i) main.Next();
        }
        double Double() {
            ++count;
            return static_cast<double>(main.Next() >> 11) * 0x1.0p-53;
        }
    };

private:
    static int32_t LockedNext(int32_t minInclusive, int32_t maxExclusive);
    static double LockedNextDouble();

    // The main stream while the calling thread holds the generator, else none.
    static constinit thread_local Draws* held;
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
