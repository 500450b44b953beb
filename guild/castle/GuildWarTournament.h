#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"

namespace Guild {

class GuildSeason;
class GuildTeam;
class GuildWar;
class GuildWarUnit;

// One guild war as it is fought: the guilds taking part, their tournament points, the contests
// scored one by one and the winner's prize. It lives only as long as the war; nothing of it is
// saved but the gold the winner receives (the caller saves the season).
class GuildWarTournament {
public:
    // One guild's line in a contest, in rank order.
    struct ContestLine {
        std::shared_ptr<GuildTeam> Team;
        int32_t Value = 0;  // castle bonus plus the die
        int32_t Points = 0; // tournament points after this contest
    };
    struct Standing {
        std::shared_ptr<GuildTeam> Team;
        int32_t Points = 0;
    };

    // The player's guild, then the season's other guilds shuffled, of which the first
    // `numberOfAiTeams` are kept (all of them when there are fewer).
    static std::vector<std::shared_ptr<GuildTeam>> DrawParticipants(const GuildSeason& season,
                                                                    const std::shared_ptr<GuildTeam>& playerGuild,
                                                                    int32_t numberOfAiTeams);

    GuildWarTournament() = default;
    // The first participant is the player's guild. Everyone starts at 0 points.
    GuildWarTournament(std::vector<std::shared_ptr<GuildTeam>> participants, int32_t pointsPerContestWin);

    const std::vector<std::shared_ptr<GuildTeam>>& GetParticipants() const { return listParticipants; }
    int32_t GetPoints(const std::string& teamId) const;

    // Every guild, in participant order, rolls the unit's die plus its castle's bonus for the
    // unit (a guild without a castle gets one first). Equal values keep participant order. Rank
    // k adds PointsPerContestWin - (k - 1), which may be zero or less.
    std::vector<ContestLine> PlayContest(const GuildWarUnit& unit);
    // By points, highest first; equal points keep participant order. The first is the winner.
    std::vector<Standing> GetStandings() const;
    // The war's GoldReward times the power level of the player's guild, added to the winner
    // whoever it is. Returns the reward; saves nothing.
    int32_t AwardWinner(const GuildWar& war);

private:
    std::vector<std::shared_ptr<GuildTeam>> listParticipants;
    Platform::OrderedMap<std::string, int32_t> mapTeamIdAndPoints;
    int32_t pointsPerContestWin = 0;
};

} // namespace Guild
