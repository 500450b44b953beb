#pragma once
// JSON reading and writing of records through their Visit. Absent members keep constructor
// defaults, unknown members are ignored, a member whose value is of another class than its declared
// type carries "$type". Enums are integers; date-times are ISO-8601 texts ("Z" marks UTC,
// "+00:00" marks local wall-clock time, no suffix leaves the kind unspecified).
//
// Every JSON text of the system is read here, and every authored asset through LoadAsset:
// - Nesting deeper than MAX_DEPTH arrays and objects is refused by a scan of the text before the
//   parser builds anything, so a hostile file costs one linear pass, never the stack.
// - Line breaks are whitespace between tokens and nothing else: the text is parsed as it is,
//   so positions in errors are those of the file. A raw line break inside a string is malformed
//   JSON (write "\n"); it is reported, not silently joined to the next line.
// - Every error is a SerializationError "<source>: <where>: <what>", where <source> is the file
//   (or the name the caller gave), and <where> the member path ("ListCategories[0].Name") for a
//   value of the wrong shape, or "line L, column C" for malformed text or too deep a nesting.
#include <memory>
#include <string>
#include <string_view>

#include "platform/serialization/Record.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/TypeDesc.h"

namespace Platform::Json {

// The deepest nesting of arrays and objects a text may have (a root object is level 1). The
// writer refuses a graph that would go deeper, so what it writes always reads back.
inline constexpr int MAX_DEPTH = 200;

// Throws SerializationError naming `source` and the member path or position.
void ReadValue(std::string_view text, void* value, const TypeDesc& desc, std::string_view source = "json");
void ReadRecord(std::string_view text, Record& into, std::string_view source = "json");
std::string WriteValue(const void* value, const TypeDesc& desc, int indent = -1);
std::string WriteRecord(const Record& r, int indent = -1);

// A fresh value read from text; nothing half-filled reaches the caller.
template <class T>
std::shared_ptr<T> ReadShared(std::string_view text, std::string_view source = "json") {
    if constexpr (std::is_base_of_v<Record, T>) {
        auto out = MakeForLoad<T>();
        ReadRecord(text, *out, source);
        return out;
    } else {
        auto out = std::make_shared<T>();
        ReadValue(text, out.get(), DescOf<T>(), source);
        return out;
    }
}

template <class T>
T Read(std::string_view text, std::string_view source = "json") {
    if constexpr (std::is_base_of_v<Record, T>) {
        return std::move(*ReadShared<T>(text, source));
    } else {
        T out{};
        ReadValue(text, &out, DescOf<T>(), source);
        return out;
    }
}

template <class T>
std::string Write(const T& value, int indent = -1) {
    if constexpr (std::is_base_of_v<Record, T>)
        return WriteRecord(value, indent);
    else
        return WriteValue(&value, DescOf<T>(), indent);
}

// An authored asset and the file it came from, for the checks that follow the read.
template <class T>
struct Asset {
    std::shared_ptr<T> Value;
    std::string File;
};

// The file a resource path names (Resources::Resolve), read whole and without its byte-order mark.
// Throws ResourceNotFoundError for a missing file.
struct AssetText {
    std::string Text;
    std::string File;
};
AssetText LoadAssetText(std::string_view resourcePath);

// The one way every authored JSON asset is read: by resource path, errors naming the file.
template <class T>
Asset<T> LoadAsset(std::string_view resourcePath) {
    AssetText in = LoadAssetText(resourcePath);
    return {ReadShared<T>(in.Text, in.File), std::move(in.File)};
}

// Throws SerializationError naming `source` when the text is not one well-formed JSON value of
// at most MAX_DEPTH levels (for checks of files whose records are not known).
void CheckSyntax(std::string_view text, std::string_view source);

} // namespace Platform::Json
