// Writes a value graph as an MS-NRBF stream, laid out as NrbfLayout.h describes.
#include <bit>
#include <cstring>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfLayout.h"

namespace Platform::Nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "values are copied to the stream as they lie in memory");

// Collects a record's members into a vector that keeps its capacity between records.
class MemberList final : public Archive {
public:
    std::vector<MemberRef> members;
    bool IsLoading() const override { return false; }
    void Member(std::string_view name, void* value, const TypeDesc& desc) override {
        members.push_back({name, value, &desc});
    }
};

bool IsPrimitiveKind(FieldKind k) { return k <= FieldKind::Double || k == FieldKind::DateTime || k == FieldKind::Enum; }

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

struct StringHash {
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class Writer {
public:
    Writer() {
        buf.resize(1 << 16);
        records.reserve(1024);
        strings.reserve(1024);
        members.members.reserve(64);
        kids.reserve(256);
    }

    std::vector<uint8_t> Run(const void* value, const TypeDesc& desc) {
        const int32_t rootId = nextId++;
        U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        WriteRoot(value, desc, rootId);
        U8(static_cast<uint8_t>(RecordType::MessageEnd));
        buf.resize(n);
        return std::move(buf);
    }

private:
    enum class KidKind : uint8_t { Record, List, MapKeys, MapValues, Map };
    struct Kid {
        KidKind kind;
        int32_t id;
        const void* value; // the record, list or map
        const TypeDesc* desc;
    };
    struct RecordState {
        int32_t id;
        uint8_t state; // 0 referred to, 1 being written, 2 written
    };
    struct Meta {
        int32_t objectId;
        std::vector<std::pair<std::string_view, const TypeDesc*>> members;
    };

    // --- bytes ---
    uint8_t* Grow(size_t k) {
        if (n + k > buf.size()) buf.resize(std::max(buf.size() * 2, n + k));
        uint8_t* at = buf.data() + n;
        n += k;
        return at;
    }
    void U8(uint8_t x) { *Grow(1) = x; }
    void I32(int32_t x) { std::memcpy(Grow(4), &x, 4); }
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
        U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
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
        auto [it, fresh] = strings.try_emplace(std::string_view(s), nextId);
        if (!fresh) {
            U8(static_cast<uint8_t>(RecordType::MemberReference));
            I32(it->second);
            return;
        }
        U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        I32(nextId++);
        Text(s);
    }
    void Null() { U8(static_cast<uint8_t>(RecordType::ObjectNull)); }
    void Reference(int32_t id) {
        U8(static_cast<uint8_t>(RecordType::MemberReference));
        I32(id);
    }

    bool IsNullSlot(const void* v, const TypeDesc& d) const {
        if (d.kind == FieldKind::Object) return static_cast<const ObjectDesc&>(d).Get(v) == nullptr;
        if (d.kind == FieldKind::Optional) return !static_cast<const OptionalDesc&>(d).Has(v);
        return false;
    }

    // A value in an Object, Class, String or array-typed slot (a member or an object-array element).
    void SlotValue(const void* v, const TypeDesc& d) {
        switch (d.kind) {
        case FieldKind::String: StringValue(*static_cast<const std::string*>(v)); return;
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            if (!od.Has(v)) return Null();
            if (od.inner.kind == FieldKind::String) return StringValue(*static_cast<const std::string*>(od.Get(v)));
            U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
            U8(static_cast<uint8_t>(PrimitiveOf(od.inner.kind)));
            Scalar(od.Get(v), od.inner);
            return;
        }
        case FieldKind::Object: {
            const Record* r = static_cast<const ObjectDesc&>(d).Get(v);
            if (!r) return Null();
            auto [it, fresh] = records.try_emplace(r, RecordState{nextId, 0});
            if (fresh) ++nextId;
            if (it->second.state == 1)
                throw SerializationError("nrbf: a reference cycle through a " + std::string(r->TypeName()) +
                                         "; record graphs must be acyclic");
            Reference(it->second.id);
            if (it->second.state == 0) kids.push_back({KidKind::Record, it->second.id, r, nullptr});
            return;
        }
        case FieldKind::List:
        case FieldKind::Map: {
            int32_t id = nextId++;
            Reference(id);
            kids.push_back({d.kind == FieldKind::List ? KidKind::List : KidKind::Map, id, v, &d});
            return;
        }
        default: // scalars never sit in object slots
            U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
            U8(static_cast<uint8_t>(PrimitiveOf(d.kind)));
            Scalar(v, d);
            return;
        }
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
    void WriteRecord(const Record& r, int32_t id, int depth) {
        Depth(depth);
        RecordState& st = records[&r];
        st.state = 1;
        auto& ms = members.members;
        ms.clear();
        const_cast<Record&>(r).Visit(members);

        Library();
        auto [it, fresh] = metas.try_emplace(&typeid(r));
        Meta& meta = it->second;
        if (!fresh && SameMembers(meta, ms)) {
            U8(static_cast<uint8_t>(RecordType::ClassWithId));
            I32(id);
            I32(meta.objectId);
        } else {
            meta.objectId = id;
            meta.members.clear();
            for (const MemberRef& m : ms) meta.members.emplace_back(m.name, m.desc);
            U8(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
            I32(id);
            Text(r.TypeName());
            I32(static_cast<int32_t>(ms.size()));
            for (const MemberRef& m : ms) Text(m.name);
            for (const MemberRef& m : ms) MemberType(*m.desc);
            for (const MemberRef& m : ms) MemberTypeExtra(*m.desc);
            I32(libraryId);
        }
        size_t start = kids.size();
        for (const MemberRef& m : ms) {
            if (IsPrimitiveKind(m.desc->kind))
                Scalar(m.value, *m.desc);
            else
                SlotValue(m.value, *m.desc);
        }
        Kids(start, depth);
        records[&r].state = 2;
    }

    static bool SameMembers(const Meta& meta, const std::vector<MemberRef>& ms) {
        if (meta.members.size() != ms.size()) return false;
        for (size_t i = 0; i < ms.size(); ++i) {
            const auto& [name, desc] = meta.members[i];
            if (desc != ms[i].desc) return false;
            if (name.data() != ms[i].name.data() && name != ms[i].name) return false;
        }
        return true;
    }

    // Writes the objects referred to since `start`, each below its referrer.
    void Kids(size_t start, int depth) {
        size_t end = kids.size();
        for (size_t i = start; i < end; ++i) {
            Kid k = kids[i];
            switch (k.kind) {
            case KidKind::Record: {
                auto* r = static_cast<const Record*>(k.value);
                if (records[r].state == 0) WriteRecord(*r, k.id, depth + 1);
                break;
            }
            case KidKind::Map: WriteMap(k.value, static_cast<const MapDesc&>(*k.desc), k.id, depth + 1); break;
            default: WriteArray(k, depth + 1); break;
            }
        }
        kids.resize(start);
    }

    void WriteMap(const void* map, const MapDesc& md, int32_t id, int depth) {
        Depth(depth);
        Library();
        auto [it, fresh] = classIds.try_emplace(MAP_CLASS, id);
        if (!fresh) {
            U8(static_cast<uint8_t>(RecordType::ClassWithId));
            I32(id);
            I32(it->second);
        } else {
            U8(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
            I32(id);
            Text(MAP_CLASS);
            I32(2);
            Text(MAP_KEYS);
            Text(MAP_VALUES);
            U8(static_cast<uint8_t>(BinaryType::Object));
            U8(static_cast<uint8_t>(BinaryType::Object));
            I32(libraryId);
        }
        size_t start = kids.size();
        int32_t keysId = nextId++;
        Reference(keysId);
        kids.push_back({KidKind::MapKeys, keysId, map, &md});
        int32_t valuesId = nextId++;
        Reference(valuesId);
        kids.push_back({KidKind::MapValues, valuesId, map, &md});
        Kids(start, depth);
    }

    void WriteArray(const Kid& k, int depth) {
        Depth(depth);
        const void* src = k.value;
        const TypeDesc* elem;
        size_t count;
        const void* (*at)(const void*, const TypeDesc&, size_t);
        const TypeDesc& owner = *k.desc;
        if (k.kind == KidKind::List) {
            elem = &static_cast<const ListDesc&>(owner).elem;
            count = static_cast<const ListDesc&>(owner).Size(src);
            at = [](const void* l, const TypeDesc& d, size_t i) { return static_cast<const ListDesc&>(d).At(l, i); };
        } else {
            auto& md = static_cast<const MapDesc&>(owner);
            count = md.Size(src);
            if (k.kind == KidKind::MapKeys) {
                elem = &md.key;
                at = [](const void* m, const TypeDesc& d, size_t i) { return static_cast<const MapDesc&>(d).KeyAt(m, i); };
            } else {
                elem = &md.value;
                at = [](const void* m, const TypeDesc& d, size_t i) { return static_cast<const MapDesc&>(d).ValueAt(m, i); };
            }
        }
        if (count > static_cast<size_t>(INT32_MAX)) throw SerializationError("nrbf: a list is too long");

        if (IsPrimitiveKind(elem->kind)) {
            U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
            I32(k.id);
            I32(static_cast<int32_t>(count));
            U8(static_cast<uint8_t>(PrimitiveOf(elem->kind)));
            // Lists of 4- and 8-byte scalars lie contiguous in memory: one copy.
            bool flat = k.kind == KidKind::List && count > 0 &&
                        (elem->kind == FieldKind::Int32 || elem->kind == FieldKind::Int64 ||
                         elem->kind == FieldKind::Float || elem->kind == FieldKind::Double);
            if (flat) {
                size_t size = elem->kind == FieldKind::Int32 || elem->kind == FieldKind::Float ? 4 : 8;
                Raw(at(src, owner, 0), size * count);
            } else {
                for (size_t i = 0; i < count; ++i) Scalar(at(src, owner, i), *elem);
            }
            return;
        }
        bool strings = elem->kind == FieldKind::String;
        U8(static_cast<uint8_t>(strings ? RecordType::ArraySingleString : RecordType::ArraySingleObject));
        I32(k.id);
        I32(static_cast<int32_t>(count));
        size_t start = kids.size();
        size_t nulls = 0;
        for (size_t i = 0; i < count; ++i) {
            const void* e = at(src, owner, i);
            if (!strings && IsNullSlot(e, *elem)) {
                ++nulls;
                continue;
            }
            Nulls(nulls);
            SlotValue(e, *elem);
        }
        Nulls(nulls);
        Kids(start, depth);
    }

    void Nulls(size_t& count) {
        if (count == 1) {
            Null();
        } else if (count > 1 && count < 256) {
            U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
            U8(static_cast<uint8_t>(count));
        } else if (count >= 256) {
            U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
            I32(static_cast<int32_t>(count));
        }
        count = 0;
    }

    void WriteRoot(const void* v, const TypeDesc& d, int32_t rootId) {
        switch (d.kind) {
        case FieldKind::Object: {
            const Record* r = static_cast<const ObjectDesc&>(d).Get(v);
            if (!r) throw SerializationError("nrbf: a null record cannot be written as a whole stream");
            records.emplace(r, RecordState{rootId, 0});
            WriteRecord(*r, rootId, 1);
            return;
        }
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            if (!od.Has(v)) throw SerializationError("nrbf: an empty optional cannot be written as a whole stream");
            return WriteRoot(od.Get(v), od.inner, rootId);
        }
        case FieldKind::String: {
            const auto& s = *static_cast<const std::string*>(v);
            strings.emplace(std::string_view(s), rootId);
            U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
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
            U8(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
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
            int32_t itemsId = nextId++;
            Reference(itemsId);
            I32(static_cast<int32_t>(count));
            I32(0);
            kids.push_back({KidKind::List, itemsId, v, &d});
            Kids(0, 1);
            return;
        }
        default: { // a boxed scalar
            U8(static_cast<uint8_t>(RecordType::SystemClassWithMembersAndTypes));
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

    std::vector<uint8_t> buf;
    size_t n = 0;
    int32_t nextId = 1;
    int32_t libraryId = 0;
    const int maxDepth = Limits{}.maxDepth;
    std::unordered_map<const Record*, RecordState> records;
    std::unordered_map<std::string_view, int32_t, StringHash> strings;
    std::unordered_map<const std::type_info*, Meta> metas;
    std::unordered_map<std::string_view, int32_t, StringHash> classIds; // our own container classes
    MemberList members;
    std::vector<Kid> kids;
};

} // namespace

std::vector<uint8_t> WriteValue(const void* value, const TypeDesc& desc) { return Writer().Run(value, desc); }

} // namespace Platform::Nrbf
