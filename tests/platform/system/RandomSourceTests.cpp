/*
 * Checks that the ways of drawing from RandomSource agree: single calls, runs of ints, and skipped
 * draws, each with and without a Hold. The generator, its scripted results and its draw count are
 * shared static state, so the tests start from a ScopedRandomSeed and reseed before replaying a
 * sequence. A reference is drawn with single calls first, then the other route must match both its
 * values and its count. The last test shows that a Hold keeps other threads from drawing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/system/RandomSource.h"

using Platform::RandomSource;

namespace {

// Alternates the two kinds of draw, starting with an int at even i. Callers that split a sequence
// must split it at an even count, or the kinds no longer line up.
std::vector<double> Draws(int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(i % 2 ? RandomSource::NextDouble() : RandomSource::Next(1, 101));
    return out;
}

TEST(RandomSourceHold, DrawsTheSameSequenceAndNests) {
    Platform::ScopedRandomSeed seed{31};
    const std::vector<double> free = Draws(40);
    RandomSource::Seed(31);
    std::vector<double> held;
    {
        RandomSource::Hold hold;
        held = Draws(20);
        {
            RandomSource::Hold inner;
            // Two runs of 20 line up with the 40 free draws because 20 is even. The inner hold is
            // taken by the thread that already has the outer one, so it must not block.
            for (double d : Draws(20)) held.push_back(d);
        }
        // Scripts and counters work inside a hold too.
        RandomSource::ScriptInts({7});
        EXPECT_EQ(RandomSource::Next(1, 101), 7);
        // Only the 40 generated draws count: the scripted 7 adds nothing, and reseeding dropped
        // the count of the free draws.
        EXPECT_EQ(RandomSource::DrawCount(), 40u);
    }
    EXPECT_EQ(held, free);
}

TEST(RandomSourceHold, ARunOfIntsIsTheSameAsOneCallEach) {
    Platform::ScopedRandomSeed seed{9};
    std::vector<int32_t> single;
    for (int i = 0; i < 24; ++i) single.push_back(RandomSource::Next(1, 101));
    for (const bool hold : {false, true}) {
        RandomSource::Seed(9);
        std::vector<int32_t> run(24);
        {
            std::optional<RandomSource::Hold> held;
            // The optional lets one loop body run with and without a hold; when taken, it lasts to
            // the end of this block.
            if (hold) held.emplace();
            RandomSource::NextInts(1, 101, run.data(), 10);
            // Scripted results come first, then the generator goes on where it was.
            RandomSource::ScriptInts({single[10], single[11]});
            RandomSource::NextInts(1, 101, run.data() + 10, 14);
        }
        std::vector<int32_t> expected = single;
        // The run is ten generated values, the two scripted ones, then the generator from its
        // eleventh value on. Those scripted values equal single[10] and single[11], so the pair
        // appears twice. Cut to 24, this leaves 10 + 12 = 22 generated draws.
        expected.insert(expected.begin() + 10, {single[10], single[11]});
        expected.resize(24);
        EXPECT_EQ(run, expected) << (hold ? "held" : "free");
        EXPECT_EQ(RandomSource::DrawCount(), 22u);
    }
}

TEST(RandomSourceHold, SkippedDrawsAreTheDrawsOfTheSingleCalls) {
    // A range of one, an empty one (counted, yet no draw from the stream) and the widest.
    const std::vector<int32_t> ranges = {3, 1, 0, 100, INT32_MAX, 7};
    Platform::ScopedRandomSeed seed{11};
    for (int32_t n : ranges) RandomSource::Next(0, n);
    for (int i = 0; i < 3; ++i) RandomSource::NextDouble();
    const uint64_t count = RandomSource::DrawCount();
    // This further draw shows where the stream stands; a matching count alone would not prove that
    // the skips moved it equally far.
    const int32_t next = RandomSource::Next(0, 1 << 30);
    for (const bool hold : {false, true}) {
        SCOPED_TRACE(hold ? "held" : "free");
        RandomSource::Seed(11);
        {
            std::optional<RandomSource::Hold> held;
            if (hold) held.emplace();
            RandomSource::SkipInts(ranges);
            RandomSource::SkipDoubles(3);
        }
        EXPECT_EQ(RandomSource::DrawCount(), count);
        EXPECT_EQ(RandomSource::Next(0, 1 << 30), next);

        // Scripted results are taken first and checked against their ranges; then the generator
        // goes on where it was.
        RandomSource::Seed(11);
        // The script below covers ranges 3 and 1 and one of the two doubles. What is left for the
        // generator is one int below 100 and one double, the two draws made here.
        RandomSource::Next(0, 100);
        RandomSource::NextDouble();
        const int32_t after = RandomSource::Next(0, 1 << 30);
        RandomSource::Seed(11);
        {
            std::optional<RandomSource::Hold> held;
            if (hold) held.emplace();
            RandomSource::ScriptInts({2, 0});
            RandomSource::ScriptDoubles({0.5});
            RandomSource::SkipInts(std::vector<int32_t>{3, 1, 100});
            RandomSource::SkipDoubles(2);
            EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
            EXPECT_EQ(RandomSource::DrawCount(), 2u);
            EXPECT_EQ(RandomSource::Next(0, 1 << 30), after);
            RandomSource::ScriptInts({5});
            // 5 lies outside 0 to 2, so even a skipped scripted value is checked.
            EXPECT_THROW(RandomSource::SkipInts(std::vector<int32_t>{3}), std::logic_error);
        }
    }
}

TEST(RandomSourceHold, AnotherThreadWaitsForTheHoldToEnd) {
    Platform::ScopedRandomSeed seed{5};
    std::atomic<bool> drew{false};
    std::thread other;
    {
        RandomSource::Hold hold;
        other = std::thread([&] {
            RandomSource::NextDouble();
            drew = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The sleep gives the other thread time to reach its draw; however late it starts, it must
        // not finish one during the hold. EXPECT rather than ASSERT keeps the test going to the
        // join, since destroying a joinable std::thread ends the process.
        EXPECT_FALSE(drew.load());
    }
    // Joining inside the block above would deadlock, as the other thread waits for the hold to
    // end.
    other.join();
    EXPECT_TRUE(drew.load());
}

} // namespace
