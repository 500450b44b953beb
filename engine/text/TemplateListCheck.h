#pragma once
#include <string_view>

#include "engine/core/ValidationReport.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// Template assets whose every list is sampled by some builder: an empty list would post or mail
// an empty text, so each one must hold at least one entry.
struct TemplateListCheck {
    static void RequireEveryListFilled(const Platform::Record& asset, ValidationReport& report,
                                       std::string_view assetName) {
        // Listing the members reads nothing and changes nothing.
        for (const auto& member : const_cast<Platform::Record&>(asset).Members()) {
            if (member.desc->kind != Platform::FieldKind::List) continue;
            const auto* list = static_cast<const Platform::ListDesc*>(member.desc);
            report.Require(list->Size(member.value) > 0, assetName, member.name, "must not be empty");
        }
    }
};

} // namespace VexoEngine20
