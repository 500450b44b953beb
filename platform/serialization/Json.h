#pragma once
// JSON reading and writing of records through their Visit. Absent members keep constructor
// defaults, unknown members are ignored, a member whose value is of another class than its declared
// type carries "$type". Enums are integers; date-times are ISO-8601 texts ("Z" marks UTC,
// "+00:00" marks local wall-clock time, no suffix leaves the kind unspecified).
#include <memory>
#include <string>
#include <string_view>

#include "platform/serialization/Record.h"
#include "platform/serialization/SerializationError.h"

namespace Platform::Json {

// Throws SerializationError naming `source`, the member path and the position.
void ReadValue(std::string_view text, void* value, const TypeDesc& desc, std::string_view source = "json");
void ReadRecord(std::string_view text, Record& into, std::string_view source = "json");
std::string WriteValue(const void* value, const TypeDesc& desc, int indent = -1);
std::string WriteRecord(const Record& r, int indent = -1);

// A fresh value read from text; nothing half-filled reaches the caller.
template <class T>
T Read(std::string_view text, std::string_view source = "json") {
    if constexpr (std::is_base_of_v<Record, T>) {
        auto out = MakeForLoad<T>();
        ReadRecord(text, *out, source);
        return std::move(*out);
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

} // namespace Platform::Json
