/*
 * Gives the season frame its behaviour: saving and loading, the look-ups, the standings, the
 * restart, and the making and reading of game days. Look-ups by team id go through a cached index,
 * rebuilt lazily once it is invalidated or the team list changes length; standings rows and
 * players are found by scanning. Shuffled ids and the pairing helpers serve the sport's own
 * GenerateGameDayForDay, which GenerateDaysForSeason calls inside one save batch. Scores read from
 * the current day are the day's own objects, so changing one changes the day.
 */
#pragma once
// The members of SportSeason<Team, Stats, Day>. Included by the sport's season file only, which
// instantiates the frame once for its own types:
//     template class SportSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>;
// (and StandardSeason likewise when the season derives from it).
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/sports/common/SportSeason.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// The index has to be invalidated by hand after a load: a loaded list of the same length as the
// old one would pass the length check and leave look-ups on the old teams.
template <class TeamT, class StatsT, class DayT>
void SportSeason<TeamT, StatsT, DayT>::Visit(Platform::Archive& a) {
    Season::Visit(a);
    a.Field("ListTeams", ListTeams);
    a.Field("ListTeamsStats", ListTeamsStats);
    a.Field("freeAgentsTeam", freeAgentsTeam);
    // Teams read from a save have joined: the index is rebuilt on the next look-up.
    if (a.IsLoading()) teamIndex.Invalidate();
}

// Only the flag and the list's length are compared, so a team swapped in place goes unnoticed
// until the index is invalidated. The index is mutable, which lets const look-ups rebuild it.
template <class TeamT, class StatsT, class DayT>
const SeasonTeamIndex<TeamT>& SportSeason<TeamT, StatsT, DayT>::TeamIndex() const {
    if (!teamIndex.IsCurrentFor(ListTeams)) teamIndex.Refresh(ListTeams);
    return teamIndex;
}

// Both checks run before either list is touched, so a refused team leaves the season as it was.
// The team and its standings row are added together, the row tied to the team by its id.
template <class TeamT, class StatsT, class DayT>
void SportSeason<TeamT, StatsT, DayT>::AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) {
    const std::string where = std::string(TypeName()) + "::AddNewTeam: ";
    if (!newTeam) throw std::invalid_argument(where + "no team");
    auto team = std::dynamic_pointer_cast<TeamT>(newTeam);
    if (!team)
        throw std::invalid_argument(where + "a " + std::string(newTeam->TypeName()) + " cannot join; only a " +
                                    std::string(TeamT::kTypeName) + " plays in this league");
    ListTeams.push_back(team);
    ListTeamsStats.push_back(std::make_shared<StatsT>(team->Id));
    teamIndex.Invalidate();
}

template <class TeamT, class StatsT, class DayT>
typename SportSeason<TeamT, StatsT, DayT>::StatsPtr SportSeason<TeamT, StatsT, DayT>::TeamStatsById(const std::string& teamId) const {
    for (const auto& s : ListTeamsStats)
        if (s && s->TeamId == teamId) return s;
    return nullptr;
}

// A player found on a league team ends the search there. The pool is read through its field and
// not GetFreeAgentsTeam, so searching for a player never creates it.
template <class TeamT, class StatsT, class DayT>
std::shared_ptr<SportsPlayer> SportSeason<TeamT, StatsT, DayT>::GetPlayerById(const std::string& playerId) const {
    if (auto team = GetPlayerTeamById(playerId)) return team->getPlayerById(playerId);
    // A pool not made yet holds nobody.
    if (freeAgentsTeam)
        if (auto p = freeAgentsTeam->getPlayerById(playerId)) return p;
    for (const auto& [teamId, players] : MapHallOfFame)
        for (const auto& p : players)
            if (p && p->Id == playerId) return p;
    return nullptr;
}

// The free-agent pool is not searched, so an unsigned player gives none.
template <class TeamT, class StatsT, class DayT>
typename SportSeason<TeamT, StatsT, DayT>::TeamPtr SportSeason<TeamT, StatsT, DayT>::GetPlayerTeamById(const std::string& playerId) const {
    for (const auto& t : ListTeams)
        if (t && t->getPlayerById(playerId)) return t;
    return nullptr;
}

template <class TeamT, class StatsT, class DayT>
typename SportSeason<TeamT, StatsT, DayT>::TeamPtr SportSeason<TeamT, StatsT, DayT>::NewFreeAgentsTeam() const {
    auto pool = std::make_shared<TeamT>(Platform::LoadTag{});
    pool->Name = SportsTeam::FREE_AGENTS_NAME;
    return pool;
}

// The const_cast writes a saved field from a const method, which the language allows only while
// the season object itself was not declared const.
template <class TeamT, class StatsT, class DayT>
typename SportSeason<TeamT, StatsT, DayT>::TeamPtr SportSeason<TeamT, StatsT, DayT>::GetFreeAgentsTeam() const {
    // Made on demand, like the day cache: a look-up may create the pool.
    auto& pool = const_cast<SportSeason*>(this)->freeAgentsTeam;
    if (!pool) pool = NewFreeAgentsTeam();
    return pool;
}

template <class TeamT, class StatsT, class DayT>
std::vector<typename SportSeason<TeamT, StatsT, DayT>::StatsPtr> SportSeason<TeamT, StatsT, DayT>::GetSortedListTeamStats() const {
    // Sorting a copy leaves ListTeamsStats in its own order; the rows are shared, not cloned. With
    // keys 0.600, 0.750 and 0.600 the result is the second row, then the first, then the third.
    auto sorted = ListTeamsStats;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [this](const auto& a, const auto& b) { return StandingsKey(*a) > StandingsKey(*b); });
    return sorted;
}

template <class TeamT, class StatsT, class DayT>
bool SportSeason<TeamT, StatsT, DayT>::IsSeasonComplete() const {
    // Once in the playoffs, only the finished flag counts and the day number is ignored.
    return IsInPlayoffs() ? arePlayoffsFinished : CurrentDay > DaysInSeason();
}

template <class TeamT, class StatsT, class DayT>
void SportSeason<TeamT, StatsT, DayT>::RestartSeason() {
    Season::RestartSeason();
    if (!ListTeams.empty())
        if (const auto club = ListExtensions::Sample(ListTeams)) LegendsContestCity = club->City;
    ClearPlayoffRounds();
}

template <class TeamT, class StatsT, class DayT>
void SportSeason<TeamT, StatsT, DayT>::GenerateDaysForSeason(int days) {
    // The calendar is written as one save: a whole season of days lands together or not at all.
    // Without a saver the days stay in the cache, their only copy.
    std::optional<SaveBatch> batch;
    if (const auto& saver = DataContainer::Instance().DataSaver) batch.emplace(saver);
    // A step below 1 would keep the loop from advancing, hence the floor.
    const int step = std::max(1, DaysPerPairing());
    // Each call gets the last day of its round. For 5 days, a step of 1 calls days 0 to 4, while a
    // step of 2 calls days 1 and 3 and starts no round for the leftover day.
    for (int d = step - 1; d < days; d += step) GenerateGameDayForDay(d);
    if (batch) batch->Commit();
}

template <class TeamT, class StatsT, class DayT>
std::vector<std::string> SportSeason<TeamT, StatsT, DayT>::ShuffledTeamIds() const {
    // A copy, so the shuffle leaves the index's league order alone.
    auto ids = GetListTeamIds();
    ListExtensions::Shuffle(ids);
    return ids;
}

template <class TeamT, class StatsT, class DayT>
typename SportSeason<TeamT, StatsT, DayT>::DayPtr SportSeason<TeamT, StatsT, DayT>::DayOfPairs(const std::vector<std::string>& ids) {
    auto day = std::make_shared<DayT>();
    AddPairs(*day, ids);
    return day;
}

template <class TeamT, class StatsT, class DayT>
void SportSeason<TeamT, StatsT, DayT>::AddPairs(DayT& day, const std::vector<std::string>& ids) {
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Five ids give
    // the games 0-1 and 2-3.
    for (size_t i = 0; i + 1 < ids.size(); i += 2) {
        auto score = std::make_shared<Score>();
        score->homeTeamId = ids[i];
        score->visitorTeamId = ids[i + 1];
        day.AddGameScore(score);
    }
}

template <class TeamT, class StatsT, class DayT>
typename SportSeason<TeamT, StatsT, DayT>::ScorePtr SportSeason<TeamT, StatsT, DayT>::GetTodayTeamGameScore(const std::string& teamId) const {
    auto day = GetCurrentGameDay();
    return day ? day->GetGameScoreByTeamId(teamId) : nullptr;
}

// Home and visitor must match in the same roles: the same two teams with the sides swapped are not
// found.
template <class TeamT, class StatsT, class DayT>
typename SportSeason<TeamT, StatsT, DayT>::ScorePtr SportSeason<TeamT, StatsT, DayT>::GetGameScoreForTeamAndDay(const Score& gameScore) const {
    auto day = GetCurrentGameDay();
    if (!day) return nullptr;
    for (const auto& g : day->GetListGameScores())
        if (g && g->homeTeamId == gameScore.homeTeamId && g->visitorTeamId == gameScore.visitorTeamId) return g;
    return nullptr;
}

// Does nothing when today has no such game. The result changes the day in memory only; storing it
// takes a later SaveGameDay or SaveGamedays.
template <class TeamT, class StatsT, class DayT>
void SportSeason<TeamT, StatsT, DayT>::UpdateGameScoreForTeamAndDay(const Score& gameScore) {
    auto game = GetGameScoreForTeamAndDay(gameScore);
    if (!game) return;
    // Each sport's score spells its copy its own way.
    if constexpr (requires { game->Copy(gameScore); }) game->Copy(gameScore);
    else game->copy(gameScore);
}

template <class TeamT, class StatsT, class DayT>
void StandardSeason<TeamT, StatsT, DayT>::Visit(Platform::Archive& a) {
    SportSeason<TeamT, StatsT, DayT>::Visit(a);
    a.Field("ListPlayoffsWildcardTeamIds", ListPlayoffsWildcardTeamIds);
    a.Field("ListPlayoffsFirstRoundTeamIds", ListPlayoffsFirstRoundTeamIds);
    a.Field("ListPlayoffsSecondRoundTeamIds", ListPlayoffsSecondRoundTeamIds);
    a.Field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    a.Field("IsEasyMode", IsEasyMode);
    a.Field("IsAcceptingTradeNotifications", IsAcceptingTradeNotifications);
    a.Field("MvpPlayerId", MvpPlayerId);
}

// Easy mode, the trade notifications flag and the MVP are left as they are. The step returns to
// None, which is outside the bracket's rounds, so the bracket makes no playoff day until the step
// is moved on.
template <class TeamT, class StatsT, class DayT>
void StandardSeason<TeamT, StatsT, DayT>::ClearPlayoffRounds() {
    CurrentPlayoffsStep = PlayoffsStep::None;
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

} // namespace VexoEngine20
