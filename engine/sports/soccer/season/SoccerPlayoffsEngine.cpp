/*
 * The league table is turned into a seeded list of team ids, which is written to the season, and
 * the shared series bracket then runs the rounds from there. No state is kept here: each call that
 * needs the round rules builds its bracket afresh, and progress lives in the season.
 * StartPlayoffs() must come first, since it fills the lists before asking for the first playoff
 * day. When the bracket finishes, its callback closes the season's playoffs for the user's profile
 * and team.
 */
#include "engine/sports/soccer/season/SoccerPlayoffsEngine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/common/SeriesBracket.h"
#include "engine/sports/soccer/season/SoccerSeason.h"

namespace VexoEngine20 {

namespace {

// One match a pairing in every round; the champion named with the user's profile and team.
SeriesBracket<SoccerSeason> Bracket() {
    constexpr int wins = SoccerPlayoffsEngine::WINS_REQUIRED;
    SeriesBracket<SoccerSeason> bracket;
    bracket.Rounds = SeriesBracket<SoccerSeason>::StandardRounds(wins, wins);
    // The callback captures nothing and looks up the profile and team when it runs, so it sees the
    // user's data as it is at the end of the playoffs. The step is advanced before the playoffs
    // are finished.
    bracket.Finish = [](SoccerSeason& season) {
        season.StartNextPlayoffsStep();
        auto& data = DataContainer::Instance();
        season.FinishPlayoffs(data.GetPlayer(), data.getPlayerTeamId());
    };
    return bracket;
}

} // namespace

std::vector<std::string> SoccerPlayoffsEngine::Seeding(const SoccerSeason& season) {
    const StandingsCalculator<SoccerTeam> standings(season.ListTeams, season.ListTeamsStats);
    // The indexing below reads places up to n - 1, so a shorter table would be read past its end.
    if (standings.listTeams.size() < SoccerSeason::PLAYOFF_TEAMS)
        throw std::invalid_argument("the soccer playoffs need " + std::to_string(SoccerSeason::PLAYOFF_TEAMS) + " teams, the league has " +
                                    std::to_string(standings.listTeams.size()));
    // The league is one table: the calculator orders its teams group by group of their
    // catalogue conferences, which would seed a last-placed club ahead of better ones. Its points
    // rank the whole league (ties keep the calculator's order).
    auto table = standings.listTeams;
    // The strict comparison gives descending points and treats equal teams as equivalent, which
    // the stable sort needs to keep their order.
    std::stable_sort(table.begin(), table.end(), [&](const auto& a, const auto& b) {
        return standings.GetStatsRankingPoints(*a) > standings.GetStatsRankingPoints(*b);
    });
    const size_t n = SoccerSeason::PLAYOFF_TEAMS;
    std::vector<std::string> seeds;
    // Neighbours in the result are opponents: j = 0 adds places 1 and 16, j = 1 adds 2 and 15, and
    // j = 7 adds 8 and 9. Changing the order of the list changes the pairings.
    for (size_t j = 0; j < n / 2; ++j) {
        seeds.push_back(table[j]->Id);
        seeds.push_back(table[n - 1 - j]->Id);
    }
    return seeds;
}

void SoccerPlayoffsEngine::StartPlayoffs(SoccerSeason& season) {
    // Seeding may throw, so it finishes before the season is touched and a refused league keeps
    // its old lists.
    const auto seeds = Seeding(season);
    season.ListPlayoffsTeamIds = seeds;
    // Both lists receive the same 16 ids, and both are filled before the bracket looks at the
    // season.
    season.ListPlayoffsWildcardTeamIds = seeds;
    CheckIfPlayoffsDayIsNeeded(season);
}

std::shared_ptr<SoccerGameDay> SoccerPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(const SoccerSeason& season,
                                                                                      const std::string& firstTeamId,
                                                                                      const std::string& secondTeamId, int winsRequired,
                                                                                      std::shared_ptr<SoccerGameDay> gameDay) {
    return SeriesBracket<SoccerSeason>::CreatePlayoffsSeriesGameIfNeeded(season, firstTeamId, secondTeamId, winsRequired, std::move(gameDay));
}

void SoccerPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(SoccerSeason& season) { Bracket().CheckIfPlayoffsDayIsNeeded(season); }

void SoccerPlayoffsEngine::AddTeamForNextPlayoffsRound(SoccerSeason& season) { Bracket().AddTeamForNextPlayoffsRound(season); }

void SoccerPlayoffsEngine::GeneratePlayoffsFinale(SoccerSeason& season) { SeriesBracket<SoccerSeason>::GeneratePlayoffsFinale(season); }

// The input must already be sorted best first, as this only filters it: the first eight teams of
// the conference are taken in the order given. Null entries are skipped, and a conference with
// fewer teams gives a shorter list.
std::vector<std::shared_ptr<SportsTeam>> SoccerPlayoffsEngine::GetBestTeamsInConference(
    const std::vector<std::shared_ptr<SportsTeam>>& listSortedTeams, int conference) {
    std::vector<std::shared_ptr<SportsTeam>> best;
    for (const auto& team : listSortedTeams) {
        if (best.size() == CONFERENCE_BEST) break;
        if (team && team->Conference == conference) best.push_back(team);
    }
    return best;
}

} // namespace VexoEngine20
