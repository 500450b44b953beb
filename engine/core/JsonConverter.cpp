#include "engine/core/JsonConverter.h"

#include "engine/core/StringExtensions.h"
#include "platform/system/Resources.h"

namespace VexoEngine20 {

std::string JsonConverter::LoadResourceTextfile(std::string_view path) { return Platform::Resources::LoadText(path); }

std::string JsonConverter::StripLineBreaks(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    constexpr std::string_view br = StringExtensions::LINE_BREAK;
    size_t pos = 0;
    for (size_t hit; (hit = json.find(br, pos)) != std::string_view::npos; pos = hit + br.size())
        out.append(json.substr(pos, hit - pos));
    out.append(json.substr(pos));
    return out;
}

} // namespace VexoEngine20
