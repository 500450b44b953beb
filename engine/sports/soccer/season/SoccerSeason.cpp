#include "engine/sports/soccer/season/SoccerSeason.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

std::string DayKey(const std::string& id) { return std::string(DataContainer::PREFS_GAMEDAY) + id; }

IDataSaver* Saver() { return DataContainer::Instance().DataSaver.get(); }

} // namespace

void SoccerTeamStats::Visit(Platform::Archive& a) {
    SportsTeamStats::Visit(a);
    a.Field("Ties", Ties);
    a.Field("GoalsScored", GoalsScored);
    a.Field("GoalsTaken", GoalsTaken);
}

void SoccerTeamStats::ReinitStats() {
    SportsTeamStats::ReinitStats();
    Ties = 0;
    GoalsScored = 0;
    GoalsTaken = 0;
}

void SoccerSeason::Visit(Platform::Archive& a) {
    Season::Visit(a);
    a.Field("ListTeams", ListTeams);
    a.Field("ListTeamsStats", ListTeamsStats);
    a.Field("freeAgentsTeam", freeAgentsTeam);
    a.Field("ListPlayoffsWildcardTeamIds", ListPlayoffsWildcardTeamIds);
    a.Field("ListPlayoffsFirstRoundTeamIds", ListPlayoffsFirstRoundTeamIds);
    a.Field("ListPlayoffsSecondRoundTeamIds", ListPlayoffsSecondRoundTeamIds);
    a.Field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    a.Field("IsEasyMode", IsEasyMode);
    a.Field("IsAcceptingTradeNotifications", IsAcceptingTradeNotifications);
    a.Field("MvpPlayerId", MvpPlayerId);
    a.Field("RotyPlayerId", RotyPlayerId);
    a.Field("GoalYearPlayerId", GoalYearPlayerId);
}

void SoccerSeason::AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) {
    auto team = std::dynamic_pointer_cast<SoccerTeam>(newTeam);
    if (!team) return;
    ListTeams.push_back(team);
    ListTeamsStats.push_back(std::make_shared<SoccerTeamStats>(team->Id));
    listTeamIds.clear();
}

const std::vector<std::string>& SoccerSeason::getListTeamIds() const {
    if (listTeamIds.size() != ListTeams.size()) {
        listTeamIds.clear();
        for (const auto& t : ListTeams) listTeamIds.push_back(t->Id);
    }
    return listTeamIds;
}

SoccerSeason::TeamPtr SoccerSeason::getTeamById(const std::string& teamId) const {
    for (const auto& t : ListTeams)
        if (t->Id == teamId) return t;
    return nullptr;
}

std::shared_ptr<SoccerTeamStats> SoccerSeason::GetSoccerTeamStatsById(const std::string& teamId) const {
    for (const auto& s : ListTeamsStats)
        if (s->TeamId == teamId) return s;
    return nullptr;
}

std::shared_ptr<SportsTeamStats> SoccerSeason::GetTeamStatsById(const std::string& teamId) const {
    return GetSoccerTeamStatsById(teamId);
}

std::vector<std::shared_ptr<SoccerTeamStats>> SoccerSeason::GetSortedListTeamStats() const {
    auto sorted = ListTeamsStats;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->GetSeasonPoints() > b->GetSeasonPoints(); });
    return sorted;
}

std::vector<std::shared_ptr<SoccerPlayer>> SoccerSeason::GetAllListPlayers() const {
    std::vector<std::shared_ptr<SoccerPlayer>> all;
    for (const auto& t : ListTeams) all.insert(all.end(), t->ListPlayers.begin(), t->ListPlayers.end());
    return all;
}

SoccerSeason::TeamPtr SoccerSeason::GetPlayerTeamById(const std::string& playerId) const {
    for (const auto& t : ListTeams)
        if (t->GetSoccerPlayerById(playerId)) return t;
    return nullptr;
}

std::shared_ptr<SportsPlayer> SoccerSeason::GetPlayerById(const std::string& playerId) const {
    if (auto team = GetPlayerTeamById(playerId)) return team->GetSoccerPlayerById(playerId);
    if (freeAgentsTeam)
        if (auto p = freeAgentsTeam->GetSoccerPlayerById(playerId)) return p;
    for (const auto& [teamId, players] : MapHallOfFame)
        for (const auto& p : players)
            if (p && p->Id == playerId) return p;
    return nullptr;
}

bool SoccerSeason::IsSeasonComplete() const {
    return IsInPlayoffs() ? arePlayoffsFinished : CurrentDay > DaysInSeason();
}

std::shared_ptr<SoccerGameDay> SoccerSeason::GetGameDay(int day) {
    // Without a saver the cache is the only copy of the days: it is kept whole. With one, the days
    // are saved before they are dropped, so a result not saved yet is never lost.
    if (listGamedays.size() > CACHED_DAYS && Saver()) {
        SaveGamedays();
        listGamedays.clear();
    }
    if (day < 0 || static_cast<size_t>(day) >= ListGamedaysIds.size()) return nullptr;
    return GetGameDayById(ListGamedaysIds[static_cast<size_t>(day)]);
}

std::shared_ptr<SoccerGameDay> SoccerSeason::GetGameDayById(const std::string& gamedayId) {
    if (auto* cached = listGamedays.find(gamedayId)) return *cached;
    std::shared_ptr<SoccerGameDay> day;
    if (IDataSaver* saver = Saver()) day = saver->Load<std::shared_ptr<SoccerGameDay>>(DayKey(gamedayId), true);
    // A day that cannot be read stays missing until the cache is next emptied: its matches are not played.
    listGamedays.set(gamedayId, day);
    return day;
}

std::shared_ptr<SoccerGameDay> SoccerSeason::GetLastGameDay() {
    if (CurrentDay <= 0) return nullptr;
    return GetGameDay(CurrentDay - 1);
}

std::shared_ptr<SoccerGameScore> SoccerSeason::GetTodayTeamGameScore(const std::string& teamId) {
    auto day = GetCurrentGameDay();
    return day ? day->GetGameScoreByTeamId(teamId) : nullptr;
}

void SoccerSeason::AddGameDay(const std::shared_ptr<SoccerGameDay>& gameDay) {
    if (!gameDay) return;
    listGamedays.set(gameDay->id, gameDay);
    ListGamedaysIds.push_back(gameDay->id);
    if (IDataSaver* saver = Saver()) saver->Save(DayKey(gameDay->id), gameDay, true);
}

void SoccerSeason::SaveGamedays() {
    IDataSaver* saver = Saver();
    if (!saver) return;
    for (const auto& [id, day] : listGamedays)
        if (day) {
            day->PrepareForSave();
            saver->Save(DayKey(id), day, true);
        }
}

void SoccerSeason::DeleteAllGameDays() {
    listGamedays.clear();
    if (IDataSaver* saver = Saver()) {
        for (const auto& id : ListGamedaysIds) {
            try {
                saver->Delete(DayKey(id), true);
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        }
    }
    ListGamedaysIds.clear();
}

std::shared_ptr<SoccerGameScore> SoccerSeason::GetGameScoreForTeamAndDay(const SoccerGameScore& gameScore) {
    auto day = GetCurrentGameDay();
    if (!day) return nullptr;
    for (const auto& score : day->GetListGameScores())
        if (score && score->homeTeamId == gameScore.homeTeamId && score->visitorTeamId == gameScore.visitorTeamId) return score;
    return nullptr;
}

void SoccerSeason::UpdateGameScoreForTeamAndDay(const SoccerGameScore& gameScore) {
    if (auto score = GetGameScoreForTeamAndDay(gameScore)) score->Copy(gameScore);
}

void SoccerSeason::RestartSeason() {
    Season::RestartSeason();
    if (!ListTeams.empty())
        if (const auto club = ListExtensions::Sample(ListTeams)) LegendsContestCity = club->City;
    CurrentPlayoffsStep = PlayoffsStep::None;
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

SoccerSeason::TeamPtr SoccerSeason::GetFreeAgentsTeam() {
    if (!freeAgentsTeam) {
        freeAgentsTeam = std::make_shared<SoccerTeam>(Platform::LoadTag{});
        freeAgentsTeam->Name = "Free Agents";
    }
    return freeAgentsTeam;
}

void SoccerSeason::GenerateGameDayForDay(int) {
    auto day = std::make_shared<SoccerGameDay>();
    auto ids = getListTeamIds();
    ListExtensions::Shuffle(ids);
    if (!ids.empty() && !ListTeams.empty() && ids.back() == ListTeams.front()->Id && CurrentDay == 1) ListExtensions::Shuffle(ids);
    for (size_t i = 0; i + 1 < ids.size(); i += 2) {
        auto score = std::make_shared<SoccerGameScore>();
        score->homeTeamId = ids[i];
        score->visitorTeamId = ids[i + 1];
        day->AddGameScore(score);
    }
    AddGameDay(day);
}

void SoccerSeason::GenerateDaysForSeason(int days) {
    for (int d = 0; d < days; ++d) GenerateGameDayForDay(d);
}

void SoccerSeason::GenerateScoreForGameScore(SoccerGameScore& gameScore, const TeamMap& teams, const std::string& playerTeamId) {
    const TeamPtr* home = teams.find(gameScore.homeTeamId);
    const TeamPtr* visitor = teams.find(gameScore.visitorTeamId);
    if (!home || !visitor || !*home || !*visitor) return;
    (*home)->OrganizePositions();
    (*visitor)->OrganizePositions();
    SoccerGame game(*home, *visitor);
    game.GameConfig = std::make_shared<SoccerGameConfig>(SeasonConfig.get(), playerTeamId, IsInPlayoffs());
    PlayToEnd(game);
    gameScore.InitFromGame(&game);
    UpdateTeamsFromGame(game, playerTeamId);
}

void SoccerSeason::UpdateTeamsFromGame(const SoccerGame& game, const std::string& playerTeamId) {
    const auto winner = game.WinnerTeam();
    UpdateEloFromGame(*game.HomeTeam, *game.VisitorTeam, winner ? winner->Id : std::string());
    UpdateTeamFromGame(game, playerTeamId, *game.HomeTeam);
    UpdateTeamFromGame(game, playerTeamId, *game.VisitorTeam);
}

void SoccerSeason::UpdateEloFromGame(SoccerTeam& home, SoccerTeam& visitor, const std::string& winnerTeamId) {
    if (winnerTeamId.empty()) return;
    const double k = home.Elo <= 2100 ? 32 : home.Elo < 2400 ? 24 : 16;
    const float exponent = static_cast<float>(visitor.Elo - home.Elo) / 400.0f;
    const double expected = 1.0 / (std::pow(10.0, static_cast<double>(exponent)) + 1.0);
    const double result = winnerTeamId == home.Id ? 1.0 : 0.0;
    const double change = std::floor(k * (result - expected));
    home.addElo(change);
    visitor.addElo(-change);
}

void SoccerSeason::UpdateTeamFromGame(const SoccerGame& game, const std::string& playerTeamId, SoccerTeam& team) {
    const bool isHome = &team == game.HomeTeam.get();
    const SoccerTeam& opponent = isHome ? *game.VisitorTeam : *game.HomeTeam;
    const auto winner = game.WinnerTeam();
    const bool hasWon = winner.get() == &team;
    team.AddPointsScored(isHome ? game.HomeScore : game.VisitorScore);
    team.AddPointsAllowed(isHome ? game.VisitorScore : game.HomeScore);
    const bool franchisePlayerMode = SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode;
    if (team.Id != playerTeamId && !franchisePlayerMode) team.OrganizePositions();
    if (team.Id == playerTeamId) {
        // A draw is neither a win nor a loss against the rival: the rivalry record is left as it is.
        if (winner || opponent.Id != team.RivalTeamId) team.HasPlayedAgainstRival(opponent.Id == team.RivalTeamId, hasWon);
    } else {
        DoAiTraining(team, hasWon);
    }
    if (auto stats = GetSoccerTeamStatsById(team.Id)) UpdateTeamStatsAfterGame(game, team, *stats);
}

void SoccerSeason::DoAiTraining(SoccerTeam& team, bool hasWon) {
    if (!hasWon) return;
    team.AddTrainingPoints(RandomExtension::NextInt(15, 22));
    SoccerTeam::PlayerPtr best;
    for (const auto& p : team.ListPlayers)
        if (p->CanBeTrainedInGeneral() && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
    if (best && team.TrainingPoints >= best->GetNextTrainingLevelPrice()) TrainPlayer(*best, team);
}

void SoccerSeason::UpdateTeamStatsAfterGame(const SoccerGame& game, SoccerTeam& team, SoccerTeamStats& stats) {
    const auto winner = game.WinnerTeam();
    const auto loser = game.LoserTeam();
    const bool playoffs = IsInPlayoffs();
    if (!winner) {
        team.UpdateStreak(false, playoffs, true);
        ++stats.Ties;
    } else if (winner.get() == &team) {
        double quotient = loser->Popularity() / 20.0;
        if (loser->Id == team.RivalTeamId) quotient *= 1.2;
        team.AddPopularity(std::max(1, static_cast<int>(quotient)));
        team.UpdateStreak(true, playoffs, false);
        ++(playoffs ? stats.PlayoffsWins : stats.Wins);
    } else {
        double quotient = team.Popularity() / 22.0;
        if (winner->Id == team.RivalTeamId) quotient *= 1.2;
        team.AddPopularity(-std::max(1, static_cast<int>(quotient)));
        team.UpdateStreak(false, playoffs, false);
        ++(playoffs ? stats.PlayoffsLoses : stats.Loses);
    }
    stats.Streak = team.Streak;
}

} // namespace VexoEngine20
