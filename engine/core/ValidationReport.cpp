/*
 * Walks the members an asset's record lists and reports those lists without entries, going on
 * after a failure so that one pass finds them all.
 */
#include "engine/core/ValidationReport.h"

#include "platform/serialization/Archive.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

void AssetCheck::EveryListFilled(const Platform::Record& asset) {
    // Listing the members reads nothing and changes nothing.
    for (const auto& member : const_cast<Platform::Record&>(asset).Members()) {
        // The cast below is valid only for this kind.
        if (member.desc->kind != Platform::FieldKind::List) continue;
        const auto* list = static_cast<const Platform::ListDesc*>(member.desc);
        Require(list->Size(member.value) > 0, std::string(member.name), "must not be empty");
    }
}

} // namespace VexoEngine20
