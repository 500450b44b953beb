/*
 * Chooses and draws the playoff field, then leaves the series play to the shared bracket.
 * StartPlayoffs must come first, since it writes the team ids that the season carries from then
 * on; the later steps take the season as it stands and keep nothing here.
 */
#include "engine/sports/basketball/season/BasketballPlayoffsEngine.h"

#include <stdexcept>

#include "engine/core/ListExtensions.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/sports/common/SeriesBracket.h"

namespace VexoEngine20 {

namespace {

// Built afresh for each call, so no bracket state outlives it; the progress is in the season.
// Three wins make a first-round series at most five games long, four make the later ones at most
// seven.
SeriesBracket<BasketballSeason> Bracket() {
    return SeriesBracket<BasketballSeason>::Standard(BasketballPlayoffsEngine::FIRST_ROUND_WINS, BasketballPlayoffsEngine::SERIES_WINS);
}

} // namespace

// Does no sorting of its own: the result is the best eight only if the list comes in best first.
// It may return fewer than eight, which StartPlayoffs checks.
std::vector<std::shared_ptr<SportsTeam>> BasketballPlayoffsEngine::GetBestTeamsInConference(
    const std::vector<std::shared_ptr<BasketballTeam>>& listSortedTeams, int conference) {
    std::vector<std::shared_ptr<SportsTeam>> best;
    for (const auto& team : listSortedTeams) {
        if (best.size() == TEAMS_PER_CONFERENCE) break;
        if (team && team->Conference == conference) best.push_back(team);
    }
    return best;
}

void BasketballPlayoffsEngine::StartPlayoffs(BasketballSeason& season) {
    StandingsCalculator<BasketballTeam> standings(season.ListTeams, season.ListTeamsStats);
    standings.TeamsPerConference = STANDINGS_TEAMS_PER_CONFERENCE;
    auto west = GetBestTeamsInConference(standings.listTeams, SportsTeam::CONFERENCE_WEST);
    auto east = GetBestTeamsInConference(standings.listTeams, SportsTeam::CONFERENCE_EAST);
    // Both conferences are checked before the season's lists are cleared below, so a refusal
    // leaves the season's earlier playoff ids in place.
    for (const auto* conference : {&west, &east})
        if (conference->size() < TEAMS_PER_CONFERENCE)
            throw std::invalid_argument("the playoffs need " + std::to_string(TEAMS_PER_CONFERENCE) +
                                        " teams in each conference, one has " + std::to_string(conference->size()));
    // No seeding by rank: the pairs are drawn.
    ListExtensions::Shuffle(west);
    ListExtensions::Shuffle(east);
    season.ListPlayoffsTeamIds.clear();
    season.ListPlayoffsWildcardTeamIds.clear();
    // West takes places 0 to 7 and East 8 to 15 in both lists, which start out equal. The order
    // carries the draw, so sorting the ids would undo the shuffle.
    for (const auto* conference : {&west, &east})
        for (const auto& team : *conference) {
            season.ListPlayoffsTeamIds.push_back(team->Id);
            season.ListPlayoffsWildcardTeamIds.push_back(team->Id);
        }
    CheckIfPlayoffsDayIsNeeded(season);
}

void BasketballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(BasketballSeason& season) { Bracket().CheckIfPlayoffsDayIsNeeded(season); }

// The wins required come from the caller here, not from the two constants that Bracket() uses.
std::shared_ptr<BasketballGameDay> BasketballPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(
    const BasketballSeason& season, const std::string& firstTeamId, const std::string& secondTeamId, int winsRequired,
    std::shared_ptr<BasketballGameDay> gameDay) {
    return SeriesBracket<BasketballSeason>::CreatePlayoffsSeriesGameIfNeeded(season, firstTeamId, secondTeamId, winsRequired,
                                                                             std::move(gameDay));
}

void BasketballPlayoffsEngine::AddTeamForNextPlayoffsRound(BasketballSeason& season) { Bracket().AddTeamForNextPlayoffsRound(season); }

void BasketballPlayoffsEngine::GeneratePlayoffsFinale(BasketballSeason& season) {
    SeriesBracket<BasketballSeason>::GeneratePlayoffsFinale(season);
}

} // namespace VexoEngine20
