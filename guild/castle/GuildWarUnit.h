#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace Guild {

// A unit a guild sends to one guild-war contest: it rolls its die, plus the castle's bonus.
class GuildWarUnit : public Platform::Record {
    VEXO_RECORD(GuildWarUnit)
    int32_t Id = 0;
    std::string Name;
    std::string Icon;
    int32_t ContestDice = 10; // faces
    std::vector<std::string> ListContestMessages; // templates; one is shown during the contest

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
