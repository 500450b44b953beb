/*
 * Copies and compares record graphs by pairing up two member lists and walking each pair of values
 * by the kind in its description. Records lead to values and values back to records: Cloner goes
 * from CloneRecord to Copy, Comparer from Records to Values, recursing until scalars or nulls are
 * reached. Shared and cyclic graphs work through the memory each walker keeps, done and seen, so
 * one walker must serve a whole graph. The public functions create a new walker per call, so
 * nothing carries over between calls.
 */
#include "platform/serialization/Archive.h"
#include "platform/serialization/RecordOps.h"

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/serialization/TypeRegistry.h"
#include "platform/system/DateTime.h"

namespace Platform {
namespace {

class Cloner {
public:
    std::shared_ptr<Record> CloneRecord(const Record& src) {
        auto it = done.find(&src);
        if (it != done.end()) return it->second;
        auto copy = TypeRegistry::Instance().Create(src.TypeName());
        if (!copy) throw SerializationError("DeepClone: type \"" + std::string(src.TypeName()) + "\" is not registered");
        // Must come before the members are copied: in a cycle A -> B -> A, copying B asks for A
        // again and has to find this unfinished copy, or the recursion would not end.
        done.emplace(&src, copy);
        // Visit is not const, hence the cast; the source's members are only read here.
        auto from = const_cast<Record&>(src).Members();
        auto to = copy->MembersForLoading();
        // The two lists are matched by position alone, so a Visit that names different members
        // when loading cannot be cloned.
        if (from.size() != to.size()) throw SerializationError("DeepClone: member lists differ");
        for (size_t i = 0; i < from.size(); ++i) Copy(from[i].value, to[i].value, *from[i].desc);
        return copy;
    }

    // `f` and `t` must be different objects, both of the type `d` describes: lists and maps empty
    // the target before they read the source's elements.
    void Copy(const void* f, void* t, const TypeDesc& d) {
        switch (d.kind) {
        case FieldKind::Bool: *static_cast<bool*>(t) = *static_cast<const bool*>(f); return;
        case FieldKind::Int32: *static_cast<int32_t*>(t) = *static_cast<const int32_t*>(f); return;
        case FieldKind::Int64: *static_cast<int64_t*>(t) = *static_cast<const int64_t*>(f); return;
        case FieldKind::Float: *static_cast<float*>(t) = *static_cast<const float*>(f); return;
        case FieldKind::Double: *static_cast<double*>(t) = *static_cast<const double*>(f); return;
        case FieldKind::String: *static_cast<std::string*>(t) = *static_cast<const std::string*>(f); return;
        case FieldKind::DateTime: *static_cast<DateTime*>(t) = *static_cast<const DateTime*>(f); return;
        case FieldKind::Enum: {
            auto& ed = static_cast<const EnumDesc&>(d);
            ed.Set(t, ed.Get(f));
            return;
        }
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            if (od.Has(f))
                Copy(od.Get(f), od.Emplace(t), od.inner);
            else
                od.Reset(t);
            return;
        }
        case FieldKind::Object: {
            auto& od = static_cast<const ObjectDesc&>(d);
            const Record* r = od.Get(f);
            if (!r) {
                od.Reset(t);
                return;
            }
            // Set refuses a clone that is not of the slot's declared class, which happens when the
            // factory registered under the source's type name builds some other class.
            if (!od.Set(t, CloneRecord(*r))) throw SerializationError("DeepClone: clone has the wrong class");
            return;
        }
        case FieldKind::List: {
            auto& ld = static_cast<const ListDesc&>(d);
            size_t n = ld.Size(f);
            // Going through zero drops the old elements, so each of the n new ones starts from its
            // default instead of keeping what the target held.
            ld.Resize(t, 0);
            ld.Resize(t, n);
            for (size_t i = 0; i < n; ++i) Copy(ld.At(f, i), ld.At(t, i), ld.elem);
            return;
        }
        case FieldKind::Map: {
            auto& md = static_cast<const MapDesc&>(d);
            md.Clear(t);
            size_t n = md.Size(f);
            for (size_t i = 0; i < n; ++i) {
                auto [k, v] = md.Append(t);
                Copy(md.KeyAt(f, i), k, md.key);
                Copy(md.ValueAt(f, i), v, md.value);
                // Only after the key is copied, because Commit indexes the entry by it.
                md.Commit(t);
            }
            return;
        }
        }
    }

private:
    // Source record to its copy, keyed by address: a second reference to a record gets the same
    // copy. The sources must stay alive while the Cloner is in use.
    std::unordered_map<const Record*, std::shared_ptr<Record>> done;
};

class Comparer {
public:
    // Where the walk stands. Each step appends its part and cuts it off again on success; on a
    // difference the early return leaves it in place, giving for example ".items[2].name: values
    // differ".
    std::string path;

    bool Records(const Record& a, const Record& b) {
        if (&a == &b) return true;
        // A pair met before is either still open, as in a cycle, or was found equal, since a
        // difference ends the whole walk. The pairs say nothing about sharing: a list holding one
        // record twice equals a list holding two equal records.
        if (!seen.insert({&a, &b}).second) return true; // already being compared higher up
        if (a.TypeName() != b.TypeName()) return Differ("class " + std::string(a.TypeName()) + " vs " + std::string(b.TypeName()));
        auto ma = const_cast<Record&>(a).Members();
        auto mb = const_cast<Record&>(b).Members();
        if (ma.size() != mb.size()) return Differ("member count");
        for (size_t i = 0; i < ma.size(); ++i) {
            size_t mark = path.size();
            path += ".";
            path += ma[i].name;
            if (!Values(ma[i].value, mb[i].value, *ma[i].desc)) return false;
            path.resize(mark);
        }
        return true;
    }

    bool Values(const void* a, const void* b, const TypeDesc& d) {
        switch (d.kind) {
        case FieldKind::Bool: return Check(*static_cast<const bool*>(a) == *static_cast<const bool*>(b));
        case FieldKind::Int32: return Check(*static_cast<const int32_t*>(a) == *static_cast<const int32_t*>(b));
        case FieldKind::Int64: return Check(*static_cast<const int64_t*>(a) == *static_cast<const int64_t*>(b));
        case FieldKind::Float: return Check(Same(*static_cast<const float*>(a), *static_cast<const float*>(b)));
        case FieldKind::Double: return Check(Same(*static_cast<const double*>(a), *static_cast<const double*>(b)));
        case FieldKind::String:
            return Check(*static_cast<const std::string*>(a) == *static_cast<const std::string*>(b));
        case FieldKind::DateTime: return Check(*static_cast<const DateTime*>(a) == *static_cast<const DateTime*>(b));
        case FieldKind::Enum: {
            auto& ed = static_cast<const EnumDesc&>(d);
            return Check(ed.Get(a) == ed.Get(b));
        }
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            if (od.Has(a) != od.Has(b)) return Differ("optional presence");
            return !od.Has(a) || Values(od.Get(a), od.Get(b), od.inner);
        }
        case FieldKind::Object: {
            auto& od = static_cast<const ObjectDesc&>(d);
            const Record* ra = od.Get(a);
            const Record* rb = od.Get(b);
            // With a null on either side the pointers are equal only when both are null.
            if (!ra || !rb) return Check(ra == rb);
            return Records(*ra, *rb);
        }
        case FieldKind::List: {
            auto& ld = static_cast<const ListDesc&>(d);
            size_t n = ld.Size(a);
            if (n != ld.Size(b)) return Differ("list length " + std::to_string(n) + " vs " + std::to_string(ld.Size(b)));
            for (size_t i = 0; i < n; ++i) {
                size_t mark = path.size();
                path += "[" + std::to_string(i) + "]";
                if (!Values(ld.At(a, i), ld.At(b, i), ld.elem)) return false;
                path.resize(mark);
            }
            return true;
        }
        case FieldKind::Map: {
            auto& md = static_cast<const MapDesc&>(d);
            size_t n = md.Size(a);
            if (n != md.Size(b)) return Differ("map size");
            // Entries are compared by position, so the same keys in another order count as a
            // difference. The path shows that position, not the key: "{0}" is the first entry.
            for (size_t i = 0; i < n; ++i) {
                size_t mark = path.size();
                path += "{" + std::to_string(i) + "}";
                if (!Values(md.KeyAt(a, i), md.KeyAt(b, i), md.key)) return false;
                if (!Values(md.ValueAt(a, i), md.ValueAt(b, i), md.value)) return false;
                path.resize(mark);
            }
            return true;
        }
        }
        return false;
    }

private:
    template <class F>
    static bool Same(F x, F y) {
        // NaN is unequal even to itself, so it needs the second test; 0.0 and -0.0 already pass
        // the first.
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    bool Check(bool ok) { return ok || Differ("values differ"); }
    // Returns false so that callers can return its result directly. It runs at most once in a
    // walk, as each caller passes the false straight up.
    bool Differ(const std::string& why) {
        path += ": " + why;
        return false;
    }
    std::set<std::pair<const Record*, const Record*>> seen;
};

} // namespace

std::shared_ptr<Record> DeepCloneRecord(const Record& r) { return Cloner().CloneRecord(r); }

void DeepCopyValue(const void* from, void* to, const TypeDesc& desc) { Cloner().Copy(from, to, desc); }

bool DeepEqualsRecord(const Record& a, const Record& b, std::string* where) {
    Comparer c;
    bool ok = c.Records(a, b);
    // `where` is written only on a difference; after an equal result it keeps its old content.
    if (!ok && where) *where = c.path.empty() ? "<root>" : c.path;
    return ok;
}

bool DeepEqualsValue(const void* a, const void* b, const TypeDesc& desc, std::string* where) {
    Comparer c;
    bool ok = c.Values(a, b, desc);
    if (!ok && where) *where = c.path.empty() ? "<root>" : c.path;
    return ok;
}

} // namespace Platform
