#pragma once
// A whole MS-NRBF stream parsed into a generic graph of classes, arrays and texts, with no knowledge
// of our record types. The typed reader and the save-dump tool both stand on it. Every length, count,
// id and reference is checked while parsing; a bad stream throws SerializationError.
// The document points into the parsed bytes: keep them alive while it is used.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/serialization/Nrbf.h"
#include "platform/serialization/NrbfLayout.h"

namespace Platform::Nrbf {

// A member value or an array element.
struct Value {
    enum class Tag : uint8_t { Null, Primitive, Object, Ref /* unresolved id, only while parsing */ };
    Tag tag = Tag::Null;
    PrimitiveType prim = PrimitiveType::None;
    uint32_t object = 0; // Tag::Object: index into Document::Objects()
    // Primitive payload: signed integers sign-extended, unsigned zero-extended, Single and Double by
    // their bits, Char as its code point, DateTime as the raw 64 bits, Decimal as offset << 32 | length
    // of its text in the stream. Tag::Ref: the referenced id.
    uint64_t bits = 0;

    bool IsNull() const { return tag == Tag::Null; }
};

struct MemberInfo {
    std::string_view name;
    BinaryType type = BinaryType::Object;
    PrimitiveType prim = PrimitiveType::None; // Primitive and PrimitiveArray members
    std::string_view className;               // SystemClass and Class members
};

struct ClassInfo {
    std::string_view name;
    int32_t libraryId = 0; // 0: the system library
    uint32_t firstMember = 0;
    uint32_t memberCount = 0;
    bool typed = false; // member types were given
};

struct Object {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, ValueArray };
    Kind kind = Kind::Class;
    PrimitiveType elemPrim = PrimitiveType::None; // PrimitiveArray, or a ValueArray of Char / Decimal
    BinaryType elemType = BinaryType::Object;     // arrays: how the elements were declared
    int32_t id = 0;
    uint32_t classIndex = 0; // Class
    // Class and ValueArray: range in the value table. String: offset and length of the text in the
    // stream. PrimitiveArray: offset of the first element in the stream and element count.
    uint32_t first = 0;
    uint32_t count = 0;

    bool IsArray() const { return kind == Kind::PrimitiveArray || kind == Kind::ValueArray; }
};

size_t PrimitiveSize(PrimitiveType p); // fixed width in bytes; 0 for Char, Decimal and the non-values
std::string_view PrimitiveName(PrimitiveType p);

class Document {
public:
    static Document Parse(std::span<const uint8_t> bytes, const Limits& limits = {});

    uint32_t RootIndex() const { return rootIndex; }
    const Object& Root() const { return objects[rootIndex]; }
    std::span<const Object> Objects() const { return objects; }
    const Object& At(uint32_t index) const { return objects[index]; }

    const ClassInfo& ClassOf(const Object& o) const { return classes[o.classIndex]; }
    size_t ClassCount() const { return classes.size(); }
    std::span<const MemberInfo> Members(const ClassInfo& c) const {
        return std::span<const MemberInfo>(members).subspan(c.firstMember, c.memberCount);
    }
    // Index of the member named `name` in a class object, or -1.
    int FindMember(const Object& o, std::string_view name) const;
    std::span<const Value> Values(const Object& o) const { // Class members or ValueArray elements
        return std::span<const Value>(values).subspan(o.first, o.count);
    }
    std::string_view Text(const Object& o) const { return Chars(o.first, o.count); }
    std::string_view DecimalText(const Value& v) const {
        return Chars(static_cast<uint32_t>(v.bits >> 32), static_cast<uint32_t>(v.bits));
    }
    size_t Length(const Object& array) const { return array.count; }
    Value Element(const Object& array, size_t i) const {
        return array.kind == Object::Kind::PrimitiveArray ? PrimitiveElement(array, i) : values[array.first + i];
    }
    // Raw little-endian elements of a PrimitiveArray.
    const uint8_t* RawElements(const Object& array) const { return bytes.data() + array.first; }
    std::string_view LibraryName(int32_t id) const;

    int32_t headerId = 0;

private:
    friend class Parser;
    Value PrimitiveElement(const Object& array, size_t i) const;
    std::string_view Chars(uint32_t offset, uint32_t length) const {
        return {reinterpret_cast<const char*>(bytes.data()) + offset, length};
    }

    std::span<const uint8_t> bytes;
    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<ClassInfo> classes;
    std::vector<MemberInfo> members;
    std::unordered_map<int32_t, std::string_view> libraries;
    uint32_t rootIndex = 0;
};

} // namespace Platform::Nrbf
