#pragma once
#include <string>
#include <string_view>

#include "platform/serialization/Json.h"

namespace VexoEngine20 {

// Reads the read-only JSON resources into records and turns records into JSON text and back
// (FromJson<T>(ToJson(x)) is a deep copy). Members absent from the text keep their defaults,
// unknown members are ignored. Errors (missing resource, malformed JSON) reach the caller.
class JsonConverter {
public:
    // The text of a resource such as "Data/teams" (no extension).
    static std::string LoadResourceTextfile(std::string_view path);

    // Line breaks are removed first: JSON allows none inside a string, so only the layout goes.
    template <class T>
    static T FromJson(std::string_view json, std::string_view sourceName = "json") {
        return Platform::Json::Read<T>(StripLineBreaks(json), sourceName);
    }
    template <class T>
    static T FromResFile(std::string_view path) {
        return FromJson<T>(LoadResourceTextfile(path), path);
    }
    template <class T>
    static std::string ToJson(const T& target) {
        return Platform::Json::Write(target);
    }

    static std::string StripLineBreaks(std::string_view json);
};

} // namespace VexoEngine20
