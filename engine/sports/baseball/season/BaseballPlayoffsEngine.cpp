/*
 * Runs the playoff bracket as a state machine on the season's CurrentPlayoffsStep. StartPlayoffs
 * fills the qualifier and wildcard lists, and each later call to CheckIfPlayoffsDayIsNeeded either
 * adds one game day or promotes the winners and moves to the next step. A series has no object of
 * its own: it is two neighbouring ids in a round's list, and its score is the PlayoffsWins in the
 * two teams' standings rows. That is why those rows are reinitialised between rounds, and why
 * teams are promoted before the step changes.
 */
#include "engine/sports/baseball/season/BaseballPlayoffsEngine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

namespace VexoEngine20 {

namespace {

using Step = BaseballSeason::PlayoffsStep;

// Conferences in the order their qualifiers are listed.
constexpr int SEEDING_CONFERENCES[] = {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_CENTRAL, SportsTeam::CONFERENCE_EAST};

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Ids by playoff wins, most first; equal wins keep the list order.
std::vector<std::string> ByPlayoffsWins(const BaseballSeason& season, std::vector<std::string> ids,
                                        int (*wins)(const BaseballSeason&, const std::string&)) {
    // The sort is stable so that ties resolve by list position. The win counter comes in as a
    // function pointer because PlayoffsWins is private to the class and this helper stands outside
    // it.
    std::stable_sort(ids.begin(), ids.end(),
                     [&](const std::string& a, const std::string& b) { return wins(season, a) > wins(season, b); });
    return ids;
}

} // namespace

// A team without a standings row counts as 0 wins, so sorting and the series checks need no null
// handling.
int BaseballPlayoffsEngine::PlayoffsWins(const BaseballSeason& season, const std::string& teamId) {
    const auto row = season.GetTeamStatsById(teamId);
    return row ? row->PlayoffsWins : 0;
}

void BaseballPlayoffsEngine::CheckLeagueCanBeSeeded(const BaseballSeason& season) {
    int teams = 0;
    for (int conference : SEEDING_CONFERENCES) {
        // Null slots in ListTeams are skipped, so a list with holes is judged by its real teams.
        const auto inConference = std::count_if(season.ListTeams.begin(), season.ListTeams.end(),
                                                [&](const auto& t) { return t && t->Conference == conference; });
        if (inConference < QUALIFIERS_PER_CONFERENCE)
            throw std::invalid_argument("the playoffs need two teams in each conference; conference " +
                                        std::to_string(conference) + " has " + std::to_string(inConference));
        teams += QUALIFIERS_PER_CONFERENCE;
    }
    // Counts teams of any conference, since wildcards are drawn from the whole league. With three
    // conferences, teams is 6 here, so fewer than 10 real teams is refused.
    const auto all = std::count_if(season.ListTeams.begin(), season.ListTeams.end(), [](const auto& t) { return t != nullptr; });
    if (all < teams + WILDCARD_TEAMS)
        throw std::invalid_argument("the playoffs need " + std::to_string(teams + WILDCARD_TEAMS) + " teams; the league has " +
                                    std::to_string(all));
}

// Relies on the list being ranked best first: it takes the first two matches and stops. Both
// outputs are reset first, so with a single match secondTeam is null rather than a leftover from
// the caller.
void BaseballPlayoffsEngine::GetBestTeamsInConference(const std::vector<std::shared_ptr<BaseballTeam>>& listSortedTeams,
                                                      int conference, std::shared_ptr<SportsTeam>& firstTeam,
                                                      std::shared_ptr<SportsTeam>& secondTeam) {
    firstTeam.reset();
    secondTeam.reset();
    for (const auto& team : listSortedTeams) {
        if (!team || team->Conference != conference) continue;
        if (!firstTeam) firstTeam = team;
        else {
            secondTeam = team;
            return;
        }
    }
}

// The check must come first: the seeding below dereferences two teams per conference and indexes
// four wildcards without testing. The step must already be Wildcard when this runs, or the last
// call schedules no wildcard day.
void BaseballPlayoffsEngine::StartPlayoffs(BaseballSeason& season) {
    CheckLeagueCanBeSeeded(season);
    const StandingsCalculator<BaseballTeam> standings(season.ListTeams, season.ListTeamsStats);

    std::vector<std::string> qualifiers;
    for (int conference : SEEDING_CONFERENCES) {
        std::shared_ptr<SportsTeam> first, second;
        GetBestTeamsInConference(standings.listTeams, conference, first, second);
        qualifiers.push_back(first->Id);
        qualifiers.push_back(second->Id);
    }
    ListExtensions::Shuffle(qualifiers);
    season.ListPlayoffsTeamIds = qualifiers;

    // Wildcards go by wins over the whole league, not by percentage within a conference.
    std::vector<std::shared_ptr<BaseballTeam>> others;
    for (const auto& team : season.ListTeams)
        if (team && !Contains(qualifiers, team->Id)) others.push_back(team);
    // These are regular-season Wins, not the PlayoffsWins used once the bracket is running. Teams
    // level on wins stay in ListTeams order, so that order decides who takes the last wildcard
    // place.
    auto wins = [&](const std::shared_ptr<BaseballTeam>& t) {
        const auto row = season.GetTeamStatsById(t->Id);
        return row ? row->Wins : 0;
    };
    std::stable_sort(others.begin(), others.end(), [&](const auto& a, const auto& b) { return wins(a) > wins(b); });
    std::vector<std::string> wildcards;
    // Indexing is in range because the check found at least 10 teams and six of them are
    // qualifiers, which leaves four or more here.
    for (size_t i = 0; i < static_cast<size_t>(WILDCARD_TEAMS); ++i) wildcards.push_back(others[i]->Id);
    ListExtensions::Shuffle(wildcards);
    season.ListPlayoffsWildcardTeamIds = wildcards;

    GenerateGameDaysForPlayoffs(season);
}

void BaseballPlayoffsEngine::GenerateGameDaysForPlayoffs(BaseballSeason& season) {
    // In any step but Wildcard the next day depends on results so far, so the call is passed on to
    // the bracket logic.
    if (season.CurrentPlayoffsStep != Step::Wildcard) {
        CheckIfPlayoffsDayIsNeeded(season);
        return;
    }
    const auto& ids = season.ListPlayoffsWildcardTeamIds;
    auto day = std::make_shared<BaseballGameDay>();
    // Neighbours in the shuffled list meet: four ids give 0 against 1 and 2 against 3, the lower
    // index at home.
    for (size_t i = 0; i + 1 < ids.size(); i += 2) {
        auto game = std::make_shared<BaseballGameScore>();
        game->homeTeamId = ids[i];
        game->visitorTeamId = ids[i + 1];
        day->AddGameScore(game);
    }
    season.AddNewGameDay(day);
}

std::shared_ptr<BaseballGameDay> BaseballPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(
    BaseballSeason& season, const std::string& firstTeamId, const std::string& secondTeamId, int winsRequired,
    std::shared_ptr<BaseballGameDay> gameDay, bool isFirstHome) {
    // A decided series drops out while others in the round go on. In a first-round series at 3-1
    // no fifth game is made, but another at 2-1 still gets its next one.
    if (PlayoffsWins(season, firstTeamId) >= winsRequired || PlayoffsWins(season, secondTeamId) >= winsRequired) return gameDay;
    auto game = std::make_shared<BaseballGameScore>();
    game->homeTeamId = isFirstHome ? firstTeamId : secondTeamId;
    game->visitorTeamId = isFirstHome ? secondTeamId : firstTeamId;
    // The day is created with the first game that needs it, so a null day at the end means that no
    // series of the round is still open.
    if (!gameDay) gameDay = std::make_shared<BaseballGameDay>();
    gameDay->AddGameScore(game);
    return gameDay;
}

// Passing the day through the loop gathers the games of all open series on one date. The first id
// of each pair is at home in each game. False tells the caller that the round is over.
bool BaseballPlayoffsEngine::ScheduleRound(BaseballSeason& season, const std::vector<std::string>& teamIds, int winsRequired) {
    std::shared_ptr<BaseballGameDay> day;
    for (size_t i = 0; i + 1 < teamIds.size(); i += 2)
        day = CreatePlayoffsSeriesGameIfNeeded(season, teamIds[i], teamIds[i + 1], winsRequired, day, true);
    if (!day) return false;
    season.AddNewGameDay(day);
    return true;
}

void BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(BaseballSeason& season) {
    // One call runs the steps in order, so a step that ends lets the next one schedule at once.
    if (season.CurrentPlayoffsStep == Step::Wildcard) {
        // The wildcard step ends by the day count, not by wins, as its pairs play single games
        // rather than a series.
        if (season.PlayoffsDay < 2) return;
        // Promotion reads CurrentPlayoffsStep to choose its lists, so it has to run before
        // StartNextPlayoffsStep. The same order holds in the two rounds below.
        AddTeamForNextPlayoffsRound(season);
        season.StartNextPlayoffsStep();
    }
    if (season.CurrentPlayoffsStep == Step::FirstRound) {
        if (ScheduleRound(season, season.ListPlayoffsTeamIds, FIRST_ROUND_WINS)) return;
        AddTeamForNextPlayoffsRound(season);
        season.StartNextPlayoffsStep();
    }
    if (season.CurrentPlayoffsStep == Step::SecondRound) {
        if (ScheduleRound(season, season.ListPlayoffsSecondRoundTeamIds, SERIES_WINS)) return;
        AddTeamForNextPlayoffsRound(season);
        season.StartNextPlayoffsStep();
    }
    if (season.CurrentPlayoffsStep == Step::Finale) {
        // No promotion follows the final, so the finalists' rows keep the playoff wins by which
        // FinishPlayoffs finds the champion.
        if (ScheduleRound(season, season.ListPlayoffsFinaleTeamIds, SERIES_WINS)) return;
        season.StartNextPlayoffsStep();
        auto& data = DataContainer::Instance();
        // Both shared pointers are held in locals so that the raw pointers passed to
        // FinishPlayoffs stay valid during the call.
        const auto player = data.GetPlayer();
        const auto coachTeam = season.GetBaseballTeamById(data.getPlayerTeamId());
        season.FinishPlayoffs(player.get(), coachTeam.get());
    }
}

// Takes the teams with the most playoff wins instead of looking at each pair. This works because a
// round's winners always outrank its losers: after the first round the four winners have 3 wins
// and the losers at most 2.
void BaseballPlayoffsEngine::AddTeamForNextPlayoffsRound(BaseballSeason& season) {
    std::vector<std::string>* source = nullptr;
    std::vector<std::string>* target = nullptr;
    size_t moved = 2;
    const bool joinsQualifiers = season.CurrentPlayoffsStep == Step::Wildcard;
    if (joinsQualifiers) {
        source = &season.ListPlayoffsWildcardTeamIds;
        target = &season.ListPlayoffsTeamIds;
    } else if (season.CurrentPlayoffsStep == Step::FirstRound) {
        source = &season.ListPlayoffsTeamIds;
        target = &season.ListPlayoffsSecondRoundTeamIds;
        moved = 4;
    } else {
        source = &season.ListPlayoffsSecondRoundTeamIds;
        target = &season.ListPlayoffsFinaleTeamIds;
    }
    // A sorted copy, taken before the rows are reinitialised at the end; afterwards the wins that
    // decide promotion could no longer be relied on.
    const auto ordered = ByPlayoffsWins(season, *source, &BaseballPlayoffsEngine::PlayoffsWins);
    // Wildcard winners are appended to the six seeded teams, making eight, so that list must be
    // kept. The later rounds' lists are replaced.
    if (!joinsQualifiers) target->clear();
    for (size_t i = 0; i < moved && i < ordered.size(); ++i) target->push_back(ordered[i]);
    // After the wildcards this draws all eight first-round pairings anew.
    ListExtensions::Shuffle(*target);
    // Losers are reinitialised along with winners. Without this a first-round winner would bring 3
    // wins into a series to 4 and need just one more.
    for (const auto& id : *source)
        if (auto row = season.GetTeamStatsById(id)) row->ReinitPlayoffsStats();
}

// Adds a game without looking at the wins, unlike ScheduleRound, so the caller decides whether one
// is due. With fewer than two finalists it throws before a day is made.
void BaseballPlayoffsEngine::GeneratePlayoffsFinale(BaseballSeason& season) {
    const auto& ids = season.ListPlayoffsFinaleTeamIds;
    if (ids.size() < 2) throw std::logic_error("BaseballPlayoffsEngine::GeneratePlayoffsFinale: no two finalists");
    auto day = std::make_shared<BaseballGameDay>();
    auto game = std::make_shared<BaseballGameScore>();
    game->homeTeamId = ids[0];
    game->visitorTeamId = ids[1];
    day->AddGameScore(game);
    season.AddNewGameDay(day);
}

} // namespace VexoEngine20
