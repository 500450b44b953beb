/*
 * Checks OrderedMap, which keeps entries in insertion order and finds them by key, by scanning
 * while small and through an index once large. The tests repeat the same operations at sizes
 * below, at and above Map::INDEXED_SIZE, because an index out of step with the entries shows only
 * there. Key and ExpectHolds supply the keys and the full check of contents, order and lookups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"

using Platform::OrderedMap;

namespace {

using Map = OrderedMap<std::string, int>;

// A map is searched in order while small and through its index once large: every size on both
// sides of the change must find exactly what it holds.
constexpr size_t ACROSS_THE_INDEX = 3 * Map::INDEXED_SIZE;

// 101 is prime, so the first 101 keys are all different, enough as long as ACROSS_THE_INDEX stays
// within that. The numbers run 0, 7, ... 98, 4, so insertion order is not sorted order.
std::string Key(size_t i) { return "key" + std::to_string((i * 7) % 101); }

// Expects exactly the entries Key(i) = i for i below n, each at position i.
void ExpectHolds(const Map& map, size_t n) {
    ASSERT_EQ(map.size(), n);
    for (size_t i = 0; i < n; ++i) {
        const int* v = map.find(Key(i));
        ASSERT_NE(v, nullptr) << "size " << n << ", key " << Key(i);
        EXPECT_EQ(*v, static_cast<int>(i));
        EXPECT_EQ(map.entry(i).first, Key(i));
    }
    EXPECT_FALSE(map.contains("absent"));
    EXPECT_EQ(map.find("absent"), nullptr);
}

} // namespace

TEST(OrderedMapTest, EverySizeFindsItsKeysAndIteratesInInsertionOrder) {
    Map map;
    for (size_t i = 0; i < ACROSS_THE_INDEX; ++i) {
        map[Key(i)] = static_cast<int>(i);
        // Checked after every insertion, so the very step that builds the index is covered.
        ExpectHolds(map, i + 1);
        // Writing an existing key moves nothing.
        map.set(Key(0), 0);
        ExpectHolds(map, i + 1);
    }
    std::vector<std::string> order;
    for (const auto& [key, value] : map) order.push_back(key);
    EXPECT_EQ(order, map.keys());
    map.clear();
    ExpectHolds(map, 0);
    // After clear the old index must be gone too, or this key would be found at a stale position.
    map[Key(0)] = 0;
    ExpectHolds(map, 1);
}

TEST(OrderedMapTest, EraseKeepsTheOrderAndTheLookupsOfWhatRemainsAtEverySize) {
    for (size_t n : {size_t{3}, Map::INDEXED_SIZE, ACROSS_THE_INDEX}) {
        SCOPED_TRACE(n);
        Map map;
        for (size_t i = 0; i < n; ++i) map[Key(i)] = static_cast<int>(i);
        EXPECT_FALSE(map.erase("absent"));
        // Every entry behind the erased one moves down by one, and the positions held in the index
        // must follow.
        ASSERT_TRUE(map.erase(Key(1)));
        EXPECT_FALSE(map.contains(Key(1)));
        std::vector<std::string> expected;
        for (size_t i = 0; i < n; ++i)
            if (i != 1) expected.push_back(Key(i));
        EXPECT_EQ(map.keys(), expected);
        for (size_t i = 0; i < n; ++i) {
            if (i != 1) {
                EXPECT_EQ(map.at(Key(i)), static_cast<int>(i)) << Key(i);
            }
        }
        // A key put back comes last.
        map[Key(1)] = 100;
        EXPECT_EQ(map.entry(n - 1).first, Key(1));
        EXPECT_EQ(map.at(Key(1)), 100);
        // The first entry erased by its own key, then the rest one at a time: the map starts over.
        const std::string second = map.entry(1).first;
        EXPECT_TRUE(map.erase(map.entry(0).first));
        EXPECT_EQ(map.entry(0).first, second);
        EXPECT_EQ(map.size(), n - 1);
        for (const auto& key : map.keys()) EXPECT_TRUE(map.erase(key));
        EXPECT_TRUE(map.empty());
        map[Key(2)] = 2;
        EXPECT_EQ(map.at(Key(2)), 2);
        EXPECT_THROW(map.at(Key(3)), std::out_of_range);
    }
}

TEST(OrderedMapTest, ALoadedDuplicateIsDroppedAndTheFirstValueKeptAtEverySize) {
    // With INDEXED_SIZE - 1 entries, the pending duplicate brings the count to exactly
    // INDEXED_SIZE before it is dropped.
    for (size_t n : {size_t{1}, Map::INDEXED_SIZE - 1, ACROSS_THE_INDEX}) {
        SCOPED_TRACE(n);
        Map map;
        for (size_t i = 0; i < n; ++i) {
            // Loading takes two steps: the new entry is filled in place, then commit_last checks
            // its key and returns false after removing it if the key is already there.
            auto& entry = map.append_uncommitted();
            entry.first = Key(i);
            entry.second = static_cast<int>(i);
            ASSERT_TRUE(map.commit_last());
        }
        auto& again = map.append_uncommitted();
        again.first = Key(n - 1);
        again.second = -1;
        EXPECT_FALSE(map.commit_last());
        // Also proves that the last key still has its value n - 1 and not the -1 of the duplicate.
        ExpectHolds(map, n);
        // The entry after the dropped one is found where it lands.
        auto& next = map.append_uncommitted();
        next.first = "next";
        next.second = 7;
        EXPECT_TRUE(map.commit_last());
        EXPECT_EQ(map.at("next"), 7);
        EXPECT_EQ(map.entry(n).first, "next");
    }
}

TEST(OrderedMapTest, MapsAreEqualWhenTheirEntriesAreInTheSameOrder) {
    Map a{{"x", 1}, {"y", 2}};
    Map b{{"x", 1}, {"y", 2}};
    Map c{{"y", 2}, {"x", 1}};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    Map big, bigCopy;
    for (size_t i = 0; i < ACROSS_THE_INDEX; ++i) big[Key(i)] = static_cast<int>(i);
    bigCopy = big;
    EXPECT_TRUE(big == bigCopy);
    // Key(5) is looked up through the copy's own index. The change must not reach big, or the two
    // would still be equal.
    bigCopy.set(Key(5), -5);
    EXPECT_FALSE(big == bigCopy);
    EXPECT_EQ(bigCopy.at(Key(5)), -5);
}
