/*
 * Fetches a resource's text by passing the path to the platform loader.
 */
#include "engine/core/JsonConverter.h"

#include "platform/system/Resources.h"

namespace VexoEngine20 {

std::string JsonConverter::LoadResourceTextfile(std::string_view path) { return Platform::Resources::LoadText(path); }

} // namespace VexoEngine20
