// The writer's bytes, pinned: old saves, the other readers, the fuzz corpus and the cross-compiler
// checksums all read what it writes, so a faster writer must write the very same bytes. Each case
// is one shape the writer knows; its length and FNV-1a 64 were taken from the writer as it was
// before its tables were reworked.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/FixtureRecords.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/system/DateTime.h"

using namespace Platform;
using namespace VexoTest;
using Bytes = std::vector<uint8_t>;

namespace {

// A record whose member list depends on its state: each change of list declares the class again.
class GdVarying : public Record {
    VEXO_RECORD(GdVarying)
    bool Wide = false;
    std::string Extra;
    std::vector<std::shared_ptr<GdVarying>> Kids;
    void Visit(Archive& a) override {
        a.Field("Wide", Wide);
        if (Wide) a.Field("Extra", Extra);
        a.Field("Kids", Kids);
    }
};

// A record whose last member depends on its state: a record that stops short of its class's members
// declares the class again as well.
class GdTrailing : public Record {
    VEXO_RECORD(GdTrailing)
    int32_t Level = 0;
    std::string Note;
    void Visit(Archive& a) override {
        a.Field("Level", Level);
        if (Level > 0) a.Field("Note", Note);
    }
};

std::shared_ptr<GdTrailing> Trailing(int32_t level, std::string note = {}) {
    auto t = std::make_shared<GdTrailing>();
    t->Level = level;
    t->Note = std::move(note);
    return t;
}

// A record that writes another value while it is being written (the size of its tail's stream, as
// a cache might keep): the inner streams must not disturb the outer one.
class GdNesting : public Record {
    VEXO_RECORD(GdNesting)
    std::string Name;
    std::vector<int32_t> TailBytes;
    std::shared_ptr<GdNesting> Next;
    void Visit(Archive& a) override {
        if (!a.IsLoading() && Next) TailBytes = {static_cast<int32_t>(Nrbf::Write(Next).size())};
        a.Field("Name", Name);
        a.Field("TailBytes", TailBytes);
        a.Field("Next", Next);
    }
};

std::shared_ptr<GdVarying> Varying(bool wide, std::string extra = {}) {
    auto v = std::make_shared<GdVarying>();
    v->Wide = wide;
    v->Extra = std::move(extra);
    return v;
}

uint64_t Fnv1a64(const Bytes& b) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t c : b) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

struct GoldenCase {
    const char* name;
    std::function<Bytes()> write;
    size_t size;
    uint64_t hash;
};

std::vector<GoldenCase> Cases() {
    return {
        {"every member kind", [] { return Nrbf::Write(MakeFullAll()); }, 1715, 0x44d3ee5385d9d681ull},
        {"season of shared players", [] { return Nrbf::Write(MakeSeason(3, 5)); }, 8819, 0x49a44b1810457c42ull},
        // Past the first size of every table and of the output buffer.
        {"whole season", [] { return Nrbf::Write(MakeSeason()); }, 572849, 0x15b9575e48d23876ull},
        {"text root", [] { return Nrbf::Write(std::string("Grüße")); }, 31, 0x95a4c65a40a47157ull},
        {"boxed scalars",
         [] {
             Bytes all;
             for (Bytes b : {Nrbf::Write(true), Nrbf::Write(int32_t{-5}), Nrbf::Write(int64_t{1} << 50),
                             Nrbf::Write(2.5f), Nrbf::Write(-0.125), Nrbf::Write(FxMood::Angry),
                             Nrbf::Write(DateTime{DateTime::EPOCH_TICKS + 99, DateTime::Kind::Local}),
                             Nrbf::Write(std::optional<int32_t>(3))})
                 all.insert(all.end(), b.begin(), b.end());
             return all;
         },
         465, 0xd243c0ad3704eda7ull},
        {"scalar lists",
         [] {
             Bytes all;
             for (Bytes b : {Nrbf::Write(std::vector<int32_t>{}), Nrbf::Write(std::vector<int32_t>{1, -2, 3}),
                             Nrbf::Write(std::vector<double>{0.5, -1}), Nrbf::Write(std::vector<FxSmall>{FxSmall::B}),
                             Nrbf::Write(std::vector<DateTime>{DateTime{5, DateTime::Kind::Utc}})})
                 all.insert(all.end(), b.begin(), b.end());
             return all;
         },
         580, 0x9969b03b02c58213ull},
        {"text lists", [] { return Nrbf::Write(std::vector<std::string>{"a", "b", "a", "", ""}); }, 137, 0x7d7ff275d2fda0a8ull},
        {"optional lists",
         [] {
             std::vector<std::optional<std::string>> texts{"x", std::nullopt, "x", std::nullopt, std::nullopt};
             std::vector<std::optional<int32_t>> ints(300);
             ints[0] = 1;
             ints[299] = 2;
             Bytes all = Nrbf::Write(texts), more = Nrbf::Write(ints);
             all.insert(all.end(), more.begin(), more.end());
             return all;
         },
         246, 0x90f37acba183132cull},
        {"record list with nulls",
         [] {
             auto shared = MakeLeaf("m", 1);
             return Nrbf::Write(std::vector<std::shared_ptr<FxLeaf>>{shared, nullptr, shared, MakeLeaf("m", 2)});
         },
         185, 0xe02e78ef9e54c395ull},
        {"maps",
         [] {
             OrderedMap<std::string, std::string> texts{{"p2", "b"}, {"p1", "a"}};
             OrderedMap<int32_t, std::optional<double>> holes;
             holes.set(3, 0.5);
             holes.set(-1, std::nullopt);
             std::vector<OrderedMap<std::string, int32_t>> inList(2);
             inList[0].set("k", 1);
             Bytes all;
             for (Bytes b : {Nrbf::Write(texts), Nrbf::Write(holes), Nrbf::Write(inList)})
                 all.insert(all.end(), b.begin(), b.end());
             return all;
         },
         502, 0x983ee05442383943ull},
        {"class declared again when its members change",
         [] {
             auto root = Varying(false);
             root->Kids = {Varying(true, "w"), Varying(true, "w"), Varying(false), Varying(true, "v"), Varying(false)};
             root->Kids[1]->Kids = {Varying(false), root->Kids[0]};
             return Nrbf::Write(root);
         },
         404, 0x2cb4695dd81bed41ull},
        {"class declared again when a record stops short of its members",
         [] {
             return Nrbf::Write(std::vector<std::shared_ptr<GdTrailing>>{
                 Trailing(2, "up"), Trailing(0), Trailing(0), Trailing(3, "up"), Trailing(0, "unseen"), Trailing(1, "")});
         },
         367, 0xd73b1671b77950e0ull},
        // A class's metadata is written again in every stream, as its last object there listed it.
        {"one class over streams whose first objects list other members",
         [] {
             Bytes all;
             for (Bytes b : {Nrbf::Write(Trailing(0)), Nrbf::Write(Trailing(4, "deep")), Nrbf::Write(Trailing(5, "deep")),
                             Nrbf::Write(std::vector<std::shared_ptr<GdTrailing>>{Trailing(0), Trailing(6, "x")}),
                             Nrbf::Write(Trailing(7, "y"))})
                 all.insert(all.end(), b.begin(), b.end());
             return all;
         },
         523, 0xa3a1d7c64336bab9ull},
        {"a record holding its own class and a polymorphic list",
         [] {
             auto sq = std::make_shared<FxSquare>();
             auto c = std::make_shared<FxCircle>();
             c->Radius = 2;
             auto inner = std::make_shared<FxSquare>();
             inner->Inside = {c};
             sq->Inside = {c, inner, nullptr, c};
             return Nrbf::Write(std::shared_ptr<FxShape>(sq));
         },
         194, 0x5d297c85066b5fb7ull},
        {"a record writing another value while written",
         [] {
             std::shared_ptr<GdNesting> chain;
             for (const char* name : {"tail", "knot", "knot", "head"}) {
                 auto link = std::make_shared<GdNesting>();
                 link->Name = name;
                 link->Next = chain;
                 chain = link;
             }
             return Nrbf::Write(chain);
         },
         244, 0xad20d48432121186ull},
        // A stream refused half way leaves nothing behind for the next one.
        {"season after a refused cycle",
         [] {
             auto a = std::make_shared<FxNode>();
             a->Next = std::make_shared<FxNode>();
             a->Next->Next = a;
             EXPECT_THROW(Nrbf::Write(a), SerializationError);
             a->Next->Next.reset();
             return Nrbf::Write(MakeSeason(3, 5));
         },
         8819, 0x49a44b1810457c42ull},
    };
}

} // namespace

TEST(NrbfGolden, WritesTheSameBytesAsBefore) {
    RegisterFixtureRecords();
    for (const GoldenCase& c : Cases()) {
        Bytes bytes = c.write();
        EXPECT_EQ(bytes.size(), c.size) << c.name;
        EXPECT_EQ(Fnv1a64(bytes), c.hash) << c.name;
    }
}
