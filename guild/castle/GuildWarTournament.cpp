/*
 * Runs a guild war from the draw to the prize. DrawParticipants supplies the list for the
 * constructor, each PlayContest call adds to the points kept by team id, and AwardWinner pays
 * whoever leads the standings. Sorting is done on copies, so the participant list keeps its order;
 * ties and the prize, which is based on the first participant, depend on that. AwardWinner pays on
 * each call, so it belongs once, after the last contest.
 */
#include "guild/castle/GuildWarTournament.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/GuildWar.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/system/Numeric.h"

namespace Guild {

std::vector<std::shared_ptr<GuildTeam>> GuildWarTournament::DrawParticipants(const GuildSeason& season,
                                                                             const std::shared_ptr<GuildTeam>& playerGuild,
                                                                             int32_t numberOfAiTeams) {
    std::vector<std::shared_ptr<GuildTeam>> rivals;
    // Guilds are compared by id, not by pointer, so another object for the player's guild is not
    // drawn as its rival. Without a player guild every team is a candidate.
    for (const auto& other : season.ListTeams)
        if (other && (!playerGuild || other->Id != playerGuild->Id)) rivals.push_back(other);
    // Shuffling has to come before the cut below, or the same first teams of the season would be
    // picked.
    VexoEngine20::ListExtensions::Shuffle(rivals);
    std::vector<std::shared_ptr<GuildTeam>> participants;
    if (playerGuild) participants.push_back(playerGuild);
    // The count is raised to 0 before the cast, because a negative one would turn into a huge size
    // and keep every rival. Asking for 3 with 2 rivals keeps 2.
    const size_t kept = std::min(rivals.size(), static_cast<size_t>(std::max(0, numberOfAiTeams)));
    participants.insert(participants.end(), rivals.begin(), rivals.begin() + static_cast<std::ptrdiff_t>(kept));
    return participants;
}

GuildWarTournament::GuildWarTournament(std::vector<std::shared_ptr<GuildTeam>> participants, int32_t pointsPerContestWin)
    : listParticipants(std::move(participants)), pointsPerContestWin(pointsPerContestWin) {
    // Null teams go first, since the loop below and the later methods dereference each participant
    // without a test.
    std::erase_if(listParticipants, [](const auto& team) { return !team; });
    for (const auto& team : listParticipants) mapTeamIdAndPoints[team->Id] = 0;
}

int32_t GuildWarTournament::GetPoints(const std::string& teamId) const {
    const int32_t* points = mapTeamIdAndPoints.find(teamId);
    return points ? *points : 0;
}

std::vector<GuildWarTournament::ContestLine> GuildWarTournament::PlayContest(const GuildWarUnit& unit) {
    auto& castles = CastleEngine::Instance();
    std::vector<ContestLine> lines;
    lines.reserve(listParticipants.size());
    for (const auto& team : listParticipants) {
        // The score roll on the next line dereferences the castle, so it has to exist by then.
        if (!team->GuildCastle) team->InitCastle();
        lines.push_back({team, castles.RollContestScore(*team->GuildCastle, unit), 0});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.Value > b.Value; });
    for (size_t rank = 0; rank < lines.size(); ++rank) {
        int32_t& points = mapTeamIdAndPoints[lines[rank].Team->Id];
        // With 3 points per win, the guilds ranked first to fifth gain 3, 2, 1, 0 and -1. The sum
        // is made in 64 bits and saturated, so totals stop at the int32 limits instead of
        // wrapping.
        points = Platform::SaturateToInt32(int64_t{points} + pointsPerContestWin - static_cast<int64_t>(rank));
        lines[rank].Points = points;
    }
    return lines;
}

std::vector<GuildWarTournament::Standing> GuildWarTournament::GetStandings() const {
    std::vector<Standing> standings;
    standings.reserve(listParticipants.size());
    for (const auto& team : listParticipants) standings.push_back({team, GetPoints(team->Id)});
    std::stable_sort(standings.begin(), standings.end(), [](const auto& a, const auto& b) { return a.Points > b.Points; });
    return standings;
}

// The amount depends on the first participant, the payment on the standings: with a GoldReward of
// 50 and a player guild of power level 4, a leading rival receives 200. Before any contest all
// points are equal, so the first participant would be paid.
int32_t GuildWarTournament::AwardWinner(const GuildWar& war) {
    if (listParticipants.empty()) return 0;
    const int32_t reward = Platform::SaturateToInt32(int64_t{war.GoldReward} * listParticipants.front()->GetPowerLevel());
    GetStandings().front().Team->AddGold(reward);
    return reward;
}

} // namespace Guild
