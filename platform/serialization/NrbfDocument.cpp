/*
 * Reads a binary stream in one forward pass into a Document of flat tables, where objects, slot
 * values, classes and members point at one another by index. Document::Parse runs a Parser, whose
 * Run checks the header and then hands each top-level object to ParseObject; Slots and RecordValue
 * recurse back into it for objects given inline. References may point forward, so their slots hold
 * an id until the end of the message, when ResolveReferences turns the ids into object indices.
 * Strings, names and fixed-width arrays are not copied but kept as offsets or views, so the
 * caller's bytes must outlive the Document.
 */
#include "platform/serialization/NrbfDocument.h"
#include "platform/system/DateTime.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>

namespace Platform::Nrbf {

// Numbers are copied straight from the stream without swapping bytes: 2C 01 read as an Int16 must
// give 300.
static_assert(std::endian::native == std::endian::little, "the stream is little-endian and read in place");

// The answer 0 means "no fixed width": a Char takes one to four UTF-8 bytes and a Decimal is a
// length-prefixed text. Primitive and PrimitiveArray branch on that 0, so a new fixed-width kind
// must be listed here to be read in place.
size_t PrimitiveSize(PrimitiveType p) {
    switch (p) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 0;
    }
}

// Gives names for error messages, so an unknown code yields "?" instead of failing.
std::string_view PrimitiveName(PrimitiveType p) {
    switch (p) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
    default: return "?";
    }
}

namespace {

bool IsValuePrimitive(uint8_t p) { // a primitive that can carry a value
    // The format leaves code 4 unused, and 17 and 18 are Null and String, which no primitive slot
    // may hold.
    return p >= 1 && p <= 16 && p != 4;
}

// Width of each primitive code of a fixed width, 0 for the rest (Char, Decimal, non-values): looked
// up for every primitive read.
const std::array<uint8_t, 256>& FixedSizes() {
    // Built on the first call. With 256 entries any byte from the stream is a valid index, and an
    // invalid code finds 0, which sends Primitive to OtherPrimitive to be refused.
    static const std::array<uint8_t, 256> sizes = [] {
        std::array<uint8_t, 256> out{};
        for (int code = 0; code < 256; ++code)
            if (IsValuePrimitive(static_cast<uint8_t>(code)))
                out[static_cast<size_t>(code)] = static_cast<uint8_t>(PrimitiveSize(static_cast<PrimitiveType>(code)));
        return out;
    }();
    return sizes;
}

// A slot read as a record rather than as a primitive of its declared type (no primitive has code 0).
inline constexpr uint8_t RECORD_SLOT = 0;

// The caller must already know that PrimitiveSize(p) bytes are readable at `at`. Signed kinds are
// sign-extended to 64 bits and unsigned ones zero-extended: the bytes FE FF give -2 as an Int16
// but 65534 as a UInt16. Single and Double keep their raw bit pattern.
Value DecodeFixed(PrimitiveType p, const uint8_t* at) {
    Value v;
    v.tag = Value::Tag::Primitive;
    v.prim = p;
    switch (p) {
    // Any non-zero byte counts as true and is stored as 1.
    case PrimitiveType::Boolean: v.bits = at[0] != 0; break;
    case PrimitiveType::Byte: v.bits = at[0]; break;
    case PrimitiveType::SByte: v.bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(at[0]))); break;
    case PrimitiveType::Int16: {
        int16_t x;
        std::memcpy(&x, at, 2);
        v.bits = static_cast<uint64_t>(static_cast<int64_t>(x));
        break;
    }
    case PrimitiveType::UInt16: {
        uint16_t x;
        std::memcpy(&x, at, 2);
        v.bits = x;
        break;
    }
    case PrimitiveType::Int32: {
        int32_t x;
        std::memcpy(&x, at, 4);
        v.bits = static_cast<uint64_t>(static_cast<int64_t>(x));
        break;
    }
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: {
        uint32_t x;
        std::memcpy(&x, at, 4);
        v.bits = x;
        break;
    }
    // Copies eight bytes whatever the kind, so Char and Decimal must be handled before this
    // function is called.
    default: std::memcpy(&v.bits, at, 8); break; // the 8-byte kinds
    }
    return v;
}

} // namespace

// Good for one stream. The cursor p only moves forward, and the Document is filled as it goes, so
// after a throw it is half built and must be dropped.
class Parser {
public:
    Parser(std::span<const uint8_t> b, const Limits& l, Document& d)
        : begin(b.data()), p(b.data()), end(b.data() + b.size()), limits(l), doc(d) {
        // Ids up to this bound are looked up in a flat table; others (rare) in a hash map.
        denseLimit = b.size() / 4 + 64;
        // With the default limits a stream of 1000 bytes may declare 65536 + 8 * 1000 = 73536
        // slots.
        valueBudget = l.ElementBudget(b.size());
    }

    void Run() {
        const size_t size = static_cast<size_t>(end - begin);
        // Offsets into the stream are stored in 32 bits, so this second bound holds even when the
        // caller raises maxBytes.
        if (size > limits.maxBytes || size > UINT32_MAX)
            Fail("the stream is larger than " + std::to_string(std::min<size_t>(limits.maxBytes, UINT32_MAX)) + " bytes");
        if (p == end) Fail("the stream is empty");
        if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail("the stream does not start with a serialization header");
        // Only remembered here: the root object may come anywhere in the stream, so its id is
        // looked up after all objects are read.
        int32_t rootId = I32();
        doc.headerId = I32();
        int32_t major = I32();
        int32_t minor = I32();
        if (major != 1 || minor != 0) Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            // Counted before the type byte is read, so libraries and the closing MessageEnd use up
            // the record limit too.
            CountRecord();
            uint8_t rt = U8();
            if (rt == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (rt == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                ParseLibrary();
                continue;
            }
            if (!IsReferenceable(rt)) Fail(RecordName(rt) + " cannot stand at the top level", 1);
            ParseObject(rt, 0);
        }
        if (p != end) Fail("data after the end of the message");
        // Must wait for the end of the message, since a slot may refer to an object defined after
        // it.
        ResolveReferences();
        if (rootId == 0) Fail("the stream has no root object");
        doc.rootIndex = Resolve(rootId, "the root object is missing: #");
    }

private:
    // Every reference points at an object of the stream. A reference to a missing one is reported
    // as met in the objects' order of completion, then their slots' order.
    void ResolveReferences() {
        bool missing = false;
        // This pass goes in reading order and only notes that something is missing; which
        // reference to report is settled below.
        for (uint32_t at : pendingRefs) {
            Value& v = doc.values[at];
            uint32_t index;
            // The id was stored as 32 unsigned bits. The two casts restore its sign, so 0xFFFFFFFF
            // is looked up as -1.
            if (!Lookup(static_cast<int32_t>(static_cast<uint32_t>(v.bits)), index)) {
                missing = true;
                continue;
            }
            v.object = index;
            v.tag = Value::Tag::Object;
            v.bits = 0;
        }
        if (!missing) return;
        // Slots that were resolved carry the Object tag by now, so any Ref still found is a
        // missing one and Resolve throws on the first.
        for (uint32_t o : completed)
            for (const Value& v : doc.Values(doc.objects[o]))
                if (v.tag == Value::Tag::Ref)
                    Resolve(static_cast<int32_t>(static_cast<uint32_t>(v.bits)), "a reference to the missing object #");
    }

    // `back` is the number of bytes already consumed past the offending item. After an I32 read at
    // byte 17 the cursor stands at 21, and a `back` of 4 reports byte 17.
    [[noreturn, gnu::cold, gnu::noinline]] void Fail(const std::string& what, size_t back = 0) const {
        size_t at = static_cast<size_t>(p - begin) - back;
        throw SerializationError("nrbf: " + what + " (at byte " + std::to_string(at) + ")");
    }

    [[gnu::always_inline]] void Need(size_t n) const {
        // Compares with the bytes left instead of computing p + n, which could pass the end of the
        // buffer for a large n. It relies on p never exceeding end.
        if (static_cast<size_t>(end - p) < n) [[unlikely]] Fail("the stream ends too early");
    }
    [[gnu::always_inline]] uint8_t U8() {
        Need(1);
        return *p++;
    }
    [[gnu::always_inline]] int32_t I32() {
        Need(4);
        int32_t x;
        // Values in the stream have no alignment, so they are copied out and not read through a
        // cast pointer.
        std::memcpy(&x, p, 4);
        p += 4;
        return x;
    }
    int32_t Count(const char* what) {
        int32_t n = I32();
        // Refused here because callers cast the count to size_t, where a negative one would become
        // enormous.
        if (n < 0) Fail(std::string("a negative ") + what, 4);
        return n;
    }
    // 7-bit length-prefixed UTF-8.
    std::string_view Text() {
        if (p != end && *p < 0x80) [[likely]] { // a length under 128: one byte
            const uint32_t len = *p++;
            Need(len);
            std::string_view s(reinterpret_cast<const char*>(p), len);
            p += len;
            return s;
        }
        // Each byte gives seven bits, lowest first, and its top bit says that another follows. The
        // prefix AC 02 is 0x2C + (2 << 7) = 44 + 256 = 300.
        uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = U8();
            // The fifth byte may add only three bits and may not announce a sixth, so a length
            // stays below 2^31 and the shift never passes 28.
            if (shift == 28 && (b & 0xF8) != 0) Fail("a text length prefix is too large", 1);
            len |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        Need(len);
        std::string_view s(reinterpret_cast<const char*>(p), len);
        p += len;
        return s;
    }
    // The view must lie inside the stream. The result fits 32 bits because Run refuses larger
    // streams.
    uint32_t Offset(std::string_view s) const { return static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(s.data()) - begin); }

    [[gnu::always_inline]] void CountRecord() {
        if (++records > limits.maxRecords) [[unlikely]] Fail("more than " + std::to_string(limits.maxRecords) + " records");
    }
    // Charged with a declared count before its slots are read, so a count the stream cannot
    // plausibly hold (a run of millions of nulls in a few bytes) fails before anything is built.
    void ChargeValues(size_t n) {
        // Written as a subtraction so that a huge n cannot overflow; valueCount never exceeds
        // valueBudget. With a budget of 73536 and 70000 used, 3536 more pass and 4000 fail.
        if (n > valueBudget - valueCount)
            Fail("more than " + std::to_string(valueBudget) + " values in a stream of " +
                 std::to_string(end - begin) + " bytes");
        valueCount += n;
    }

    // Lists exactly the records ParseObject has a case for. The two must change together, as
    // callers use this test to decide whether to call it.
    static bool IsReferenceable(uint8_t rt) {
        switch (static_cast<RecordType>(rt)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return true;
        default: return false;
        }
    }
    static std::string RecordName(uint8_t rt) {
        // Indexed by the record code, so the order of the names is that of the format's codes.
        static const char* const names[] = {"a serialization header",
                                            "ClassWithId",
                                            "SystemClassWithMembers",
                                            "ClassWithMembers",
                                            "SystemClassWithMembersAndTypes",
                                            "ClassWithMembersAndTypes",
                                            "BinaryObjectString",
                                            "BinaryArray",
                                            "MemberPrimitiveTyped",
                                            "MemberReference",
                                            "ObjectNull",
                                            "MessageEnd",
                                            "BinaryLibrary",
                                            "ObjectNullMultiple256",
                                            "ObjectNullMultiple",
                                            "ArraySinglePrimitive",
                                            "ArraySingleObject",
                                            "ArraySingleString"};
        if (rt < std::size(names)) return names[rt];
        if (rt == 21 || rt == 22) return "a remoting method record";
        return "an unknown record type " + std::to_string(rt);
    }

    // A library must be defined before the first class that names it, because ParseObject checks
    // the id as soon as it reads the class.
    void ParseLibrary() {
        int32_t id = I32();
        if (id <= 0) Fail("a library id must be positive", 4);
        std::string_view name = Text();
        if (!doc.libraries.emplace(id, name).second) Fail("library id " + std::to_string(id) + " is defined twice");
    }

    // --- object ids ---
    void Define(int32_t id, uint32_t index) {
        // Negative ids are accepted and kept in the sparse map; only 0 is refused, which also lets
        // Lookup fail for 0 without a special case.
        if (id == 0) Fail("an object id of 0");
        if (id > 0 && static_cast<size_t>(id) <= denseLimit) {
            // Grows at least twofold to keep repeated growth cheap. Only ids up to denseLimit get
            // here: a stream of 4000 bytes has a limit of 1064, so an id of 2000000 goes to the
            // map and does not inflate the table.
            if (dense.size() <= static_cast<size_t>(id)) dense.resize(std::max<size_t>(static_cast<size_t>(id) + 1, dense.size() * 2), 0);
            if (dense[static_cast<size_t>(id)] != 0) Fail("object id " + std::to_string(id) + " is defined twice");
            // Stored plus one so that 0 can mean "not defined": the object at index 0 is recorded
            // as 1.
            dense[static_cast<size_t>(id)] = index + 1;
            return;
        }
        if (!sparse.emplace(id, index).second) Fail("object id " + std::to_string(id) + " is defined twice");
    }
    // Must split ids between table and map by the same test as Define, or defined objects would
    // not be found. `index` is set only on success.
    bool Lookup(int32_t id, uint32_t& index) const {
        if (id > 0 && static_cast<size_t>(id) <= denseLimit) {
            if (static_cast<size_t>(id) >= dense.size() || dense[static_cast<size_t>(id)] == 0) return false;
            index = dense[static_cast<size_t>(id)] - 1;
            return true;
        }
        auto it = sparse.find(id);
        if (it == sparse.end()) return false;
        index = it->second;
        return true;
    }
    uint32_t Resolve(int32_t id, const char* what) const {
        uint32_t index;
        // Thrown without a byte position, since this runs after the whole stream was read and the
        // cursor no longer points at the culprit.
        if (!Lookup(id, index)) throw SerializationError(std::string("nrbf: ") + what + std::to_string(id));
        return index;
    }

    // Returns an index and not a reference, because later objects may move doc.objects. Callers
    // with slots register the object before reading them, so an inline child can already name its
    // parent in ClassWithId and share its class.
    uint32_t NewObject(const Object& o) {
        // The dense table stores index + 1 in 32 bits, so the largest index must leave room for
        // that.
        if (doc.objects.size() >= UINT32_MAX - 1) Fail("too many objects");
        doc.objects.push_back(o);
        uint32_t index = static_cast<uint32_t>(doc.objects.size() - 1);
        Define(o.id, index);
        return index;
    }


    Value Primitive(uint8_t code) {
        const size_t size = FixedSizes()[code];
        // Too few bytes left also ends up in OtherPrimitive, where Need reports it, so this path
        // does a single test.
        if (size != 0 && size <= static_cast<size_t>(end - p)) [[likely]] {
            Value v = DecodeFixed(static_cast<PrimitiveType>(code), p);
            p += size;
            return v;
        }
        return OtherPrimitive(code);
    }
    // A primitive of no fixed width, an invalid one, or one past the end of the stream.
    Value OtherPrimitive(uint8_t code) {
        if (!IsValuePrimitive(code)) Fail("invalid primitive type " + std::to_string(code));
        auto pt = static_cast<PrimitiveType>(code);
        if (pt == PrimitiveType::Decimal) {
            std::string_view s = Text();
            Value v;
            v.tag = Value::Tag::Primitive;
            v.prim = pt;
            // Kept as text, with the offset in the high half and the length in the low half: four
            // characters at byte 40 give 0x0000002800000004.
            v.bits = static_cast<uint64_t>(Offset(s)) << 32 | s.size();
            return v;
        }
        if (pt == PrimitiveType::Char) return CharValue();
        size_t n = PrimitiveSize(pt);
        Need(n);
        Value v = DecodeFixed(pt, p);
        p += n;
        return v;
    }
    Value CharValue() {
        uint8_t b0 = U8();
        uint32_t cp;
        int extra;
        // The lead byte gives the first bits of the code point and the number of bytes that
        // follow. C3 A9 starts with 3 and one extra byte, then 3 << 6 | 0x29 makes 0xE9.
        if (b0 < 0x80) {
            cp = b0;
            extra = 0;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            extra = 1;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            extra = 2;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            extra = 3;
        } else {
            Fail("a malformed UTF-8 character", 1);
        }
        for (int i = 0; i < extra; ++i) {
            uint8_t b = U8();
            if ((b & 0xC0) != 0x80) Fail("a malformed UTF-8 character", 1);
            cp = cp << 6 | (b & 0x3F);
        }
        Value v;
        v.tag = Value::Tag::Primitive;
        v.prim = PrimitiveType::Char;
        v.bits = cp;
        return v;
    }

    // A value given as a record: a member of a non-primitive type or an element of an object or
    // string array. `nulls` receives the rest of a run of nulls.
    Value RecordValue(int depth, int64_t& nulls) {
        for (;;) {
            CountRecord();
            uint8_t rt = U8();
            switch (static_cast<RecordType>(rt)) {
            // A library record may stand in front of a value but is not one, so the loop goes on
            // to the next record.
            case RecordType::BinaryLibrary: ParseLibrary(); continue;
            case RecordType::ObjectNull: return Value{};
            case RecordType::ObjectNullMultiple256: {
                uint8_t n = U8();
                if (n == 0) Fail("an empty run of nulls", 1);
                // The returned null fills the current slot and the rest is left to Slots: a run of
                // 3 sets `nulls` to 2.
                nulls = n - 1;
                return Value{};
            }
            case RecordType::ObjectNullMultiple: {
                int32_t n = I32();
                if (n <= 0) Fail("an empty run of nulls", 4);
                nulls = n - 1;
                return Value{};
            }
            case RecordType::MemberReference: {
                int32_t id = I32();
                if (id == 0) Fail("a reference to object id 0", 4);
                Value v;
                v.tag = Value::Tag::Ref;
                // Holds the object id, not an index, until ResolveReferences runs. The caller must
                // put the slot into pendingRefs, or the Ref tag would stay.
                v.bits = static_cast<uint32_t>(id);
                return v;
            }
            case RecordType::MemberPrimitiveTyped: {
                uint8_t code = U8();
                // These two get a message with their name; other invalid codes are refused inside
                // Primitive.
                if (code == static_cast<uint8_t>(PrimitiveType::String) || code == static_cast<uint8_t>(PrimitiveType::Null))
                    Fail("MemberPrimitiveTyped cannot hold " + std::string(PrimitiveName(static_cast<PrimitiveType>(code))), 1);
                return Primitive(code);
            }
            case RecordType::BinaryObjectString: // the commonest object met inline
                // Skips ParseObject, so it has to apply the same depth test itself.
                if (depth + 1 <= limits.maxDepth) {
                    Value v;
                    v.tag = Value::Tag::Object;
                    v.object = StringObject();
                    return v;
                }
                [[fallthrough]]; // refused as nested too deep, as any object
            default:
                if (!IsReferenceable(rt)) Fail(RecordName(rt) + " where a value was expected", 1);
                Value v;
                v.tag = Value::Tag::Object;
                v.object = ParseObject(rt, depth + 1);
                return v;
            }
        }
    }

    // Fills the `n` slots of object `index`, each read as `codeOf(i)` gives: a primitive code, or
    // RECORD_SLOT for a value given as a record. The slots are placed in the value table before they
    // are read, so objects nested inline take their own slots after them.
    template <class CodeOf>
    void Slots(uint32_t index, size_t n, int depth, CodeOf codeOf) {
        // Charged before the resize below, so that a large declared count allocates nothing when
        // it is over budget.
        ChargeValues(n);
        const size_t first = doc.values.size();
        if (first + n > UINT32_MAX) Fail("too many values");
        // New slots start out as nulls, which is why the loop can skip the rest of a run without
        // writing. If an object takes values 10 to 12 and its second member is an inline object
        // with two members, that one gets 13 and 14.
        doc.values.resize(first + n);
        // Set before any slot is read and reached through the index, since nested objects may move
        // doc.objects.
        doc.objects[index].first = static_cast<uint32_t>(first);
        doc.objects[index].count = static_cast<uint32_t>(n);
        int64_t nulls = 0;
        for (size_t i = 0; i < n; ++i) {
            if (nulls > 0) { // the slot is null already
                --nulls;
                continue;
            }
            const uint8_t code = codeOf(i);
            if (code != RECORD_SLOT) {
                doc.values[first + i] = Primitive(code);
                continue;
            }
            // Only peeks at the type byte. A reference takes one byte for the type and four for
            // the id; with fewer left, RecordValue reads it and reports the early end.
            if (end - p >= 5 && *p == static_cast<uint8_t>(RecordType::MemberReference)) { // the commonest record
                CountRecord();
                int32_t id;
                std::memcpy(&id, p + 1, 4);
                p += 5;
                if (id == 0) Fail("a reference to object id 0", 4);
                Value& v = doc.values[first + i];
                v.tag = Value::Tag::Ref;
                v.bits = static_cast<uint32_t>(id);
                pendingRefs.push_back(static_cast<uint32_t>(first + i));
                continue;
            }
            // Reading may parse nested objects that grow and move doc.values, so the slot is
            // addressed only once the value is in hand, and no reference to it is held across the
            // call.
            const Value v = RecordValue(depth, nulls);
            doc.values[first + i] = v;
            if (v.tag == Value::Tag::Ref) pendingRefs.push_back(static_cast<uint32_t>(first + i));
        }
        // A run must end within the object it began in: four nulls for the last three slots are
        // refused.
        if (nulls > 0) Fail("a run of nulls runs past its object");
        // Added after its slots, so an inline child comes before its parent. ResolveReferences
        // reports missing objects in this order.
        completed.push_back(index);
    }

    // Expects the type byte to be consumed already and returns the index in doc.objects. Top-level
    // objects have depth 0 and each inline level adds one; the test comes first because it bounds
    // the recursion.
    uint32_t ParseObject(uint8_t rt, int depth) {
        if (depth > limits.maxDepth) Fail("objects nested deeper than " + std::to_string(limits.maxDepth) + " levels");
        switch (static_cast<RecordType>(rt)) {
        case RecordType::ClassWithId: {
            int32_t id = I32();
            int32_t metaId = I32();
            uint32_t metaIndex;
            // Takes over the class of an earlier object. Unlike a plain reference this cannot wait
            // for the end, as the member layout is needed to read the very next bytes; an id that
            // belongs to a string or an array is refused.
            if (!Lookup(metaId, metaIndex) || doc.objects[metaIndex].kind != Object::Kind::Class)
                Fail("ClassWithId refers to the unknown class metadata #" + std::to_string(metaId), 4);
            return ClassBody(id, doc.objects[metaIndex].classIndex, depth);
        }
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            bool typed = rt == static_cast<uint8_t>(RecordType::SystemClassWithMembersAndTypes) ||
                         rt == static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes);
            bool system = rt == static_cast<uint8_t>(RecordType::SystemClassWithMembers) ||
                          rt == static_cast<uint8_t>(RecordType::SystemClassWithMembersAndTypes);
            int32_t id = I32();
            ClassInfo ci;
            ci.name = Text();
            int32_t n = Count("member count");
            // Each name takes at least its length byte, so a count above the bytes left cannot be
            // genuine and fails before the loop.
            if (static_cast<size_t>(n) > static_cast<size_t>(end - p)) Fail("a member count larger than the stream", 4);
            // All names are read before any slot, so no nested class can come between them and the
            // members form one unbroken range.
            ci.firstMember = static_cast<uint32_t>(doc.members.size());
            ci.memberCount = static_cast<uint32_t>(n);
            ci.typed = typed;
            for (int32_t i = 0; i < n; ++i) {
                MemberInfo mi;
                mi.name = Text();
                doc.members.push_back(mi);
            }
            // Stays valid through the loops below because nothing is added to doc.members until
            // the class body is read.
            MemberInfo* m = doc.members.data() + ci.firstMember;
            if (typed) {
                // One check covers the type bytes of all members, which are then read without
                // further tests.
                Need(static_cast<size_t>(n));
                for (int32_t i = 0; i < n; ++i) {
                    uint8_t bt = *p++;
                    if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("invalid member type " + std::to_string(bt), 1);
                    m[i].type = static_cast<BinaryType>(bt);
                }
                // A second loop, because the stream gives all type bytes first and the extra
                // details after them, in the same order.
                for (int32_t i = 0; i < n; ++i) AdditionalInfo(m[i].type, m[i].prim, m[i].className);
            }
            // Kept as long as doc.members. Members of untyped classes and those of a non-primitive
            // type stay at RECORD_SLOT, so their values are read as records.
            slotCodes.resize(doc.members.size(), RECORD_SLOT);
            if (typed)
                for (int32_t i = 0; i < n; ++i)
                    if (m[i].type == BinaryType::Primitive) slotCodes[ci.firstMember + static_cast<uint32_t>(i)] = static_cast<uint8_t>(m[i].prim);
            // System classes carry no library id in the stream; reading one would shift everything
            // after it.
            if (!system) {
                ci.libraryId = I32();
                if (!doc.libraries.count(ci.libraryId)) Fail("a class refers to the undefined library #" + std::to_string(ci.libraryId), 4);
            }
            doc.classes.push_back(ci);
            return ClassBody(id, static_cast<uint32_t>(doc.classes.size() - 1), depth);
        }
        case RecordType::BinaryObjectString: return StringObject();
        case RecordType::ArraySinglePrimitive: {
            int32_t id = I32();
            int32_t n = Count("array length");
            uint8_t code = U8();
            if (!IsValuePrimitive(code)) Fail("invalid primitive array type " + std::to_string(code), 1);
            return PrimitiveArray(id, static_cast<PrimitiveType>(code), static_cast<size_t>(n), depth);
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            int32_t id = I32();
            int32_t n = Count("array length");
            BinaryType bt = rt == static_cast<uint8_t>(RecordType::ArraySingleString) ? BinaryType::String : BinaryType::Object;
            return RecordArray(id, bt, static_cast<size_t>(n), depth);
        }
        case RecordType::BinaryArray: {
            int32_t id = I32();
            uint8_t shape = U8();
            int32_t rank = I32();
            // The rank has been read by now, so the shape byte lies 4 + 1 = 5 bytes back.
            if (shape > 5) Fail("invalid array shape " + std::to_string(shape), 5);
            if (rank != 1 || (shape != 0 && shape != 1 && shape != 3))
                Fail("only single-dimension arrays are supported", 4);
            int32_t n = Count("array length");
            // The lower bound exists only for this shape; the order of the condition makes sure it
            // is read only then.
            if (shape == static_cast<uint8_t>(BinaryArrayType::SingleOffset) && I32() != 0)
                Fail("arrays with a lower bound other than 0 are not supported", 4);
            uint8_t bt = U8();
            if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("invalid array element type " + std::to_string(bt), 1);
            PrimitiveType prim = PrimitiveType::None;
            std::string_view className;
            AdditionalInfo(static_cast<BinaryType>(bt), prim, className);
            // An element type of PrimitiveArray goes to RecordArray instead, since each such
            // element is an array with a record of its own.
            if (static_cast<BinaryType>(bt) == BinaryType::Primitive) return PrimitiveArray(id, prim, static_cast<size_t>(n), depth);
            return RecordArray(id, static_cast<BinaryType>(bt), static_cast<size_t>(n), depth);
        }
        default: Fail(RecordName(rt) + " is not an object", 1);
        }
    }

    uint32_t StringObject() {
        Object o;
        o.kind = Object::Kind::String;
        o.id = I32();
        std::string_view s = Text();
        // For a string, first and count are a byte offset and a byte length in the stream, not a
        // range of slots.
        o.first = Offset(s);
        o.count = static_cast<uint32_t>(s.size());
        return NewObject(o);
    }

    // Must consume exactly what the type carries, and nothing for the types without details, or
    // the cursor would be off for what follows.
    void AdditionalInfo(BinaryType bt, PrimitiveType& prim, std::string_view& className) {
        switch (bt) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            uint8_t code = U8();
            if (!IsValuePrimitive(code)) Fail("invalid primitive type " + std::to_string(code), 1);
            prim = static_cast<PrimitiveType>(code);
            break;
        }
        case BinaryType::SystemClass: className = Text(); break;
        case BinaryType::Class:
            className = Text();
            I32(); // the library of the declared type: informative only
            break;
        default: break;
        }
    }

    uint32_t ClassBody(int32_t id, uint32_t classIndex, int depth) {
        Object o;
        o.kind = Object::Kind::Class;
        o.id = id;
        o.classIndex = classIndex;
        const uint32_t index = NewObject(o);
        // Used only until Slots starts: a class declared inline may move doc.classes, so the count
        // is passed by value and the first member copied.
        const ClassInfo& ci = doc.classes[classIndex];
        const size_t first = ci.firstMember; // by index: a class declared inline may move the codes
        Slots(index, ci.memberCount, depth, [this, first](size_t i) { return slotCodes[first + i]; });
        return index;
    }

    // Fixed-width elements stay in the stream and are decoded by PrimitiveElement on demand, so
    // they take no slots and are not charged to the value budget. Elements of varying width cannot
    // be found by position and are read into slots.
    uint32_t PrimitiveArray(int32_t id, PrimitiveType prim, size_t n, int depth) {
        Object o;
        o.id = id;
        o.elemPrim = prim;
        o.elemType = BinaryType::Primitive;
        size_t size = PrimitiveSize(prim);
        if (size == 0) { // Char and Decimal elements vary in width
            o.kind = Object::Kind::ValueArray;
            const uint32_t index = NewObject(o);
            Slots(index, n, depth, [prim](size_t) { return static_cast<uint8_t>(prim); });
            return index;
        }
        // Dividing the bytes left avoids an overflow in n * size: with 10 bytes left and 4 per
        // element, at most 2 elements fit.
        if (n > static_cast<size_t>(end - p) / size) Fail("an array longer than the stream");
        o.kind = Object::Kind::PrimitiveArray;
        o.first = static_cast<uint32_t>(p - begin);
        o.count = static_cast<uint32_t>(n);
        p += n * size;
        return NewObject(o);
    }

    // Each element is read as a record, strings included, while elemType keeps the declared
    // element type.
    uint32_t RecordArray(int32_t id, BinaryType bt, size_t n, int depth) {
        Object o;
        o.kind = Object::Kind::ValueArray;
        o.id = id;
        o.elemType = bt;
        const uint32_t index = NewObject(o);
        Slots(index, n, depth, [](size_t) { return RECORD_SLOT; });
        return index;
    }

    const uint8_t* begin;
    // The read cursor; begin <= p <= end holds throughout.
    const uint8_t* p;
    const uint8_t* end;
    const Limits& limits;
    Document& doc;
    size_t records = 0;
    // Slots charged so far, over the whole stream and not per object.
    size_t valueCount = 0;
    size_t valueBudget = 0;
    size_t denseLimit = 0;
    std::vector<uint32_t> dense; // id -> index + 1
    // Ids that are negative or above denseLimit.
    std::unordered_map<int32_t, uint32_t> sparse;
    std::vector<uint8_t> slotCodes;    // by member index: how its slots are read
    std::vector<uint32_t> pendingRefs; // slots holding a reference, resolved at the end
    std::vector<uint32_t> completed;   // objects with slots, in the order they were completed
};

Document Document::Parse(std::span<const uint8_t> bytes, const Limits& limits) {
    Document doc;
    doc.bytes = bytes;
    // Typical proportions of our files; capped so a huge hostile input cannot reserve much up front.
    doc.objects.reserve(std::min<size_t>(bytes.size() / 24 + 4, 1 << 18));
    // A stream of 2400 bytes reserves 104 objects and 416 values; both tables still grow when it
    // holds more.
    doc.values.reserve(std::min<size_t>(bytes.size() / 6 + 16, 1 << 20));
    Parser(bytes, limits, doc).Run();
    return doc;
}

// The position found is also that of the member's slot within the object. Gives -1 for anything
// but a class instance and for an unknown name; if a name occurs twice, the first wins.
int Document::FindMember(const Object& o, std::string_view name) const {
    if (o.kind != Object::Kind::Class) return -1;
    auto ms = Members(ClassOf(o));
    for (size_t i = 0; i < ms.size(); ++i)
        if (ms[i].name == name) return static_cast<int>(i);
    return -1;
}

// Valid only for an array of Kind::PrimitiveArray and for i below its count, neither of which is
// tested here. Element 3 of an Int32 array starting at byte 100 is read from byte 112.
Value Document::PrimitiveElement(const Object& array, size_t i) const {
    return DecodeFixed(array.elemPrim, bytes.data() + array.first + i * PrimitiveSize(array.elemPrim));
}

// An id that was never defined gives an empty view instead of an error.
std::string_view Document::LibraryName(int32_t id) const {
    auto it = libraries.find(id);
    return it == libraries.end() ? std::string_view{} : it->second;
}

} // namespace Platform::Nrbf
