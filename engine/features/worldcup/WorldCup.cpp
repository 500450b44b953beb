/*
 * Runs the cup's shared rules as a small state machine: five round-robin days, a semifinal day, a
 * final day, then finished. StartCup makes one stats row per team and the schedule, and
 * StartNextStep moves on after each played day. Teams, game days and the record classes come from
 * the sport through virtual calls, while the step, the stats rows and the champion live here.
 * Playoff places are read from the stats rows, so a day's results must be counted in them before
 * the next step starts.
 */
#include "engine/features/worldcup/WorldCup.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/league/GameDay.h"
#include "engine/league/GameScore.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

// (home, visitor) indices of each round-robin day: every pair meets once.
constexpr int ROUND_ROBIN[5][3][2] = {
    {{0, 1}, {2, 3}, {4, 5}}, {{0, 2}, {1, 5}, {4, 3}}, {{0, 3}, {1, 4}, {5, 2}},
    {{0, 4}, {1, 2}, {5, 3}}, {{0, 5}, {1, 3}, {2, 4}},
};

} // namespace

// The teams and the game days are not among these fields, because the sport's class holds them.
void WorldCup::Visit(Platform::Archive& a) {
    a.Field("CurrentStep", CurrentStep);
    a.Field("CurrentChampionshipDay", CurrentChampionshipDay);
    a.Field("CoachedContinentIdByPlayer", CoachedContinentIdByPlayer);
    a.Field("ListTeamStats", ListTeamStats);
    a.Field("ListFirstRoundPlayoffs", ListFirstRoundPlayoffs);
    a.Field("ListFinalePlayoffs", ListFinalePlayoffs);
    a.Field("ChampionTeamId", ChampionTeamId);
    a.Field("HasStarted", HasStarted);
}

void WorldCup::StartCup() {
    PrepareTeamForCup();
    GenerateGameDays();
}

// The rows come from GetListTeamIds, so the sport's teams must exist before the cup is started.
void WorldCup::PrepareTeamForCup() {
    for (const auto& id : GetListTeamIds()) ListTeamStats.push_back(std::make_shared<SportsTeamStats>(id));
    CurrentStep = WorldCupStep::CHAMPIONSHIP;
    CurrentChampionshipDay = 0;
    HasStarted = true;
}

void WorldCup::GenerateGameDays() {
    const auto ids = GetListTeamIds();
    if (ids.size() < static_cast<size_t>(TEAMS_COUNT)) {
        // A cup short of teams has no schedule; the caller sees no current day.
        return;
    }
    // Each day holds three games and so uses all six indices once. The day is filled before it is
    // handed to the sport.
    for (const auto& day : ROUND_ROBIN) {
        auto gameDay = NewGameDay();
        for (const auto& game : day) AddGameScore(*gameDay, ids, game[0], game[1]);
        AddGameDay(gameDay);
    }
}

void WorldCup::AddGameScore(GameDay& gameDay, const std::vector<std::string>& listTeamIds, size_t homeIndex,
                            size_t visitorIndex) {
    // The sport creates the score and attaches it, so this code never needs its concrete class. An
    // index past the list makes at() throw.
    auto score = NewGameScore();
    score->homeTeamId = listTeamIds.at(homeIndex);
    score->visitorTeamId = listTeamIds.at(visitorIndex);
    AddGamescoreToGameDay(gameDay, score);
}

namespace {

// Ids of the cup's rows ordered by `key`, highest first; equals keep the cup's order.
template <class Key>
std::vector<std::string> Ranked(const WorldCup& cup, Key key) {
    // A team without a stats row is left out, so the result can be shorter than the list of teams.
    std::vector<std::shared_ptr<SportsTeamStats>> rows;
    for (const auto& id : cup.GetListTeamIds())
        if (auto row = cup.GetTeamStatsById(id)) rows.push_back(row);
    // Stability makes the outcome of a tie repeatable: with keys 1, 2, 2 in cup order, the result
    // is the second team, the third, then the first.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return key(*a) > key(*b); });
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row->TeamId);
    return ids;
}

} // namespace

std::shared_ptr<GameDay> WorldCup::GenerateFirstPlayoffsRound() {
    auto ids = Ranked(*this, [](const SportsTeamStats& s) { return s.Percentage(); });
    ids.resize(std::min<size_t>(ids.size(), 4));
    // The shuffle makes the semifinal pairings random, so the best team may meet any of the other
    // three. It must follow the cut to four, or teams outside the best four could get in.
    ListExtensions::Shuffle(ids);
    auto day = NewGameDay();
    // Two or three teams give one game, and fewer give an empty day. The day is only returned; the
    // sport's StartPlayoffs has to add it.
    if (ids.size() >= 2) AddGameScore(*day, ids, 0, 1);
    if (ids.size() >= 4) AddGameScore(*day, ids, 2, 3);
    ListFirstRoundPlayoffs.insert(ListFirstRoundPlayoffs.end(), ids.begin(), ids.end());
    return day;
}

std::shared_ptr<GameDay> WorldCup::GenerateFinalePlayoffsRound() {
    // All teams are ranked here, not just the semifinalists. With wins of 0, 1, 0, 0, 1, 0 in cup
    // order, the teams at indices 1 and 4 reach the final and index 1 plays at home.
    auto ids = Ranked(*this, [](const SportsTeamStats& s) { return s.PlayoffsWins; });
    ids.resize(std::min<size_t>(ids.size(), 2));
    auto day = NewGameDay();
    if (ids.size() == 2) AddGameScore(*day, ids, 0, 1);
    ListFinalePlayoffs.insert(ListFinalePlayoffs.end(), ids.begin(), ids.end());
    return day;
}

void WorldCup::StartNextStep(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) {
    switch (CurrentStep) {
    case WorldCupStep::CHAMPIONSHIP:
        ++CurrentChampionshipDay;
        // With five days, the call after the last one raises the index from 4 to 5 and opens the
        // playoffs. The step changes before StartPlayoffs, so the sport's code already sees
        // FIRST_ROUND.
        if (CurrentChampionshipDay >= static_cast<int32_t>(GetListGameDays().size())) {
            CurrentStep = WorldCupStep::FIRST_ROUND;
            StartPlayoffs();
        }
        break;
    case WorldCupStep::FIRST_ROUND:
        CurrentStep = WorldCupStep::FINALE;
        StartPlayoffsFinale();
        break;
    case WorldCupStep::FINALE:
        FinishWorldCup(personaEngine, postmanEngine);
        break;
    case WorldCupStep::FINISHED:
        break;
    }
}

void WorldCup::FinishWorldCup(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) {
    CurrentStep = WorldCupStep::FINISHED;
    // The winner of the final has two playoff wins against the loser's one, so the final must be
    // counted before this runs.
    auto ranked = Ranked(*this, [](const SportsTeamStats& s) { return s.PlayoffsWins; });
    ChampionTeamId = ranked.empty() ? std::string() : ranked.front();
    // When no team matches the id, the cup still finishes but no message is sent.
    if (auto champion = GetTeamById(ChampionTeamId)) SendEndOfCupMessages(personaEngine, postmanEngine, *champion);
}

void WorldCup::SendEndOfCupMessages(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                    const SportsTeam& championTeam) {
    personaEngine.AddWorldCupChampionMessage(championTeam);
    postmanEngine.AddWorldCupChampionMessage(championTeam);
}

void WorldCup::AcceptToCoachTeam(int32_t index) {
    // An index outside the range, such as 6, means that no team is coached.
    CoachedContinentIdByPlayer = index >= 0 && index < TEAMS_COUNT ? index : -1;
}

std::shared_ptr<SportsTeam> WorldCup::GetCoachTeam() const {
    if (CoachedContinentIdByPlayer < 0) return nullptr;
    auto teams = GetListTeams();
    // The index was checked against TEAMS_COUNT, not against the real list, which may be shorter.
    return static_cast<size_t>(CoachedContinentIdByPlayer) < teams.size() ? teams[CoachedContinentIdByPlayer] : nullptr;
}

std::shared_ptr<GameDay> WorldCup::GetCurrentGameDay() const {
    auto days = GetListGameDays();
    switch (CurrentStep) {
    case WorldCupStep::CHAMPIONSHIP:
        return CurrentChampionshipDay >= 0 && static_cast<size_t>(CurrentChampionshipDay) < days.size()
                   ? days[CurrentChampionshipDay]
                   : nullptr;
    case WorldCupStep::FIRST_ROUND:
    case WorldCupStep::FINALE:
        // The playoff days have no index of their own; this relies on the sport putting each new
        // one at the end of its list.
        return days.empty() ? nullptr : days.back();
    case WorldCupStep::FINISHED:
        break;
    }
    return nullptr;
}

std::shared_ptr<GameDay> WorldCup::GetGameDayById(const std::string& id) const {
    for (const auto& d : GetListGameDays())
        if (d && d->id == id) return d;
    return nullptr;
}

std::shared_ptr<SportsTeam> WorldCup::GetTeamById(const std::string& id) const {
    for (const auto& t : GetListTeams())
        if (t && t->Id == id) return t;
    return nullptr;
}

std::shared_ptr<SportsTeamStats> WorldCup::GetTeamStatsById(const std::string& id) const {
    for (const auto& s : ListTeamStats)
        if (s && s->TeamId == id) return s;
    return nullptr;
}

} // namespace VexoEngine20
