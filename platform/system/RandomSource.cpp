/*
 * Serves the draws from one process-wide state behind a mutex: a main stream for rolls, a second
 * stream for identifiers and two queues of scripted results. The inline calls of the header come
 * here when the thread holds nothing or a script waits, and a scripted value then goes ahead of
 * the stream. A Hold locks the mutex once and publishes the main stream through a thread-local
 * pointer, while holdDepth lets functions called inside it pass without locking again.
 */
#include "platform/system/RandomSource.h"

#include <mutex>
#include <random>
#include <stdexcept>
#include <string>

namespace Platform {
namespace {

// Advances the caller's x as well as returning a mixed word, so repeated calls on one seed give
// the successive words of a stream's state.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

struct State {
    std::mutex mutex;
    RandomSource::Draws main;
    RandomStream ids;
    std::deque<int32_t> ints;
    std::deque<double> doubles;
    uint64_t idDraws = 0;
    State() {
        std::random_device rd;
        uint64_t seed = (uint64_t{rd()} << 32) ^ rd();
        SeedLocked(seed);
    }
    // The caller must hold the mutex, except in the constructor, where no other thread can reach
    // the state yet.
    void SeedLocked(uint64_t seed) {
        main.main.Seed(seed);
        // One seed fixes both streams, yet they start from different states.
        ids.Seed(seed ^ 0x5bd1e9955bd1e995ULL);
        main.count = 0;
        idDraws = 0;
    }
    // Must follow every change to either queue: the inline draws look only at this flag, and a
    // stale false would pass over a waiting script. A waiting double sends integer draws down the
    // locked path too.
    void ScriptChanged() { main.scripted = !ints.empty() || !doubles.empty(); }
};

State& S() {
    static State state;
    return state;
}

// Depth of the calling thread's holds; while above 0 the thread owns the mutex.
thread_local int holdDepth = 0;

// Locks the generator unless the calling thread already holds it.
class Guard {
public:
    // std::mutex is not recursive, so a thread inside a Hold must not lock it a second time.
    explicit Guard(State& s) : mutex(holdDepth > 0 ? nullptr : &s.mutex) {
        if (mutex) mutex->lock();
    }
    ~Guard() {
        if (mutex) mutex->unlock();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    std::mutex* mutex;
};

} // namespace

constinit thread_local RandomSource::Draws* RandomSource::held = nullptr;

void RandomStream::Seed(uint64_t seed) {
    for (auto& v : s) v = SplitMix(seed);
}

int32_t RandomSource::LockedNext(int32_t minInclusive, int32_t maxExclusive) {
    State& s = S();
    Guard lock(s);
    // A scripted roll moves neither the main stream nor its count; the generator later resumes
    // where it stood.
    if (s.ints.empty()) return s.main.Int(minInclusive, maxExclusive);
    int32_t v = s.ints.front();
    s.ints.pop_front();
    s.ScriptChanged();
    // For [1, 7) a scripted 1 to 6 passes; for the empty range [3, 3) only 3 does. A refused value
    // has already left the queue.
    bool ok = maxExclusive <= minInclusive ? v == minInclusive : (v >= minInclusive && v < maxExclusive);
    if (!ok)
        throw std::logic_error("scripted roll " + std::to_string(v) + " outside [" + std::to_string(minInclusive) +
                               ", " + std::to_string(maxExclusive) + ")");
    return v;
}

double RandomSource::LockedNextDouble() {
    State& s = S();
    Guard lock(s);
    if (s.doubles.empty()) return s.main.Double();
    double v = s.doubles.front();
    s.doubles.pop_front();
    s.ScriptChanged();
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(v >= 0.0 && v < 1.0)) throw std::logic_error("scripted double outside [0, 1)");
    return v;
}

uint64_t RandomSource::NextIdBits() {
    State& s = S();
    Guard lock(s);
    ++s.idDraws;
    return s.ids.Next();
}

RandomSource::Hold::Hold() {
    // Only the outermost hold locks, and it publishes the stream after the lock is taken.
    if (holdDepth++ == 0) {
        State& s = S();
        s.mutex.lock();
        held = &s.main;
    }
}

RandomSource::Hold::~Hold() {
    if (--holdDepth == 0) {
        held = nullptr;
        S().mutex.unlock();
    }
}

void RandomSource::Seed(uint64_t seed) {
    State& s = S();
    Guard lock(s);
    s.SeedLocked(seed);
    // Waiting scripts are dropped, so a script has to be set after seeding.
    s.ints.clear();
    s.doubles.clear();
    s.ScriptChanged();
}

void RandomSource::SeedFromOs() {
    std::random_device rd;
    Seed((uint64_t{rd()} << 32) ^ rd());
}

void RandomSource::ScriptInts(std::deque<int32_t> values) {
    State& s = S();
    Guard lock(s);
    // Replaces the rolls still waiting instead of adding to them; scripted doubles stay.
    s.ints = std::move(values);
    s.ScriptChanged();
}

void RandomSource::ScriptDoubles(std::deque<double> values) {
    State& s = S();
    Guard lock(s);
    s.doubles = std::move(values);
    s.ScriptChanged();
}

void RandomSource::ClearScript() {
    State& s = S();
    Guard lock(s);
    s.ints.clear();
    s.doubles.clear();
    s.ScriptChanged();
}

size_t RandomSource::ScriptedIntsLeft() {
    State& s = S();
    Guard lock(s);
    return s.ints.size();
}

uint64_t RandomSource::DrawCount() {
    State& s = S();
    Guard lock(s);
    return s.main.count;
}

uint64_t RandomSource::IdDrawCount() {
    State& s = S();
    Guard lock(s);
    return s.idDraws;
}

} // namespace Platform
