/*
 * Turns the final standings into playoff seeds and leaves the running of the rounds to the shared
 * SeriesBracket. StartPlayoffs comes first, because it fills the lists the bracket works from;
 * later calls advance the season through the same bracket rules. No state is kept here: it all
 * lives in the season passed in.
 */
#include "engine/sports/hockey/season/HockeyPlayoffsEngine.h"

#include <stdexcept>
#include <utility>

#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/common/SeriesBracket.h"
#include "engine/sports/hockey/season/HockeySeason.h"

namespace VexoEngine20 {

namespace {

// Built afresh for each call from the two win counts, so the day check and the round change follow
// the same series lengths.
SeriesBracket<HockeySeason> Bracket() {
    return SeriesBracket<HockeySeason>::Standard(HockeyPlayoffsEngine::FIRST_ROUND_WINS, HockeyPlayoffsEngine::SERIES_WINS);
}

} // namespace

std::vector<std::shared_ptr<HockeyTeam>> HockeyPlayoffsEngine::GetBestTeamsInConference(
    const std::vector<std::shared_ptr<HockeyTeam>>& ranked, int conference) {
    std::vector<std::shared_ptr<HockeyTeam>> best;
    for (const auto& team : ranked) {
        // Relies on the input already being ranked, as nothing is sorted here. A conference with
        // too few clubs gives a shorter list, which Seeding checks for.
        if (best.size() == CLUBS_PER_CONFERENCE) break;
        if (team && team->Conference == conference) best.push_back(team);
    }
    return best;
}

std::vector<std::string> HockeyPlayoffsEngine::Seeding(const HockeySeason& season) {
    const StandingsCalculator<HockeyTeam> standings(season.ListTeams, season.ListTeamsStats);
    std::vector<std::string> seeds;
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        const auto best = GetBestTeamsInConference(standings.listTeams, conference);
        if (best.size() < CLUBS_PER_CONFERENCE)
            throw std::invalid_argument("the playoffs need " + std::to_string(CLUBS_PER_CONFERENCE) + " clubs in conference " +
                                        std::to_string(conference) + ", it has " + std::to_string(best.size()));
        const size_t n = best.size();
        // Pairs the strongest club left with the weakest left. With n = 8, j = 0 adds ranks 1 and
        // 8, and j = 3 adds ranks 4 and 5, so two neighbouring ids always form a pair.
        for (size_t j = 0; j < n / 2; ++j) {
            seeds.push_back(best[j]->Id);
            seeds.push_back(best[n - 1 - j]->Id);
        }
    }
    return seeds;
}

void HockeyPlayoffsEngine::StartPlayoffs(HockeySeason& season) {
    // Computed before the season is touched, so an exception from Seeding leaves both lists as
    // they were. They must be filled before the check below, which makes the first day from them.
    const auto seeds = Seeding(season);
    season.ListPlayoffsTeamIds = seeds;
    season.ListPlayoffsWildcardTeamIds = seeds;
    CheckIfPlayoffsDayIsNeeded(season);
}

std::shared_ptr<HockeyGameDay> HockeyPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(const HockeySeason& season,
                                                                                      const std::string& firstTeamId,
                                                                                      const std::string& secondTeamId,
                                                                                      int winsRequired,
                                                                                      std::shared_ptr<HockeyGameDay> gameDay) {
    // Needs no Bracket() object, since the caller passes the wins required.
    return SeriesBracket<HockeySeason>::CreatePlayoffsSeriesGameIfNeeded(season, firstTeamId, secondTeamId, winsRequired, std::move(gameDay));
}

void HockeyPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(HockeySeason& season) { Bracket().CheckIfPlayoffsDayIsNeeded(season); }

void HockeyPlayoffsEngine::AddTeamForNextPlayoffsRound(HockeySeason& season) { Bracket().AddTeamForNextPlayoffsRound(season); }

void HockeyPlayoffsEngine::GeneratePlayoffsFinale(HockeySeason& season) { SeriesBracket<HockeySeason>::GeneratePlayoffsFinale(season); }

} // namespace VexoEngine20
