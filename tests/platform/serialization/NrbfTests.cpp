/*
 * Checks the conversion of C++ values to NRBF byte streams and back. Input comes from three
 * sources: values written by Nrbf::Write, such streams with a few bytes patched, and streams
 * assembled byte by byte with the Stream helper. Reading goes through Nrbf::Read, Nrbf::ReadValue
 * or the generic Nrbf::Document. Failures come in two grades: SerializationError for a stream that
 * is damaged or over a limit, and InvalidCastError, a kind of SerializationError, for a sound
 * stream that holds another type than asked. An EXPECT_THROW naming the base therefore accepts
 * both, and only one naming InvalidCastError tells them apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "common/FixtureRecords.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/ChildProcess.h"
#include "platform/system/DateTime.h"

using namespace Platform;
using Bytes = std::vector<uint8_t>;
using Nrbf::Limits;
using namespace VexoTest;

namespace {

// Reads back as the very type that was written, so conversions between types need separate Write
// and Read calls.
template <class T>
T RoundTrip(const T& v) {
    return Nrbf::Read<T>(Nrbf::Write(v));
}

// A stream written by hand.
struct Stream {
    // Each method appends here and returns the stream itself, so calls chain. Ending a chain on a
    // temporary with .b copies the bytes out before the temporary dies.
    Bytes b;
    Stream& U8(uint8_t x) {
        b.push_back(x);
        return *this;
    }
    Stream& I16(int16_t x) {
        // The bytes are copied in host order, which matches the little-endian format only on a
        // little-endian machine. The same holds for I32.
        uint8_t raw[2];
        std::memcpy(raw, &x, 2);
        b.insert(b.end(), raw, raw + 2);
        return *this;
    }
    Stream& I32(int32_t x) {
        uint8_t raw[4];
        std::memcpy(raw, &x, 4);
        b.insert(b.end(), raw, raw + 4);
        return *this;
    }
    Stream& Text(std::string_view s) {
        size_t n = s.size();
        // The length goes first, seven bits a byte, lowest group first, with the top bit set while
        // more follow: 300 becomes AC 02. The do-while makes an empty text write its single zero
        // byte.
        do {
            U8(static_cast<uint8_t>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
            n >>= 7;
        } while (n);
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Always 17 bytes: the record type, then root id, header id, major and minor version. Tests
    // that patch by offset count on this size.
    Stream& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    // Takes 15 bytes with its nine-letter name. The default id 2 is the one NodeClass names by
    // default, so the two agree unless a test passes another.
    Stream& Library(int32_t id = 2) { return U8(12).I32(id).Text("VexoGuild"); }
    // ClassWithMembersAndTypes of FxNode: Value (Int32), Next (Class FxNode).
    Stream& NodeClass(int32_t id, int32_t lib = 2) {
        // After the names come the member types, 0 for primitive and 4 for class, then their
        // details in the same order: 8 is Int32, and the class gives its name and library. The
        // last id is the library of FxNode itself. The caller appends the values of Value and
        // Next.
        return U8(5).I32(id).Text("FxNode").I32(2).Text("Value").Text("Next").U8(0).U8(4).U8(8).Text("FxNode").I32(lib).I32(lib);
    }
    Stream& End() { return U8(11); }
};

// Changes the first match only. Both texts must have the same length, because the length prefix
// before the name and all later offsets stay as they are. A failed ASSERT leaves this helper but
// not the calling test.
void Replace(Bytes& bytes, std::string_view from, std::string_view to) {
    ASSERT_EQ(from.size(), to.size());
    auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    ASSERT_NE(it, bytes.end()) << from;
    std::copy(to.begin(), to.end(), it);
}

// Needed where a class name occurs both in a member's declared type and in the record itself.
// Finding no match is not reported here, unlike in Replace.
void ReplaceAll(Bytes& bytes, std::string_view from, std::string_view to) {
    ASSERT_EQ(from.size(), to.size());
    // std::copy returns the position after the replacement, so the search moves forward and never
    // looks at replaced text again.
    for (auto it = bytes.begin(); (it = std::search(it, bytes.end(), from.begin(), from.end())) != bytes.end();)
        it = std::copy(to.begin(), to.end(), it);
}
class NrbfTest : public ::testing::Test {
public:
    // Runs once, before the first test of the suite, so that the fixture classes are registered by
    // the time any test writes or reads them.
    static void SetUpTestSuite() { RegisterFixtureRecords(); }
};

} // namespace

TEST_F(NrbfTest, RoundTripsEveryMemberKind) {
    auto e = MakeFullAll();
    Bytes bytes = Nrbf::Write(e);
    auto back = Nrbf::Read<std::shared_ptr<FxAll>>(bytes);
    ASSERT_TRUE(back);
    std::string where;
    // DeepEquals reports the place of the first difference through where, which becomes the
    // failure message.
    EXPECT_TRUE(DeepEquals(*e, *back, &where)) << where;
    EXPECT_EQ(back->S, "Grüße, 世界 🎲");
    EXPECT_EQ(static_cast<int32_t>(back->Mood), 77);
    EXPECT_EQ(static_cast<int>(back->Small), 200);
    EXPECT_FALSE(back->MaybeReal.has_value()); // unset optional overrides the constructor's value
    ASSERT_TRUE(back->MaybeText.has_value());
    EXPECT_EQ(*back->MaybeText, "");
    EXPECT_EQ(back->Leaves.size(), 401u);
    EXPECT_EQ(back->ByName.keys(), (std::vector<std::string>{"b", "a", ""}));
    EXPECT_EQ(back->ById.keys(), (std::vector<int32_t>{9, -3, 4}));
    // Identity inside the graph survives.
    EXPECT_EQ(back->One, back->Same);
    EXPECT_EQ(back->One, back->Leaves[0]);
    EXPECT_EQ(back->One, back->Leaves[4]);
    EXPECT_EQ(back->One, back->ById.at(9));
    auto sq = std::dynamic_pointer_cast<FxSquare>(back->Poly);
    ASSERT_TRUE(sq);
    // Sharing must also survive inside a member that is held through its base class.
    EXPECT_EQ(sq->Inside[0], sq->Inside[2]);
    EXPECT_TRUE(std::dynamic_pointer_cast<FxCircle>(sq->Inside[0]));
    // The same bytes again: output is deterministic.
    EXPECT_EQ(Nrbf::Write(back), bytes);
}

TEST_F(NrbfTest, RoundTripsEveryKindOfRoot) {
    EXPECT_EQ(RoundTrip(std::string("Grüße")), "Grüße");
    EXPECT_EQ(RoundTrip(int32_t{-5}), -5);
    // Needs more than 32 bits, so a value cut to an Int32 on the way would show.
    EXPECT_EQ(RoundTrip(int64_t{1} << 50), int64_t{1} << 50);
    EXPECT_EQ(RoundTrip(true), true);
    EXPECT_EQ(RoundTrip(2.5f), 2.5f);
    EXPECT_EQ(RoundTrip(-0.125), -0.125);
    EXPECT_EQ(RoundTrip(FxMood::Angry), FxMood::Angry);
    DateTime when{DateTime::EPOCH_TICKS + 99, DateTime::Kind::Local};
    EXPECT_EQ(RoundTrip(when), when);
    EXPECT_EQ(RoundTrip(std::optional<int32_t>(3)), std::optional<int32_t>(3));
    EXPECT_EQ(RoundTrip(std::optional<bool>(false)), std::optional<bool>(false));
    // The second "a" is written as a reference to the first, and must still come back as a text of
    // its own.
    EXPECT_EQ(RoundTrip(std::vector<std::string>{"a", "b", "a"}), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_TRUE(RoundTrip(std::vector<int32_t>{}).empty());

    // The keys are deliberately out of alphabetical order. Map equality takes order into account,
    // so a reader that sorted them would fail.
    OrderedMap<std::string, std::string> avatars{{"p2", "b"}, {"p1", "a"}};
    EXPECT_EQ(RoundTrip(avatars), avatars);

    auto shared = MakeLeaf("m", 1);
    std::vector<std::shared_ptr<FxLeaf>> list{shared, nullptr, shared, MakeLeaf("n", 2)};
    auto back = RoundTrip(list);
    ASSERT_EQ(back.size(), 4u);
    // Both slots must point to one object again, not to two equal copies. DeepEquals below
    // compares the contents.
    EXPECT_EQ(back[0], back[2]);
    EXPECT_EQ(back[1], nullptr);
    EXPECT_TRUE(DeepEquals(list, back));

    // Nothing to write: the store deletes the key instead.
    EXPECT_THROW(Nrbf::Write(std::shared_ptr<FxLeaf>()), SerializationError);
    EXPECT_THROW(Nrbf::Write(std::optional<int32_t>()), SerializationError);
}

TEST_F(NrbfTest, WritesThePublishedRecordLayout) {
    auto root = std::make_shared<FxTiny>();
    root->A = 5;
    root->S = "hi";
    root->Next = std::make_shared<FxTiny>();
    root->Next->A = 6;
    root->Next->S = "hi";
    // Ids are handed out in writing order: root 1, library 2, text 3, nested record 4. A text is
    // written in place at its first use, while a nested record is only referred to and follows
    // after the record that names it. The second FxTiny has the class layout of the first, so it
    // is a ClassWithId pointing at #1 and repeats no member names.
    Bytes expected = Stream{}
                         // header: root #1, header id -1, version 1.0
                         .U8(0).I32(1).I32(-1).I32(1).I32(0)
                         // BinaryLibrary #2
                         .U8(12).I32(2).Text("VexoGuild")
                         // ClassWithMembersAndTypes #1: A Primitive Int32, S String, Next Class FxTiny in #2
                         .U8(5).I32(1).Text("FxTiny").I32(3).Text("A").Text("S").Text("Next")
                         .U8(0).U8(1).U8(4).U8(8).Text("FxTiny").I32(2).I32(2)
                         .I32(5)                  // A
                         .U8(6).I32(3).Text("hi") // S: BinaryObjectString #3
                         .U8(9).I32(4)            // Next: MemberReference #4
                         // ClassWithId #4 reusing the metadata of #1
                         .U8(1).I32(4).I32(1)
                         .I32(6)
                         .U8(9).I32(3) // the same text again: a reference
                         .U8(10)       // ObjectNull
                         .U8(11)       // MessageEnd
                         .b;
    EXPECT_EQ(Nrbf::Write(root), expected);

    Bytes list = Nrbf::Write(std::vector<int32_t>{7});
    // _items is declared as Object (2), which has no further type details, so the two 8s after the
    // type bytes belong to _size and _version. The elements follow as array #3, which is why
    // _items is a reference.
    Bytes expectedList = Stream{}
                             .Header()
                             .Library()
                             .U8(5).I32(1).Text("Vexo.List`1").I32(3).Text("_items").Text("_size").Text("_version")
                             .U8(2).U8(0).U8(0).U8(8).U8(8).I32(2)
                             .U8(9).I32(3).I32(1).I32(0)
                             .U8(15).I32(3).I32(1).U8(8).I32(7) // ArraySinglePrimitive Int32
                             .End()
                             .b;
    EXPECT_EQ(list, expectedList);

    Bytes boxed = Nrbf::Write(int32_t{9});
    // A bare number is boxed in a system class record (type 4). That record names no library, so
    // none is declared before it.
    Bytes expectedBoxed = Stream{}
                              .Header()
                              .U8(4).I32(1).Text("System.Int32").I32(1).Text("m_value").U8(0).U8(8)
                              .I32(9)
                              .End()
                              .b;
    EXPECT_EQ(boxed, expectedBoxed);
}

// A text written again is a reference to the first; texts that share a length, a prefix or their
// first 8 bytes and differ in one byte anywhere are each written in full.
TEST_F(NrbfTest, ATextIsReferredToOnlyWhereItIsIdentical) {
    // Holds 232 texts: for each length from 1 to 20 one of plain 'a' and one for every position
    // changed to 'b', which makes 230, plus the two below. Lengths on both sides of 8 and 16 catch
    // a comparison that treats the last few bytes differently.
    std::vector<std::string> texts;
    for (size_t n = 1; n <= 20; ++n) {
        const std::string plain(n, 'a');
        texts.push_back(plain);
        for (size_t i = 0; i < n; ++i) {
            std::string t = plain;
            t[i] = 'b';
            texts.push_back(t);
        }
    }
    // These two agree up to the first zero byte and differ in length alone. They would be taken
    // for one text if compared as C strings or padded with zeros to 8 bytes.
    texts.push_back(std::string("ab\0", 3));
    texts.push_back(std::string("ab\0\0\0\0\0\0\0", 9));
    std::vector<std::string> twice = texts;
    twice.insert(twice.end(), texts.begin(), texts.end());

    const Bytes once = Nrbf::Write(texts), again = Nrbf::Write(twice);
    EXPECT_EQ(Nrbf::Read<std::vector<std::string>>(once), texts);
    EXPECT_EQ(Nrbf::Read<std::vector<std::string>>(again), twice);
    // A reference is one type byte and a four-byte id, so the 232 repeats add 1160 bytes. The
    // array length and _size are fixed-width and do not grow.
    EXPECT_EQ(again.size(), once.size() + 5 * texts.size()); // every second copy a 5-byte reference

    // Map keys too: the keys of a second map are references to the first map's.
    OrderedMap<std::string, int32_t> kills{{"MRAT001", 4}, {"MBND001", 5}, {"MORC0011", 2}};
    std::vector<OrderedMap<std::string, int32_t>> maps{kills, kills};
    // The keys stay the same while one value differs, so shared key texts must not lead to shared
    // values.
    maps[1].set("MRAT001", 9);
    EXPECT_EQ(RoundTrip(maps), maps);
}

TEST_F(NrbfTest, DateTimesCarryTheirKindInTheTopBits) {
    DateTime d{0x123456789ABCll, DateTime::Kind::Local};
    Bytes bytes = Nrbf::Write(std::vector<DateTime>{d});
    uint64_t raw;
    // The stream ends with the eight bytes of the single element and the MessageEnd byte, so the
    // element starts nine bytes before the end.
    std::memcpy(&raw, bytes.data() + bytes.size() - 9, 8);
    // Ticks fill the low 62 bits and the kind the top two, where Local is 2.
    EXPECT_EQ(raw, 0x123456789ABCull | 2ull << 62);
    // Kind 3 (a local time of an ambiguous hour) reads as local.
    std::memcpy(bytes.data() + bytes.size() - 9, &(raw = 0x42ull | 3ull << 62), 8);
    auto back = Nrbf::Read<std::vector<DateTime>>(bytes);
    EXPECT_EQ(back[0], (DateTime{0x42, DateTime::Kind::Local}));
    // Negative ticks have their top bits set, which is where the kind goes, so they cannot be
    // represented and must be refused.
    EXPECT_THROW(Nrbf::Write(DateTime{-1, DateTime::Kind::Utc}), SerializationError);
}

TEST_F(NrbfTest, RecordsMayGainAndLoseMembers) {
    auto a = std::make_shared<FxPairA>();
    a->Count = 41;
    a->Label = "kept";
    a->Extra = 9;
    Bytes bytes = Nrbf::Write(a);
    // The class names have equal length, so the bytes can be relabelled in place and read as a
    // class with other members. Members are then matched by name, and Extra, which is in the
    // stream, must not prevent the read.
    Replace(bytes, "FxPairA", "FxPairB");
    auto b = Nrbf::Read<std::shared_ptr<FxPairB>>(bytes);
    EXPECT_EQ(b->Label, "kept");
    EXPECT_EQ(b->Count, 41); // an Int32 widens to an Int64 member
    EXPECT_EQ(b->Fresh, 2.5); // absent from the file: the constructor's default

    // The stream was already renamed once, so the search is for FxPairB and no longer for FxPairA.
    Replace(bytes, "FxPairB", "FxPairC"); // Count is a text there
    try {
        Nrbf::Read<std::shared_ptr<FxPairC>>(bytes);
        FAIL() << "a member of another type was accepted";
    } catch (const InvalidCastError&) {
        FAIL() << "a member mismatch is not a cast of the root";
    } catch (const SerializationError& e) {
        // The message has to name the member, so that a mismatch can be traced in a large record.
        EXPECT_NE(std::string(e.what()).find("Count"), std::string::npos) << e.what();
    }
}

TEST_F(NrbfTest, WrongRootClassIsAnInvalidCast) {
    Bytes leaf = Nrbf::Write(MakeLeaf("l", 1));
    Bytes list = Nrbf::Write(std::vector<int32_t>{1});
    Bytes text = Nrbf::Write(std::string("t"));
    Bytes number = Nrbf::Write(int64_t{1} << 40);
    EXPECT_THROW(Nrbf::Read<std::shared_ptr<FxAll>>(leaf), InvalidCastError);
    EXPECT_THROW(Nrbf::Read<std::shared_ptr<FxShape>>(leaf), InvalidCastError);
    EXPECT_THROW(Nrbf::Read<std::shared_ptr<FxLeaf>>(list), InvalidCastError);
    EXPECT_THROW(Nrbf::Read<std::string>(leaf), InvalidCastError);
    EXPECT_THROW(Nrbf::Read<std::vector<int32_t>>(text), InvalidCastError);
    EXPECT_THROW(Nrbf::Read<int32_t>(number), InvalidCastError); // would not fit
    EXPECT_THROW((Nrbf::Read<OrderedMap<std::string, int32_t>>(list)), InvalidCastError);
    // Widening at the root is allowed, from Int32 to Int64. Narrowing is refused above, where 2^40
    // does not fit an Int32.
    EXPECT_EQ(Nrbf::Read<int64_t>(Nrbf::Write(int32_t{-3})), -3);
    // Written through its own type and read through the base: the stream's class name decides
    // which class is built.
    auto shape = Nrbf::Read<std::shared_ptr<FxShape>>(Nrbf::Write(std::make_shared<FxCircle>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<FxCircle>(shape));
}

TEST_F(NrbfTest, AReusedStreamHoldsExactlyEachNewStream) {
    // Large, then a write that throws, then small (the buffer's tail is stale), then larger than
    // the buffer has grown so far: each time the same bytes as a fresh write.
    auto big = MakeFullAll();
    // All texts differ, so none shrinks to a reference. Each takes at least 12 bytes (type, id,
    // length and six characters), over 240,000 in total.
    std::vector<std::string> many;
    for (int i = 0; i < 20000; ++i) many.push_back("text " + std::to_string(i));
    auto loop = std::make_shared<FxNode>();
    loop->Next = loop;
    Nrbf::Stream stream;
    Nrbf::WriteValue(&big, DescOf<decltype(big)>(), stream);
    EXPECT_EQ(Bytes(stream.Bytes().begin(), stream.Bytes().end()), Nrbf::Write(big));
    EXPECT_THROW(Nrbf::WriteValue(&loop, DescOf<decltype(loop)>(), stream), SerializationError);
    // After a failed write the stream counts as empty, so a caller cannot pick up half a value or
    // the previous one.
    EXPECT_EQ(stream.size, 0u);
    // The node owned itself through Next. Breaking the link lets it be freed and makes the object
    // ordinary again.
    loop->Next.reset();
    const int32_t small = 7;
    Nrbf::WriteValue(&small, DescOf<int32_t>(), stream);
    // Bytes() must end at the current size and not at the buffer's capacity, since remains of the
    // large write still lie behind it.
    EXPECT_EQ(Bytes(stream.Bytes().begin(), stream.Bytes().end()), Nrbf::Write(small));
    EXPECT_EQ(Nrbf::Read<int32_t>(stream.Bytes()), 7);
    Nrbf::WriteValue(&many, DescOf<decltype(many)>(), stream);
    EXPECT_GT(stream.size, size_t{1} << 16);
    EXPECT_EQ(Bytes(stream.Bytes().begin(), stream.Bytes().end()), Nrbf::Write(many));
    EXPECT_EQ(Nrbf::Read<std::vector<std::string>>(stream.Bytes()), many);
}

TEST_F(NrbfTest, RefusesToWriteACycle) {
    auto a = std::make_shared<FxNode>();
    auto b = std::make_shared<FxNode>();
    a->Next = b;
    b->Next = a;
    EXPECT_THROW(Nrbf::Write(a), SerializationError);
    // Now a leads to b and b to itself, so the cycle does not pass through the root. Checking only
    // for a return to the root would miss it.
    b->Next = b;
    EXPECT_THROW(Nrbf::Write(a), SerializationError);
    // Without these resets the shared pointers would keep the nodes alive for ever.
    a->Next.reset();
    b->Next.reset();
}

TEST_F(NrbfTest, FailedReadLeavesTheValueUntouched) {
    auto mine = std::make_shared<FxCircle>();
    mine->Radius = 9;
    // The target already holds a value, so a reader that cleared or filled it while reading would
    // be noticed.
    std::vector<std::shared_ptr<FxCircle>> target{mine};
    // A list whose second element is of another class: found only after the first is built.
    std::vector<std::shared_ptr<FxShape>> shapes{std::make_shared<FxCircle>(), std::make_shared<FxSquare>()};
    Bytes bytes = Nrbf::Write(shapes);
    EXPECT_THROW(Nrbf::ReadValue(bytes, &target, DescOf<decltype(target)>()), SerializationError);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0], mine);

    std::shared_ptr<FxAll> slot = std::make_shared<FxAll>();
    auto before = slot;
    Bytes full = Nrbf::Write(MakeFullAll());
    // Only the MessageEnd byte is cut off. Every member can be read, and the error turns up at the
    // last moment, when a careless reader would already have replaced the slot.
    full.resize(full.size() - 1);
    EXPECT_THROW(Nrbf::ReadValue(full, &slot, DescOf<decltype(slot)>()), SerializationError);
    EXPECT_EQ(slot, before);
}

TEST_F(NrbfTest, EveryTruncationIsRefused) {
    // The record is kept small because the loop below reads every prefix of it, which costs time
    // in the square of its size. It still has texts, a map, an unset optional and a polymorphic
    // member.
    auto e = std::make_shared<FxAll>();
    e->Words = {"a", "b"};
    e->ById.set(1, MakeLeaf("one", 1));
    e->Holes = {std::nullopt, 2};
    e->Poly = std::make_shared<FxCircle>();
    Bytes bytes = Nrbf::Write(e);
    // Shows that the whole stream is readable. Otherwise the loop could pass because of some
    // unrelated error.
    ASSERT_NO_THROW(Nrbf::Read<std::shared_ptr<FxAll>>(bytes));
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(Nrbf::Read<std::shared_ptr<FxAll>>(std::span(bytes).first(n)), SerializationError) << n;
}

TEST_F(NrbfTest, HostileStreamsAreRefused) {
    Bytes good = Nrbf::Write(MakeLeaf("abc", 1));
    // Overwrites bytes in a copy of the good stream without changing its length, so each case
    // differs from a readable stream in one place only.
    auto patched = [&](size_t at, std::vector<uint8_t> with) {
        Bytes b = good;
        std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    // Offsets in `good`: header 0..16, library 17..31, class record from 32.
    const size_t nameLen = 32 + 1 + 4;     // length prefix of "FxLeaf"
    // The name takes one length byte and six letters, hence 7.
    const size_t memberCount = nameLen + 7; // after the class name
    // Each node's Next is the following node written inline, 100000 levels down.
    Stream deep;
    deep.Header().Library().NodeClass(1).I32(0);
    // Each record leaves out its Next, so the record written by the following turn becomes that
    // value. The ObjectNull after the loop closes the innermost one.
    for (int i = 2; i < 100000; ++i) deep.U8(1).I32(i).I32(1).I32(0);
    deep.U8(10).End();
    const Bytes deepInline = deep.b;
    struct Case {
        const char* name;
        Bytes bytes;
        Limits limits;
    };
    // Offset 1 is the root id and 9 the major version. The length FF FF FF FF 07 decodes to
    // 0x7FFFFFFF, the largest that fits 31 bits, and ending in 0F it needs 32. Record types 13 and
    // 14 are runs of nulls, counted in one byte or four: a run of 3 in an array of 2 is too long,
    // and a run of 0 would make no progress. Cases with their own Limits use streams that break
    // that limit; the others run with the defaults.
    const std::vector<Case> cases = {
        {"zero length", {}, {}},
        {"garbage", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', 0xFF, 0x00, 0x13}, {}},
        {"text instead of a stream", Bytes(good.size(), 'x'), {}},
        {"wrong version", patched(9, {2, 0, 0, 0}), {}},
        {"huge text length", patched(nameLen, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}), {}},
        {"text length prefix past 31 bits", patched(nameLen, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), {}},
        {"huge member count", patched(memberCount, {0xFF, 0xFF, 0xFF, 0x7F}), {}},
        {"negative member count", patched(memberCount, {0xFF, 0xFF, 0xFF, 0xFF}), {}},
        {"unknown record type", patched(32, {0x30}), {}},
        {"remoting method record", patched(32, {21}), {}},
        {"root id missing", patched(1, {9, 0, 0, 0}), {}},
        {"trailing bytes", [&] { Bytes b = good; b.push_back(0); return b; }(), {}},
        {"stream larger than the cap", good, Limits{.maxBytes = 16}},
        {"more records than the cap", good, Limits{.maxRecords = 2}},
        {"unknown class", [&] { Bytes b = good; Replace(b, "FxLeaf", "FxLeaX"); return b; }(), {}},
        {"reference to a missing object",
         Stream{}.Header().Library().NodeClass(1).I32(0).U8(9).I32(77).End().b, {}},
        {"reference cycle", Stream{}.Header().Library().NodeClass(1).I32(0).U8(9).I32(1).End().b, {}},
        {"two-step reference cycle",
         Stream{}.Header().Library().NodeClass(1).I32(0).U8(9).I32(3).U8(1).I32(3).I32(1).I32(0).U8(9).I32(1).End().b, {}},
        {"duplicate object id", Stream{}.Header().Library().NodeClass(1).I32(0).U8(9).I32(1).U8(1).I32(1).I32(1).I32(0).U8(10).End().b, {}},
        {"ClassWithId before its metadata", Stream{}.Header().U8(1).I32(1).I32(5).End().b, {}},
        {"array longer than the stream", Stream{}.Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).End().b, {}},
        {"null run past the array", Stream{}.Header().U8(16).I32(1).I32(2).U8(13).U8(3).End().b, {}},
        {"empty null run", Stream{}.Header().U8(16).I32(1).I32(2).U8(14).I32(0).End().b, {}},
        {"huge null run", Stream{}.Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End().b, Limits{.maxRecords = 1000}},
        {"excessive inline depth", deepInline, {}},
        {"message end missing", Bytes(good.begin(), good.end() - 1), {}},
    };
    for (const Case& c : cases) {
        // The streams are built from either class, so each is read as both. Where the root class
        // differs from the one asked, the read may be refused for that reason alone; the matching
        // one reaches the damage described by the case.
        EXPECT_THROW(Nrbf::Read<std::shared_ptr<FxNode>>(c.bytes, c.limits), SerializationError) << c.name;
        EXPECT_THROW(Nrbf::Read<std::shared_ptr<FxLeaf>>(c.bytes, c.limits), SerializationError) << c.name;
    }
    // A class naming a library that was never defined.
    Bytes noLib = Stream{}.Header().NodeClass(1, 5).I32(0).U8(10).End().b;
    EXPECT_THROW(Nrbf::Read<std::shared_ptr<FxNode>>(noLib), SerializationError);
}

TEST_F(NrbfTest, DepthAndExpansionAreCapped) {
    auto head = std::make_shared<FxNode>();
    auto node = head;
    // Appends a node and steps onto it: Next is assigned first, then node takes the same pointer.
    // The chain ends up with 31 nodes.
    for (int i = 0; i < 30; ++i) node = node->Next = std::make_shared<FxNode>();
    Bytes bytes = Nrbf::Write(head);
    EXPECT_NO_THROW(Nrbf::Read<std::shared_ptr<FxNode>>(bytes));
    EXPECT_THROW(Nrbf::Read<std::shared_ptr<FxNode>>(bytes, Limits{.maxDepth = 10}), SerializationError);
    // The writer refuses what the reader would refuse.
    for (int i = 0; i < 1100; ++i) node = node->Next = std::make_shared<FxNode>();
    // The chain now has 1131 nodes, too deep for the default limits.
    EXPECT_THROW(Nrbf::Write(head), SerializationError);
    while (head) head = std::move(head->Next); // unlink one by one

    // One small array referred to a thousand times expands a thousandfold.
    Stream s;
    // An outer object array of 1000 elements at the root, without a list class around it. Its
    // first element is array #2, written in place, and the other 999 are references to it.
    s.Header().U8(16).I32(1).I32(1000);
    s.U8(15).I32(2).I32(1000).U8(8);
    for (int i = 0; i < 1000; ++i) s.I32(i);
    for (int i = 1; i < 1000; ++i) s.U8(9).I32(2);
    s.End();
    using Grid = std::vector<std::vector<int32_t>>;
    // The stream has 9032 bytes, about 4000 for the numbers and 5000 for the references. Vectors
    // hold their elements by value, so each reference becomes a full copy and a million integers
    // result, about 111 for each byte of input.
    ASSERT_LT(s.b.size(), 10000u);
    EXPECT_THROW(Nrbf::Read<Grid>(s.b), SerializationError) << "a million elements from 9 KB";
    EXPECT_EQ(Nrbf::Read<Grid>(s.b, Limits{.maxExpansion = 200}).size(), 1000u);
    // The expansion allowance is the one that just sufficed, so here maxRecords must stop the
    // read. It has to count the expanded elements, since the stream itself holds only about a
    // thousand records.
    EXPECT_THROW(Nrbf::Read<Grid>(s.b, Limits{.maxRecords = 100000, .maxExpansion = 200}), SerializationError);
}

// Tiny streams that declare millions of slots filled by one run of nulls: refused before anything
// large is built. Each read runs in a child whose address space may grow by 256 MB at most.
TEST_F(NrbfTest, TinyStreamsClaimingHugeCountsAreRefusedWithinAMemoryBudget) {
    constexpr int32_t HUGE_COUNT = 50'000'000;
    // An object array of 50 million elements, all in one run of nulls: 32 bytes.
    const Bytes nullArray = Stream{}.Header().U8(16).I32(1).I32(HUGE_COUNT).U8(14).I32(HUGE_COUNT).End().b;
    // 17 bytes of header, 9 of array, 5 of null run and 1 of MessageEnd.
    ASSERT_EQ(nullArray.size(), 32u);
    // A string array alike inside a list: each null would become an empty text.
    const Bytes nullTexts = Stream{}.Header().U8(17).I32(1).I32(HUGE_COUNT).U8(14).I32(HUGE_COUNT).End().b;
    // A record whose list member declares them.
    const Bytes nullMember = Stream{}
                                 .Header()
                                 .Library()
                                 .U8(5).I32(1).Text("FxSquare").I32(2).Text("Area").Text("Inside").U8(0).U8(5).U8(6).I32(2)
                                 .I16(0).I16(0).I16(0).I16(0) // Area 0.0
                                 .U8(9).I32(3)
                                 .U8(16).I32(3).I32(HUGE_COUNT).U8(14).I32(HUGE_COUNT)
                                 .End()
                                 .b;
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    // Even the smallest slots, optional integers of 8 bytes, would need 400 MB for 50 million
    // elements, well over the budget. Reserving by the declared count therefore fails in every
    // typed case.
    const std::vector<Case> cases = {
        {"records", [&] { Nrbf::Read<std::vector<std::shared_ptr<FxLeaf>>>(nullArray); }},
        {"texts", [&] { Nrbf::Read<std::vector<std::string>>(nullTexts); }},
        {"optionals", [&] { Nrbf::Read<std::vector<std::optional<int32_t>>>(nullArray); }},
        {"a member", [&] { Nrbf::Read<std::shared_ptr<FxShape>>(nullMember); }},
        {"a bare document", [&] { Nrbf::Document::Parse(nullArray); }},
    };
    for (const Case& c : cases) {
        // The exit code carries the result: 0 for refused, 2 for read to the end, 3 when the limit
        // could not be set. An allocation failure is no SerializationError and so never counts as
        // a refusal.
        const int code = TestSupport::RunInChild([&] {
            // The limit is set inside the child, so the test process and the later cases keep
            // their memory.
            if (!TestSupport::LimitAddressSpaceGrowth(size_t{256} << 20)) return 3;
            try {
                c.read();
            } catch (const SerializationError&) {
                return 0;
            }
            return 2;
        });
        EXPECT_EQ(code, 0) << c.name << (code == 2 ? ": read" : ": over the budget or crashed");
    }
}

TEST_F(NrbfTest, TheWriterNeverWritesWhatTheReaderRefuses) {
    struct Case {
        const char* name;
        size_t nulls;
        bool writable;
    };
    for (const Case& c : {Case{"a run of nulls within the floor", 60'000, true}, Case{"a run of a million nulls", 1'000'000, false}}) {
        // Consecutive nulls shrink to one short run on the wire, so the stream stays tiny while
        // the reader would have to build every slot. The writer must apply the reader's expansion
        // limit by itself.
        std::vector<std::shared_ptr<FxLeaf>> sparse(c.nulls);
        sparse.push_back(MakeLeaf("last", 1));
        if (!c.writable) {
            EXPECT_THROW(Nrbf::Write(sparse), SerializationError) << c.name;
            continue;
        }
        Bytes bytes = Nrbf::Write(sparse);
        EXPECT_EQ(Nrbf::Read<std::vector<std::shared_ptr<FxLeaf>>>(bytes).size(), c.nulls + 1) << c.name;
    }
    // One long text referred to from many places: each copy is text built.
    auto wordy = std::make_shared<FxAll>();
    // Two million characters once read, from one text of 100 and some 100,000 bytes of references.
    wordy->Words.assign(20'000, std::string(100, 'w'));
    EXPECT_THROW(Nrbf::Write(wordy), SerializationError);
    // 200 copies make only 20,000 characters, which is within the limits. The same kind of sharing
    // is fine in moderation.
    wordy->Words.resize(200);
    EXPECT_EQ(Nrbf::Read<std::shared_ptr<FxAll>>(Nrbf::Write(wordy))->Words.size(), 200u);
}

// A list, or the values of a map, of another class than asked is another value under the key, not
// a damaged one: the same invalid cast as a root record of another class.
TEST_F(NrbfTest, AListOfAnotherClassIsAnInvalidCast) {
    const Bytes leaves = Nrbf::Write(std::vector<std::shared_ptr<FxLeaf>>{MakeLeaf("a", 1), nullptr, MakeLeaf("b", 2)});
    OrderedMap<std::string, std::shared_ptr<FxLeaf>> byName;
    byName.set("a", MakeLeaf("a", 1));
    const Bytes leafMap = Nrbf::Write(byName);
    using Circles = std::vector<std::shared_ptr<FxCircle>>;
    EXPECT_THROW(Nrbf::Read<Circles>(leaves), InvalidCastError);
    EXPECT_THROW(Nrbf::Read<std::vector<std::shared_ptr<FxShape>>>(leaves), InvalidCastError);
    EXPECT_THROW((Nrbf::Read<OrderedMap<std::string, std::shared_ptr<FxCircle>>>(leafMap)), InvalidCastError);
    EXPECT_THROW(Nrbf::Read<Circles>(Nrbf::Write(std::vector<int32_t>{1, 2})), InvalidCastError);
    EXPECT_THROW(Nrbf::Read<Circles>(Nrbf::Write(std::vector<std::string>{"x"})), InvalidCastError);
    // A mixed list is not what was asked for either.
    const Bytes mixed = Nrbf::Write(std::vector<std::shared_ptr<FxShape>>{std::make_shared<FxCircle>(), std::make_shared<FxSquare>()});
    // The first element is a circle and fits. The square after it must still give the cast error,
    // not a general one.
    EXPECT_THROW(Nrbf::Read<Circles>(mixed), InvalidCastError);
    EXPECT_EQ(Nrbf::Read<Circles>(Nrbf::Write(Circles{})).size(), 0u);

    // A record of the wrong class deep inside the value is damage, not a cast.
    auto all = std::make_shared<FxAll>();
    all->One = MakeLeaf("one", 1);
    Bytes nested = Nrbf::Write(all);
    // The name is changed in the type declared for the member as well as in the record, so the
    // stream agrees with itself and only the expected member type is violated.
    ReplaceAll(nested, "FxLeaf", "FxNode");
    try {
        Nrbf::Read<std::shared_ptr<FxAll>>(nested);
        ADD_FAILURE() << "read";
    } catch (const InvalidCastError& e) {
        ADD_FAILURE() << "a cast: " << e.what();
    } catch (const SerializationError&) {
    }
    Bytes nodes = Nrbf::Write(std::vector<std::shared_ptr<FxLeaf>>{MakeLeaf("x", 1)});
    ReplaceAll(nodes, "FxLeaf", "FxNode");
    // The same renaming as in the nested case, but here the class is that of the root list's
    // elements, which makes it a cast error.
    EXPECT_THROW(Nrbf::Read<std::vector<std::shared_ptr<FxLeaf>>>(nodes), InvalidCastError);
}

TEST_F(NrbfTest, ReadsFormsOtherWritersUse) {
    // A record written with ClassWithMembers (no member types), its int boxed, a library declared
    // inline, a string inlined in an object array and a BinaryArray of rank 1.
    Bytes b = Stream{}
                  .Header()
                  .U8(12).I32(2).Text("VexoGuild")
                  .U8(3).I32(1).Text("FxAll").I32(4).Text("I32").Text("Words").Text("MaybeInt").Text("Numbers").I32(2)
                  .U8(8).U8(8).I32(12)                                      // MemberPrimitiveTyped Int32
                  .U8(9).I32(5)                                             // Words: a forward reference
                  .U8(10)                                                   // MaybeInt: null
                  .U8(7).I32(6).U8(0).I32(1).I32(2).U8(0).U8(7).I16(3).I16(-4) // BinaryArray Int16 [3, -4]
                  .U8(16).I32(5).I32(2).U8(6).I32(7).Text("w").U8(9).I32(7)
                  .End()
                  .b;
    auto e = Nrbf::Read<std::shared_ptr<FxAll>>(b);
    EXPECT_EQ(e->I32, 12);
    EXPECT_EQ(e->Words, (std::vector<std::string>{"w", "w"}));
    // S is not among the four members in the stream, so it keeps the constructor's value.
    EXPECT_EQ(e->S, "default");
    EXPECT_EQ(e->Numbers, (std::vector<int32_t>{3, -4})); // Int16 elements widen
}

TEST_F(NrbfTest, DocumentExposesTheGenericGraph) {
    Bytes bytes = Nrbf::Write(MakeFullAll());
    Nrbf::Document doc = Nrbf::Document::Parse(bytes);
    const Nrbf::Object& root = doc.Root();
    ASSERT_EQ(root.kind, Nrbf::Object::Kind::Class);
    EXPECT_EQ(doc.ClassOf(root).name, "FxAll");
    EXPECT_EQ(doc.LibraryName(doc.ClassOf(root).libraryId), "VexoGuild");
    // Gives the position of the member in the class, or a negative number if there is none, so it
    // must be checked before it is used as an index.
    int s = doc.FindMember(root, "S");
    ASSERT_GE(s, 0);
    const Nrbf::Value& v = doc.Values(root)[static_cast<size_t>(s)];
    // A text is an object of its own and not stored in the member. The value holds an id, which At
    // turns into the object and Text into characters.
    ASSERT_EQ(v.tag, Nrbf::Value::Tag::Object);
    EXPECT_EQ(doc.Text(doc.At(v.object)), "Grüße, 世界 🎲");
}
