#include "engine/sports/hockey/season/HockeySeason.h"

#include "engine/core/ListExtensions.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void HockeySeason::Visit(Platform::Archive& a) {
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
}

void HockeySeason::AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) {
    auto team = std::dynamic_pointer_cast<HockeyTeam>(newTeam);
    if (!team) return;
    ListTeams.push_back(team);
    ListTeamsStats.push_back(std::make_shared<HockeyTeamStats>(team->Id));
}

void HockeySeason::GenerateGameDayForDay(int) {
    std::vector<std::string> ids = getListTeamIds();
    ListExtensions::Shuffle(ids);
    auto day = std::make_shared<HockeyGameDay>();
    // An odd club out (never in a generated league) has no game that day.
    for (size_t i = 0; i + 1 < ids.size(); i += 2) {
        auto score = std::make_shared<HockeyGameScore>();
        score->homeTeamId = ids[i];
        score->visitorTeamId = ids[i + 1];
        day->AddGameScore(score);
    }
    AddGameDay(day);
}

void HockeySeason::SaveGamedays() { gameDays.SaveAll(); }

bool HockeySeason::IsSeasonComplete() const {
    if (IsInPlayoffs()) return arePlayoffsFinished;
    return CurrentDay > DaysInSeason();
}

std::shared_ptr<SportsTeam> HockeySeason::GetTeamById(const std::string& teamId) const { return getTeamById(teamId); }

std::shared_ptr<SportsTeamStats> HockeySeason::GetTeamStatsById(const std::string& teamId) const {
    return GetHockeyTeamStatsById(teamId);
}

std::shared_ptr<SportsPlayer> HockeySeason::GetPlayerById(const std::string& playerId) const {
    for (const auto& team : ListTeams)
        if (team)
            if (auto p = team->GetHockeyPlayerById(playerId)) return p;
    // An empty pool (the one created on first use) holds nobody.
    if (freeAgentsTeam)
        if (auto p = freeAgentsTeam->GetHockeyPlayerById(playerId)) return p;
    for (const auto& [teamId, players] : MapHallOfFame)
        for (const auto& p : players)
            if (p && p->Id == playerId) return p;
    return nullptr;
}

std::shared_ptr<HockeyGameDay> HockeySeason::GetGameDay(int day) { return gameDays.GetDay(ListGamedaysIds, day); }

std::shared_ptr<HockeyGameDay> HockeySeason::GetLastGameDay() {
    if (CurrentDay <= 0) return nullptr;
    return GetGameDay(CurrentDay - 1);
}

std::shared_ptr<HockeyGameDay> HockeySeason::GetGameDayById(const std::string& id) { return gameDays.GetById(id); }

void HockeySeason::AddGameDay(const std::shared_ptr<HockeyGameDay>& gameDay) { gameDays.Add(ListGamedaysIds, gameDay); }

void HockeySeason::GenerateDaysForSeason(int days) {
    for (int day = 0; day < days; ++day) GenerateGameDayForDay(day);
}

void HockeySeason::DeleteAllGameDays() { gameDays.DeleteAll(ListGamedaysIds); }

std::shared_ptr<HockeyGameScore> HockeySeason::GetTodayTeamGameScore(const std::string& teamId) {
    auto day = GetCurrentGameDay();
    return day ? day->GetGameScoreByTeamId(teamId) : nullptr;
}

std::shared_ptr<HockeyTeam> HockeySeason::getTeamById(const std::string& teamId) const {
    for (const auto& t : ListTeams)
        if (t && t->Id == teamId) return t;
    return nullptr;
}

std::shared_ptr<HockeyTeamStats> HockeySeason::GetHockeyTeamStatsById(const std::string& teamId) const {
    for (const auto& s : ListTeamsStats)
        if (s && s->TeamId == teamId) return s;
    return nullptr;
}

const std::vector<std::string>& HockeySeason::getListTeamIds() {
    if (listTeamIds.empty())
        for (const auto& t : ListTeams)
            if (t) listTeamIds.push_back(t->Id);
    return listTeamIds;
}

std::vector<std::shared_ptr<HockeyPlayer>> HockeySeason::GetAllListPlayers() const {
    std::vector<std::shared_ptr<HockeyPlayer>> players;
    for (const auto& t : ListTeams)
        if (t) players.insert(players.end(), t->ListPlayers.begin(), t->ListPlayers.end());
    return players;
}

std::shared_ptr<HockeyTeam> HockeySeason::GetPlayerTeamById(const std::string& playerId) const {
    for (const auto& t : ListTeams)
        if (t && t->GetHockeyPlayerById(playerId)) return t;
    return nullptr;
}

std::shared_ptr<HockeyTeam> HockeySeason::GetFreeAgentsTeam() {
    if (!freeAgentsTeam) {
        freeAgentsTeam = std::make_shared<HockeyTeam>(Platform::LoadTag{});
        freeAgentsTeam->Name = SportsTeam::FREE_AGENTS_NAME;
    }
    return freeAgentsTeam;
}

void HockeySeason::RestartSeason() {
    Season::RestartSeason();
    if (!ListTeams.empty()) {
        const auto club = ListExtensions::Sample(ListTeams);
        if (club) LegendsContestCity = club->City;
    }
    CurrentPlayoffsStep = PlayoffsStep::None;
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

} // namespace VexoEngine20
