#pragma once
// Binary save files in the MS-NRBF stream format (see NrbfLayout.h for how members map onto it).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/serialization/Record.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/TypeDesc.h"

namespace Platform::Nrbf {

// Caps on what a reader accepts; a stream beyond any of them is refused as hostile. maxRecords also
// caps the member values and array elements parsed and the list, map and array elements built (a
// small array referred to many times cannot blow up into a huge value); maxBytes also caps the text
// built. maxDepth counts objects nested by reference or inline.
// A stream may not build much more than its own size: the values parsed, the elements built and the
// bytes of text built may each reach at most maxExpansion per byte of the stream, plus
// expansionFloor. Every value costs at least one byte except those in a run of nulls, and a text
// referred to again costs five, so our own files stay far below (under one per byte), while a short
// stream declaring a run of millions of nulls, or referring to one array or text many times, is
// refused before anything large is built.
// The writer refuses graphs deeper than the default maxDepth and values that expand beyond the
// default budget of the stream it writes, so what it writes always reads back.
struct Limits {
    size_t maxBytes = 512u << 20;
    int maxDepth = 1000;
    size_t maxRecords = 50'000'000;
    size_t maxExpansion = 8;
    size_t expansionFloor = 1u << 16;

    // Values, elements (and text bytes) a stream of `streamBytes` may build.
    constexpr size_t ElementBudget(size_t streamBytes) const { return std::min(maxRecords, Expansion(streamBytes)); }
    constexpr size_t TextBudget(size_t streamBytes) const { return std::min(maxBytes, Expansion(streamBytes)); }

private:
    constexpr size_t Expansion(size_t streamBytes) const {
        if (maxExpansion && streamBytes > (SIZE_MAX - expansionFloor) / maxExpansion) return SIZE_MAX;
        return expansionFloor + maxExpansion * streamBytes;
    }
};

std::vector<uint8_t> WriteValue(const void* value, const TypeDesc& desc);

// A stream written into a buffer its owner keeps for the next one: the buffer may run past the
// stream (beyond `size` lies what earlier streams left) and grows only when a stream needs more,
// without zero-filling (every byte of a stream is written before it is read), so a reused one costs
// neither a copy of the stream nor a fresh cleared buffer.
struct Stream {
    std::unique_ptr<uint8_t[]> buffer;
    size_t capacity = 0;
    size_t size = 0; // the stream's length; 0 after a write that threw

    std::span<const uint8_t> Bytes() const { return {buffer.get(), size}; }
};
void WriteValue(const void* value, const TypeDesc& desc, Stream& into);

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
