#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "guild/config/FeatureType.h"
#include "guild/powers/PowerTag.h"
#include "platform/serialization/Record.h"

namespace Guild {

// A place of the map where quests can be played.
class GuildPlace : public Platform::Record {
    VEXO_RECORD(GuildPlace)
    std::string Id;
    std::string Name;
    std::string ShortDescription;
    std::string Description;
    int32_t MinLevelRequired = -1; // 0 or less: no minimum
    std::vector<PowerTag> ListPossibleMonsterTags;
    FeatureType RequiredFeatureToUnlock = FeatureType::Generic;

    GuildPlace(); // fresh short id
    explicit GuildPlace(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    bool IsLevelConstrained() const { return MinLevelRequired > 0; }
    // Whether an avatar of this level may play here (the feature gate is checked by the caller).
    bool IsOpenToLevel(int32_t level) const { return !IsLevelConstrained() || level >= MinLevelRequired; }
};

} // namespace Guild
