#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace Guild {

// A guild-war template: how many contests, the prize, and the units chosen before it opens.
class GuildWar : public Platform::Record {
    VEXO_RECORD(GuildWar)
    std::string Name;
    std::string Description;
    int32_t NumberOfContests = 0; // one unit sent per contest
    int32_t GoldReward = 0;       // times the player guild's power level
    std::vector<int32_t> ListContestUnits;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
