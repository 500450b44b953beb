/*
 * Fills a record with values that differ from its defaults, then checks that the binary format,
 * the JSON format and the deep clone each give back an equal record. SweepRecordType makes two
 * instances of a type, fills one through Filler and compares its members with the untouched one,
 * then hands the filled record to CheckRoundTrips. Filling sets plain values on the spot and
 * queues object slots, which are worked off breadth first within the limits. Findings are
 * collected as texts, so a failure in one format does not hide those of the others. The random
 * draw counters are read around record creation to catch a constructor that rolls.
 */
#include "common/RecordSweep.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <set>
#include <typeinfo>
#include <unordered_set>

#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/DateTime.h"
#include "platform/system/RandomSource.h"

namespace VexoTest {

using namespace Platform;

namespace {

// A root slot for a record of any class: what a save holding "some record" would declare.
struct AnyRecordDesc final : ObjectDesc {
    using P = std::shared_ptr<Record>;
    Record* Get(const void* s) const override { return static_cast<const P*>(s)->get(); }
    std::shared_ptr<Record> GetShared(const void* s) const override { return *static_cast<const P*>(s); }
    bool Set(void* s, std::shared_ptr<Record> r) const override {
        *static_cast<P*>(s) = std::move(r);
        return true;
    }
    void Reset(void* s) const override { static_cast<P*>(s)->reset(); }
    // The slot declares no class of its own, so there is nothing to make here: a reader has to
    // learn the class from the data.
    std::shared_ptr<Record> CreateDeclared() const override { return nullptr; }
    bool IsDeclaredType(const Record&) const override { return false; }
    bool Accepts(const Record&) const override { return true; }
    std::string_view DeclaredName() const override { return "Record"; }
};

const AnyRecordDesc& AnyRecord() {
    static const AnyRecordDesc d;
    return d;
}

// Random draws of both streams, so a factory taking an identifier is caught as well as one rolling.
uint64_t Draws() { return RandomSource::DrawCount() + RandomSource::IdDrawCount(); }

// One instance of every registered class, to find the classes a slot accepts.
struct Prototype {
    std::string name;
    std::shared_ptr<Record> record;
};

// A name whose factory returns null is skipped, so the users of this list can dereference each
// record without a check.
std::vector<Prototype> Prototypes() {
    std::vector<Prototype> out;
    auto& types = TypeRegistry::Instance();
    for (const auto& name : types.Names())
        if (auto r = types.Create(name)) out.push_back({name, std::move(r)});
    return out;
}

// One Filler serves one root: the serial number, the queue and the count of filled records run on
// through the whole graph and are not reset.
class Filler {
public:
    explicit Filler(const SweepLimits& l) : limits(l), prototypes(Prototypes()) {}

    // The root's own class starts the path but is not added to the count, so the object limit
    // covers only what lies below the root.
    void Fill(Record& root) {
        FillMembers(root, {&ClassOf(root)});
        // Objects breadth first, so that the limits cut the deepest levels, not the last members.
        while (!pending.empty()) {
            Slot s = std::move(pending.front());
            pending.pop_front();
            FillSlot(s);
        }
    }

private:
    using Path = std::vector<const std::type_info*>;
    // The value pointer is kept until the slot is taken from the queue, so the container holding
    // it must not change size in between.
    struct Slot {
        void* value;
        const ObjectDesc* desc;
        Path path; // classes of the records above the slot, the root first
        size_t choice; // which accepted class: lists take a second class for their second entry
    };

    void FillMembers(Record& r, const Path& path) {
        for (const MemberRef& m : r.Members()) FillValue(m.value, *m.desc, path, 0);
    }

    int32_t NextSerial() { return ++serial; }

    // Each call takes a fresh serial number, starting at 1, so neighbouring members of the same
    // kind get different values and a format that swaps two of them shows up. Since the number is
    // never zero, adding or subtracting it moves an integer.
    void FillValue(void* v, const TypeDesc& d, const Path& path, size_t choice) {
        const int32_t n = NextSerial();
        switch (d.kind) {
        case FieldKind::Bool: {
            auto& b = *static_cast<bool*>(v);
            b = !b;
            return;
        }
        case FieldKind::Int32: {
            auto& i = *static_cast<int32_t*>(v);
            // The step goes downwards near the top of the range to avoid signed overflow: with n =
            // 5, a 0 becomes 5, while the largest int32 becomes 2147483642.
            i = i > std::numeric_limits<int32_t>::max() - n ? i - n : i + n;
            return;
        }
        case FieldKind::Int64: {
            auto& i = *static_cast<int64_t*>(v);
            // A format that keeps only the low 32 bits would lose the 2^33 part and fail the
            // comparison.
            const int64_t step = (int64_t{1} << 33) + n; // beyond 32 bits
            i = i > std::numeric_limits<int64_t>::max() - step ? i - step : i + step;
            return;
        }
        case FieldKind::Float: {
            auto& f = *static_cast<float*>(v);
            const float was = f;
            // With n = 3 a 0 becomes 3.25, a fraction a float holds exactly. Large, infinite or
            // NaN values are replaced instead, as a small step could vanish in them and NaN does
            // not equal itself.
            f = std::isfinite(f) && std::fabs(f) < 1e6f ? f + static_cast<float>(n) + 0.25f : 0.75f;
            if (f == was) f = -was - 1.0f;
            return;
        }
        case FieldKind::Double: {
            auto& x = *static_cast<double*>(v);
            const double was = x;
            x = std::isfinite(x) && std::fabs(x) < 1e12 ? x + n + 0.125 : 0.375;
            if (x == was) x = -was - 1.0;
            return;
        }
        case FieldKind::String: {
            auto& s = *static_cast<std::string*>(v);
            // Appending keeps a default text and still changes it; the letter takes two bytes in
            // UTF-8, so a format mixing up bytes and characters is noticed.
            s += "Sw\xC3\xA9" + std::to_string(n); // a non-ASCII letter too
            return;
        }
        case FieldKind::DateTime: {
            auto& t = *static_cast<DateTime*>(v);
            static constexpr DateTime::Kind kinds[] = {DateTime::Kind::Utc, DateTime::Kind::Local,
                                                       DateTime::Kind::Unspecified};
            // The serial number picks both the day and the kind: n = 4 gives 18 November 2023 with
            // kind Local, since 4 % 3 is 1.
            const DateTime was = t;
            // 2023-11-14 and a day per member, with a sub-millisecond part.
            t = DateTime{DateTime::EPOCH_TICKS + 1700000000123 * DateTime::TICKS_PER_MS + n * DateTime::TICKS_PER_DAY + 7,
                         kinds[n % 3]};
            if (t == was) t = t.AddTicks(1);
            return;
        }
        case FieldKind::Enum: {
            auto& ed = static_cast<const EnumDesc&>(d);
            // A value of 1 becomes 2 and anything else becomes 1, so the result differs from what
            // was there.
            ed.Set(v, ed.Get(v) == 1 ? 2 : 1);
            return;
        }
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            // An empty optional is engaged first, and the value inside is then changed too, so it
            // differs from a freshly made one.
            void* inner = od.Has(v) ? const_cast<void*>(od.Get(v)) : od.Emplace(v);
            FillValue(inner, od.inner, path, choice);
            return;
        }
        case FieldKind::Object:
            // Only queued here, not filled: going down at once would spend the object limit on the
            // first member's subtree.
            pending.push_back({v, &static_cast<const ObjectDesc&>(d), path, choice});
            return;
        case FieldKind::List: {
            auto& ld = static_cast<const ListDesc&>(d);
            const size_t had = ld.Size(v);
            // The list gets its final size before any entry is filled, because entries holding
            // objects leave their addresses in the queue and a later resize could move them.
            ld.Resize(v, had + 2);
            for (size_t i = 0; i < had + 2; ++i) FillValue(ld.At(v, i), ld.elem, path, i);
            return;
        }
        case FieldKind::Map: {
            auto& md = static_cast<const MapDesc&>(d);
            // Every entry first, then the values: appending may move the entries.
            for (int added = 0, tries = 0; added < 2 && tries < 8; ++tries) {
                auto [key, value] = md.Append(v);
                // Each try uses a new serial number, so a refused key is not offered again; the
                // cap of eight tries ends the loop when keys keep being refused.
                SetKey(key, md.key, NextSerial());
                (void)value;
                if (md.Commit(v)) ++added;
            }
            for (size_t i = 0; i < md.Size(v); ++i) FillValue(md.ValueAt(v, i), md.value, path, i);
            return;
        }
        }
    }

    // Keys are overwritten, not shifted from an old value, so they depend on the serial number
    // alone: 7 gives "key7" or 107. The 64-bit keys start at 2^40, out of reach of 32 bits.
    static void SetKey(void* k, const TypeDesc& d, int32_t n) {
        switch (d.kind) {
        case FieldKind::String: *static_cast<std::string*>(k) = "key" + std::to_string(n); return;
        case FieldKind::Int32: *static_cast<int32_t*>(k) = 100 + n; return;
        case FieldKind::Int64: *static_cast<int64_t*>(k) = (int64_t{1} << 40) + n; return;
        case FieldKind::Enum: static_cast<const EnumDesc&>(d).Set(k, n); return;
        default: return; // the map descriptions allow no other keys
        }
    }

    // typeid on a reference to a polymorphic object gives its actual class, not Record. The
    // type_info objects live as long as the program, so paths can hold plain pointers to them.
    static const std::type_info& ClassOf(const Record& r) { return typeid(r); }

    // A class may appear at most twice on a path: a member of its own class is filled once, and
    // graphs stay finite.
    static bool Allowed(const Path& path, const std::type_info& t) {
        // With a root of class A, an A below it is allowed, as the path holds one A; inside that
        // one the path holds two, so a further A is refused. The objects are compared rather than
        // their addresses, which need not be unique for a type.
        return std::count_if(path.begin(), path.end(), [&](const std::type_info* p) { return *p == t; }) < 2;
    }

    // The declared class first when it is concrete, then every other registered class it accepts.
    std::shared_ptr<Record> Create(const ObjectDesc& od, const Path& path, size_t choice) {
        std::vector<const Prototype*> fits;
        for (const auto& p : prototypes)
            if (od.Accepts(*p.record) && Allowed(path, ClassOf(*p.record))) fits.push_back(&p);
        // Stable, so the other classes keep the registry's order and the same choice gives the
        // same class on each run.
        std::stable_partition(fits.begin(), fits.end(), [&](const Prototype* p) { return od.IsDeclaredType(*p->record); });
        if (fits.empty()) {
            // A concrete class nobody registered: made anyway, so the formats report it.
            auto r = od.CreateDeclared();
            return r && Allowed(path, ClassOf(*r)) ? r : nullptr;
        }
        // The prototypes only answer which classes fit; the graph gets a new instance. With three
        // fits, choice 1 takes the second; with a single fit, 1 % 1 is 0 and the same class is
        // used again.
        return TypeRegistry::Instance().Create(fits[choice % fits.size()]->name);
    }

    void FillSlot(const Slot& s) {
        // The path includes the root, so its direct members have length 1. With MaxDepth 4, slots
        // at lengths 1 to 4 are filled and those at 5 stay as they are.
        if (static_cast<int>(s.path.size()) > limits.MaxDepth || created >= limits.MaxObjects) return;
        std::shared_ptr<Record> r = s.desc->GetShared(s.value);
        if (!r) {
            r = Create(*s.desc, s.path, s.choice);
            if (!r || !s.desc->Set(s.value, r)) return;
        }
        // This matters for a record that was already in the slot: one created above has passed the
        // same test. Such a record stays in place unfilled.
        if (!Allowed(s.path, ClassOf(*r))) return;
        ++created;
        Path path = s.path;
        path.push_back(&ClassOf(*r));
        FillMembers(*r, path);
    }

    // Held by reference, so the limits must outlive the Filler; FillRecord uses it within a single
    // expression.
    const SweepLimits& limits;
    std::vector<Prototype> prototypes;
    std::deque<Slot> pending;
    size_t created = 0;
    int32_t serial = 0;
};

// Every record of the graph once.
void CollectRecords(const void* v, const TypeDesc& d, std::unordered_set<const Record*>& seen,
                    std::vector<const Record*>& out) {
    switch (d.kind) {
    case FieldKind::Object: {
        const Record* r = static_cast<const ObjectDesc&>(d).Get(v);
        // The set of seen records ends the walk on shared records and cycles as well as keeping
        // duplicates out.
        if (!r || !seen.insert(r).second) return;
        out.push_back(r);
        for (const MemberRef& m : const_cast<Record*>(r)->Members()) CollectRecords(m.value, *m.desc, seen, out);
        return;
    }
    case FieldKind::List: {
        auto& ld = static_cast<const ListDesc&>(d);
        for (size_t i = 0; i < ld.Size(v); ++i) CollectRecords(ld.At(v, i), ld.elem, seen, out);
        return;
    }
    case FieldKind::Map: {
        auto& md = static_cast<const MapDesc&>(d);
        for (size_t i = 0; i < md.Size(v); ++i) CollectRecords(md.ValueAt(v, i), md.value, seen, out);
        return;
    }
    default: return;
    }
}

// The aliasing constructor with an empty owner yields a pointer that refers to the record but
// never deletes it. It is valid only while the record lives, and the cast is for interfaces taking
// a non-const pointer; the checks only read through it.
std::shared_ptr<Record> Unowned(const Record& r) {
    return std::shared_ptr<Record>(std::shared_ptr<Record>(), const_cast<Record*>(&r));
}

} // namespace

void FillRecord(Record& r, const SweepLimits& limits) { Filler(limits).Fill(r); }

std::vector<std::string> CheckRoundTrips(const Record& filled) {
    std::vector<std::string> problems;
    const std::string type(filled.TypeName());
    auto fail = [&](const std::string& what) { problems.push_back(type + ": " + what); };

    const std::shared_ptr<Record> root = Unowned(filled);
    std::unordered_set<const Record*> seen;
    std::vector<const Record*> all;
    CollectRecords(&root, AnyRecord(), seen, all);
    std::set<std::string> classesChecked;
    for (const Record* r : all) {
        // Member names belong to the class, so one instance of each is enough.
        if (!classesChecked.insert(std::string(r->TypeName())).second) continue;
        std::set<std::string_view> names;
        for (const MemberRef& m : const_cast<Record*>(r)->Members())
            if (!names.insert(m.name).second)
                fail(std::string(r->TypeName()) + " lists the member \"" + std::string(m.name) + "\" twice");
    }

    auto compare = [&](const char* format, const Record* back) {
        std::string where;
        if (!back) fail(std::string(format) + ": nothing read back");
        else if (!DeepEqualsRecord(filled, *back, &where)) fail(std::string(format) + ": " + where);
    };
    // A step that throws skips the count and goes straight to the catch around the format, which
    // reports the exception instead.
    auto drawsDuring = [&](const char* what, auto&& step) {
        const uint64_t before = Draws();
        step();
        if (Draws() != before) fail(std::string(what) + " drew random numbers while creating records");
    };

    try {
        const std::vector<uint8_t> bytes = Nrbf::WriteValue(&root, AnyRecord());
        std::shared_ptr<Record> back;
        drawsDuring("the binary reader", [&] { Nrbf::ReadValue(bytes, &back, AnyRecord()); });
        compare("binary round trip", back.get());
        // Bytes that differ are reported even when the comparison above found the two records
        // equal.
        if (back && Nrbf::WriteValue(&back, AnyRecord()) != bytes) fail("binary round trip: written again, the bytes differ");
    } catch (const std::exception& e) {
        fail(std::string("binary round trip: ") + e.what());
    }

    try {
        const std::string text = Json::WriteRecord(filled);
        std::shared_ptr<Record> back;
        drawsDuring("the JSON reader", [&] {
            // ReadRecord fills an existing object, so the registry makes it first. If it returns
            // null, nothing is read and compare reports that.
            back = TypeRegistry::Instance().Create(type);
            if (back) Json::ReadRecord(text, *back, type);
        });
        compare("JSON round trip", back.get());
    } catch (const std::exception& e) {
        fail(std::string("JSON round trip: ") + e.what());
    }

    try {
        std::shared_ptr<Record> copy;
        drawsDuring("the deep clone", [&] { copy = DeepCloneRecord(filled); });
        // Comparing the original with itself would pass trivially, so identity is checked
        // separately.
        if (copy.get() == &filled) fail("deep clone: the copy is the original");
        compare("deep clone", copy.get());
    } catch (const std::exception& e) {
        fail(std::string("deep clone: ") + e.what());
    }
    return problems;
}

std::vector<std::string> SweepRecordType(std::string_view typeName, const SweepLimits& limits) {
    const std::string type(typeName);
    auto& types = TypeRegistry::Instance();
    const uint64_t before = Draws();
    // Both instances are created between the two counter readings, before any filling, so a draw
    // can only come from creating them.
    std::shared_ptr<Record> record = types.Create(type);
    std::shared_ptr<Record> fresh = types.Create(type);
    if (Draws() != before) return {type + ": the load constructor drew random numbers"};
    if (!record || !fresh) return {type + ": not registered"};
    if (record->TypeName() != typeName) return {type + ": the factory makes a " + std::string(record->TypeName())};

    FillRecord(*record, limits);
    std::vector<std::string> problems;
    const auto filled = record->Members();
    const auto defaults = fresh->Members();
    // Both lists come from the same class, so the same index means the same member. An int still
    // at its default 0 after filling is reported by name, since a round trip proves nothing about
    // a member that never changed.
    for (size_t i = 0; i < filled.size() && i < defaults.size(); ++i)
        if (DeepEqualsValue(defaults[i].value, filled[i].value, *filled[i].desc))
            problems.push_back(type + ": " + std::string(filled[i].name) + " kept its default (nothing it accepts could be made)");
    auto checked = CheckRoundTrips(*record);
    problems.insert(problems.end(), checked.begin(), checked.end());
    return problems;
}

} // namespace VexoTest
