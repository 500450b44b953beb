/*
 * Checks dice, ranges, random elements and generated ids against a seeded generator. Scripted
 * integers and doubles pin exact results and the ends of ranges, while long seeded runs check
 * coverage, the mean and uniqueness. Several tests also compare draw counts or leftover script
 * values, because a call that draws more or less than before would change every later value under
 * the same seed. The last test draws from four threads at once.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <set>
#include <thread>

#include "engine/core/RandomExtension.h"

using Platform::RandomSource;
using Platform::ScopedRandomSeed;
using VexoEngine20::RandomExtension;

namespace {

// A scripted roll must lie in the range the call asks the generator for, so a script that is
// accepted (or refused) shows which ends the range includes.
TEST(RandomExtension, IntegerRangesIncludeBothEnds) {
    struct Case {
        const char* name;
        std::function<int()> call;
        int32_t scripted;
        // False means the scripted value is outside the range the call asks for, and the generator
        // throws std::logic_error.
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"NextInt(10) top", [] { return RandomExtension::NextInt(10); }, 10, true},
        {"NextInt(10) bottom", [] { return RandomExtension::NextInt(10); }, 0, true},
        {"NextInt(10) past", [] { return RandomExtension::NextInt(10); }, 11, false},
        {"NextInt(3,5) top", [] { return RandomExtension::NextInt(3, 5); }, 5, true},
        {"NextInt(3,5) below", [] { return RandomExtension::NextInt(3, 5); }, 2, false},
        {"RollD100 top", [] { return RandomExtension::RollD100(); }, 100, true},
        {"RollD100 zero", [] { return RandomExtension::RollD100(); }, 0, false},
        {"RollD20 top", [] { return RandomExtension::RollD20(); }, 20, true},
        {"RollD60 top", [] { return RandomExtension::RollD60(); }, 60, true},
        {"RollD12 past", [] { return RandomExtension::RollD12(); }, 13, false},
        {"RollD10 top", [] { return RandomExtension::RollD10(); }, 10, true},
        {"RollDie(6) top", [] { return RandomExtension::RollDie(6); }, 6, true},
    };
    for (const auto& c : cases) {
        ScopedRandomSeed seed(1);
        RandomSource::ScriptInts({c.scripted});
        if (c.accepted)
            EXPECT_EQ(c.call(), c.scripted) << c.name;
        else
            EXPECT_THROW(c.call(), std::logic_error) << c.name;
    }
}

TEST(RandomExtension, DegenerateRanges) {
    ScopedRandomSeed seed(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomExtension::NextInt(5, 5), 5);
        EXPECT_EQ(RandomExtension::NextInt(0), 0);
        EXPECT_EQ(RandomExtension::NextInt(9, 2), 9); // min above max gives min
        // A range that ends at INT_MAX would overflow if its exclusive end were computed as an
        // int. Only the lower bound needs checking, since no int is above INT_MAX.
        int top = RandomExtension::NextInt(INT_MAX - 1, INT_MAX);
        EXPECT_GE(top, INT_MAX - 1);
    }
}

TEST(RandomExtension, RollsCoverTheirRangeOverManyDraws) {
    ScopedRandomSeed seed(42);
    std::set<int> seen;
    // With 100 faces, 20000 draws give about 200 for each, so a face that never appears points to
    // a wrong range, not bad luck.
    for (int i = 0; i < 20000; ++i) seen.insert(RandomExtension::RollD100());
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 100);
}

TEST(RandomExtension, RealsBoolsAndDice) {
    ScopedRandomSeed seed(3);
    RandomSource::ScriptDoubles({0.25, 0.5, 0.5});
    EXPECT_EQ(RandomExtension::NextDouble(), 0.25);
    // A draw of 0.5 across 2.0 to 4.0 gives 2 + 0.5 * 2 = 3.
    EXPECT_DOUBLE_EQ(RandomExtension::NextDouble(2.0, 4.0), 3.0);
    // The float span is taken in float: 0.7f - 0.1f, not 0.7 - 0.1 in double.
    EXPECT_EQ(RandomExtension::NextDouble(0.1f, 0.7f), 0.5 * double(0.7f - 0.1f) + double(0.1f));

    // The mapping is the reverse of the usual one: 0 is true and 1 is false.
    RandomSource::ScriptInts({0, 1});
    EXPECT_TRUE(RandomExtension::GetRandomBool());
    EXPECT_FALSE(RandomExtension::GetRandomBool());

    // One draw for each die: 1 + 2 + 6 = 9.
    RandomSource::ScriptInts({1, 2, 6});
    EXPECT_EQ(RandomExtension::RollDice(3, 6), 9);
    // A count of zero or less gives 0 and leaves the generator where it was.
    uint64_t before = RandomSource::DrawCount();
    EXPECT_EQ(RandomExtension::RollDice(0, 6), 0);
    EXPECT_EQ(RandomExtension::RollDice(-2, 6), 0);
    EXPECT_EQ(RandomSource::DrawCount(), before);
}

TEST(RandomExtension, GaussianClampsThenTruncates) {
    struct Case {
        double u1, u2;
        int expected;
    };
    // The results fit 50 + 16.66 * z. For u1 = 0.5 the size of z is sqrt(-2 ln 0.5) = 1.1774, and
    // 50 + 16.66 * 1.1774 = 69.615; u2 decides the sign, with 0.75 above the middle and 0.25
    // below. A first draw of 0 must give z = 0, not the logarithm of zero.
    const std::vector<Case> cases = {
        {0.0, 0.5, 50},       // z = 0
        {0.5, 0.75, 69},      // z = 1.1774: 69.615 truncated
        {0.5, 0.25, 30},      // z = -1.1774: 30.385 truncated
        {0.999999, 0.75, 100}, // 137.6 clamped
        {0.999999, 0.25, 0},   // -37.6 clamped
    };
    for (const auto& c : cases) {
        ScopedRandomSeed seed(1);
        RandomSource::ScriptDoubles({c.u1, c.u2});
        EXPECT_EQ(RandomExtension::RollGaussianD100(), c.expected) << c.u1 << ", " << c.u2;
    }
    ScopedRandomSeed seed(11);
    double sum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        int v = RandomExtension::RollGaussianD100();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        sum += v;
    }
    EXPECT_NEAR(sum / n, 49.5, 1.0); // truncation takes half a point off the mean of 50
}

TEST(RandomExtension, RandomElementOfList) {
    ScopedRandomSeed seed(5);
    // An empty list yields the element type's default without a draw.
    uint64_t before = RandomSource::DrawCount();
    EXPECT_EQ(RandomExtension::GetRandomElementOfList(std::vector<std::string>{}), "");
    EXPECT_EQ(RandomExtension::GetRandomElementOfList(std::vector<int>{}), 0);
    EXPECT_EQ(RandomSource::DrawCount(), before);
    RandomSource::ScriptInts({2});
    EXPECT_EQ(RandomExtension::GetRandomElementOfList(std::vector<std::string>{"a", "b", "c"}), "c");
}

TEST(RandomExtension, IdsAndGamertags) {
    ScopedRandomSeed seed(9);
    RandomSource::ScriptInts({4});
    std::set<std::string> ids, tags;
    for (int i = 0; i < 500; ++i) {
        std::string id = RandomExtension::GenerateId();
        ASSERT_EQ(id.size(), 36u);
        for (size_t k = 0; k < id.size(); ++k) {
            // 36 characters are 32 hex digits and four dashes, in groups of 8, 4, 4, 4 and 12.
            if (k == 8 || k == 13 || k == 18 || k == 23)
                ASSERT_EQ(id[k], '-') << id;
            else
                ASSERT_TRUE(std::isxdigit(static_cast<unsigned char>(id[k])) && !std::isupper(id[k])) << id;
        }
        ids.insert(id);
        for (const std::string& tag : {RandomExtension::GenerateGamertag(), RandomExtension::GenerateShortId()}) {
            ASSERT_EQ(tag.size(), 7u);
            for (char c : tag) ASSERT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << tag;
            tags.insert(tag);
        }
    }
    EXPECT_EQ(ids.size(), 500u);
    // 1000 tags are made from 16^7, about 268 million, possible values. A repeat is unlikely but
    // not excluded, so a few are allowed, whereas the 500 full ids must all differ.
    EXPECT_GT(tags.size(), 990u);
    // Ids come from their own stream: a scripted roll is still there for the next die.
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 1u);
    EXPECT_EQ(RandomExtension::NextInt(1, 6), 4);
}

TEST(RandomExtension, AGamertagIsTheStartOfTheIdItsDrawsMakeInUpperCase) {
    for (uint64_t s : {1u, 9u, 77u}) {
        std::string id, afterId, tag, afterTag;
        {
            // Each half runs in its own scope with the same seed, so both start from the same
            // state. The second id made in each half shows whether the first call took the same
            // number of draws.
            ScopedRandomSeed seed(s);
            id = RandomExtension::GenerateId();
            afterId = RandomExtension::GenerateId();
        }
        {
            ScopedRandomSeed seed(s);
            tag = RandomExtension::GenerateGamertag();
            afterTag = RandomExtension::GenerateId();
        }
        // The first dash is at index 8, so the first seven characters are all hex digits.
        std::string expected = id.substr(0, 7);
        for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(tag, expected);
        // Both use the same draws: what follows is the same id.
        EXPECT_EQ(afterTag, afterId);
    }
}

TEST(RandomExtension, SafeUnderConcurrentDraws) {
    ScopedRandomSeed seed(13);
    std::vector<std::thread> threads;
    // Shared by all four threads, hence atomic. The workers only count, and the one check is made
    // after they end.
    std::atomic<int> outOfRange{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                int v = RandomExtension::RollD20();
                double d = RandomExtension::NextDouble();
                // NextDouble excludes its upper end, so a result of exactly 1 counts as out of
                // range.
                if (v < 1 || v > 20 || d < 0 || d >= 1) ++outOfRange;
            }
        });
    // Joining comes before the count is read, and before the threads are destroyed: destroying a
    // std::thread that is still joinable ends the program.
    for (auto& t : threads) t.join();
    EXPECT_EQ(outOfRange.load(), 0);
}

} // namespace
