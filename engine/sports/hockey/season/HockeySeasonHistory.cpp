/*
 * Turns a hockey season into one record of the league history and hands that record's fields to an
 * archive. SetSeasonStats looks up the coach's club, the MVP and four statistical leaders, then
 * copies ids, names and counts, so the MVP and leader fields hold no pointers to the season's
 * players. A lookup that fails leaves the matching fields as they were, which in a fresh record
 * means null ids, empty names and zero counts.
 */
#include "engine/sports/hockey/season/HockeySeasonHistory.h"

#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/season/HockeyStatsEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void HockeyPlayerAndTeamIds::Visit(Platform::Archive& a) {
    a.Field("Item1", Item1);
    a.Field("Item2", Item2);
}

void HockeySeasonHistory::Visit(Platform::Archive& a) {
    // Without this call the data kept by SportsSeasonHistory would be missing from the pass over
    // the archive.
    SportsSeasonHistory::Visit(a);
    a.Field("MvpAndTeamId", MvpAndTeamId);
    a.Field("MvpName", MvpName);
    a.Field("GoalsChampionAndTeamId", GoalsChampionAndTeamId);
    a.Field("GoalsChampionName", GoalsChampionName);
    a.Field("AssistsChampionAndTeamId", AssistsChampionAndTeamId);
    a.Field("AssistsChampionName", AssistsChampionName);
    a.Field("BlocksChampionAndTeamId", BlocksChampionAndTeamId);
    a.Field("BlocksChampionName", BlocksChampionName);
    a.Field("SavesChampionAndTeamId", SavesChampionAndTeamId);
    a.Field("SavesChampionName", SavesChampionName);
    a.Field("MostGoals", MostGoals);
    a.Field("MostAssists", MostAssists);
    a.Field("MostBlocks", MostBlocks);
    a.Field("MostSaves", MostSaves);
}

void HockeySeasonHistory::SetSeasonStats(const HockeySeason& season) {
    if (const auto coachTeam = season.getTeamById(season.CoachYearTeamId)) SetCoachOfYear(*coachTeam);
    if (!season.MvpPlayerId.empty())
        if (const auto team = season.GetPlayerTeamById(season.MvpPlayerId)) {
            // The id pair is stored before the name lookup, so an MVP whose club is found but
            // whose player lookup fails still keeps his ids.
            MvpAndTeamId = std::make_shared<HockeyPlayerAndTeamIds>(season.MvpPlayerId, team->Id);
            if (const auto mvp = team->GetHockeyPlayerById(season.MvpPlayerId)) MvpName = mvp->Name;
        }
    // A leader's count is taken only with his club, so the record never names half a leader.
    auto leader = [&](const HockeyStatsEngine::PlayerPtr& player, Ids& ids, std::string& name, int32_t& most, int32_t value) {
        if (!player) return;
        const auto team = season.GetPlayerTeamById(player->Id);
        if (!team) return;
        ids = std::make_shared<HockeyPlayerAndTeamIds>(player->Id, team->Id);
        name = player->Name;
        most = value;
    };
    const auto goals = HockeyStatsEngine::GetBestGoalsPlayer(season);
    // The argument is computed before leader can test for null, so the count needs its own guard;
    // a missing player passes 0, which leader then ignores.
    leader(goals, GoalsChampionAndTeamId, GoalsChampionName, MostGoals, goals ? goals->SeasonGoals : 0);
    const auto assists = HockeyStatsEngine::GetBestAssistsPlayer(season);
    leader(assists, AssistsChampionAndTeamId, AssistsChampionName, MostAssists, assists ? assists->SeasonAssists : 0);
    const auto blocks = HockeyStatsEngine::GetBestBlocksPlayer(season);
    leader(blocks, BlocksChampionAndTeamId, BlocksChampionName, MostBlocks, blocks ? blocks->SeasonBlocks : 0);
    const auto saves = HockeyStatsEngine::GetBestSavesPercentagePlayer(season);
    leader(saves, SavesChampionAndTeamId, SavesChampionName, MostSaves, saves ? saves->SeasonSavesAgainst : 0);
}

} // namespace VexoEngine20
