/*
 * Builds the national teams of the baseball world cup from the league's players, plays the cup's
 * days and rewards the champion. GenerateTeams works on a clone of the league, sorts its players
 * by continent and passes them to AddPlayersToTeam, and the result lands in ListTeams. The cup
 * must hold all its teams before PrepareTeamForCup, which throws otherwise. Game days collect in
 * listGameDays, PlayCurrentDay simulates the current one and credits the team stats, and
 * FinishWorldCup hands out titles once the base class has finished.
 */
#include "engine/sports/baseball/season/BaseballWorldCup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/catalogue/ColorRgba.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

void BaseballWorldCup::Visit(Platform::Archive& a) {
    WorldCup::Visit(a);
    a.Field("ListTeams", ListTeams);
    a.Field("listGameDays", listGameDays);
}

// The clone gives the cup its own player objects, so adding them to cup teams or raising their
// energy leaves the league's rosters alone.
std::shared_ptr<BaseballSeason> BaseballWorldCup::CopyOfLeague(const BaseballSeason& season) {
    return Platform::DeepClone(season);
}

// Turns a colour into #RRGGBB text, with white for a null colour. Channels are clamped to 0..1,
// scaled to 255 and rounded: R 1, G 0.5, B 0 gives 255, 127.5 rounded up to 128, and 0, so
// "#FF8000".
std::string BaseballWorldCup::HexColor(const ColorRgba* color) {
    auto channel = [](float v) {
        // NaN needs its own test, since std::clamp would let it through and std::lround has no
        // defined result for it.
        const float clamped = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    if (!color) return "#FFFFFF";
    // Room for '#', six digits and the terminator. The clamp keeps each channel at two digits, so
    // the text always fits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color->R), channel(color->G), channel(color->B));
    return text;
}

// The order decides who plays, because AddPlayersToTeam takes from the front of each list. Stable
// sorting keeps players with equal figures in league order.
void BaseballWorldCup::OrderForCup(std::vector<std::shared_ptr<BaseballBatter>>& batters,
                                   std::vector<std::shared_ptr<BaseballPitcher>>& pitchers) {
    std::stable_sort(batters.begin(), batters.end(), [](const auto& a, const auto& b) { return a->CareerOps() > b->CareerOps(); });
    // Highest base ERA first, as the cup has always picked its staff.
    std::stable_sort(pitchers.begin(), pitchers.end(), [](const auto& a, const auto& b) { return a->BaseCareerEra > b->BaseCareerEra; });
}

void BaseballWorldCup::GenerateTeams(Season& season) {
    auto* baseball = dynamic_cast<BaseballSeason*>(&season);
    if (!baseball) throw std::invalid_argument("baseball world cup: the season is not a baseball season");
    const auto& metadata = ScoutingEngine::GetInstance().ScoutingMetadata;
    if (!metadata) throw std::invalid_argument("baseball world cup: no scouting metadata");
    GenerateTeams(*baseball, *metadata);
}

// Every check runs before the first team is built and ListTeams is assigned only at the end, so an
// exception leaves the cup empty and the call can be repeated. A second call on a filled cup
// throws.
void BaseballWorldCup::GenerateTeams(BaseballSeason& season, const ScoutingMetadata& scoutingMetadata) {
    if (!ListTeams.empty()) throw std::invalid_argument("baseball world cup: the cup has its teams already");
    const auto& continents = scoutingMetadata.ListContinents;
    // The size test must come first: it keeps the end of the any_of range inside the list. Entries
    // beyond CONTINENTS_COUNT are not looked at.
    if (continents.size() < static_cast<size_t>(CONTINENTS_COUNT) ||
        std::any_of(continents.begin(), continents.begin() + CONTINENTS_COUNT, [](const auto& c) { return !c; }))
        throw std::invalid_argument("baseball world cup: the scouting metadata names " + std::to_string(continents.size()) +
                                    " continents, the cup needs " + std::to_string(CONTINENTS_COUNT));
    const auto copy = CopyOfLeague(season);
    const auto allBatters = copy->AllListBatters();
    const auto allPitchers = copy->AllListPitchers();
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (int i = 0; i < TEAMS_COUNT; ++i) {
        auto team = std::make_shared<BaseballTeam>();
        team->Name = HOME_TEAM_NAME;
        // The loop index doubles as continent id, except for the home team, whose players carry
        // -1. Each pass therefore looks for a different id, and no player can land in two teams.
        const int continentId = i == US_CONTINENT_ID ? -1 : i;
        if (i == US_CONTINENT_ID) {
            team->City = HOME_TEAM_CITY;
            team->Color = HOME_TEAM_COLOR;
            team->CoachName = HOME_TEAM_COACH;
            team->Logo = HOME_TEAM_LOGO;
        } else {
            const auto& c = *continents[static_cast<size_t>(i)];
            team->Name = c.WorldCupTeamName;
            team->City = c.Name;
            team->Color = HexColor(c.WorldCupTeamColor.get());
            team->CoachName = ListExtensions::Sample(c.ListNames);
            team->Logo = c.WorldCupTeamLogo;
        }
        std::vector<std::shared_ptr<BaseballBatter>> batters;
        std::vector<std::shared_ptr<BaseballPitcher>> pitchers;
        for (const auto& b : allBatters)
            if (b && b->ContinentId == continentId) batters.push_back(b);
        for (const auto& p : allPitchers)
            if (p && p->ContinentId == continentId) pitchers.push_back(p);
        OrderForCup(batters, pitchers);
        AddPlayersToTeam(*team, batters, pitchers);
        teams.push_back(team);
    }
    ListTeams = std::move(teams);
}

// Fills one cup team from lists already in order of preference. Short lists are fine, as the gaps
// are filled afterwards.
void BaseballWorldCup::AddPlayersToTeam(BaseballTeam& team, const std::vector<std::shared_ptr<BaseballBatter>>& listAvailableBatters,
                                        const std::vector<std::shared_ptr<BaseballPitcher>>& listAvailablePitchers) {
    const size_t batters = std::min(CUP_BATTERS, listAvailableBatters.size());
    for (size_t i = 0; i < batters; ++i) team.AddNewPlayer(listAvailableBatters[i], false);
    // Starters and relievers have separate quotas, filled in two passes over the same list. With a
    // quota of one starter and the order reliever, starter, starter, the first pass takes the
    // first starter and the second pass takes the reliever; the spare starter is left out, not
    // moved to the bullpen. This relies on IsInRotation giving the same answer in both passes.
    size_t rotation = 0;
    for (const auto& p : listAvailablePitchers)
        if (rotation < CUP_ROTATION && p->IsInRotation()) {
            team.AddNewPlayer(p, false);
            ++rotation;
        }
    size_t bullpen = 0;
    for (const auto& p : listAvailablePitchers)
        if (bullpen < CUP_BULLPEN && !p->IsInRotation()) {
            team.AddNewPlayer(p, false);
            ++bullpen;
        }
    team.ApplyEnergyBonus(100);
    // Filling comes after the real picks, so they get the spots first, and before the two
    // organizing calls, so the fill-ins are on the roster when roles are assigned.
    team.FillEmptyPlayerSpots(DataContainer::Instance().GetListLastNames());
    team.ReorganizePitchers();
    team.OrganizePositions();
}

// Returns the indexes of interested cup teams, the same numbers GenerateTeams uses as continent
// ids. The tests are independent, so several can apply: steal strategy 4 with a focus on batters
// and neither award gives 0 and 1. The list is empty when nothing matches, and a team of another
// sport only skips the steal test.
std::vector<int32_t> BaseballWorldCup::GetListInterestedTeamsForCoach(Season&, const SportsTeam& coachTeam) {
    std::vector<int32_t> offers;
    const auto* team = dynamic_cast<const BaseballTeam*>(&coachTeam);
    if (coachTeam.hasAward(SportsTeam::AWARD_WORLD_CUP)) offers.push_back(US_CONTINENT_ID);
    if (team && team->stealStrategy >= 4) offers.push_back(0);
    if (coachTeam.CoachingStyle == BaseballTeam::COACHING_FOCUS_BATTERS) offers.push_back(1);
    if (coachTeam.hasAward(SportsTeam::AWARD_HALBRIN_AWARD)) offers.push_back(2);
    if (coachTeam.CoachingStyle == BaseballTeam::COACHING_FOCUS_PITCHERS) offers.push_back(3);
    if (coachTeam.CoachingStyle == BaseballTeam::COACHING_FOCUS_HR) offers.push_back(4);
    return offers;
}

// Null entries are skipped, so RequireFullCup counts only real teams.
std::vector<std::string> BaseballWorldCup::GetListTeamIds() const {
    std::vector<std::string> ids;
    for (const auto& t : ListTeams)
        if (t) ids.push_back(t->Id);
    return ids;
}

// The vector is a copy but the teams are shared: editing a team changes the cup, editing the list
// does not.
std::vector<std::shared_ptr<SportsTeam>> BaseballWorldCup::GetListTeams() const { return {ListTeams.begin(), ListTeams.end()}; }

// Both casts are checked before the day is touched, so a mismatch adds nothing.
void BaseballWorldCup::AddGamescoreToGameDay(GameDay& gameDay, std::shared_ptr<GameScore> gameScore) {
    auto score = std::dynamic_pointer_cast<BaseballGameScore>(gameScore);
    auto* day = dynamic_cast<BaseballGameDay*>(&gameDay);
    if (!score || !day) throw std::invalid_argument("baseball cup: a game of another sport");
    day->AddGameScore(score);
}

std::vector<std::shared_ptr<GameDay>> BaseballWorldCup::GetListGameDays() const { return {listGameDays.begin(), listGameDays.end()}; }

std::shared_ptr<GameDay> BaseballWorldCup::NewGameDay() const { return std::make_shared<BaseballGameDay>(); }
std::shared_ptr<GameScore> BaseballWorldCup::NewGameScore() const { return std::make_shared<BaseballGameScore>(); }

// The cast is unchecked, unlike the one in AddGamescoreToGameDay: callers must pass a
// BaseballGameDay, such as NewGameDay makes.
void BaseballWorldCup::AddGameDay(std::shared_ptr<GameDay> gameDay) {
    listGameDays.push_back(std::static_pointer_cast<BaseballGameDay>(gameDay));
}

void BaseballWorldCup::StartPlayoffs() { AddGameDay(GenerateFirstPlayoffsRound()); }
void BaseballWorldCup::StartPlayoffsFinale() { AddGameDay(GenerateFinalePlayoffsRound()); }

void BaseballWorldCup::RequireFullCup(const WorldCup& cup) {
    const auto ids = cup.GetListTeamIds();
    if (ids.size() != static_cast<size_t>(TEAMS_COUNT))
        throw std::logic_error("baseball cup: " + std::to_string(ids.size()) + " teams, the cup needs " +
                               std::to_string(TEAMS_COUNT));
}

void BaseballWorldCup::PrepareTeamForCup() {
    // Checked first, so the base class never starts preparing an incomplete cup.
    RequireFullCup(*this);
    WorldCup::PrepareTeamForCup();
    for (const auto& team : ListTeams) team->FillEmptyPlayerSpots(DataContainer::Instance().GetListLastNames());
}

std::shared_ptr<BaseballTeam> BaseballWorldCup::GetBaseballTeamById(const std::string& id) const {
    for (const auto& t : ListTeams)
        if (t && t->Id == id) return t;
    return nullptr;
}

// Plays every game of the current day in two passes. The first resolves all the teams, so an
// unknown team id throws before any game is played or any stat changes. Without a current baseball
// day it does nothing.
void BaseballWorldCup::PlayCurrentDay(WorldCup& cup) {
    const auto day = std::dynamic_pointer_cast<BaseballGameDay>(cup.GetCurrentGameDay());
    if (!day) return;
    struct Game {
        std::shared_ptr<BaseballGameScore> score;
        std::shared_ptr<BaseballTeam> home, visitor;
    };
    std::vector<Game> games;
    for (const auto& score : day->GetListGameScores()) {
        if (!score) continue;
        auto home = std::dynamic_pointer_cast<BaseballTeam>(cup.GetTeamById(score->homeTeamId));
        auto visitor = std::dynamic_pointer_cast<BaseballTeam>(cup.GetTeamById(score->visitorTeamId));
        // The message names the home id when the home team is missing, even if both are, and
        // otherwise the visitor's.
        if (!home || !visitor)
            throw std::runtime_error("baseball cup: a game names a team the cup does not hold: " +
                                     (home ? score->visitorTeamId : score->homeTeamId));
        games.push_back({score, home, visitor});
    }
    // Games of the CHAMPIONSHIP step count as ordinary wins and losses; those of any other step go
    // to the playoff counters.
    const bool championship = cup.CurrentStep == WorldCupStep::CHAMPIONSHIP;
    for (const auto& g : games) {
        BaseballGame game(g.home, g.visitor);
        game.journal = nullptr;
        game.personalities = nullptr;
        while (!game.IsFinished) game.PlayNextPitch(g.score.get(), nullptr);
        // The score object is shared with the game day, so filling it here records the result
        // there without adding it again.
        g.score->initFromGame(&game);
        const auto winner = cup.GetTeamStatsById(game.WinnerTeam()->Id);
        const auto loser = cup.GetTeamStatsById(game.LoserTeam()->Id);
        // The conditional yields the counter itself, not a copy, so the increment reaches the
        // stats. A team without stats is passed over.
        if (winner) ++(championship ? winner->Wins : winner->PlayoffsWins);
        if (loser) ++(championship ? loser->Loses : loser->PlayoffsLoses);
    }
}

void BaseballWorldCup::GenerateCurrentDayGames() { PlayCurrentDay(*this); }

void BaseballWorldCup::FinishWorldCup(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) {
    WorldCup::FinishWorldCup(personaEngine, postmanEngine);
    // The champion is looked up only after the base class has finished the cup. If the id matches
    // no team, no titles are given.
    const auto champion = GetBaseballTeamById(ChampionTeamId);
    if (!champion) return;
    for (const auto& b : champion->listBatters)
        if (b) b->AddTitle(BaseballBatter::BATTER_TITLE_WORLD_CUP);
    for (const auto& p : champion->listPitchers)
        if (p) p->AddTitle(BaseballPitcher::PITCHER_TITLE_WORLD_CUP);
}

} // namespace VexoEngine20
