/*
 * Declares a help article together with the feature that can keep it out of the list.
 */
#pragma once
#include <cstdint>
#include <string>

#include "guild/config/FeatureType.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One article of the help screen.
class HelpMessage : public Platform::Record {
    VEXO_RECORD(HelpMessage)
    std::string Title;
    int32_t Id = 0;
    std::string ReferenceId;
    std::string Text;
    bool IsFeaturedLocked = false;
    // Decides availability only while IsFeaturedLocked is true, but its range is validated for
    // every article.
    FeatureType AssociatedFeature = FeatureType::CoopQuest;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
