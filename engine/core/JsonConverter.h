#pragma once
#include <string>
#include <string_view>

#include "platform/serialization/Json.h"

namespace VexoEngine20 {

// Reads the read-only JSON resources into records and turns records into JSON text and back
// (FromJson<T>(ToJson(x)) is a deep copy). Members absent from the text keep their defaults,
// unknown members are ignored. Errors (missing resource, malformed JSON) reach the caller.
// Parsing, line breaks, depth and error texts follow Platform::Json's rules (Json.h).
class JsonConverter {
public:
    // The text of a resource such as "Data/teams" (no extension).
    static std::string LoadResourceTextfile(std::string_view path);

    template <class T>
    static T FromJson(std::string_view json, std::string_view sourceName = "json") {
        return Platform::Json::Read<T>(json, sourceName);
    }
    // Errors name the file the path resolves to.
    template <class T>
    static T FromResFile(std::string_view path) {
        return std::move(*Platform::Json::LoadAsset<T>(path).Value);
    }
    template <class T>
    static std::string ToJson(const T& target) {
        return Platform::Json::Write(target);
    }
};

} // namespace VexoEngine20
