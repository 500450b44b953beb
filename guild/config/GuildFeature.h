#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "guild/config/FeatureType.h"
#include "platform/serialization/Record.h"

namespace Guild {

// The release date of one feature and what is announced on that day.
class GuildFeature : public Platform::Record {
    VEXO_RECORD(GuildFeature)
    using FeatureType = Guild::FeatureType;

    FeatureType Type = FeatureType::CoopQuest;
    int32_t SeasonIndex = 0;
    int32_t DayIndex = 0;
    std::string PostmanTitle;
    std::string PostmanMessage;
    std::string PersonaMessage;
    std::vector<std::string> ListReactionPersonaMessage;
    std::string TutorialTrigger;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
