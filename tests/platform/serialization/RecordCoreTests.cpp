#include <gtest/gtest.h>

#include "common/FixtureRecords.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/DateTime.h"

using namespace Platform;
using namespace VexoTest;

namespace {

std::shared_ptr<FxAll> Filled() {
    auto e = std::make_shared<FxAll>();
    e->Flag = true;
    e->I32 = -42;
    e->I64 = 1LL << 40;
    e->F = 1.5f;
    e->D = 0.1;
    e->S = "Zoë «guild»";
    e->Mood = static_cast<FxMood>(99); // outside the named values
    e->MaybeInt = 0;
    e->When = DateTime::FromUnixMs(1700000000123);
    auto leaf = std::make_shared<FxLeaf>();
    leaf->Name = "shared";
    leaf->Size = 3;
    e->One = leaf;
    auto c = std::make_shared<FxCircle>();
    c->Area = 3.14;
    c->Radius = 1;
    e->Poly = c;
    e->Leaves = {leaf, nullptr, std::make_shared<FxLeaf>()};
    e->Numbers = {1, 2, 3};
    e->Words = {"", "a"};
    e->Grid = {{1}, {}, {2, 3}};
    e->ByName.set("b", 2);
    e->ByName.set("a", 1);
    e->ById.set(5, leaf);
    return e;
}

class RecordCore : public ::testing::Test {
public:
    static void SetUpTestSuite() { RegisterFixtureRecords(); }
};

} // namespace

TEST_F(RecordCore, JsonRoundTripKeepsEveryKind) {
    auto e = Filled();
    std::string text = Json::WriteRecord(*e);
    auto back = Json::Read<FxAll>(text);
    std::string where;
    EXPECT_TRUE(DeepEquals<Record>(*e, back, &where)) << where << "\n" << text;
    // Insertion order, not key order.
    EXPECT_LT(text.find("\"b\":2"), text.find("\"a\":1"));
    EXPECT_NE(text.find("\"$type\":\"FxCircle\""), std::string::npos);
}

// A float is written as the shortest text that reads back as the same float, as an author would
// write it, not as the double it widens to; every float still reads back bit for bit.
TEST_F(RecordCore, JsonWritesAFloatAsItsShortestText) {
    FxAll e;
    for (float f : {0.7f, 0.1f, 1.0f, -2.5e-7f, 3.4e38f, 16777217.0f, 1.17549435e-38f}) {
        e.F = f;
        const std::string text = Json::WriteRecord(e);
        EXPECT_EQ(Json::Read<FxAll>(text).F, f) << text;
    }
    e.F = 0.7f;
    EXPECT_NE(Json::WriteRecord(e).find("\"F\":0.7,"), std::string::npos) << Json::WriteRecord(e);
}

TEST_F(RecordCore, JsonAbsentMembersKeepDefaultsAndUnknownAreIgnored) {
    auto e = Json::Read<FxAll>("{\n\"I64\": 5,\r\n \"Nope\": [1,2], \"Poly\": {\"$type\":\"FxCircle\",\"Radius\":2}}");
    EXPECT_EQ(e.I32, 7);
    EXPECT_EQ(e.S, "default");
    EXPECT_EQ(e.I64, 5);
    ASSERT_TRUE(std::dynamic_pointer_cast<FxCircle>(e.Poly));
    EXPECT_EQ(std::static_pointer_cast<FxCircle>(e.Poly)->Radius, 2.0f);
}

TEST_F(RecordCore, JsonErrorsNameSourceAndMember) {
    struct Case {
        const char* text;
        const char* expect;
    } cases[] = {
        {"{\"I32\": \"x\"}", "teams: I32: expected an integer"},
        {"{\"I32\": 3000000000}", "I32: integer out of range"},
        {"{\"I64\": 9223372036854775808.0}", "I64: integer out of range"}, // 2^63: one past the top
        {"{\"I32\": 2.5}", "I32: expected an integer"},
        {"{\"F\": 1e39}", "F: number out of range"},
        {"{\"Leaves\": [{\"Size\": true}]}", "Leaves[0].Size"},
        {"{\"Poly\": {\"Area\": 1}}", "no \"$type\" for abstract FxShape"},
        {"{\"Poly\": {\"$type\": \"FxLeaf\"}}", "FxLeaf is not a FxShape"},
        {"{\"One\": {\"$type\": \"Unknown\"}}", "unknown type"},
        {"{\"ById\": {\"x\": null}}", "map key is not an integer"},
        // Text errors give the position in the text as it was handed in.
        {"{\"I32\": 1,", "teams: line 1, column 11: malformed JSON: syntax error"},
        {"{\n  \"S\": \"two\nlines\"\n}", "teams: line 2, column 12: malformed JSON"},
        {"{\n\"I32\": 1,\n\"I64\": 2,,\n}", "teams: line 3, column 10: malformed JSON"},
        {"{\"S\": \"\x01\"}", "teams: line 1, column 8: malformed JSON"},
        {"{\"S\": \"\xFF\"}", "teams: line 1, column 8: malformed JSON"},
        {"{\"D\": 1e999}", "teams: malformed JSON"},
        {"", "teams: line 1, column 1: malformed JSON"},
    };
    for (const auto& c : cases) {
        try {
            Json::Read<FxAll>(c.text, "teams");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const SerializationError& err) {
            EXPECT_NE(std::string(err.what()).find(c.expect), std::string::npos) << err.what();
        }
    }
}

std::string Nested(int levels, char open = '[') {
    const char close = open == '[' ? ']' : '}';
    std::string inner = open == '[' ? "" : "1";
    std::string head, tail;
    for (int i = 0; i < levels; ++i) {
        head += open == '[' ? "[" : "{\"a\":";
        tail += close;
    }
    return head + inner + tail;
}

TEST_F(RecordCore, JsonNestingIsBoundedBeforeTheParserBuildsAnything) {
    // The root object is level 1, so an array inside it may go MAX_DEPTH - 1 levels deep.
    const int under = Json::MAX_DEPTH - 1;
    const std::string quoted = R"("\" [[[[ {{{{ \\")"; // brackets in strings, escapes included
    struct Case {
        std::string text;
        const char* error; // nullptr: it reads
    } cases[] = {
        {"{\"Nope\": " + Nested(under) + "}", nullptr},
        {"{\"Nope\": " + Nested(under + 1) + "}", "teams: line 1, column 209: nesting deeper than 200 levels"},
        {"{\"Nope\": " + Nested(under, '{') + "}", nullptr},
        {"{\"Nope\": " + Nested(under + 1, '{') + "}", "nesting deeper than 200 levels"},
        // The hostile file: far deeper, on a later line; refused by the scan alone.
        {"{\n\"I32\": 1,\n\"Nope\": " + Nested(100000) + "}", "teams: line 3, column 208: nesting deeper"},
        {"{\"S\": " + quoted + ", \"Nope\": " + Nested(under) + "}", nullptr},
        {"{\"Words\": [" + std::string(300, '"') + "]}", "malformed JSON"}, // quotes pair up, no depth
        {std::string(100000, '[') + std::string(100000, ']'), "teams: line 1, column 201: nesting deeper"},
    };
    for (const auto& c : cases) {
        try {
            Json::Read<FxAll>(c.text, "teams");
            EXPECT_EQ(c.error, nullptr) << c.text.substr(0, 80);
        } catch (const SerializationError& err) {
            ASSERT_NE(c.error, nullptr) << err.what();
            EXPECT_NE(std::string(err.what()).find(c.error), std::string::npos) << err.what();
        }
    }
    // Values other than records follow the same rule.
    EXPECT_THROW(Json::Read<std::vector<std::vector<int32_t>>>(Nested(Json::MAX_DEPTH + 1)), SerializationError);
    EXPECT_EQ(Json::Read<std::vector<std::vector<int32_t>>>("[[1],\n[]]").size(), 2u);
}

TEST_F(RecordCore, JsonWriterNeverWritesDeeperThanTheReaderReads) {
    // A chain of n records nests n objects, and each record's empty lists one level more.
    auto chain = [](int n) {
        auto head = std::make_shared<FxAll>();
        auto at = head;
        for (int i = 1; i < n; ++i) at = at->Self = std::make_shared<FxAll>();
        return head;
    };
    auto fits = chain(Json::MAX_DEPTH - 1);
    std::string text = Json::WriteRecord(*fits);
    auto back = Json::Read<FxAll>(text);
    EXPECT_TRUE(DeepEquals<Record>(*fits, back));
    EXPECT_THROW(Json::WriteRecord(*chain(Json::MAX_DEPTH)), SerializationError);
}

TEST_F(RecordCore, DeepCloneKeepsSharingAndCycles) {
    auto e = Filled();
    e->Self = e; // a cycle
    auto copy = DeepClone(*e);
    EXPECT_NE(copy.get(), e.get());
    EXPECT_EQ(copy->Self.get(), copy.get());
    EXPECT_EQ(copy->One.get(), copy->Leaves[0].get());
    EXPECT_EQ(copy->One.get(), copy->ById.at(5).get());
    EXPECT_NE(copy->One.get(), e->One.get());
    std::string where;
    EXPECT_TRUE(DeepEquals<Record>(*e, *copy, &where)) << where;
    copy->Leaves[2]->Size = 9;
    EXPECT_FALSE(DeepEquals<Record>(*e, *copy, &where));
    EXPECT_EQ(where, ".Leaves[2].Size: values differ");
    e->Self = nullptr; // break the cycles so the test does not leak
    copy->Self = nullptr;
}

TEST_F(RecordCore, JsonRejectsCycles) {
    auto e = Filled();
    e->Self = e;
    EXPECT_THROW(Json::WriteRecord(*e), SerializationError);
    e->Self = nullptr; // break it so the test does not leak
}

TEST_F(RecordCore, DateTimeCivilRoundTrip) {
    for (int64_t ms : {0LL, 951782400000LL, -86400000LL, 4102444800000LL}) {
        DateTime d = DateTime::FromUnixMs(ms);
        EXPECT_EQ(DateTime::FromCivil(d.ToCivil(), DateTime::Kind::Utc), d) << ms;
    }
    DateTime leap = DateTime::FromCivil({2024, 2, 29, 13, 5, 9});
    auto c = leap.ToCivil();
    EXPECT_EQ(c.Month, 2);
    EXPECT_EQ(c.Day, 29);
    EXPECT_EQ(leap.DayOfWeek(), 4); // a Thursday
    EXPECT_EQ(leap.DayOfYear(), 60);
}

// The map's index holds positions: it must find every key through growth, erasure and copies,
// keep first-insertion order, and drop a duplicate a loader commits.
TEST_F(RecordCore, OrderedMapFindsEveryKeyThroughGrowthEraseAndCopy) {
    OrderedMap<int64_t, int32_t> steps; // keys in a regular step, which a plain mask would crowd
    for (int32_t i = 0; i < 3000; ++i) steps.set(int64_t{i} << 20, i);
    ASSERT_EQ(steps.size(), 3000u);
    for (int32_t i = 0; i < 3000; ++i) ASSERT_EQ(steps.at(int64_t{i} << 20), i) << i;
    EXPECT_FALSE(steps.contains(1));
    EXPECT_EQ(steps.find(int64_t{3000} << 20), nullptr);

    OrderedMap<std::string, int32_t> words;
    for (int32_t i = 0; i < 200; ++i) words["w" + std::to_string(i)] = i;
    words.set("w7", 70); // an existing key keeps its place
    EXPECT_TRUE(words.erase("w0"));
    EXPECT_FALSE(words.erase("w0"));
    EXPECT_TRUE(words.erase("w100"));
    ASSERT_EQ(words.size(), 198u);
    EXPECT_EQ(words.entry(0).first, "w1");
    EXPECT_EQ(words.entry(6).first, "w7");
    EXPECT_EQ(words.at("w7"), 70);
    EXPECT_EQ(words.entry(99).first, "w101"); // later entries moved up one more place
    for (int32_t i = 1; i < 200; ++i) {
        if (i != 100 && i != 7) {
            ASSERT_EQ(words.at("w" + std::to_string(i)), i) << i;
        }
    }

    OrderedMap<std::string, int32_t> copy = words;
    words.clear();
    EXPECT_EQ(words.find("w5"), nullptr);
    words.set("w5", 1);
    EXPECT_EQ(words.at("w5"), 1);
    EXPECT_EQ(copy.at("w5"), 5);
    EXPECT_EQ(copy.size(), 198u);

    OrderedMap<std::string, int32_t> loaded;
    loaded.reserve(3);
    const std::pair<const char*, bool> commits[] = {{"a", true}, {"b", true}, {"a", false}, {"c", true}};
    for (const auto& [key, fresh] : commits) {
        auto& e = loaded.append_uncommitted();
        e.first = key;
        e.second = 1;
        EXPECT_EQ(loaded.commit_last(), fresh) << key;
    }
    EXPECT_EQ(loaded.keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(loaded.at("c"), 1);
}
