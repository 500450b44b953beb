#pragma once
// How our values sit in an MS-NRBF stream. Any conforming NRBF reader decodes our files into this
// object graph; our reader also takes the other forms a third-party writer may use (noted below).
//
// Stream: SerializationHeader (RootId, HeaderId -1, version 1.0), the records, MessageEnd. All values
// little-endian; texts are UTF-8 with a 7-bit length prefix. Our classes live in one BinaryLibrary,
// LIBRARY_NAME, written just before the first class that needs it.
//
// Record (a Record subclass): a class named by TypeName(), one member per Visit field, same names,
// same order. The first object of a class carries ClassWithMembersAndTypes; later objects of that class
// are ClassWithId pointing at the first one. Member types and values:
//   bool, int32, int64, float, double  Primitive Boolean, Int32, Int64, Single, Double
//   enum                               Primitive Int32: the value, named or not
//   DateTime                           Primitive DateTime: 62-bit ticks, kind in the top two bits
//                                      (0 unspecified, 1 UTC, 2 local; a reader's 3 is local too)
//   std::string                        String: a BinaryObjectString, or a MemberReference to an identical
//                                      text written earlier (a null reads as "")
//   std::optional<T>                   Object: ObjectNull when empty, else MemberPrimitiveTyped (the value
//                                      boxed) or, for a text, a BinaryObjectString
//   std::shared_ptr<R>                 Class (ClassTypeInfo names R): ObjectNull or a MemberReference
//   std::vector<T>                     PrimitiveArray (scalar and enum elements), StringArray (texts) or
//                                      ObjectArray (anything else): a MemberReference to the array
//   OrderedMap<K, V>                   Class MAP_CLASS: a MemberReference to the map object
// Arrays: ArraySinglePrimitive for scalar elements, ArraySingleString for texts, ArraySingleObject for
// the rest, whose elements are written like an Object member (records, nested lists and maps by
// reference, optionals boxed); runs of nulls become ObjectNullMultiple256 / ObjectNullMultiple. Readers
// also take BinaryArray of rank 1, and a List-like class (members "_items" and "_size") for a list.
// Map object: class MAP_CLASS with members "keys" and "values" (both Object), each a reference to an
// array as above; entry i is (keys[i], values[i]), in insertion order.
// Root: a record is itself the root object. A list: class LIST_CLASS with "_items" (Object: reference to
// the array), "_size" (Int32) and "_version" (Int32, always 0). A map: the map object. A text: a
// BinaryObjectString. A scalar: the .NET boxed form, SystemClassWithMembersAndTypes "System.Boolean",
// "System.Int32" (enums too), "System.Int64", "System.Single" or "System.Double" with the member
// "m_value"; a date-time is "System.DateTime" with "ticks" (Int64) and "dateData" (UInt64: ticks and
// kind). An optional root is written as its value; an empty optional or a null record is not written.
// Graph: an object is written after the object that first refers to it, depth first; a record reached
// twice is written once and referred to by id, so shared references survive. A cycle of records is
// refused on writing and on reading.
#include <cstdint>
#include <string_view>

#include "platform/serialization/OrderedMap.h"
#include "platform/system/DateTime.h"

namespace Platform::Nrbf {

inline constexpr std::string_view LIBRARY_NAME = "VexoGuild";
inline constexpr std::string_view LIST_CLASS = "Vexo.List`1";
inline constexpr std::string_view MAP_CLASS = "Vexo.OrderedMap`2";
inline constexpr std::string_view LIST_ITEMS = "_items";
inline constexpr std::string_view LIST_SIZE = "_size";
inline constexpr std::string_view LIST_VERSION = "_version";
inline constexpr std::string_view MAP_KEYS = "keys";
inline constexpr std::string_view MAP_VALUES = "values";
inline constexpr std::string_view BOXED_VALUE = "m_value";
inline constexpr std::string_view DATE_TICKS = "ticks";
inline constexpr std::string_view DATE_DATA = "dateData";

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// BinaryArrayTypeEnum values this code meets.
enum class BinaryArrayType : uint8_t { Single = 0, Jagged = 1, Rectangular = 2, SingleOffset = 3 };

inline constexpr uint64_t DATE_TICKS_MASK = 0x3FFFFFFFFFFFFFFFull;
inline constexpr int DATE_KIND_SHIFT = 62;

} // namespace Platform::Nrbf
