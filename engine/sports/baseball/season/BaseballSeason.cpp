#include "engine/sports/baseball/season/BaseballSeason.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

void StoreGameDay(const std::shared_ptr<BaseballGameDay>& day) {
    if (!day) return;
    day->PrepareForSave();
    DataContainer::Instance().saveGameDay(day);
}

std::shared_ptr<BaseballGameDay> LoadGameDay(const BaseballSeason& season, const std::string& gamedayId) {
    return DataContainer::Instance().GetGameDay<BaseballGameDay>(
        gamedayId, "it was rebuilt from the season's calendar, its games unplayed",
        [&] { return season.RebuildGameDay(gamedayId); });
}

// The calendar needs a saver before it makes anything.
void RequireSaver() {
    if (!DataContainer::Instance().DataSaver)
        throw std::logic_error("BaseballSeason: no data saver is set to store the game days");
}

template <class List>
bool HasPlayer(const List& list, const std::string& playerId) {
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p && p->Id == playerId; });
}

template <class List>
std::shared_ptr<SportsPlayer> FindPlayer(const List& list, const std::string& playerId) {
    for (const auto& p : list)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

} // namespace

void BaseballSeasonConfig::Visit(Platform::Archive& a) {
    SeasonConfig::Visit(a);
    a.Field("IsRetroMode", IsRetroMode);
}

void BaseballSeason::Visit(Platform::Archive& a) {
    Season::Visit(a);
    a.Field("ListTeams", ListTeams);
    a.Field("ListTeamsStats", ListTeamsStats);
    a.Field("freeAgentsTeam", freeAgentsTeam);
    a.Field("ListPlayoffsWildcardTeamIds", ListPlayoffsWildcardTeamIds);
    a.Field("ListPlayoffsSecondRoundTeamIds", ListPlayoffsSecondRoundTeamIds);
    a.Field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    a.Field("ShouldBalancePitching", ShouldBalancePitching);
    a.Field("HasPickedInternationalProspect", HasPickedInternationalProspect);
    a.Field("IsUsingAutoBalanceV3", IsUsingAutoBalanceV3);
    a.Field("MvpBatterId", MvpBatterId);
    a.Field("MvpPitcherId", MvpPitcherId);
}

// ---- Teams and players ----

void BaseballSeason::AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) {
    auto team = std::dynamic_pointer_cast<BaseballTeam>(newTeam);
    if (!team) throw std::invalid_argument("BaseballSeason::AddNewTeam: only baseball teams join a baseball league");
    ListTeams.push_back(team);
    ListTeamsStats.push_back(std::make_shared<SportsTeamStats>(team->Id));
}

std::shared_ptr<SportsTeam> BaseballSeason::GetTeamById(const std::string& teamId) const {
    return GetBaseballTeamById(teamId);
}

BaseballSeason::TeamPtr BaseballSeason::GetBaseballTeamById(const std::string& teamId) const {
    for (const auto& t : ListTeams)
        if (t && t->Id == teamId) return t;
    return nullptr;
}

std::shared_ptr<SportsTeamStats> BaseballSeason::GetTeamStatsById(const std::string& teamId) const {
    for (const auto& s : ListTeamsStats)
        if (s && s->TeamId == teamId) return s;
    return nullptr;
}

BaseballSeason::TeamPtr BaseballSeason::GetFreeAgentsTeam() const {
    // Made on demand, like the day cache: a lookup may create the pool.
    auto& pool = const_cast<BaseballSeason*>(this)->freeAgentsTeam;
    if (!pool) pool = std::make_shared<BaseballTeam>();
    return pool;
}

std::shared_ptr<SportsPlayer> BaseballSeason::GetPlayerById(const std::string& playerId) const {
    for (const auto& t : ListTeams) {
        if (!t) continue;
        if (auto p = FindPlayer(t->listBatters, playerId)) return p;
        if (auto p = FindPlayer(t->listPitchers, playerId)) return p;
    }
    auto pool = GetFreeAgentsTeam();
    if (auto p = FindPlayer(pool->listBatters, playerId)) return p;
    if (auto p = FindPlayer(pool->listPitchers, playerId)) return p;
    for (const auto& [teamId, hall] : MapHallOfFame)
        if (auto p = FindPlayer(hall, playerId)) return p;
    return nullptr;
}

BaseballSeason::TeamPtr BaseballSeason::GetBatterTeamById(const std::string& playerId) const {
    for (const auto& t : ListTeams)
        if (t && HasPlayer(t->listBatters, playerId)) return t;
    return nullptr;
}

BaseballSeason::TeamPtr BaseballSeason::GetPitcherTeamById(const std::string& playerId) const {
    for (const auto& t : ListTeams)
        if (t && HasPlayer(t->listPitchers, playerId)) return t;
    return nullptr;
}

BaseballSeason::TeamPtr BaseballSeason::GetPlayerTeamById(const std::string& playerId) const {
    if (auto t = GetBatterTeamById(playerId)) return t;
    return GetPitcherTeamById(playerId);
}

std::vector<std::shared_ptr<BaseballBatter>> BaseballSeason::AllListBatters() const {
    std::vector<std::shared_ptr<BaseballBatter>> all;
    for (const auto& t : ListTeams)
        if (t) all.insert(all.end(), t->listBatters.begin(), t->listBatters.end());
    return all;
}

std::vector<std::shared_ptr<BaseballPitcher>> BaseballSeason::AllListPitchers() const {
    std::vector<std::shared_ptr<BaseballPitcher>> all;
    for (const auto& t : ListTeams)
        if (t) all.insert(all.end(), t->listPitchers.begin(), t->listPitchers.end());
    return all;
}

std::vector<std::shared_ptr<SportsTeamStats>> BaseballSeason::SortedListTeamStats() const {
    auto sorted = ListTeamsStats;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->Percentage() > b->Percentage(); });
    return sorted;
}

const std::vector<std::string>& BaseballSeason::GetListTeamIds() const {
    if (!hasListTeamIds) {
        listTeamIds.clear();
        for (const auto& t : ListTeams)
            if (t) listTeamIds.push_back(t->Id);
        hasListTeamIds = true;
    }
    return listTeamIds;
}

std::vector<BaseballSeason::TeamPtr> BaseballSeason::GetListAvailableTeamsForCoachCareer(const PlayerProfile& profile) const {
    auto worstFirst = StandingsCalculator<BaseballTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(worstFirst.begin(), worstFirst.end());
    const int64_t teams = static_cast<int64_t>(worstFirst.size());
    const int64_t skip = std::clamp<int64_t>(std::min<int64_t>(profile.CoachReputation, teams - 3), 0, teams);
    std::vector<TeamPtr> offered;
    for (int64_t i = skip; i < std::min<int64_t>(skip + 3, teams); ++i) {
        const auto& team = worstFirst[static_cast<size_t>(i)];
        if (team && team->Id != profile.TeamId) offered.push_back(team);
    }
    return offered;
}

bool BaseballSeason::IsSeasonComplete() const {
    if (seasonType == SEASON_TYPE_LEAGUE) return CurrentDay > DaysInSeason();
    return seasonType == SEASON_TYPE_PLAYOFFS && arePlayoffsFinished;
}

// ---- Calendar ----

void BaseballSeason::GenerateGameDayForDay(int) {
    auto ids = GetListTeamIds();
    ListExtensions::Shuffle(ids);
    auto first = std::make_shared<BaseballGameDay>();
    auto second = std::make_shared<BaseballGameDay>();
    for (size_t i = 0; i + 1 < ids.size(); i += 2) {
        for (const auto& day : {first, second}) {
            auto game = std::make_shared<BaseballGameScore>();
            game->homeTeamId = ids[i];
            game->visitorTeamId = ids[i + 1];
            day->AddGameScore(game);
        }
    }
    AddGameDay(first);
    AddGameDay(second);
}

void BaseballSeason::GenerateDaysForSeason(int days) {
    RequireSaver();
    // The calendar is written as one save: a whole season of days lands together or not at all.
    SaveBatch batch(DataContainer::Instance().DataSaver);
    for (int d = 1; d < days; d += 2) GenerateGameDayForDay(d);
    batch.Commit();
}

void BaseballSeason::AddGameDay(const DayPtr& gameDay) {
    if (!gameDay) throw std::invalid_argument("BaseballSeason::AddGameDay: no game day");
    listGamedays.set(gameDay->id, gameDay);
    ListGamedaysIds.push_back(gameDay->id);
    StoreGameDay(gameDay);
}

BaseballSeason::DayPtr BaseballSeason::GetGameDay(int day) const {
    if (day < 0 || static_cast<size_t>(day) >= ListGamedaysIds.size()) return nullptr;
    return GetGameDayById(ListGamedaysIds[static_cast<size_t>(day)]);
}

BaseballSeason::DayPtr BaseballSeason::GetGameDayById(const std::string& gamedayId) const {
    if (const auto* cached = listGamedays.find(gamedayId)) return *cached;
    auto loaded = LoadGameDay(*this, gamedayId);
    if (loaded) listGamedays.set(gamedayId, loaded);
    return loaded;
}

BaseballSeason::DayPtr BaseballSeason::GetNullableGameDayById(const std::string& gamedayId) const {
    if (const auto* cached = listGamedays.find(gamedayId)) return *cached;
    return LoadGameDay(*this, gamedayId);
}

BaseballSeason::DayPtr BaseballSeason::RebuildGameDay(const std::string& gamedayId) const {
    const auto at = std::find(ListGamedaysIds.begin(), ListGamedaysIds.end(), gamedayId);
    const auto index = at - ListGamedaysIds.begin();
    // A played day's results cannot be made again, nor a playoffs day's bracket.
    if (at == ListGamedaysIds.end() || index < CurrentDay || index >= DaysInSeason()) return nullptr;
    // Days come in pairs with the same games (GenerateGameDayForDay): the twin has them.
    std::vector<std::pair<std::string, std::string>> games;
    const auto twinIndex = static_cast<size_t>(index ^ 1);
    if (twinIndex < ListGamedaysIds.size()) {
        const std::string& twinId = ListGamedaysIds[twinIndex];
        const auto* cached = listGamedays.find(twinId);
        const DayPtr twin = cached ? *cached : DataContainer::Instance().GetGameDay<BaseballGameDay>(twinId);
        if (twin)
            for (const auto& score : twin->GetListGameScores())
                if (score) games.emplace_back(score->homeTeamId, score->visitorTeamId);
    }
    if (games.empty()) {
        // Both lost: every team plays once, paired in a fixed order that turns with the day.
        auto ids = GetListTeamIds();
        std::sort(ids.begin(), ids.end());
        if (!ids.empty()) std::rotate(ids.begin(), ids.begin() + (index / 2) % static_cast<long>(ids.size()), ids.end());
        for (size_t i = 0; i + 1 < ids.size(); i += 2) games.emplace_back(ids[i], ids[i + 1]);
    }
    auto day = std::make_shared<BaseballGameDay>(Platform::LoadTag{});
    day->id = gamedayId;
    for (const auto& [home, visitor] : games) {
        auto score = std::make_shared<BaseballGameScore>(Platform::LoadTag{});
        score->id = gamedayId + "-" + std::to_string(day->GetListGameScores().size());
        score->homeTeamId = home;
        score->visitorTeamId = visitor;
        day->AddGameScore(score);
    }
    return day;
}

void BaseballSeason::DeleteAllGameDays() {
    listGamedays.clear();
    for (const auto& id : ListGamedaysIds) DataContainer::Instance().DeleteGameDay(id);
    ListGamedaysIds.clear();
}

void BaseballSeason::SaveGamedays() {
    if (listGamedays.empty()) return;
    for (const auto& [id, day] : listGamedays) StoreGameDay(day);
    // Every cached day was just saved, so which one leaves memory does not matter.
    if (listGamedays.size() > static_cast<size_t>(MAX_DAYS_TO_SAVE)) {
        const std::string oldest = listGamedays.begin()->first;
        listGamedays.erase(oldest);
    }
}

BaseballSeason::ScorePtr BaseballSeason::GetTodayTeamGameScore(const std::string& teamId) const {
    auto day = CurrentGameDay();
    return day ? day->GetGameScoreByTeamId(teamId) : nullptr;
}

BaseballSeason::ScorePtr BaseballSeason::GetGameScoreForTeamAndDay(const BaseballGameScore& gameScore) const {
    auto day = CurrentGameDay();
    if (!day) return nullptr;
    for (const auto& g : day->listGameScores)
        if (g && g->homeTeamId == gameScore.homeTeamId && g->visitorTeamId == gameScore.visitorTeamId) return g;
    return nullptr;
}

void BaseballSeason::UpdateGameScoreForTeamAndDay(const BaseballGameScore& gameScore) {
    if (auto game = GetGameScoreForTeamAndDay(gameScore)) game->copy(gameScore);
}

// ---- Training ----

std::shared_ptr<BaseballBatter> BaseballSeason::BestTrainableBatter(const BaseballTeam& team) {
    std::shared_ptr<BaseballBatter> best;
    for (const auto& b : team.listBatters) {
        if (!b || !b->CanBeTrained()) continue;
        if (!best || b->GetPlayerRating() > best->GetPlayerRating()) best = b;
    }
    return best;
}

void BaseballSeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    Season::TrainPlayer(selectedPlayer, selectedTeam);
    for (const auto& t : ListTeams) {
        if (!t || t->Id == selectedTeam.Id) continue;
        if (auto best = BestTrainableBatter(*t)) Season::TrainPlayer(*best, *t);
    }
}

void BaseballSeason::TrainPlayer(BaseballPlayer& player, SportsTeam& team, BaseballPlayer::TrainingType type) {
    TrainPlayerFromTeam(player, team, type);
    for (const auto& t : ListTeams) {
        if (!t || t->Id == team.Id) continue;
        if (auto best = BestTrainableBatter(*t)) TrainPlayerFromTeam(*best, *t, type);
    }
}

void BaseballSeason::TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team, BaseballPlayer::TrainingType type) {
    team.AddTrainingPoints(-player.GetNextTrainingLevelPrice(type));
    player.TrainPlayer(type);
}

bool BaseballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer&) const { return false; }

} // namespace VexoEngine20
