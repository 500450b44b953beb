#include "platform/system/RandomSource.h"

#include <mutex>
#include <random>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// splitmix64 for seeding, xoshiro256** for draws: fast, and identical under every compiler.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

struct Xoshiro {
    uint64_t s[4]{};
    void Seed(uint64_t seed) {
        for (auto& v : s) v = SplitMix(seed);
    }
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
};

struct State {
    std::mutex mutex;
    Xoshiro main;
    Xoshiro ids;
    std::deque<int32_t> ints;
    std::deque<double> doubles;
    uint64_t draws = 0;
    uint64_t idDraws = 0;
    State() {
        std::random_device rd;
        uint64_t seed = (uint64_t{rd()} << 32) ^ rd();
        SeedLocked(seed);
    }
    void SeedLocked(uint64_t seed) {
        main.Seed(seed);
        ids.Seed(seed ^ 0x5bd1e9955bd1e995ULL);
        draws = 0;
        idDraws = 0;
    }
};

State& S() {
    static State state;
    return state;
}

// Unbiased integer in [0, range) (Lemire's method).
uint64_t Bounded(Xoshiro& g, uint64_t range) {
    unsigned __int128 m = static_cast<unsigned __int128>(g.Next()) * range;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < range) {
        uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(g.Next()) * range;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

} // namespace

int32_t RandomSource::Next(int32_t minInclusive, int32_t maxExclusive) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.ints.empty()) {
        int32_t v = s.ints.front();
        s.ints.pop_front();
        bool ok = maxExclusive <= minInclusive ? v == minInclusive : (v >= minInclusive && v < maxExclusive);
        if (!ok)
            throw std::logic_error("scripted roll " + std::to_string(v) + " outside [" + std::to_string(minInclusive) +
                                   ", " + std::to_string(maxExclusive) + ")");
        return v;
    }
    ++s.draws;
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t range = static_cast<uint64_t>(int64_t{maxExclusive} - int64_t{minInclusive});
    return static_cast<int32_t>(int64_t{minInclusive} + static_cast<int64_t>(Bounded(s.main, range)));
}

double RandomSource::NextDouble() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.doubles.empty()) {
        double v = s.doubles.front();
        s.doubles.pop_front();
        if (!(v >= 0.0 && v < 1.0)) throw std::logic_error("scripted double outside [0, 1)");
        return v;
    }
    ++s.draws;
    return static_cast<double>(s.main.Next() >> 11) * 0x1.0p-53;
}

uint64_t RandomSource::NextIdBits() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    ++s.idDraws;
    return s.ids.Next();
}

void RandomSource::Seed(uint64_t seed) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.SeedLocked(seed);
    s.ints.clear();
    s.doubles.clear();
}

void RandomSource::SeedFromOs() {
    std::random_device rd;
    Seed((uint64_t{rd()} << 32) ^ rd());
}

void RandomSource::ScriptInts(std::deque<int32_t> values) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.ints = std::move(values);
}

void RandomSource::ScriptDoubles(std::deque<double> values) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.doubles = std::move(values);
}

void RandomSource::ClearScript() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.ints.clear();
    s.doubles.clear();
}

size_t RandomSource::ScriptedIntsLeft() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.ints.size();
}

uint64_t RandomSource::DrawCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.draws;
}

uint64_t RandomSource::IdDrawCount() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.idDraws;
}

} // namespace Platform
