// Writes a value graph as an MS-NRBF stream, laid out as NrbfLayout.h describes.
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>

#include "platform/serialization/Archive.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfLayout.h"
#include "platform/serialization/TextHash.h"
#include "platform/system/DateTime.h"

namespace Platform::Nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "values are copied to the stream as they lie in memory");

bool IsPrimitiveKind(FieldKind k) { return k <= FieldKind::Double || k == FieldKind::DateTime || k == FieldKind::Enum; }

// How a member's value goes into its record, resolved once when its class is declared.
// Later: a reference to a list or map written after the record; Slot: the rest (records, optionals).
enum class Put : uint8_t { Bool, Bytes4, Bytes8, Date, Enum, Text, Later, Slot };

Put PutOf(FieldKind k) {
    switch (k) {
    case FieldKind::Bool: return Put::Bool;
    case FieldKind::Int32:
    case FieldKind::Float: return Put::Bytes4;
    case FieldKind::Int64:
    case FieldKind::Double: return Put::Bytes8;
    case FieldKind::DateTime: return Put::Date;
    case FieldKind::Enum: return Put::Enum;
    case FieldKind::String: return Put::Text;
    case FieldKind::List:
    case FieldKind::Map: return Put::Later;
    default: return Put::Slot;
    }
}

struct ClassMember {
    std::string_view name;
    const TypeDesc* desc;
    Put put;
};

// A record class as last declared: its members in Visit order, closed by an end mark (a member of
// no kind, which no member a Visit names matches), and the object whose record carries the metadata
// in the stream `declaredIn`. A later object of that stream whose Visit lists the same members
// refers to it.
inline constexpr ClassMember kEndMark{};

struct ClassLayout {
    std::vector<ClassMember> members{kEndMark};
    uint32_t declaredIn = 0;
    int32_t objectId = 0;
    // The metadata's bytes after the object's id (the class's name, its members' names and kinds) as
    // last written, for the library id they name: the next stream declaring the class copies them.
    std::vector<uint8_t> metadata;
    int32_t metadataLibrary = 0; // none yet: library ids start at 1

    size_t Count() const { return members.size() - 1; }
    std::span<const ClassMember> Listed() const { return {members.data(), Count()}; }
    void Assign(std::span<const ClassMember> listed) {
        members.assign(listed.begin(), listed.end());
        members.push_back(kEndMark);
        metadataLibrary = 0;
    }
};

PrimitiveType PrimitiveOf(FieldKind k) {
    switch (k) {
    case FieldKind::Bool: return PrimitiveType::Boolean;
    case FieldKind::Int32:
    case FieldKind::Enum: return PrimitiveType::Int32;
    case FieldKind::Int64: return PrimitiveType::Int64;
    case FieldKind::Float: return PrimitiveType::Single;
    case FieldKind::Double: return PrimitiveType::Double;
    case FieldKind::DateTime: return PrimitiveType::DateTime;
    default: return PrimitiveType::None;
    }
}

std::string_view SystemClassOf(FieldKind k) {
    switch (k) {
    case FieldKind::Bool: return "System.Boolean";
    case FieldKind::Int32:
    case FieldKind::Enum: return "System.Int32";
    case FieldKind::Int64: return "System.Int64";
    case FieldKind::Float: return "System.Single";
    case FieldKind::Double: return "System.Double";
    default: return "System.DateTime";
    }
}

using TextHash::HashText;
using TextHash::kGoldenRatio;
using TextHash::Mix;
using TextHash::Word;

// Flat open-addressing tables: the writer looks up every record and every text it meets, so these
// avoid a heap node per entry. Entries are never removed one by one; Clear empties a table for the
// next stream at once (a slot is taken only when it carries the table's current generation), and
// gives back a table grown past kKeep slots.
inline constexpr size_t kKeep = size_t{1} << 16;

class RecordTable { // pointer -> index
public:
    explicit RecordTable(size_t capacity = 1024) : initial(capacity) { slots.resize(capacity); }
    // Index of r's entry, `fresh` set when it was just added with the value `make()`.
    template <class Make>
    uint32_t FindOrAdd(const void* r, bool& fresh, Make make) {
        if ((used + 1) * 2 > slots.size()) Grow();
        size_t mask = slots.size() - 1;
        for (size_t i = Mix(reinterpret_cast<uintptr_t>(r)) & mask;; i = (i + 1) & mask) {
            Slot& s = slots[i];
            if (s.gen != gen) {
                s.key = r;
                s.gen = gen;
                s.value = make();
                ++used;
                fresh = true;
                return s.value;
            }
            if (s.key == r) {
                fresh = false;
                return s.value;
            }
        }
    }
    void Clear() {
        used = 0;
        if (slots.size() > kKeep) {
            slots.assign(initial, Slot{});
            gen = 1;
        } else if (++gen == 0) {
            std::fill(slots.begin(), slots.end(), Slot{});
            gen = 1;
        }
    }

private:
    struct Slot {
        const void* key = nullptr;
        uint32_t value = 0;
        uint32_t gen = 0;
    };
    void Grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        size_t mask = slots.size() - 1;
        for (const Slot& s : old) {
            if (s.gen != gen) continue;
            size_t i = Mix(reinterpret_cast<uintptr_t>(s.key)) & mask;
            while (slots[i].gen == gen) i = (i + 1) & mask;
            slots[i] = s;
        }
    }
    std::vector<Slot> slots;
    size_t used = 0;
    size_t initial;
    uint32_t gen = 1;
};

class TextTable {
    struct Slot;

public:
    // Where the slots lie and how they are picked: a loop over many texts holds it in registers
    // (bytes stored into the stream could alias the table's own members), and a lookup that adds a
    // text refreshes it, the table having maybe grown.
    struct Shape {
        Slot* slots;
        size_t mask;
        int shift;
        uint64_t current; // the generation as a slot's tag holds it
    };

    TextTable() {
        slots.resize(kInitial);
        Sized();
    }
    Shape Current() { return {slots.data(), mask, shift, current}; }
    // The id of the empty text, once seen.
    int32_t EmptyId() const { return emptyId; }

    // The id of an identical text seen before, or 0 after remembering `s` under `id`. A slot keeps its
    // text's first 8 bytes as one word, and its length with the table's generation as another: a text
    // of up to 8 bytes (ids, the commonest) is matched by those two words alone, a longer one by its
    // hash and the rest of its bytes as well.
    int32_t FindOrAdd(std::string_view s, int32_t id, Shape& shape) {
        if (s.empty()) return Empty(id);
        const size_t n = s.size();
        const uint64_t head = Word(s.data(), std::min<size_t>(n, 8));
        // A short text's word spread by one multiplication: the top bits depend on every byte.
        const uint32_t h = static_cast<uint32_t>((n <= 8 ? (head ^ n) * kGoldenRatio : LongHash(s)) >> 32);
        const uint64_t tag = shape.current | static_cast<uint32_t>(n); // LongHash refuses lengths that do not fit
        for (size_t i = h >> shape.shift;; i = (i + 1) & shape.mask) {
            Slot& e = shape.slots[i];
            if (e.tag == tag && e.head == head && (n <= 8 || (e.hash == h && SameTail(e.data, s.data(), n)))) return e.id;
            if (e.tag < shape.current) {
                Add(e, Slot{head, tag, s.data(), id, h});
                shape = Current();
                return 0;
            }
        }
    }
    int32_t FindOrAdd(std::string_view s, int32_t id) {
        if (s.empty()) return Empty(id);
        Shape shape = Current();
        return FindOrAdd(s, id, shape);
    }
    void Clear() {
        used = 0;
        emptyId = 0;
        if (slots.size() > kKeep) {
            slots.assign(kInitial, Slot{});
            Sized();
            gen = 1;
        } else if (++gen == 0) {
            std::fill(slots.begin(), slots.end(), Slot{});
            gen = 1;
        }
        current = Generation();
    }

private:
    static constexpr size_t kInitial = 1024;
    struct Slot {
        uint64_t head = 0;
        uint64_t tag = 0; // generation above, length below: a slot below the current generation is empty
        const char* data = nullptr;
        int32_t id = 0;
        uint32_t hash = 0;
    };
    uint64_t Generation() const { return static_cast<uint64_t>(gen) << 32; }
    // The commonest text of all, kept out of the table.
    int32_t Empty(int32_t id) {
        if (emptyId) return emptyId;
        emptyId = id;
        return 0;
    }
    static uint64_t LongHash(std::string_view s) {
        if (s.size() > static_cast<size_t>(INT32_MAX)) throw SerializationError("nrbf: a text is longer than 2 GB");
        return HashText(s);
    }
    [[gnu::noinline]] static bool SameTail(const char* a, const char* b, size_t n) {
        return std::memcmp(a + 8, b + 8, n - 8) == 0;
    }
    // Out of the way of a lookup that finds its text; grows the table once it is half full.
    [[gnu::noinline]] void Add(Slot& e, const Slot& fresh) {
        e = fresh;
        if (++used >= maxUsed) Grow();
    }
    // Kept at most half full.
    void Sized() {
        mask = slots.size() - 1;
        shift = 32 - std::countr_zero(slots.size()); // a slot by the hash's top bits
        maxUsed = slots.size() / 2;
    }
    void Grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        Sized();
        for (const Slot& e : old) {
            if (e.tag < current) continue;
            size_t i = e.hash >> shift;
            while (slots[i].tag >= current) i = (i + 1) & mask;
            slots[i] = e;
        }
    }
    std::vector<Slot> slots;
    size_t mask = 0;
    int shift = 0;
    size_t maxUsed = 0;
    size_t used = 0;
    int32_t emptyId = 0;
    uint32_t gen = 1;
    uint64_t current = Generation();
};

class Writer {
public:
    // Into `into` when given (the caller keeps it for its next stream), else into the thread's buffer.
    explicit Writer(Stream* into = nullptr)
        : kept(Take()), buf(into ? *into : kept.buf), recordIndex(kept.recordIndex), states(kept.states), strings(kept.strings),
          layoutIndexOf(kept.layoutIndexOf), layouts(kept.layouts), kids(kept.kids) {
        stream = ++kept.streams;
        if (stream == 0) { // wrapped: no layout may look declared in this stream
            for (auto& l : layouts) l->declaredIn = 0;
            stream = kept.streams = 1;
        }
        Expand(1 << 16);
        states.reserve(1024);
        kids.reserve(256);
    }

    // The stream's length: it fills the buffer's first bytes.
    size_t Run(const void* value, const TypeDesc& desc) {
        const int32_t rootId = nextId++;
        Rec(RecordType::SerializedStreamHeader);
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        WriteRoot(value, desc, rootId);
        Rec(RecordType::MessageEnd);
        CheckReadable();
        return n;
    }
    std::vector<uint8_t> RunCopied(const void* value, const TypeDesc& desc) {
        const size_t length = Run(value, desc);
        return std::vector<uint8_t>(buf.buffer.get(), buf.buffer.get() + length);
    }
    ~Writer() {
        recordIndex.Clear();
        strings.Clear();
        states.clear();
        kids.clear();
        if (&kept == &threadKept) threadKept.inUse = false;
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

private:
    // What the reader charges, counted here as well (never less), so a value whose stream the
    // reader would refuse fails loudly now rather than reading back as nothing.
    void CheckReadable() const {
        const Limits limits;
        auto over = [&](size_t count, size_t budget, const char* what) {
            if (count > budget)
                throw SerializationError("nrbf: the value holds " + std::to_string(count) + " " + what + " in a stream of " +
                                         std::to_string(n) + " bytes, more than a reader accepts (" +
                                         std::to_string(budget) + ")");
        };
        over(n, limits.maxBytes, "bytes");
        over(records, limits.maxRecords, "records");
        over(values, limits.ElementBudget(n), "values");
        over(elements, limits.ElementBudget(n), "elements");
        over(textBytes, limits.TextBudget(n), "bytes of text");
    }

    enum class KidKind : uint8_t { Record, List, MapKeys, MapValues, Map };
    struct Kid {
        KidKind kind;
        int32_t id;
        const void* value; // the record, list or map
        const TypeDesc* desc;
        uint32_t state; // records: index in `states`
    };
    struct RecordState {
        int32_t id;
        uint8_t state; // 0 referred to, 1 being written, 2 written
    };

    // --- bytes ---
    // Where the buffer lies and how much it holds, as every write checks it: refreshed by Expand, the
    // one place the buffer grows.
    struct Room {
        uint8_t* data = nullptr;
        size_t size = 0;
    };
    [[gnu::always_inline]] uint8_t* Grow(size_t k) {
        if (n + k > room.size) [[unlikely]]
            Expand(n + k);
        uint8_t* at = room.data + n;
        n += k;
        return at;
    }
    // Room made already: by Reserve, or for a record's scalars.
    [[gnu::always_inline]] uint8_t* Take(size_t k) {
        uint8_t* at = room.data + n;
        n += k;
        return at;
    }
    [[gnu::noinline]] void Expand(size_t need) {
        if (need > buf.capacity) {
            const size_t capacity = std::max(buf.capacity * 2, need);
            auto grown = std::make_unique_for_overwrite<uint8_t[]>(capacity);
            if (buf.capacity) std::memcpy(grown.get(), buf.buffer.get(), buf.capacity);
            buf.buffer = std::move(grown);
            buf.capacity = capacity;
        }
        room = {buf.buffer.get(), buf.capacity};
    }
    void Reserve(size_t k) {
        if (n + k > room.size) [[unlikely]]
            Expand(n + k);
    }
    void U8(uint8_t x) { *Grow(1) = x; }
    void Rec(RecordType t) {
        ++records;
        U8(static_cast<uint8_t>(t));
    }
    void I32(int32_t x) { std::memcpy(Grow(4), &x, 4); }
    // A record of a type byte and an id, the commonest of all: made room for once.
    void RecId(RecordType t, int32_t id) {
        ++records;
        uint8_t* at = Grow(5);
        at[0] = static_cast<uint8_t>(t);
        std::memcpy(at + 1, &id, 4);
    }
    // A type byte and two numbers (an id and a count, or the class's id): one check for room.
    void RecIds(RecordType t, int32_t a, int32_t b) {
        ++records;
        uint8_t* at = Grow(9);
        at[0] = static_cast<uint8_t>(t);
        std::memcpy(at + 1, &a, 4);
        std::memcpy(at + 5, &b, 4);
    }
    void Raw(const void* p, size_t k) {
        if (k) std::memcpy(Grow(k), p, k);
    }
    void Text(std::string_view s) {
        if (s.size() > static_cast<size_t>(INT32_MAX)) throw SerializationError("nrbf: a text is longer than 2 GB");
        uint8_t* at = Grow(5 + s.size());
        size_t len = s.size(), used = 0;
        do {
            uint8_t b = len & 0x7F;
            len >>= 7;
            at[used++] = static_cast<uint8_t>(b | (len ? 0x80 : 0));
        } while (len);
        std::memcpy(at + used, s.data(), s.size());
        n -= 5 - used;
    }
    void Library() {
        if (libraryId) return;
        libraryId = nextId++;
        Rec(RecordType::BinaryLibrary);
        I32(libraryId);
        Text(LIBRARY_NAME);
    }

    static uint64_t DateBits(const DateTime& d) {
        if (d.Ticks < 0 || d.Ticks > DateTime::MAX_TICKS)
            throw SerializationError("nrbf: a date-time out of range (" + std::to_string(d.Ticks) + " ticks)");
        return static_cast<uint64_t>(d.Ticks) | static_cast<uint64_t>(static_cast<uint8_t>(d.TimeKind) & 3) << DATE_KIND_SHIFT;
    }
    // A scalar's bytes as its primitive type.
    void Scalar(const void* v, const TypeDesc& d) {
        switch (d.kind) {
        case FieldKind::Bool: U8(*static_cast<const bool*>(v) ? 1 : 0); return;
        case FieldKind::Int32: Raw(v, 4); return;
        case FieldKind::Int64:
        case FieldKind::Double: Raw(v, 8); return;
        case FieldKind::Float: Raw(v, 4); return;
        case FieldKind::DateTime: {
            uint64_t bits = DateBits(*static_cast<const DateTime*>(v));
            Raw(&bits, 8);
            return;
        }
        case FieldKind::Enum: I32(static_cast<const EnumDesc&>(d).Get(v)); return;
        default: throw SerializationError("nrbf: not a scalar");
        }
    }

    void StringValue(const std::string& s) {
        textBytes += s.size();
        if (int32_t seen = strings.FindOrAdd(s, nextId)) return RecId(RecordType::MemberReference, seen);
        NewText(s);
    }
    // A text's first appearance, out of the way of the far commoner reference to it.
    [[gnu::noinline]] void NewText(const std::string& s) {
        RecId(RecordType::BinaryObjectString, nextId++);
        Text(s);
    }
    // A reference in room made already.
    void TakeReference(int32_t id) {
        ++records;
        uint8_t* at = Take(5);
        at[0] = static_cast<uint8_t>(RecordType::MemberReference);
        std::memcpy(at + 1, &id, 4);
    }
    void Null() { Rec(RecordType::ObjectNull); }
    void Reference(int32_t id) { RecId(RecordType::MemberReference, id); }

    bool IsNullSlot(const void* v, const TypeDesc& d) const {
        if (d.kind == FieldKind::Object) return static_cast<const ObjectDesc&>(d).Get(v) == nullptr;
        if (d.kind == FieldKind::Optional) return !static_cast<const OptionalDesc&>(d).Has(v);
        return false;
    }

    [[noreturn, gnu::noinline, gnu::cold]] static void CycleThrough(const Record& r) {
        throw SerializationError("nrbf: a reference cycle through a " + std::string(r.TypeName()) +
                                 "; record graphs must be acyclic");
    }

    // A value in an Object, Class, String or array-typed slot (a member or an object-array element).
    void SlotValue(const void* v, const TypeDesc& d) {
        if (d.kind == FieldKind::Object) return RecordValue(static_cast<const ObjectDesc&>(d).Get(v));
        OtherSlotValue(v, d);
    }
    // A record slot, the commonest: a reference to the record, written below its referrer if new.
    void RecordValue(const Record* r) {
        if (!r) return Null();
        uint32_t index = StateOf(r);
        const RecordState st = states[index];
        if (st.state == 1) CycleThrough(*r);
        Reference(st.id);
        if (st.state == 0) kids.push_back({KidKind::Record, st.id, r, nullptr, index});
    }
    [[gnu::noinline]] void OtherSlotValue(const void* v, const TypeDesc& d) {
        switch (d.kind) {
        case FieldKind::String: StringValue(*static_cast<const std::string*>(v)); return;
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            if (!od.Has(v)) return Null();
            if (od.inner.kind == FieldKind::String) return StringValue(*static_cast<const std::string*>(od.Get(v)));
            Rec(RecordType::MemberPrimitiveTyped);
            U8(static_cast<uint8_t>(PrimitiveOf(od.inner.kind)));
            Scalar(od.Get(v), od.inner);
            return;
        }
        case FieldKind::List:
        case FieldKind::Map: return Later(v, d);
        default: // scalars never sit in object slots
            Rec(RecordType::MemberPrimitiveTyped);
            U8(static_cast<uint8_t>(PrimitiveOf(d.kind)));
            Scalar(v, d);
            return;
        }
    }

    // A list or map: a reference now, the object itself once its referrer is written.
    void Later(const void* v, const TypeDesc& d) {
        const int32_t id = nextId++;
        Reference(id);
        kids.push_back({d.kind == FieldKind::List ? KidKind::List : KidKind::Map, id, v, &d, 0});
    }

    // Member type info of a record member.
    void MemberType(const TypeDesc& d) {
        if (IsPrimitiveKind(d.kind)) return U8(static_cast<uint8_t>(BinaryType::Primitive));
        switch (d.kind) {
        case FieldKind::String: return U8(static_cast<uint8_t>(BinaryType::String));
        case FieldKind::Optional: return U8(static_cast<uint8_t>(BinaryType::Object));
        case FieldKind::Object:
        case FieldKind::Map: return U8(static_cast<uint8_t>(BinaryType::Class));
        default: {
            const TypeDesc& e = static_cast<const ListDesc&>(d).elem;
            if (IsPrimitiveKind(e.kind)) return U8(static_cast<uint8_t>(BinaryType::PrimitiveArray));
            if (e.kind == FieldKind::String) return U8(static_cast<uint8_t>(BinaryType::StringArray));
            return U8(static_cast<uint8_t>(BinaryType::ObjectArray));
        }
        }
    }
    void MemberTypeExtra(const TypeDesc& d) {
        if (IsPrimitiveKind(d.kind)) return U8(static_cast<uint8_t>(PrimitiveOf(d.kind)));
        switch (d.kind) {
        case FieldKind::Object:
            Text(static_cast<const ObjectDesc&>(d).DeclaredName());
            I32(libraryId);
            return;
        case FieldKind::Map:
            Text(MAP_CLASS);
            I32(libraryId);
            return;
        case FieldKind::List: {
            const TypeDesc& e = static_cast<const ListDesc&>(d).elem;
            if (IsPrimitiveKind(e.kind)) U8(static_cast<uint8_t>(PrimitiveOf(e.kind)));
            return;
        }
        default: return;
        }
    }

    void Depth(int depth) const {
        if (depth > maxDepth)
            throw SerializationError("nrbf: the object graph is nested deeper than " + std::to_string(maxDepth) + " levels");
    }

    // --- objects ---
    uint32_t StateOf(const Record* r) {
        bool fresh;
        return recordIndex.FindOrAdd(r, fresh, [&] {
            states.push_back({nextId++, 0});
            return static_cast<uint32_t>(states.size() - 1);
        });
    }

    // Writes a record's values as its Visit names them. While they are the members its class was
    // declared with (the usual case) each goes straight into the stream the way its class says, with
    // room made ahead for the scalars still to come; from the first one that differs, the rest are
    // written by their kinds and listed, and the record declares its class again.
    class RecordValues final : public Archive {
    public:
        explicit RecordValues(Writer& writer) : w(writer) {}
        void Start(const ClassLayout& layout) {
            begin = next = layout.members.data();
            end = begin + layout.Count();
            declared = true;
            w.Reserve(8 * layout.Count());
        }
        // True when the members visited are exactly the declared ones.
        bool AsDeclared() const { return declared && next == end; }
        size_t Count() const { return declared ? static_cast<size_t>(next - begin) : listed.size(); }
        // The members visited, once they are not the declared ones.
        std::span<const ClassMember> Listed() {
            if (declared) Undeclare();
            return listed;
        }

        bool IsLoading() const override { return false; }
        void Member(std::string_view name, void* value, const TypeDesc& desc) override {
            const ClassMember* m = next;
            if (m->desc == &desc && m->name.data() == name.data()) [[likely]] {
                next = m + 1;
                return Write(m->put, value, desc);
            }
            Other(name, value, desc);
        }

    private:
        [[gnu::noinline]] void Other(std::string_view name, void* value, const TypeDesc& desc) {
            const ClassMember* m = next;
            if (declared && m->desc == &desc && m->name == name) { // the same name held elsewhere
                next = m + 1;
                return Write(m->put, value, desc);
            }
            if (declared) Undeclare();
            const Put put = PutOf(desc.kind);
            listed.push_back({name, &desc, put});
            w.Reserve(8);
            Write(put, value, desc);
        }
        // The members so far were the declared ones: lists them, and every member from now on.
        void Undeclare() {
            listed.assign(begin, next);
            declared = false;
            begin = next = end = &kEndMark;
        }
        // Scalars take the room made for them; the others go out of line (a text, a reference), which
        // keeps this a leaf for the scalars.
        [[gnu::always_inline]] void Write(Put put, const void* v, const TypeDesc& d) {
            if (put == Put::Bytes4) [[likely]] { // the commonest member of all, tested before the rest
                std::memcpy(w.Take(4), v, 4);
                return;
            }
            switch (put) {
            case Put::Bool: *w.Take(1) = *static_cast<const bool*>(v) ? 1 : 0; return;
            case Put::Bytes8: std::memcpy(w.Take(8), v, 8); return;
            case Put::Enum: {
                const int32_t x = static_cast<const EnumDesc&>(d).Get(v);
                std::memcpy(w.Take(4), &x, 4);
                return;
            }
            case Put::Text: // an empty text met before, the commonest member text, fits the room made
                if (static_cast<const std::string*>(v)->empty())
                    if (const int32_t seen = w.strings.EmptyId()) return w.TakeReference(seen);
                return WriteOther(put, v, d);
            default: return WriteOther(put, v, d);
            }
        }
        // Then makes room for the declared scalars still to come.
        [[gnu::noinline]] void WriteOther(Put put, const void* v, const TypeDesc& d) {
            switch (put) {
            case Put::Date: {
                const uint64_t bits = DateBits(*static_cast<const DateTime*>(v));
                std::memcpy(w.Take(8), &bits, 8);
                return;
            }
            case Put::Text: w.StringValue(*static_cast<const std::string*>(v)); break;
            case Put::Later: w.Later(v, d); break;
            default: w.SlotValue(v, d); break;
            }
            w.Reserve(8 * static_cast<size_t>(end - next));
        }

        Writer& w;
        const ClassMember* begin = &kEndMark;
        const ClassMember* next = &kEndMark;
        const ClassMember* end = &kEndMark;
        bool declared = false; // every member so far is the declared one at its place
        std::vector<ClassMember> listed; // only once the members differ from the declared ones
    };

    // The header is written for the class as last declared, before its Visit shows whether the
    // record lists the same members.
    void WriteRecord(const Record& r, uint32_t stateIndex, int depth) {
        Depth(depth);
        states[stateIndex].state = 1;
        const int32_t id = states[stateIndex].id;
        Library();
        bool fresh;
        const uint32_t layoutIndex = layoutIndexOf.FindOrAdd(&typeid(r), fresh, [&] {
            layouts.push_back(std::make_unique<ClassLayout>());
            return static_cast<uint32_t>(layouts.size() - 1);
        });
        ClassLayout& layout = *layouts[layoutIndex];
        const size_t head = n;
        if (layout.declaredIn == stream)
            RecIds(RecordType::ClassWithId, id, layout.objectId);
        else
            DeclareClass(r, layout, id);
        const size_t body = n;
        const size_t start = kids.size();
        visitor.Start(layout);
        const_cast<Record&>(r).Visit(visitor);
        if (!visitor.AsDeclared()) Redeclare(r, layout, id, head, body);
        values += visitor.Count();
        if (kids.size() > start) Kids(start, depth);
        states[stateIndex].state = 2;
    }

    // The first object of its class in the stream carries the class's metadata, and later objects
    // refer to it.
    [[gnu::noinline]] void DeclareClass(const Record& r, ClassLayout& layout, int32_t id) {
        layout.objectId = id;
        layout.declaredIn = stream;
        Rec(RecordType::ClassWithMembersAndTypes);
        I32(id);
        if (layout.metadataLibrary == libraryId) return Raw(layout.metadata.data(), layout.metadata.size());
        const size_t from = n;
        const std::span<const ClassMember> ms = layout.Listed();
        Text(r.TypeName());
        I32(static_cast<int32_t>(ms.size()));
        for (const ClassMember& m : ms) Text(m.name);
        for (const ClassMember& m : ms) MemberType(*m.desc);
        for (const ClassMember& m : ms) MemberTypeExtra(*m.desc);
        I32(libraryId);
        layout.metadata.assign(room.data + from, room.data + n);
        layout.metadataLibrary = libraryId;
    }

    // A record whose Visit listed other members than its class's last object did (or the first of
    // its class on this thread): its class is declared again with those members, in place of the
    // header written before its values.
    [[gnu::noinline]] void Redeclare(const Record& r, ClassLayout& layout, int32_t id, size_t head, size_t body) {
        layout.Assign(visitor.Listed());
        std::vector<uint8_t>& held = kept.held;
        held.assign(room.data + body, room.data + n);
        n = head;
        --records; // the header it replaces
        DeclareClass(r, layout, id);
        Raw(held.data(), held.size());
    }

    // Writes the objects referred to since `start`, each below its referrer.
    void Kids(size_t start, int depth) {
        size_t end = kids.size();
        for (size_t i = start; i < end; ++i) {
            Kid k = kids[i];
            switch (k.kind) {
            case KidKind::Record:
                if (states[k.state].state == 0) WriteRecord(*static_cast<const Record*>(k.value), k.state, depth + 1);
                break;
            case KidKind::Map: WriteMap(k.value, static_cast<const MapDesc&>(*k.desc), k.id, depth + 1); break;
            default: WriteArray(k, depth + 1); break;
            }
        }
        kids.resize(start);
    }

    void WriteMap(const void* map, const MapDesc& md, int32_t id, int depth) {
        Depth(depth);
        Library();
        if (mapClassId) {
            RecIds(RecordType::ClassWithId, id, mapClassId);
        } else {
            mapClassId = id;
            Rec(RecordType::ClassWithMembersAndTypes);
            I32(id);
            Text(MAP_CLASS);
            I32(2);
            Text(MAP_KEYS);
            Text(MAP_VALUES);
            U8(static_cast<uint8_t>(BinaryType::Object));
            U8(static_cast<uint8_t>(BinaryType::Object));
            I32(libraryId);
        }
        values += 2;
        elements += md.Size(map);
        const Kid keys{KidKind::MapKeys, nextId++, map, &md, 0};
        Reference(keys.id);
        const Kid entries{KidKind::MapValues, nextId++, map, &md, 0};
        Reference(entries.id);
        // Its two arrays follow at once, as its only objects.
        WriteArray(keys, depth + 1);
        WriteArray(entries, depth + 1);
    }

    // Where an array's elements lie: a list's elements, or a map's keys or values, evenly spaced.
    struct Elements {
        const TypeDesc* desc;
        size_t count;
        const uint8_t* first; // null when there are none
        size_t stride;
        const void* operator[](size_t i) const { return first + i * stride; }
    };
    static Elements ElementsOf(const Kid& k) {
        if (k.kind == KidKind::List) {
            auto& ld = static_cast<const ListDesc&>(*k.desc);
            const size_t count = ld.Size(k.value);
            return {&ld.elem, count, count ? static_cast<const uint8_t*>(ld.At(k.value, 0)) : nullptr, ld.elemSize};
        }
        auto& md = static_cast<const MapDesc&>(*k.desc);
        const size_t count = md.Size(k.value);
        const bool keys = k.kind == KidKind::MapKeys;
        const void* first = !count ? nullptr : keys ? md.KeyAt(k.value, 0) : md.ValueAt(k.value, 0);
        return {keys ? &md.key : &md.value, count, static_cast<const uint8_t*>(first), md.entrySize};
    }

    void WriteArray(const Kid& k, int depth) {
        Depth(depth);
        const Elements e = ElementsOf(k);
        if (e.count > static_cast<size_t>(INT32_MAX)) throw SerializationError("nrbf: a list is too long");
        if (k.kind == KidKind::List) elements += e.count;
        const FieldKind kind = e.desc->kind;
        if (IsPrimitiveKind(kind)) {
            RecIds(RecordType::ArraySinglePrimitive, k.id, static_cast<int32_t>(e.count));
            U8(static_cast<uint8_t>(PrimitiveOf(kind)));
            return PrimitiveElements(e);
        }
        values += e.count;
        if (kind == FieldKind::String) {
            RecIds(RecordType::ArraySingleString, k.id, static_cast<int32_t>(e.count));
            return StringElements(e);
        }
        RecIds(RecordType::ArraySingleObject, k.id, static_cast<int32_t>(e.count));
        if (e.count) ObjectElements(e, depth);
    }

    // A list's or map's texts, most of them references to texts written before (a map's keys above
    // all): the text table's shape and the cursor are held in locals, with room made for every
    // reference at once, and refreshed after a new text.
    void StringElements(const Elements& e) {
        if (!e.count) return;
        TextTable::Shape shape = strings.Current();
        size_t bytes = 0, references = 0;
        Reserve(5 * e.count);
        uint8_t* at = room.data + n;
        for (size_t i = 0; i < e.count; ++i) {
            const std::string& s = *static_cast<const std::string*>(e[i]);
            bytes += s.size();
            if (const int32_t seen = strings.FindOrAdd(s, nextId, shape)) {
                at[0] = static_cast<uint8_t>(RecordType::MemberReference);
                std::memcpy(at + 1, &seen, 4);
                at += 5;
                ++references;
                continue;
            }
            n = static_cast<size_t>(at - room.data);
            NewText(s);
            Reserve(5 * (e.count - i - 1));
            at = room.data + n;
        }
        n = static_cast<size_t>(at - room.data);
        records += references;
        textBytes += bytes;
    }

    void ObjectElements(const Elements& e, int depth) {
        const size_t start = kids.size();
        size_t nulls = 0;
        for (size_t i = 0; i < e.count; ++i) {
            if (IsNullSlot(e[i], *e.desc)) {
                ++nulls;
                continue;
            }
            Nulls(nulls);
            SlotValue(e[i], *e.desc);
        }
        Nulls(nulls);
        Kids(start, depth);
    }

    // The elements' bytes as their primitive type. 4- and 8-byte numbers lying back to back (a list of
    // them) are one copy; a map's numbers are gathered from its entries.
    void PrimitiveElements(const Elements& e) {
        const size_t count = e.count;
        if (!count) return;
        switch (PutOf(e.desc->kind)) {
        case Put::Bytes4:
            if (e.stride == 4) return Raw(e.first, 4 * count);
            Reserve(4 * count);
            for (size_t i = 0; i < count; ++i) std::memcpy(Take(4), e[i], 4);
            return;
        case Put::Bytes8:
            if (e.stride == 8) return Raw(e.first, 8 * count);
            Reserve(8 * count);
            for (size_t i = 0; i < count; ++i) std::memcpy(Take(8), e[i], 8);
            return;
        default:
            for (size_t i = 0; i < count; ++i) Scalar(e[i], *e.desc);
            return;
        }
    }

    void Nulls(size_t& count) {
        if (count == 1) {
            Null();
        } else if (count > 1 && count < 256) {
            Rec(RecordType::ObjectNullMultiple256);
            U8(static_cast<uint8_t>(count));
        } else if (count >= 256) {
            Rec(RecordType::ObjectNullMultiple);
            I32(static_cast<int32_t>(count));
        }
        count = 0;
    }

    void WriteRoot(const void* v, const TypeDesc& d, int32_t rootId) {
        switch (d.kind) {
        case FieldKind::Object: {
            const Record* r = static_cast<const ObjectDesc&>(d).Get(v);
            if (!r) throw SerializationError("nrbf: a null record cannot be written as a whole stream");
            bool fresh;
            uint32_t index = recordIndex.FindOrAdd(r, fresh, [&] {
                states.push_back({rootId, 0});
                return static_cast<uint32_t>(states.size() - 1);
            });
            WriteRecord(*r, index, 1);
            return;
        }
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            if (!od.Has(v)) throw SerializationError("nrbf: an empty optional cannot be written as a whole stream");
            return WriteRoot(od.Get(v), od.inner, rootId);
        }
        case FieldKind::String: {
            const auto& s = *static_cast<const std::string*>(v);
            textBytes += s.size();
            strings.FindOrAdd(s, rootId);
            Rec(RecordType::BinaryObjectString);
            I32(rootId);
            Text(s);
            return;
        }
        case FieldKind::Map: {
            WriteMap(v, static_cast<const MapDesc&>(d), rootId, 1);
            return;
        }
        case FieldKind::List: {
            Library();
            Rec(RecordType::ClassWithMembersAndTypes);
            I32(rootId);
            Text(LIST_CLASS);
            I32(3);
            Text(LIST_ITEMS);
            Text(LIST_SIZE);
            Text(LIST_VERSION);
            U8(static_cast<uint8_t>(BinaryType::Object));
            U8(static_cast<uint8_t>(BinaryType::Primitive));
            U8(static_cast<uint8_t>(BinaryType::Primitive));
            U8(static_cast<uint8_t>(PrimitiveType::Int32));
            U8(static_cast<uint8_t>(PrimitiveType::Int32));
            I32(libraryId);
            size_t count = static_cast<const ListDesc&>(d).Size(v);
            if (count > static_cast<size_t>(INT32_MAX)) throw SerializationError("nrbf: a list is too long");
            values += 3;
            int32_t itemsId = nextId++;
            Reference(itemsId);
            I32(static_cast<int32_t>(count));
            I32(0);
            kids.push_back({KidKind::List, itemsId, v, &d, 0});
            Kids(0, 1);
            return;
        }
        default: { // a boxed scalar
            Rec(RecordType::SystemClassWithMembersAndTypes);
            I32(rootId);
            Text(SystemClassOf(d.kind));
            if (d.kind == FieldKind::DateTime) {
                const auto& dt = *static_cast<const DateTime*>(v);
                uint64_t bits = DateBits(dt);
                I32(2);
                Text(DATE_TICKS);
                Text(DATE_DATA);
                U8(static_cast<uint8_t>(BinaryType::Primitive));
                U8(static_cast<uint8_t>(BinaryType::Primitive));
                U8(static_cast<uint8_t>(PrimitiveType::Int64));
                U8(static_cast<uint8_t>(PrimitiveType::UInt64));
                Raw(&dt.Ticks, 8);
                Raw(&bits, 8);
                return;
            }
            I32(1);
            Text(BOXED_VALUE);
            U8(static_cast<uint8_t>(BinaryType::Primitive));
            U8(static_cast<uint8_t>(PrimitiveOf(d.kind)));
            Scalar(v, d);
            return;
        }
        }
    }

    // What a thread keeps between its streams: the buffer for streams written without one of the
    // caller's, which only grows (growing a fresh one by doubling costs a copy and fresh pages at
    // every step); the record and text tables, emptied
    // after each stream; and the class layouts, built at a class's first object on the thread and
    // refreshed only where a record lists other members.
    struct Kept {
        // Spelled out: the enclosing class makes one before it is complete.
        Kept() : layoutIndexOf(64) {}
        Stream buf;
        RecordTable recordIndex;
        std::vector<RecordState> states;
        TextTable strings;
        RecordTable layoutIndexOf; // type -> index in layouts
        std::vector<std::unique_ptr<ClassLayout>> layouts; // each stays put while records below add more
        std::vector<uint8_t> held; // a record's values while its header is written again
        std::vector<Kid> kids;
        uint32_t streams = 0;
        bool inUse = false; // a value written while writing another gets tables of its own
    };
    static thread_local Kept threadKept;
    Kept& Take() {
        if (threadKept.inUse) return nested.emplace();
        threadKept.inUse = true;
        return threadKept;
    }

    std::optional<Kept> nested;
    Kept& kept;
    Stream& buf;
    RecordTable& recordIndex;
    std::vector<RecordState>& states;
    TextTable& strings;
    RecordTable& layoutIndexOf;
    std::vector<std::unique_ptr<ClassLayout>>& layouts;
    std::vector<Kid>& kids;
    uint32_t stream = 0; // this stream's serial on the thread
    size_t records = 0;
    size_t values = 0;
    size_t elements = 0;
    size_t textBytes = 0;
    size_t n = 0;
    Room room;
    int32_t nextId = 1;
    int32_t libraryId = 0;
    const int maxDepth = Limits{}.maxDepth;
    int32_t mapClassId = 0; // the map object that carries the map class's metadata
    RecordValues visitor{*this};
};

thread_local Writer::Kept Writer::threadKept;

} // namespace

std::vector<uint8_t> WriteValue(const void* value, const TypeDesc& desc) { return Writer().RunCopied(value, desc); }

void WriteValue(const void* value, const TypeDesc& desc, Stream& into) {
    into.size = 0;
    into.size = Writer(&into).Run(value, desc);
}

} // namespace Platform::Nrbf
