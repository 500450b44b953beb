/*
 * Checks the list helpers for shuffling, picking a maximum, sampling, lookup and containment.
 * Where chance is involved, the test queues the integers the generator will hand out, so the exact
 * result can be worked out by hand. Draw counts and leftover scripted values show how many draws a
 * call made. Much of the rest pins what empty lists, ties, nulls and missing keys give.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/core/ListExtensions.h"
#include "engine/core/Pair.h"
#include "platform/serialization/OrderedMap.h"

using Platform::RandomSource;
using Platform::ScopedRandomSeed;
using VexoEngine20::ListExtensions;
using VexoEngine20::Pair;

namespace {

TEST(ListExtensions, ShuffleDrawsFromTheEndDownToOne) {
    ScopedRandomSeed seed(1);
    std::vector<std::string> list = {"a", "b", "c", "d"};
    // i = 3 takes j in 0..3, i = 2 in 0..2, i = 1 in 0..1 (the script is range checked).
    RandomSource::ScriptInts({0, 2, 0});
    // From a b c d: i = 3 with j = 0 swaps the ends to d b c a, i = 2 with j = 2 changes nothing,
    // and i = 1 with j = 0 gives b d c a.
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);

    RandomSource::ScriptInts({3, 2, 1});
    ListExtensions::Shuffle(list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "d", "c", "a"})); // each element swapped with itself

    // Lists of no or one element must not draw at all, or every later value of a seeded sequence
    // would shift.
    uint64_t before = RandomSource::DrawCount();
    std::vector<int> none, one = {7};
    ListExtensions::Shuffle(none);
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(RandomSource::DrawCount(), before);
}

// The best value starts at zero and only a strictly greater one replaces it. So 3, 7, 7 gives the
// first 7, while lists with nothing above zero give the default.
TEST(ListExtensions, MaxByOrDefaultKeepsTheEarliestPositiveMaximum) {
    using Item = std::shared_ptr<Pair<std::string, int>>;
    // Labels each item with its index, so that equal values can be told apart in the result.
    auto make = [](std::vector<int> values) {
        std::vector<Item> items;
        for (size_t i = 0; i < values.size(); ++i)
            items.push_back(std::make_shared<Pair<std::string, int>>("#" + std::to_string(i), values[i]));
        return items;
    };
    struct Case {
        std::vector<int> values;
        std::string expected; // "" for the default (null)
    };
    const std::vector<Case> cases = {
        {{3, 7, 7}, "#1"}, {{0, 0, 0}, ""}, {{-5, -1}, ""}, {{}, ""}, {{0, 2, -3, 1}, "#1"}, {{1, 3, 2, 9}, "#3"},
    };
    for (const auto& c : cases) {
        Item best = ListExtensions::MaxByOrDefault(make(c.values), [](const Item& p) { return p->Item2; });
        EXPECT_EQ(best ? best->Item1 : "", c.expected);
    }
    int calls = 0;
    // Counts selector calls: 1 beats the starting zero and 3 beats 1, so both are evaluated again
    // when they are stored; 2 loses and is evaluated once. That makes 3 + 2 = 5, which matters for
    // a selector with side effects or draws.
    ListExtensions::MaxByOrDefault(std::vector<int>{1, 3, 2}, [&](int v) {
        ++calls;
        return v;
    });
    EXPECT_EQ(calls, 5); // once per element, once more for each of the two winners
    EXPECT_EQ(ListExtensions::MaxByOrDefault(std::vector<double>{0.25, 0.5, 0.1}, [](double v) { return v; }), 0.5);
    EXPECT_EQ(ListExtensions::MaxByOrDefault(std::vector<double>{-0.5}, [](const double& v) -> const double& { return v; }),
              0.0);
}

// Unlike MaxByOrDefault there is no floor of zero here: 0, 0 gives the first item and -5, -1, -1
// gives "#1".
TEST(ListExtensions, FirstMaxByTakesTheEarliestMaximumOfAnySignAndSkipsNulls) {
    using Item = std::shared_ptr<Pair<std::string, int>>;
    struct Case {
        std::vector<std::optional<int>> values; // nullopt: a null element
        std::string expected;                   // "" for the default (null)
    };
    const std::vector<Case> cases = {
        {{3, 7, 7}, "#1"},     {{0, 0}, "#0"},           {{-5, -1, -1}, "#1"}, {{}, ""},
        {{std::nullopt}, ""},  {{std::nullopt, -2, 4, std::nullopt, 4}, "#2"},
    };
    for (const auto& c : cases) {
        std::vector<Item> items;
        // The index counts null elements too, so the first 4 in the last row is "#2".
        for (size_t i = 0; i < c.values.size(); ++i)
            items.push_back(c.values[i] ? std::make_shared<Pair<std::string, int>>("#" + std::to_string(i), *c.values[i])
                                        : nullptr);
        // The selector dereferences without a check, so it must not be called for a null element.
        Item best = ListExtensions::FirstMaxBy(items, [](const Item& p) { return p->Item2; });
        EXPECT_EQ(best ? best->Item1 : "", c.expected);
    }
}

TEST(ListExtensions, SampleLookupAndContains) {
    ScopedRandomSeed seed(2);
    EXPECT_EQ(ListExtensions::Sample(std::vector<std::string>{}), "");
    EXPECT_EQ(ListExtensions::Sample(std::vector<std::string>{"only"}), "only");
    // Queued only after the two samples above, so that they can't use up these values. They are
    // indexes: 1 picks 20 from the raw array, then 2 picks 30 from the std::array.
    RandomSource::ScriptInts({1, 2});
    const int raw[] = {10, 20, 30};
    EXPECT_EQ(ListExtensions::Sample(raw), 20);
    EXPECT_EQ(ListExtensions::Sample(std::array<int, 3>{10, 20, 30}), 30);
    EXPECT_EQ(ListExtensions::Sample(std::array<int, 0>{}), 0);

    Platform::OrderedMap<std::string, int> map{{"a", 1}};
    EXPECT_EQ(ListExtensions::GetValueOrDefault(map, std::string("a")), 1);
    EXPECT_EQ(ListExtensions::GetValueOrDefault(map, std::string("z")), 0);

    const std::vector<int> source = {1, 2, 3};
    EXPECT_TRUE(ListExtensions::ContainsAll(source, {}));
    // Repeats in the wanted list aren't counted: one 1 in the source answers for both.
    EXPECT_TRUE(ListExtensions::ContainsAll(source, {3, 1, 1}));
    EXPECT_FALSE(ListExtensions::ContainsAll(source, {1, 4}));
    EXPECT_FALSE(ListExtensions::ContainsAll(std::vector<int>{}, {1}));
    EXPECT_TRUE(ListExtensions::IsEmpty(std::vector<int>{}));

    std::vector<int> swap = {1, 2};
    ListExtensions::Swap(swap, 0, 1);
    EXPECT_EQ(swap, (std::vector<int>{2, 1}));
    // Index 2 is one past the end of the two elements and has to throw rather than touch memory
    // outside the list.
    EXPECT_THROW(ListExtensions::Swap(swap, 0, 2), std::out_of_range);
}

} // namespace
