#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/system/RandomSource.h"

using Platform::RandomSource;

namespace {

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
            for (double d : Draws(20)) held.push_back(d);
        }
        // Scripts and counters work inside a hold too.
        RandomSource::ScriptInts({7});
        EXPECT_EQ(RandomSource::Next(1, 101), 7);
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
            if (hold) held.emplace();
            RandomSource::NextInts(1, 101, run.data(), 10);
            // Scripted results come first, then the generator goes on where it was.
            RandomSource::ScriptInts({single[10], single[11]});
            RandomSource::NextInts(1, 101, run.data() + 10, 14);
        }
        std::vector<int32_t> expected = single;
        expected.insert(expected.begin() + 10, {single[10], single[11]});
        expected.resize(24);
        EXPECT_EQ(run, expected) << (hold ? "held" : "free");
        EXPECT_EQ(RandomSource::DrawCount(), 22u);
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
        EXPECT_FALSE(drew.load());
    }
    other.join();
    EXPECT_TRUE(drew.load());
}

} // namespace
