/*
 * Converts between JSON text and values in memory, guided by type descriptions instead of code per
 * type. Reading checks the nesting depth, parses the text into a tree, then walks tree and
 * description together and fills the value. Writing walks the value by its description, builds a
 * tree and dumps it as text. Both directions share one depth limit and report failures as
 * SerializationError, with a line and column while parsing where the parser gives one, and with a
 * member path afterwards.
 */
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/serialization/TypeRegistry.h"
#include "platform/system/DateTime.h"
#include "platform/system/Numeric.h"
#include "platform/system/Resources.h"

namespace Platform::Json {
namespace {

using json = nlohmann::ordered_json;
// Names the concrete type of a nested record. It is written only when that differs from the type
// the slot declares.
constexpr const char* TYPE_TAG = "$type";

std::string FormatDateTime(const DateTime& d) {
    DateTime::Civil c = d.ToCivil();
    char buf[64];
    // The zero padding of the fraction matters, because the reader weighs digits by place: 5 ticks
    // written as ".5" would come back as half a second.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.Year, c.Month, c.Day, c.Hour, c.Minute,
                  c.Second, static_cast<long long>(c.SubSecondTicks));
    std::string s = buf;
    if (d.TimeKind == DateTime::Kind::Utc) s += "Z";
    // The suffix carries the kind: "Z" for Utc, "+00:00" for Local, nothing for Unspecified.
    // ParseDateTime refuses other offsets.
    if (d.TimeKind == DateTime::Kind::Local) s += "+00:00";
    return s;
}

// Writes `out` only on success.
bool ParseDateTime(const std::string& s, DateTime& out) {
    DateTime::Civil c;
    int consumed = 0;
    // `%n` stores how far the scan got and is not counted among the six fields.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &c.Year, &c.Month, &c.Day, &c.Hour, &c.Minute, &c.Second,
                    &consumed) != 6)
        return false;
    if (c.Month < 1 || c.Month > 12 || c.Day < 1 || c.Day > 31 || c.Hour > 23 || c.Minute > 59 || c.Second > 60)
        return false;
    size_t pos = static_cast<size_t>(consumed);
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        // The first digit is worth a tenth of a second, the next a hundredth, so ".25" adds a
        // quarter second. Once `scale` has been divided down to 0, further digits are read but add
        // nothing.
        int64_t scale = DateTime::TICKS_PER_SECOND / 10;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            c.SubSecondTicks += (s[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
    }
    std::string rest = s.substr(pos);
    DateTime::Kind kind = DateTime::Kind::Unspecified;
    if (rest == "Z")
        kind = DateTime::Kind::Utc;
    else if (rest == "+00:00")
        kind = DateTime::Kind::Local;
    else if (!rest.empty())
        return false;
    out = DateTime::FromCivil(c, kind);
    return true;
}

// Builds the JSON tree of a value. The casts are unchecked, so `v` must point to an object of
// exactly the type that `d` describes.
class Writer {
public:
    // `depth`: the arrays and objects around the value. A cycle ends here too, at MAX_DEPTH.
    json Write(const void* v, const TypeDesc& d, int depth) {
        switch (d.kind) {
        case FieldKind::Bool: return *static_cast<const bool*>(v);
        case FieldKind::Int32: return *static_cast<const int32_t*>(v);
        case FieldKind::Int64: return *static_cast<const int64_t*>(v);
        case FieldKind::Float: return Real(*static_cast<const float*>(v));
        case FieldKind::Double: return Real(*static_cast<const double*>(v));
        case FieldKind::String: return *static_cast<const std::string*>(v);
        case FieldKind::DateTime: return FormatDateTime(*static_cast<const DateTime*>(v));
        case FieldKind::Enum: return static_cast<const EnumDesc&>(d).Get(v);
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            // An optional adds no bracket to the text, so the depth stays the same.
            return od.Has(v) ? Write(od.Get(v), od.inner, depth) : json(nullptr);
        }
        case FieldKind::Object: {
            auto& od = static_cast<const ObjectDesc&>(d);
            Record* r = od.Get(v);
            if (!r) return nullptr;
            return WriteObject(*r, !od.IsDeclaredType(*r), depth + 1);
        }
        case FieldKind::List: {
            auto& ld = static_cast<const ListDesc&>(d);
            // Entered before the elements are visited and also for an empty list, in step with the
            // brackets CheckDepth counts.
            Enter(depth + 1);
            json arr = json::array();
            size_t n = ld.Size(v);
            for (size_t i = 0; i < n; ++i) arr.push_back(Write(ld.At(v, i), ld.elem, depth + 1));
            return arr;
        }
        case FieldKind::Map: {
            auto& md = static_cast<const MapDesc&>(d);
            // JSON keys are text, so KeyText turns integer and enum keys into decimal digits: key
            // 3 becomes "3".
            Enter(depth + 1);
            json obj = json::object();
            size_t n = md.Size(v);
            for (size_t i = 0; i < n; ++i)
                obj[KeyText(md.KeyAt(v, i), md.key)] = Write(md.ValueAt(v, i), md.value, depth + 1);
            return obj;
        }
        }
        return nullptr;
    }

    json WriteObject(const Record& r, bool tagged, int depth) {
        Enter(depth);
        json obj = json::object();
        // The ordered tree keeps insertion order, so the tag comes first in the text and the
        // members follow in the order Members lists them.
        if (tagged) obj[TYPE_TAG] = std::string(r.TypeName());
        // Members is not const because its pointers also serve for filling a record; here they are
        // only read.
        for (const MemberRef& m : const_cast<Record&>(r).Members())
            obj[std::string(m.name)] = Write(m.value, *m.desc, depth);
        return obj;
    }

private:
    static void Enter(int depth) {
        // A depth of exactly MAX_DEPTH is allowed, as in CheckDepth, so this limit lets through
        // nothing that the reader would refuse as too deep.
        if (depth > MAX_DEPTH) throw SerializationError("json: object graph too deep or cyclic");
    }
    template <class F>
    static json Real(F f) {
        // JSON has no numbers for these, so they are written as strings, which Reader::Real turns
        // back.
        if (!std::isfinite(f)) return std::isnan(f) ? "NaN" : (f > 0 ? "Infinity" : "-Infinity");
        if constexpr (std::is_same_v<F, float>) {
            // The shortest text that reads back as the same float: 0.7f is written 0.7, not as the
            // double it widens to (0.699999988079071).
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, f).ptr;
            return std::strtod(std::string(text, end).c_str(), nullptr);
        }
        return f;
    }
    static std::string KeyText(const void* k, const TypeDesc& d) {
        switch (d.kind) {
        case FieldKind::String: return *static_cast<const std::string*>(k);
        case FieldKind::Int32: return std::to_string(*static_cast<const int32_t*>(k));
        case FieldKind::Int64: return std::to_string(*static_cast<const int64_t*>(k));
        case FieldKind::Enum: return std::to_string(static_cast<const EnumDesc&>(d).Get(k));
        default: throw SerializationError("json: unsupported map key kind");
        }
    }
};

// Fills a value from a parsed tree. `path` follows the descent so that Fail can name the spot. It
// is not unwound when an exception passes, so a reader is done after a failure.
class Reader {
public:
    // Keeps a view of the name, which must outlive the reader.
    explicit Reader(std::string_view src) : source(src) {}

    // Recursion follows the text, whose depth Parse has bounded.
    void Read(const json& j, void* v, const TypeDesc& d) {
        switch (d.kind) {
        case FieldKind::Bool:
            if (!j.is_boolean()) Fail("expected a boolean");
            *static_cast<bool*>(v) = j.get<bool>();
            return;
        // The bounds passed to Integer make the narrowing cast lossless.
        case FieldKind::Int32: *static_cast<int32_t*>(v) = static_cast<int32_t>(Integer(j, INT32_MIN, INT32_MAX)); return;
        case FieldKind::Int64: *static_cast<int64_t*>(v) = Integer(j, INT64_MIN, INT64_MAX); return;
        case FieldKind::Float: {
            const double d = Real(j);
            // Checked before narrowing: 1e39 is a finite double but beyond any float. Infinities
            // and NaN pass, being valid float values.
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) Fail("number out of range");
            *static_cast<float*>(v) = static_cast<float>(d);
            return;
        }
        case FieldKind::Double: *static_cast<double*>(v) = Real(j); return;
        case FieldKind::String:
            // A null reads as an empty string; lists and maps treat it as empty in the same way.
            if (j.is_null()) {
                static_cast<std::string*>(v)->clear();
                return;
            }
            if (!j.is_string()) Fail("expected a string");
            *static_cast<std::string*>(v) = j.get<std::string>();
            return;
        case FieldKind::DateTime:
            if (!j.is_string() || !ParseDateTime(j.get<std::string>(), *static_cast<DateTime*>(v)))
                Fail("expected an ISO-8601 date-time");
            return;
        case FieldKind::Enum:
            static_cast<const EnumDesc&>(d).Set(v, static_cast<int32_t>(Integer(j, INT32_MIN, INT32_MAX)));
            return;
        case FieldKind::Optional: {
            auto& od = static_cast<const OptionalDesc&>(d);
            if (j.is_null())
                od.Reset(v);
            else
                Read(j, od.Emplace(v), od.inner);
            return;
        }
        case FieldKind::Object: ReadObjectSlot(j, v, static_cast<const ObjectDesc&>(d)); return;
        case FieldKind::List: {
            auto& ld = static_cast<const ListDesc&>(d);
            if (j.is_null()) {
                ld.Resize(v, 0);
                return;
            }
            if (!j.is_array()) Fail("expected an array");
            // Emptied before it grows, so no old element is kept and then only partly overwritten
            // by the text.
            ld.Resize(v, 0);
            ld.Resize(v, j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                // Pushed before the element is read, so a failure inside it reports its index.
                path.push_back("[" + std::to_string(i) + "]");
                Read(j[i], ld.At(v, i), ld.elem);
                path.pop_back();
            }
            return;
        }
        case FieldKind::Map: {
            auto& md = static_cast<const MapDesc&>(d);
            // The map in the text replaces the old content; the two are not merged.
            md.Clear(v);
            if (j.is_null()) return;
            if (!j.is_object()) Fail("expected an object");
            for (auto it = j.begin(); it != j.end(); ++it) {
                path.push_back("." + it.key());
                // Append hands out places for a key and a value, and Commit enters the pair once
                // both are filled.
                auto [k, val] = md.Append(v);
                ParseKey(it.key(), k, md.key);
                Read(it.value(), val, md.value);
                // Different texts can mean the same key: in a map with integer keys, "1" and "01"
                // both parse to 1, and the second one fails here.
                if (!md.Commit(v)) Fail("duplicate key");
                path.pop_back();
            }
            return;
        }
        }
    }

    void ReadMembers(const json& j, Record& r) {
        if (!j.is_object()) Fail("expected an object for " + std::string(r.TypeName()));
        // Goes by the record's members, not by the text: keys that match no member are ignored,
        // and a member the text lacks keeps its value.
        for (const MemberRef& m : r.MembersForLoading()) {
            auto it = j.find(std::string(m.name));
            if (it == j.end()) continue;
            path.push_back("." + std::string(m.name));
            Read(*it, m.value, *m.desc);
            path.pop_back();
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        std::string p;
        for (const auto& s : path) p += s;
        // Joins the steps and drops a leading dot, so ".items", "[2]", ".name" reads
        // "items[2].name". A failure at the top shows "<root>".
        throw SerializationError(std::string(source) + ": " + (p.empty() ? "<root>" : p.substr(p[0] == '.')) + ": " + what);
    }

private:
    // Fills a new record and puts it in the slot last. A failure on the way leaves the slot as it
    // was, and a record already there is replaced rather than updated.
    void ReadObjectSlot(const json& j, void* v, const ObjectDesc& od) {
        if (j.is_null()) {
            od.Reset(v);
            return;
        }
        if (!j.is_object()) Fail("expected an object");
        std::shared_ptr<Record> r;
        auto tag = j.find(TYPE_TAG);
        if (tag != j.end()) {
            if (!tag->is_string()) Fail("\"$type\" is not a text");
            // The registry creates the record from the name in the text, so a type must be
            // registered before a tag can refer to it.
            r = TypeRegistry::Instance().Create(tag->get<std::string>());
            if (!r) Fail("unknown type \"" + tag->get<std::string>() + "\"");
        } else {
            r = od.CreateDeclared();
            if (!r) Fail("no \"$type\" for abstract " + std::string(od.DeclaredName()));
        }
        ReadMembers(j, *r);
        // The tag may name a registered type that does not fit this slot; Set refuses it.
        if (!od.Set(v, r)) Fail(std::string(r->TypeName()) + " is not a " + std::string(od.DeclaredName()));
    }

    int64_t Integer(const json& j, int64_t lo, int64_t hi) {
        if (j.is_number_integer()) {
            // Handled apart because an unsigned value may exceed int64_t. Only `hi` is compared,
            // which is enough as the callers pass a negative `lo`.
            if (j.is_number_unsigned()) {
                auto u = j.get<uint64_t>();
                if (u > static_cast<uint64_t>(hi)) Fail("integer out of range");
                return static_cast<int64_t>(u);
            }
            auto x = j.get<int64_t>();
            if (x < lo || x > hi) Fail("integer out of range");
            return x;
        }
        // Whole numbers written as reals are accepted: 3.0 reads as 3, while 3.5 is refused.
        if (j.is_number_float()) {
            double d = j.get<double>();
            if (d != std::trunc(d)) Fail("expected an integer");
            // hi + 1 is a power of two, exact as a double even where hi is not.
            if (d < static_cast<double>(lo) || d >= static_cast<double>(hi) + 1.0) Fail("integer out of range");
            return TruncateToInt<int64_t>(d);
        }
        Fail("expected an integer");
    }

    double Real(const json& j) {
        if (j.is_number()) return j.get<double>();
        // The three strings that Writer::Real produces for values that are not finite; other
        // strings fail.
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
            if (s == "Infinity") return std::numeric_limits<double>::infinity();
            if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
        }
        Fail("expected a number");
    }

    // The reverse of KeyText: the type of the key decides how its text is read.
    void ParseKey(const std::string& text, void* k, const TypeDesc& d) {
        if (d.kind == FieldKind::String) {
            *static_cast<std::string*>(k) = text;
            return;
        }
        size_t used = 0;
        long long x = 0;
        // std::stoll throws both for text without a leading number and for one too large for long
        // long.
        try {
            x = std::stoll(text, &used);
        } catch (const std::exception&) {
            Fail("map key is not an integer");
        }
        // std::stoll stops at the first character it cannot use: "12x" gives 12 with 2 of 3
        // characters used, which must not pass as key 12.
        if (used != text.size()) Fail("map key is not an integer");
        if (d.kind == FieldKind::Int64) {
            *static_cast<int64_t*>(k) = x;
            return;
        }
        // Applies to int32 keys and enum keys alike, since both are stored through an int32_t.
        if (x < INT32_MIN || x > INT32_MAX) Fail("map key out of range");
        if (d.kind == FieldKind::Int32)
            *static_cast<int32_t*>(k) = static_cast<int32_t>(x);
        else
            static_cast<const EnumDesc&>(d).Set(k, static_cast<int32_t>(x));
    }

    std::string_view source;
    // Steps from the root to the value being read. They carry their own punctuation, so Fail only
    // has to join them.
    std::vector<std::string> path;
};

// "line L, column C" of a byte offset (columns count bytes, from 1).
std::string Position(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The parser quotes what it last read, which may be any bytes and any length: control bytes are
// shown escaped and a long quote is cut.
std::string Printable(std::string_view s) {
    constexpr size_t MAX_SHOWN = 160;
    std::string out;
    // Unsigned on purpose: where char is signed, bytes from 0x80 up would be negative and pass for
    // control bytes.
    for (unsigned char c : s.substr(0, MAX_SHOWN)) {
        if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (s.size() > MAX_SHOWN) out += "...";
    return out;
}

// For failures found before there is a tree, when only a place in the text can be given and no
// member path.
[[noreturn]] void FailAt(std::string_view source, std::string_view text, size_t offset, const std::string& what) {
    throw SerializationError(std::string(source) + ": " + Position(text, offset) + ": " + what);
}

// Counts brackets outside strings. Only the depth is judged here; the parser judges the rest.
void CheckDepth(std::string_view text, std::string_view source) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH)
                FailAt(source, text, i, "nesting deeper than " + std::to_string(MAX_DEPTH) + " levels");
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

json Parse(std::string_view text, std::string_view source) {
    // Has to come before the parser: it bounds the tree, and with it the recursion in
    // Reader::Read.
    CheckDepth(text, source);
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: <what>": keep <what>.
        std::string what = e.what();
        if (size_t at = what.find(" parse error"); at != std::string::npos)
            if (size_t colon = what.find(": ", at); colon != std::string::npos) what.erase(0, colon + 2);
        // e.byte counts from 1 and points just past the offending character.
        FailAt(source, text, e.byte > 0 ? e.byte - 1 : 0, "malformed JSON: " + Printable(what));
    } catch (const json::exception& e) {
        // A number too large for a double, say; the parser gives no position for it.
        throw SerializationError(std::string(source) + ": malformed JSON: " + Printable(e.what()));
    }
}

} // namespace

// The text is parsed in full before `value` is touched, so malformed JSON leaves it unchanged. A
// mismatch found later, while reading, can leave it partly filled.
void ReadValue(std::string_view text, void* value, const TypeDesc& desc, std::string_view source) {
    json j = Parse(text, source);
    Reader(source).Read(j, value, desc);
}

void ReadRecord(std::string_view text, Record& into, std::string_view source) {
    json j = Parse(text, source);
    // The caller has already chosen the record's type, so no "$type" is looked up at the top
    // level.
    Reader(source).ReadMembers(j, into);
}

// Checks form and depth only; whether the content fits a type shows when it is read.
void CheckSyntax(std::string_view text, std::string_view source) { (void)Parse(text, source); }

AssetText LoadAssetText(std::string_view resourcePath) {
    AssetText in;
    in.File = Resources::Resolve(resourcePath);
    in.Text = Resources::LoadText(resourcePath);
    return in;
}

std::string WriteValue(const void* value, const TypeDesc& desc, int indent) {
    // With `replace`, invalid UTF-8 in a string is written as the replacement character instead of
    // making dump throw. A negative indent puts everything on one line.
    return Writer().Write(value, desc, 0).dump(indent, ' ', false, json::error_handler_t::replace);
}

std::string WriteRecord(const Record& r, int indent) {
    // Starts at depth 1 because the record is itself the outermost object; WriteValue starts at 0
    // and lets Write count it.
    return Writer().WriteObject(r, false, 1).dump(indent, ' ', false, json::error_handler_t::replace);
}

} // namespace Platform::Json
