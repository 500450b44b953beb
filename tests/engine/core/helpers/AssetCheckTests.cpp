// The one set of checks every validator of authored data uses: each problem names the file, the
// member path (after the asset's prefix) and what is wrong.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"

using namespace VexoEngine20;

namespace {

// Valid values are 0 to 2. The checks get the count 3 as an exclusive upper bound, so 3 is the
// first value refused above and -1 the first below.
enum class Kind : int32_t { A, B, C };

// Every row runs one check and expects two things to agree: the returned bool and the text in the
// report. A null problem means the check returns true and writes nothing.
TEST(AssetCheck, EachCheckNamesFileMemberAndFault) {
    struct Case {
        const char* name;
        // The lambdas capture the locals below by reference, so seen, known, none and null are
        // declared before the table and outlive it.
        std::function<bool(AssetCheck&)> check;
        const char* problem; // nullptr: passes
    };
    // Starts with ID1 so that the duplicate row finds it taken. ID2 is used by a single row, so
    // the rows don't depend on their order even if Id adds what it accepts.
    std::unordered_set<std::string> seen{"ID1"};
    const std::unordered_set<std::string> known{"ITEM1"};
    const std::vector<int32_t> none;
    std::shared_ptr<int> null;
    const Case cases[] = {
        {"empty list", [&](AssetCheck& c) { return c.NonEmpty(none, "ListX"); }, "f.json: Sub.ListX: must not be empty"},
        {"empty text", [&](AssetCheck& c) { return c.NonEmpty(std::string(), "Name"); }, "f.json: Sub.Name: must not be empty"},
        {"null entry", [&](AssetCheck& c) { return c.NotNull(null, "List[3]"); }, "f.json: Sub.List[3]: must not be null"},
        {"range", [&](AssetCheck& c) { return c.Ordered(9, 5, "Min"); }, "f.json: Sub.Min: minimum 9 is above maximum 5"},
        {"equal bounds", [&](AssetCheck& c) { return c.Ordered(5, 5, "Min"); }, nullptr},
        {"percent", [&](AssetCheck& c) { return c.Percent(101, "P"); }, "f.json: Sub.P: must be within 0..100"},
        {"percent bounds", [&](AssetCheck& c) { return c.Percent(0, "P") && c.Percent(100, "P"); }, nullptr},
        {"negative", [&](AssetCheck& c) { return c.NotNegative(-1, "N"); }, "f.json: Sub.N: must not be negative"},
        {"enum", [&](AssetCheck& c) { return c.InRange(static_cast<Kind>(3), 3, "K", "kind"); }, "f.json: Sub.K: unknown kind 3"},
        {"enum below", [&](AssetCheck& c) { return c.InRange(static_cast<Kind>(-1), 3, "K"); }, "f.json: Sub.K: unknown value -1"},
        {"enum list", [&](AssetCheck& c) { return c.AllInRange(std::vector<Kind>{Kind::A, static_cast<Kind>(7)}, 3, "L"); },
         "f.json: Sub.L[1]: unknown value 7"},
        {"duplicate id", [&](AssetCheck& c) { return c.Id("ID1", seen, "List[1].Id"); }, "f.json: Sub.List[1].Id: duplicate id \"ID1\""},
        {"empty id", [&](AssetCheck& c) { return c.Id("", seen, "List[1].Id"); }, "f.json: Sub.List[1].Id: must not be empty"},
        {"fresh id", [&](AssetCheck& c) { return c.Id("ID2", seen, "List[2].Id"); }, nullptr},
        {"unknown id", [&](AssetCheck& c) { return c.Known(known, "ITEM9", "ItemId"); }, "f.json: Sub.ItemId: unknown id \"ITEM9\""},
    };
    for (const auto& k : cases) {
        // A new report for each row, so its text can hold nothing from the rows before.
        ValidationReport report;
        // The prefix is put in front of the member path as it stands, so it has to bring its own
        // dot: "Sub." and "ListX" give "Sub.ListX".
        AssetCheck c(report, "f.json", "Sub.");
        const bool passed = k.check(c);
        EXPECT_EQ(passed, k.problem == nullptr) << k.name;
        // The report ends each problem with a line break, which the table leaves out and this line
        // adds.
        EXPECT_EQ(report.Text(), k.problem ? std::string(k.problem) + "\n" : "") << k.name;
    }
}

// The one rule for a procedural text sample, used by every asset that holds one.
TEST(AssetCheck, ASampleNeedsAWordListForEveryWordItsTypeDraws) {
    using T = ProceduralTextSample::SampleType;
    // Takes the lists by value and moves them in, so a row can write them as plain braces.
    auto sample = [](T type, std::vector<std::string> first, std::vector<std::string> second, std::vector<std::string> third) {
        auto s = std::make_shared<ProceduralTextSample>();
        s->Type = type;
        s->ListWords = std::move(first);
        s->ListSecondWords = std::move(second);
        s->ListThirdWords = std::move(third);
        return s;
    };
    struct Case {
        const char* name;
        std::shared_ptr<ProceduralTextSample> sample;
        std::string problems;
    };
    // The rows that lack a needed list fill one the type doesn't draw from, or the ones before it,
    // so the problem has to name the right list. ONE_WORD with only {"b"} as second list still
    // misses ListWords, and TWO_WORDS isn't helped by a third list. With an unknown type only the
    // type is reported, although two lists are empty.
    const Case cases[] = {
        {"missing", nullptr, "w.json: Names: must not be null\n"},
        {"one word", sample(T::ONE_WORD, {"a"}, {}, {}), ""},
        {"one word without words", sample(T::ONE_WORD, {}, {"b"}, {}), "w.json: Names.ListWords: must not be empty\n"},
        {"two words without a second list", sample(T::TWO_WORDS, {"a"}, {}, {"c"}),
         "w.json: Names.ListSecondWords: must not be empty\n"},
        {"three words without a third list", sample(T::THREE_WORDS, {"a"}, {"b"}, {}),
         "w.json: Names.ListThirdWords: must not be empty\n"},
        {"unknown type", sample(static_cast<T>(5), {"a"}, {}, {}), "w.json: Names.Type: unknown sample type 5\n"},
    };
    for (const auto& k : cases) {
        ValidationReport report;
        // No prefix is given here, so the paths start directly with "Names".
        AssetCheck c(report, "w.json");
        // For the "missing" row get() yields a null pointer, so Check has to report it before it
        // looks at any member.
        ProceduralTextSample::Check(k.sample.get(), "Names", c);
        EXPECT_EQ(report.Text(), k.problems) << k.name;
    }
}

} // namespace
