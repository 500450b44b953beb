#pragma once
// Binary save files in the MS-NRBF stream format (see NrbfLayout.h for how members map onto it).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/serialization/Record.h"
#include "platform/serialization/SerializationError.h"

namespace Platform::Nrbf {

// Caps on what a reader accepts; a stream beyond any of them is refused as hostile. maxRecords also
// caps the member values and array elements parsed and the list, map and array elements built (a
// small array referred to many times cannot blow up into a huge value); maxBytes also caps the text
// built. maxDepth counts objects nested by reference or inline. The writer refuses graphs deeper
// than the default maxDepth, so what it writes always reads back.
struct Limits {
    size_t maxBytes = 512u << 20;
    int maxDepth = 1000;
    size_t maxRecords = 50'000'000;
};

std::vector<uint8_t> WriteValue(const void* value, const TypeDesc& desc);

// Fills *value only on success; throws SerializationError (bad or hostile stream) or
// InvalidCastError (a good stream holding another class than desc asks).
void ReadValue(std::span<const uint8_t> bytes, void* value, const TypeDesc& desc, const Limits& = {});

template <class T>
std::vector<uint8_t> Write(const T& v) {
    return WriteValue(&v, DescOf<T>());
}

template <class T>
T Read(std::span<const uint8_t> bytes, const Limits& l = {}) {
    T out{};
    ReadValue(bytes, &out, DescOf<T>(), l);
    return out;
}

} // namespace Platform::Nrbf
