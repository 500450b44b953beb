// Turns a parsed stream into fresh values of our types (layout in NrbfLayout.h). The caller's value
// is only written once everything has been read and checked.
#include <cstring>
#include <algorithm>
#include <deque>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <utility>

#include "platform/serialization/Archive.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/DateTime.h"

namespace Platform::Nrbf {
namespace {

// Failure deep in the graph; each level on the way out puts its member name or index in front.
struct ReadFailure {
    // Grows from the inside out, each level inserting in front: ".name" becomes "[3].name", then
    // ".items[3].name". It stays empty when the root itself is at fault.
    std::string path;
    std::string what;
    // Set when the root, or a record directly in a root list or map, is of another kind or class
    // than asked. ReadValue then throws InvalidCastError instead of SerializationError.
    bool invalidCast = false;
};

[[noreturn]] void Fail(std::string what) { throw ReadFailure{{}, std::move(what)}; }

// Lists a record's members into `out`, which keeps its size between records: Member runs for every
// member of every record read, and its common case stores and returns.
class MemberList final : public Archive {
public:
    // Only rewinds the count. Entries beyond it are leftovers of an earlier record, which is why
    // Listed cuts the span at count instead of handing out the whole vector.
    void Start(std::vector<MemberRef>& list) {
        out = &list;
        count = 0;
    }
    // The span views the vector given to Start, so it survives a Start on another vector but not
    // one on the same vector, which overwrites the entries.
    std::span<const MemberRef> Listed() const { return {out->data(), count}; }

    bool IsLoading() const override { return true; }
    // Keeps the address of desc and a view of the name, not copies, so both must outlive the Visit
    // call that passes them. The value pointer leads into the visited record and is written
    // through later, in Fill.
    void Member(std::string_view name, void* value, const TypeDesc& desc) override {
        if (count < out->size()) [[likely]] {
            (*out)[count++] = {name, value, &desc};
            return;
        }
        Append(name, value, desc);
    }

private:
    // Reached when the list is full; its size goes 0, 64, 128, 256. It resizes because Member
    // compares count with size(), not with capacity.
    [[gnu::noinline]] void Append(std::string_view name, void* value, const TypeDesc& desc) {
        out->resize(std::max<size_t>(64, out->size() * 2));
        (*out)[count++] = {name, value, &desc};
    }

    std::vector<MemberRef>* out = nullptr;
    size_t count = 0;
};

class Materializer {
public:
    // The tables for records, state and classes get their final size here and never grow, so a
    // ClassMap reference held in RecordAt or Fill stays valid while nested records are read.
    Materializer(const Document& d, const Limits& l, size_t streamBytes)
        : doc(d), limits(l), records(d.Objects().size()), state(d.Objects().size(), 0), maps(d.ClassCount()),
          elementBudget(l.ElementBudget(streamBytes)), textBudget(l.TextBudget(streamBytes)) {
        // FindMember needs an object, so each class is shaped from its first one. A class with no
        // objects stays unshaped, which does no harm: maps is only ever indexed through an object.
        for (const Object& o : d.Objects())
            if (o.kind == Object::Kind::Class && !maps[o.classIndex].shaped) maps[o.classIndex].Shape(d, o);
    }

    // A record root is built whole by RecordAt before Set touches the caller's pointer. Any other
    // root goes through Convert twice, once to check and once to write, because its target is the
    // caller's own value and must stay untouched on failure.
    void ReadRoot(void* value, const TypeDesc& desc) {
        const uint32_t rootIndex = doc.RootIndex();
        const Object& root = doc.Root();
        if (desc.kind == FieldKind::Object) {
            auto& od = static_cast<const ObjectDesc&>(desc);
            // The kind test has to come first: classIndex means something only for a Class object.
            if (root.kind != Object::Kind::Class || IsContainerClass(root))
                CastFail(Describe(root) + " is not a " + std::string(od.DeclaredName()));
            auto rec = RecordAt(rootIndex, 1, od, true);
            od.Set(value, std::move(rec));
            return;
        }
        const TypeDesc* target = &desc;
        const OptionalDesc* optional = nullptr;
        // An optional root is stored as its bare value, so the inner description is the one to
        // read. Emplace waits for the second pass, leaving the caller's optional as it was if the
        // check fails.
        if (desc.kind == FieldKind::Optional) {
            optional = &static_cast<const OptionalDesc&>(desc);
            target = &optional->inner;
        }
        Value v = RootValue(rootIndex, *target);
        // A root list or map whose elements are of another kind or class than asked is another
        // value, not a damaged one: an invalid cast like a root record of another class.
        rootContainer = target->kind == FieldKind::List || target->kind == FieldKind::Map;
        // Check everything first (records are built here), then fill the caller's value, which
        // can no longer fail.
        Convert<false>(v, nullptr, *target, 0);
        // The second pass walks the same lists and texts again. Charging them twice would fail a
        // root using more than half its budget, with the caller's value already partly written.
        // Records are not built again: RecordAt returns those from the first pass.
        charging = false;
        rootContainer = false;
        Convert<true>(v, optional ? optional->Emplace(value) : value, *target, 0);
    }

private:
    // Starts with an empty path like Fail, and the levels above still add theirs, so a record of
    // the wrong class in a root list is reported with its index.
    [[noreturn]] static void CastFail(std::string what) {
        ReadFailure f{{}, std::move(what)};
        f.invalidCast = true;
        throw f;
    }

    std::string Describe(const Object& o) const {
        switch (o.kind) {
        case Object::Kind::Class: return "a " + std::string(doc.ClassOf(o).name);
        case Object::Kind::String: return "a text";
        default: return "an array";
        }
    }
    std::string Describe(const Value& v) const {
        switch (v.tag) {
        case Value::Tag::Null: return "null";
        case Value::Tag::Primitive: return "a " + std::string(PrimitiveName(v.prim));
        // Ref exists only during parsing, so the default case is an object index.
        default: return Describe(doc.At(v.object));
        }
    }

    // Goes by the class name, while IsListClass and IsMapClass go by member names. Call it only
    // for a Class object.
    bool IsContainerClass(const Object& o) const { return maps[o.classIndex].container; }

    // The value a non-record root stands for, or an invalid cast when the root is of another kind.
    Value RootValue(uint32_t index, const TypeDesc& d) {
        const Object& root = doc.At(index);
        Value self;
        self.tag = Value::Tag::Object;
        self.object = index;
        switch (d.kind) {
        case FieldKind::String:
            if (root.kind != Object::Kind::String) CastFail(Describe(root) + " is not a text");
            return self;
        case FieldKind::List:
            // A bare array and a List-like class both pass. Whether the elements fit is left to
            // List.
            if (!root.IsArray() && !IsListClass(root)) CastFail(Describe(root) + " is not a list");
            return self;
        case FieldKind::Map:
            if (!IsMapClass(root)) CastFail(Describe(root) + " is not a map");
            return self;
        default: break;
        }
        // A boxed scalar.
        Value v;
        int m = -1;
        if (root.kind == Object::Kind::Class && doc.ClassOf(root).name.starts_with("System.")) {
            // Date takes only primitives marked DateTime, so the raw 64 bits are relabelled here.
            // "dateData" is tried first because it also holds the kind: top bits 01 make the
            // result UTC.
            if (d.kind == FieldKind::DateTime) {
                if ((m = doc.FindMember(root, DATE_DATA)) >= 0) {
                    v = doc.Values(root)[static_cast<size_t>(m)];
                    if (v.tag == Value::Tag::Primitive && v.prim == PrimitiveType::UInt64) v.prim = PrimitiveType::DateTime;
                } else if ((m = doc.FindMember(root, DATE_TICKS)) >= 0) {
                    // A plain tick count below 2^62 has both top bits clear, so Date reads it as
                    // Unspecified.
                    v = doc.Values(root)[static_cast<size_t>(m)];
                    if (v.tag == Value::Tag::Primitive && v.prim == PrimitiveType::Int64) v.prim = PrimitiveType::DateTime;
                }
            } else if ((m = doc.FindMember(root, BOXED_VALUE)) >= 0) {
                v = doc.Values(root)[static_cast<size_t>(m)];
            }
        }
        if (m < 0 || v.tag != Value::Tag::Primitive) CastFail(Describe(root) + " is not a boxed value");
        try {
            // A trial conversion that turns a failure into an invalid cast. A boxed Int64 asked
            // for as Int32 ends here, while a boxed Int32 asked for as Int64 passes. A date out of
            // range is reported the same way.
            Convert<false>(v, nullptr, d, 0);
        } catch (ReadFailure&) {
            CastFail("a boxed " + std::string(PrimitiveName(v.prim)) + " cannot be read as asked");
        }
        return v;
    }

    bool IsListClass(const Object& o) const {
        return o.kind == Object::Kind::Class && maps[o.classIndex].listItems >= 0 && maps[o.classIndex].listSize >= 0;
    }
    bool IsMapClass(const Object& o) const {
        return o.kind == Object::Kind::Class && maps[o.classIndex].mapKeys >= 0 && maps[o.classIndex].mapValues >= 0;
    }

    // Bounds the recursion of Convert, RecordAt, List and Map. With maxDepth 3, something at depth
    // 3 passes and at depth 4 fails. Records, lists and maps add depth; an optional does not.
    void Depth(int depth) const {
        if (depth > limits.maxDepth) Fail("objects nested deeper than " + std::to_string(limits.maxDepth) + " levels");
    }
    // Charged before the elements are built.
    void Charge(size_t elements) {
        if (!charging) return;
        // expanded never exceeds elementBudget, so the subtraction cannot wrap, whereas adding
        // first could overflow. With a budget of 1000 and 900 used, 100 more pass and 101 fail.
        // Only records are shared once built: an array referred to from ten members is expanded,
        // and charged, ten times.
        if (elements > elementBudget - expanded)
            Fail("the stream expands to more than " + std::to_string(elementBudget) + " elements");
        expanded += elements;
    }
    // Counts bytes copied out, not bytes in the stream: a text stored once but referred to by many
    // members is charged for each of them.
    void ChargeText(size_t bytes) {
        if (!charging) return;
        if (bytes > textBudget - textBytes) [[unlikely]]
            TextBudgetFail();
        textBytes += bytes;
    }
    [[noreturn, gnu::cold, gnu::noinline]] void TextBudgetFail() const {
        Fail("the stream expands to more than " + std::to_string(textBudget) + " bytes of text");
    }

    // Valid only for a value tagged Object; callers test the tag first.
    const Object& Target(const Value& v) const { return doc.At(v.object); }

    // --- scalars ---
    int64_t Integer(const Value& v, bool wide, const char* asked) const {
        // The payload is already sign-extended to 64 bits, so an Int32 of -1 comes out as -1 with
        // no further work.
        if (v.tag == Value::Tag::Primitive && v.prim == PrimitiveType::Int32) [[likely]]
            return static_cast<int64_t>(v.bits);
        return OtherInteger(v, wide, asked);
    }
    [[gnu::noinline]] int64_t OtherInteger(const Value& v, bool wide, const char* asked) const {
        if (v.tag == Value::Tag::Primitive) {
            switch (v.prim) {
            case PrimitiveType::SByte:
            case PrimitiveType::Byte:
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
            case PrimitiveType::Int32: return static_cast<int64_t>(v.bits);
            // These need the 64-bit target: a UInt32 of 4294967295 fits an int64_t but not an
            // int32_t. UInt64 is refused at either width.
            case PrimitiveType::UInt32:
            case PrimitiveType::Int64:
                if (wide) return static_cast<int64_t>(v.bits);
                break;
            default: break;
            }
        }
        Fail(std::string("expected an ") + asked + ", found " + Describe(v));
    }
    double Real(const Value& v, bool wide) const {
        if (v.tag == Value::Tag::Primitive) {
            // A Single keeps its bits in the low half of the payload. It is accepted for a Double
            // too, since widening is exact.
            if (v.prim == PrimitiveType::Single) {
                float f;
                uint32_t b = static_cast<uint32_t>(v.bits);
                std::memcpy(&f, &b, 4);
                return f;
            }
            // A Double asked for as a Single is refused instead of rounded.
            if (v.prim == PrimitiveType::Double && wide) {
                double x;
                std::memcpy(&x, &v.bits, 8);
                return x;
            }
        }
        Fail(std::string("expected a ") + (wide ? "Double" : "Single") + ", found " + Describe(v));
    }
    DateTime Date(const Value& v) const {
        if (v.tag != Value::Tag::Primitive || v.prim != PrimitiveType::DateTime)
            Fail("expected a DateTime, found " + Describe(v));
        DateTime d;
        // The kind bits must be masked off before the range test, or every UTC or local date would
        // look out of range.
        uint64_t ticks = v.bits & DATE_TICKS_MASK;
        if (ticks > static_cast<uint64_t>(DateTime::MAX_TICKS)) Fail("a date-time out of range");
        d.Ticks = static_cast<int64_t>(ticks);
        // The shift is on an unsigned value, leaving 0 to 3; both 2 and 3 end up as Local.
        unsigned kind = static_cast<unsigned>(v.bits >> DATE_KIND_SHIFT);
        d.TimeKind = kind == 0 ? DateTime::Kind::Unspecified : kind == 1 ? DateTime::Kind::Utc : DateTime::Kind::Local;
        return d;
    }
    // The view points into the stream's bytes, so callers either copy it or, like Map's key set,
    // use it only while the document is alive.
    std::string_view TextOf(const Value& v) const {
        if (v.tag != Value::Tag::Object || Target(v).kind != Object::Kind::String) [[unlikely]]
            ExpectedFail("a text", v);
        return doc.Text(Target(v));
    }
    [[noreturn, gnu::cold, gnu::noinline]] void ExpectedFail(const char* what, const Value& v) const {
        Fail(std::string("expected ") + what + ", found " + Describe(v));
    }

    template <bool Write>
    void Text(const Value& v, void* t) {
        if (v.IsNull()) { // a null text from another writer
            if constexpr (Write) static_cast<std::string*>(t)->clear();
            return;
        }
        const std::string_view s = TextOf(v);
        ChargeText(s.size());
        if constexpr (Write) {
            auto& out = *static_cast<std::string*>(t);
            out.clear(); // then appended: the stream's bytes never overlap the member
            if (!s.empty()) out.append(s);
        }
    }

    // Reads `v` as `d`. With Write false only checks (and builds records); `t` is then unused.
    template <bool Write>
    void Convert(const Value& v, void* t, const TypeDesc& d, int depth) {
        // The depth passed in is that of the holder. Records, lists and maps raise it themselves,
        // so scalars, texts and optionals cost nothing.
        switch (d.kind) {
        case FieldKind::Bool:
            if (v.tag != Value::Tag::Primitive || v.prim != PrimitiveType::Boolean)
                Fail("expected a Boolean, found " + Describe(v));
            if constexpr (Write) *static_cast<bool*>(t) = v.bits != 0;
            return;
        case FieldKind::Int32: {
            // With wide false, Integer lets through only types that fit 32 bits, such as a UInt16
            // of 65535, so the cast loses nothing.
            auto x = static_cast<int32_t>(Integer(v, false, "Int32"));
            if constexpr (Write) *static_cast<int32_t*>(t) = x;
            return;
        }
        case FieldKind::Int64: {
            int64_t x = Integer(v, true, "Int64");
            if constexpr (Write) *static_cast<int64_t*>(t) = x;
            return;
        }
        case FieldKind::Float: {
            // With wide false, Real returns only values that began as a float, so narrowing back
            // is exact.
            auto x = static_cast<float>(Real(v, false));
            if constexpr (Write) *static_cast<float*>(t) = x;
            return;
        }
        case FieldKind::Double: {
            double x = Real(v, true);
            if constexpr (Write) *static_cast<double*>(t) = x;
            return;
        }
        case FieldKind::DateTime: {
            DateTime x = Date(v);
            if constexpr (Write) *static_cast<DateTime*>(t) = x;
            return;
        }
        case FieldKind::Enum: {
            // Any 32-bit value is passed on to the description; whether it has a name is not
            // looked at here.
            auto x = static_cast<int32_t>(Integer(v, false, "Int32"));
            if constexpr (Write) static_cast<const EnumDesc&>(d).Set(t, x);
            return;
        }
        case FieldKind::String: return Text<Write>(v, t);
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            if (v.IsNull()) {
                if constexpr (Write) od.Reset(t);
                return;
            }
            if constexpr (Write)
                Convert<true>(v, od.Emplace(t), od.inner, depth);
            else
                Convert<false>(v, nullptr, od.inner, depth);
            return;
        }
        case FieldKind::Object: {
            auto& od = static_cast<const ObjectDesc&>(d);
            if (v.IsNull()) {
                if constexpr (Write) od.Reset(t);
                return;
            }
            if (v.tag != Value::Tag::Object) Fail("expected a " + std::string(od.DeclaredName()) + ", found " + Describe(v));
            // Runs in the checking pass too: this is where the records of a root list or map get
            // built, and the writing pass then fetches them from the table.
            auto rec = RecordAt(v.object, depth + 1, od, false);
            if constexpr (Write) od.Set(t, std::move(rec));
            return;
        }
        case FieldKind::List: return List<Write>(v, t, static_cast<const ListDesc&>(d), depth);
        case FieldKind::Map: return Map<Write>(v, t, static_cast<const MapDesc&>(d), depth);
        }
    }

    // The array a list value stands for: an array, or a List-like class around one.
    const Object& ListArray(const Value& v, int& depth, size_t& size) {
        // Both depth and size are results as well as inputs to the caller. A bare array adds one
        // level and a List-like class two, one for the wrapper and one for its array, so elements
        // at depth 4 in the first form are at depth 5 in the second.
        if (v.tag != Value::Tag::Object) Fail("expected a list, found " + Describe(v));
        const Object* o = &Target(v);
        if (o->kind == Object::Kind::Class) {
            const int items = maps[o->classIndex].listItems, sz = maps[o->classIndex].listSize;
            if (items < 0 || sz < 0) Fail("expected a list, found " + Describe(*o));
            Depth(++depth);
            const Value& iv = doc.Values(*o)[static_cast<size_t>(items)];
            int64_t n = Integer(doc.Values(*o)[static_cast<size_t>(sz)], false, "Int32 list size");
            if (iv.tag != Value::Tag::Object || !Target(iv).IsArray()) {
                // An empty list may come without an array. The object returned is then the
                // wrapper, not an array, and only size 0 keeps the caller from reading elements
                // out of it.
                if (iv.IsNull() && n == 0) {
                    size = 0;
                    return *o;
                }
                Fail("a list without its array");
            }
            o = &Target(iv);
            // The array may be longer than the list: with 8 slots and a size of 5, only the first
            // 5 are read. The sign is tested before the cast, which would turn -1 into a huge
            // number.
            if (n < 0 || static_cast<size_t>(n) > doc.Length(*o)) Fail("a list size beyond its array");
            size = static_cast<size_t>(n);
        } else if (o->IsArray()) {
            size = doc.Length(*o);
        } else {
            Fail("expected a list, found " + Describe(*o));
        }
        Depth(++depth);
        return *o;
    }

    template <bool Write>
    void List(const Value& v, void* t, const ListDesc& ld, int depth) {
        if (v.IsNull()) {
            if constexpr (Write) ld.Resize(t, 0);
            return;
        }
        // Taken and cleared at once, so that lists and maps nested inside the root are not treated
        // as the root.
        const bool rootElements = std::exchange(rootContainer, false);
        size_t n = 0;
        const Object& arr = ListArray(v, depth, n);
        if (rootElements) CheckRootArray(arr, ld.elem);
        // Comes before Resize, so an excessive size fails before memory is taken for it.
        Charge(n);
        if constexpr (Write) {
            // Emptying first drops the old elements, so the second Resize starts from fresh ones
            // and nothing of the previous contents shows through.
            ld.Resize(t, 0);
            ld.Resize(t, n);
            // Copies the stream's little-endian bytes as host values, so this path relies on a
            // little-endian host and equal widths. The test on n keeps At from being asked for the
            // first element of an empty list.
            if (n && arr.kind == Object::Kind::PrimitiveArray && Flat(arr.elemPrim, ld.elem.kind)) {
                std::memcpy(ld.At(t, 0), doc.RawElements(arr), n * PrimitiveSize(arr.elemPrim));
                return;
            }
        }
        // The elements lie elemSize apart from the first: no call per element to find them.
        char* const elems = Write && n ? static_cast<char*>(ld.At(t, 0)) : nullptr;
        for (size_t i = 0; i < n; ++i) {
            try {
                // RecordAt consumes the flag for the element itself. A null element never gets
                // there, so the flag is cleared again after the call.
                castOnClassMismatch = rootElements && ld.elem.kind == FieldKind::Object;
                Convert<Write>(doc.Element(arr, i), Write ? elems + i * ld.elemSize : nullptr, ld.elem, depth);
                castOnClassMismatch = false;
            } catch (ReadFailure& f) {
                f.path.insert(0, "[" + std::to_string(i) + "]");
                throw;
            }
        }
    }

    // An array that cannot hold elements of the kind asked for.
    void CheckRootArray(const Object& arr, const TypeDesc& elem) const {
        // Judged from the array's declaration, so an empty primitive array asked for as a list of
        // records is refused as well. A mismatch between numbers passes: Int64 elements asked for
        // as Int32 fail later, at element 0, as an ordinary read failure.
        const bool composite = elem.kind == FieldKind::Object || elem.kind == FieldKind::List || elem.kind == FieldKind::Map;
        if ((arr.kind == Object::Kind::PrimitiveArray && (composite || elem.kind == FieldKind::String)) ||
            (arr.elemType == BinaryType::String && composite))
            CastFail("an array of " + std::string(arr.elemType == BinaryType::String ? "String" : PrimitiveName(arr.elemPrim)) +
                     " is not a list of the kind asked for");
    }

    // Elements that can be copied as they are.
    static bool Flat(PrimitiveType p, FieldKind k) {
        // Booleans and enums are left out because they need work per element: Convert turns any
        // nonzero byte into true, and enums are stored through their description.
        return (p == PrimitiveType::Int32 && k == FieldKind::Int32) || (p == PrimitiveType::Int64 && k == FieldKind::Int64) ||
               (p == PrimitiveType::Single && k == FieldKind::Float) || (p == PrimitiveType::Double && k == FieldKind::Double);
    }

    const Object* MapArray(const Object& map, std::string_view member, int index, int depth) {
        const Value& a = doc.Values(map)[static_cast<size_t>(index)];
        // A null array counts as empty; the caller sees nullptr and takes its length as 0.
        if (a.IsNull()) return nullptr;
        if (a.tag != Value::Tag::Object || !Target(a).IsArray()) Fail("map " + std::string(member) + " that are not an array");
        Depth(depth);
        return &Target(a);
    }

    template <bool Write>
    void Map(const Value& v, void* t, const MapDesc& md, int depth) {
        if (v.IsNull()) {
            if constexpr (Write) md.Clear(t);
            return;
        }
        if (v.tag != Value::Tag::Object || !IsMapClass(Target(v))) Fail("expected a map, found " + Describe(v));
        const Object& map = Target(v);
        const bool rootElements = std::exchange(rootContainer, false);
        Depth(++depth);
        const ClassMap& cm = maps[map.classIndex];
        const Object* keys = MapArray(map, MAP_KEYS, cm.mapKeys, depth + 1);
        const Object* vals = MapArray(map, MAP_VALUES, cm.mapValues, depth + 1);
        // Either array may be null as long as the other is null or empty. Once n is above 0 both
        // pointers are known to be set, which the loop relies on.
        size_t n = keys ? doc.Length(*keys) : 0;
        if (n != (vals ? doc.Length(*vals) : 0)) Fail("a map with different numbers of keys and values");
        Charge(n);
        if constexpr (Write) {
            md.Clear(t);
            md.Reserve(t, n);
        }
        // Used only by the checking pass, which has no map to put entries in. Without them a
        // duplicate in a root map would surface only in the writing pass, after the caller's map
        // had been cleared.
        std::unordered_set<std::string_view> textKeys;
        std::unordered_set<int64_t> numberKeys;
        for (size_t i = 0; i < n; ++i) {
            try {
                Value k = doc.Element(*keys, i);
                // Has to be refused here, because Text reads a null as an empty text and would let
                // it through as a key.
                if (k.IsNull()) Fail("a null map key");
                if constexpr (Write) {
                    auto [kp, vp] = md.Append(t);
                    if (md.key.kind == FieldKind::String)
                        Text<true>(k, kp);
                    else
                        Convert<true>(k, kp, md.key, depth + 1);
                    const Value value = doc.Element(*vals, i);
                    // Tries the cheap direct store first; false means nothing was written and the
                    // full conversion has to run.
                    if (!SameScalar(value, vp, md.value)) {
                        castOnClassMismatch = rootElements && md.value.kind == FieldKind::Object;
                        Convert<true>(value, vp, md.value, depth + 1);
                        castOnClassMismatch = false;
                    }
                    // The entry is committed only after key and value are both filled in; a
                    // refusal by Commit is taken to mean that the key is already there.
                    if (!md.Commit(t)) Fail("a duplicate map key");
                } else {
                    Convert<false>(k, nullptr, md.key, depth + 1);
                    // Text keys are compared as views into the stream, without copies. Other keys
                    // are compared by number, so an Int16 5 and an Int32 5 count as the same key.
                    bool fresh = md.key.kind == FieldKind::String ? textKeys.insert(TextOf(k)).second
                                                                  : numberKeys.insert(Integer(k, true, "integer key")).second;
                    if (!fresh) Fail("a duplicate map key");
                    castOnClassMismatch = rootElements && md.value.kind == FieldKind::Object;
                    Convert<false>(doc.Element(*vals, i), nullptr, md.value, depth + 1);
                    castOnClassMismatch = false;
                }
            } catch (ReadFailure& f) {
                f.path.insert(0, "[entry " + std::to_string(i) + "]");
                throw;
            }
        }
    }

    // --- records ---
    // What a class of the stream comes to in our types: its shape when the stream is taken, the rest
    // at its first record.
    struct ClassMap {
        // What the stream's class declares, set by Shape.
        bool shaped = false;
        // Keeps such an object from being built as a record, whatever its members are.
        bool container = false; // our list or map class
        int listItems = -1, listSize = -1, mapKeys = -1, mapValues = -1; // member indices, or -1
        // Worked out at the class's first record.
        bool named = false;                     // factory looked up
        TypeRegistry::Factory factory = nullptr; // null: no record type has the class's name
        const std::type_info* type = nullptr;
        // Matched by name: if the class holds (hp, name) and the record visits (name, hp, level),
        // this is {1, 0, -1}.
        std::vector<int32_t> fileIndex; // per record member: its index in the class, or -1
        // Whether the last description asked took the class's records (every record of a class
        // comes from its one factory, so the answer holds for all of them).
        const ObjectDesc* askedBy = nullptr;
        bool accepted = false;

        void Shape(const Document& d, const Object& o) {
            shaped = true;
            const std::string_view name = d.ClassOf(o).name;
            container = name == LIST_CLASS || name == MAP_CLASS;
            listItems = d.FindMember(o, LIST_ITEMS);
            listSize = d.FindMember(o, LIST_SIZE);
            mapKeys = d.FindMember(o, MAP_KEYS);
            mapValues = d.FindMember(o, MAP_VALUES);
        }
        // Remembers one answer, keyed by the description's address. Asking with another
        // description replaces it, so alternating between two is correct but gains nothing.
        bool Accepts(const ObjectDesc& od, const Record& r) {
            if (askedBy != &od) {
                askedBy = &od;
                accepted = od.Accepts(r);
            }
            return accepted;
        }
    };

    std::shared_ptr<Record> RecordAt(uint32_t index, int depth, const ObjectDesc& od, bool root) {
        // Only the record itself, not what it holds, is an element of the root container.
        const bool cast = root || std::exchange(castOnClassMismatch, false);
        if (state[index] == 2) { // a shared record, already built: no deeper nesting
            // Being built already does not make it fit here: another member may ask for a
            // different record type, so acceptance is tested for each reference.
            if (!maps[doc.At(index).classIndex].Accepts(od, *records[index])) {
                std::string what = "a " + std::string(records[index]->TypeName()) + " is not a " + std::string(od.DeclaredName());
                if (cast) CastFail(what);
                Fail(what);
            }
            return records[index];
        }
        Depth(depth);
        const Object& o = doc.At(index);
        // State 1 means the object is still being filled further up the call chain, so reaching it
        // again means it contains itself. Two references side by side are fine: by the second one
        // the state is 2.
        if (state[index] == 1) Fail("a reference cycle through object #" + std::to_string(o.id));
        // A record root skips the container test because ReadRoot has already made it.
        if (o.kind != Object::Kind::Class || (!root && IsContainerClass(o)))
            Fail("expected a " + std::string(od.DeclaredName()) + ", found " + Describe(o));
        const ClassInfo& ci = doc.ClassOf(o);
        ClassMap& cm = maps[o.classIndex];
        if (!cm.named) {
            cm.factory = TypeRegistry::Instance().FactoryOf(ci.name);
            cm.named = true;
        }
        std::shared_ptr<Record> rec = cm.factory ? cm.factory() : nullptr;
        if (!rec) Fail("unknown class \"" + std::string(ci.name) + "\"");
        // Acceptance is decided on a real instance, but before Fill, so no members are read for a
        // record that will be refused.
        if (!cm.Accepts(od, *rec)) {
            std::string what = "a " + std::string(ci.name) + " is not a " + std::string(od.DeclaredName());
            if (cast) CastFail(what);
            Fail(what);
        }
        // Must be set before Fill, which may come back to this object through its members;
        // otherwise a cycle would recurse until the depth limit. If Fill throws, the state stays
        // 1, and the whole Materializer is given up with it.
        state[index] = 1;
        Fill(*rec, o, ci, depth);
        state[index] = 2;
        // The table holds a share of every record until the read ends, so later references get the
        // same object.
        records[index] = rec;
        return rec;
    }

    // Stores a scalar member written as the very primitive its kind is written as (the common case),
    // as Convert would; anything else is left to Convert.
    static bool SameScalar(const Value& v, void* t, const TypeDesc& d) {
        // On false the target is untouched and the caller must go on to Convert. An Int16 for an
        // Int32 member, for example, is declined here but accepted there; dates are left out
        // because they need the range check.
        if (v.tag != Value::Tag::Primitive) return false;
        switch (d.kind) {
        case FieldKind::Bool:
            if (v.prim != PrimitiveType::Boolean) return false;
            *static_cast<bool*>(t) = v.bits != 0;
            return true;
        case FieldKind::Int32:
            if (v.prim != PrimitiveType::Int32) return false;
            *static_cast<int32_t*>(t) = static_cast<int32_t>(v.bits);
            return true;
        case FieldKind::Enum:
            if (v.prim != PrimitiveType::Int32) return false;
            static_cast<const EnumDesc&>(d).Set(t, static_cast<int32_t>(v.bits));
            return true;
        case FieldKind::Int64:
            if (v.prim != PrimitiveType::Int64) return false;
            *static_cast<int64_t*>(t) = static_cast<int64_t>(v.bits);
            return true;
        case FieldKind::Float: {
            if (v.prim != PrimitiveType::Single) return false;
            const uint32_t b = static_cast<uint32_t>(v.bits);
            std::memcpy(t, &b, 4);
            return true;
        }
        case FieldKind::Double:
            if (v.prim != PrimitiveType::Double) return false;
            std::memcpy(t, &v.bits, 8);
            return true;
        default: return false;
        }
    }

    void Fill(Record& rec, const Object& o, const ClassInfo& ci, int depth) {
        while (pool.size() <= static_cast<size_t>(depth)) pool.emplace_back();
        // Each depth has its own list because reading a member can fill a deeper record while this
        // one's list is still being walked. Records at the same depth follow one another and reuse
        // the list.
        collector.Start(pool[static_cast<size_t>(depth)]);
        rec.Visit(collector);
        // Taken before any member is converted: a nested Fill points the collector at another
        // list, and Listed would then describe that one.
        const std::span<const MemberRef> ms = collector.Listed();

        ClassMap& cm = maps[o.classIndex];
        // The mapping is shared by all records of the class, so Visit has to list the same members
        // in the same order for every instance of a type. Only a change of type or of member count
        // rebuilds it.
        if (cm.type != &typeid(rec) || cm.fileIndex.size() != ms.size()) {
            cm.type = &typeid(rec);
            cm.fileIndex.assign(ms.size(), -1);
            auto fileMembers = doc.Members(ci);
            for (size_t i = 0; i < ms.size(); ++i)
                for (size_t j = 0; j < fileMembers.size(); ++j)
                    if (fileMembers[j].name == ms[i].name) {
                        // The first match wins if the class declares a name twice. Class members
                        // that match nothing in the record are ignored, and their values are never
                        // looked at.
                        cm.fileIndex[i] = static_cast<int32_t>(j);
                        break;
                    }
        }
        auto vals = doc.Values(o);
        for (size_t i = 0; i < ms.size(); ++i) {
            int32_t fi = cm.fileIndex[i];
            if (fi < 0) continue; // not in the file: keeps its default
            const Value& v = vals[static_cast<size_t>(fi)];
            if (SameScalar(v, ms[i].value, *ms[i].desc)) continue;
            try {
                if (ms[i].desc->kind == FieldKind::String) { // the next commonest case, without the switch
                    Text<true>(v, ms[i].value);
                    continue;
                }
                Convert<true>(v, ms[i].value, *ms[i].desc, depth);
            } catch (ReadFailure& f) {
                // The leading dot joins this name to whatever encloses it; ReadValue strips the
                // one left at the very front.
                f.path.insert(0, "." + std::string(ms[i].name));
                throw;
            }
        }
    }

    // Held by reference, as are the limits, so both must outlive the Materializer.
    const Document& doc;
    const Limits& limits;
    std::vector<std::shared_ptr<Record>> records; // by object index
    std::vector<uint8_t> state;                   // 0 not built, 1 being filled, 2 built
    std::vector<ClassMap> maps;                   // by class index
    std::deque<std::vector<MemberRef>> pool;      // member lists, one per depth
    MemberList collector;
    const size_t elementBudget;
    const size_t textBudget;
    // Totals for the whole read, never reset between records, so many small lists count together
    // against the budget.
    size_t expanded = 0;
    size_t textBytes = 0;
    bool charging = true;
    bool rootContainer = false;       // the next list or map converted is the root
    bool castOnClassMismatch = false; // the next record reached is an element of the root container
};

} // namespace

// value must point to an object of exactly the type desc describes, since it is cast without a
// check. The result keeps no pointers into bytes: texts and elements are copied out.
void ReadValue(std::span<const uint8_t> bytes, void* value, const TypeDesc& desc, const Limits& limits) {
    // Stays outside the try block: parsing reports its own SerializationError, which passes
    // through unchanged.
    Document doc = Document::Parse(bytes, limits);
    try {
        Materializer(doc, limits, bytes.size()).ReadRoot(value, desc);
    } catch (ReadFailure& f) {
        // A path of ".items[3].name" gives "nrbf: items[3].name: " and then the reason; with an
        // empty path the reason follows "nrbf: " directly.
        std::string msg = "nrbf: " + (f.path.empty() ? std::string() : (f.path[0] == '.' ? f.path.substr(1) : f.path) + ": ") + f.what;
        if (f.invalidCast) throw InvalidCastError(msg);
        throw SerializationError(msg);
    }
}

} // namespace Platform::Nrbf
