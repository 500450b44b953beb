#pragma once
// Deep copy and structural equality of record graphs, both driven by Visit. Shared references
// stay shared in the copy, and cycles are handled.
#include <memory>
#include <string>

#include "platform/serialization/Record.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/TypeDesc.h"

namespace Platform {

// A copy of the whole graph below `r`. Every class in it must be registered.
std::shared_ptr<Record> DeepCloneRecord(const Record& r);

template <class T>
std::shared_ptr<T> DeepClone(const T& r) {
    return std::static_pointer_cast<T>(DeepCloneRecord(r));
}

// Copies a member value of any kind (lists, maps, objects deep-copied).
void DeepCopyValue(const void* from, void* to, const TypeDesc& desc);

// Same classes and equal members everywhere. On a difference, `where` (when given) receives
// the member path of the first one found. NaN equals NaN.
bool DeepEqualsRecord(const Record& a, const Record& b, std::string* where = nullptr);
bool DeepEqualsValue(const void* a, const void* b, const TypeDesc& desc, std::string* where = nullptr);

template <class T>
bool DeepEquals(const T& a, const T& b, std::string* where = nullptr) {
    if constexpr (std::is_base_of_v<Record, T>)
        return DeepEqualsRecord(a, b, where);
    else
        return DeepEqualsValue(&a, &b, DescOf<T>(), where);
}

} // namespace Platform
