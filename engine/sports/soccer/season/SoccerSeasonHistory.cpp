/*
 * Names the fields of the soccer config, the id pair and the season history for the archive, and
 * fills a history record from the live season. SetSeasonStats reads the table, the award ids, the
 * rosters and the players' season totals, so it has to run while the season still holds them.
 */
#include "engine/sports/soccer/season/SoccerSeasonHistory.h"

#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonConfig.h"
#include "engine/sports/soccer/season/SoccerStatsEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

// The base fields go first. The quoted names are separate from the members, so renaming a member
// leaves its archive name as it was.
void SoccerSeasonConfig::Visit(Platform::Archive& a) {
    SeasonConfig::Visit(a);
    a.Field("CountryId", CountryId);
    a.Field("AreInjuriesEnabled", AreInjuriesEnabled);
    a.Field("AreHardInjuriesEnabled", AreHardInjuriesEnabled);
}

void SoccerPlayerAndTeamIds::Visit(Platform::Archive& a) {
    a.Field("Item1", Item1);
    a.Field("Item2", Item2);
}

void SoccerSeasonHistory::Visit(Platform::Archive& a) {
    SportsSeasonHistory::Visit(a);
    a.Field("CoachTies", CoachTies);
    a.Field("ListTeamStats", ListTeamStats);
    a.Field("MvpAndTeamId", MvpAndTeamId);
    a.Field("MvpName", MvpName);
    a.Field("RotyAndTeamId", RotyAndTeamId);
    a.Field("RotyName", RotyName);
    a.Field("GoalYearAndTeamId", GoalYearAndTeamId);
    a.Field("GoalYearName", GoalYearName);
    a.Field("GoalsChampionAndTeamId", GoalsChampionAndTeamId);
    a.Field("GoalsChampionName", GoalsChampionName);
    a.Field("MostGoals", MostGoals);
    a.Field("AssistsChampionAndTeamId", AssistsChampionAndTeamId);
    a.Field("AssistsChampionName", AssistsChampionName);
    a.Field("MostAssists", MostAssists);
}

// Only the table is cleared first. Award and leader fields are written when someone is found and
// otherwise keep their value, so a fresh record is expected.
void SoccerSeasonHistory::SetSeasonStats(const SoccerSeason& season) {
    // Copies: the season's rows are reset for the next season after this record is made.
    ListTeamStats.clear();
    for (const auto& row : season.ListTeamsStats)
        if (row) ListTeamStats.push_back(Platform::DeepClone(*row));
    if (!season.CoachYearTeamId.empty())
        if (const auto coachTeam = season.getTeamById(season.CoachYearTeamId)) SetCoachOfYear(*coachTeam);
    // Finds the winner through the team he is on now; an empty id means that the award wasn't
    // given.
    const auto winner = [&](const std::string& playerId, Ids& ids, std::string& name) {
        if (playerId.empty()) return;
        const auto team = season.GetPlayerTeamById(playerId);
        if (!team) return;
        ids = std::make_shared<SoccerPlayerAndTeamIds>(playerId, team->Id);
        if (const auto player = team->GetSoccerPlayerById(playerId)) name = player->Name;
    };
    winner(season.MvpPlayerId, MvpAndTeamId, MvpName);
    winner(season.RotyPlayerId, RotyAndTeamId, RotyName);
    winner(season.GoalYearPlayerId, GoalYearAndTeamId, GoalYearName);
    // The name is set even if the player has no team, but the ids and the total need one.
    const auto leader = [&](const SoccerStatsEngine::PlayerPtr& player, Ids& ids, std::string& name, int32_t& most, int32_t value) {
        if (!player) return;
        name = player->Name;
        if (const auto team = season.GetPlayerTeamById(player->Id)) {
            ids = std::make_shared<SoccerPlayerAndTeamIds>(player->Id, team->Id);
            most = value;
        }
    };
    const auto goals = SoccerStatsEngine::GetBestGoalsPlayer(season);
    // The total is worked out before leader can test for null, hence the check in the argument
    // itself.
    leader(goals, GoalsChampionAndTeamId, GoalsChampionName, MostGoals, goals ? goals->SeasonGoals : 0);
    const auto assists = SoccerStatsEngine::GetBestAssistsPlayer(season);
    leader(assists, AssistsChampionAndTeamId, AssistsChampionName, MostAssists, assists ? assists->SeasonAssists : 0);
}

} // namespace VexoEngine20
