/*
 * Sets up the football bracket and passes the stepping through its rounds to the shared
 * SeriesBracket. The bracket object is built anew for each call and keeps nothing: the step, the
 * three lists of team ids and the playoff records live in the season. StartPlayoffs fills the
 * first list from the standings and asks for the first game day; later calls move the season on
 * until Finish names the champion.
 */
#include "engine/sports/football/season/FootballPlayoffsEngine.h"

#include <stdexcept>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/common/SeriesBracket.h"
#include "engine/sports/football/season/FootballSeason.h"

namespace VexoEngine20 {

namespace {

// Single games: the first round's eight on the season's playoff list, the second round's four,
// then the finale; the champion named with the user's profile and team.
SeriesBracket<FootballSeason> Bracket() {
    using Step = FootballSeason::PlayoffsStep;
    constexpr int wins = FootballPlayoffsEngine::WINS_REQUIRED;
    SeriesBracket<FootballSeason> bracket;
    // The last number of a round is how many teams go on from it: eight seeds leave 4, those leave
    // 2, and the finale sends nobody further.
    bracket.Rounds = {{Step::FirstRound, &FootballSeason::ListPlayoffsTeamIds, wins, 4},
                      {Step::SecondRound, &FootballSeason::ListPlayoffsSecondRoundTeamIds, wins, 2},
                      {Step::Finale, &FootballSeason::ListPlayoffsFinaleTeamIds, wins, 0}};
    bracket.Finish = [](FootballSeason& season) {
        season.SetPlayoffsStep(Step::Finished);
        auto& dc = DataContainer::Instance();
        const auto player = dc.GetPlayer();
        // Without a team of the user's in this season the pointer is null; FinishPlayoffs then
        // still names the champion and leaves the reputation alone.
        const auto coachTeam = season.getTeamById(dc.getPlayerTeamId());
        season.FinishPlayoffs(player, coachTeam.get());
    };
    return bracket;
}

} // namespace

std::vector<std::shared_ptr<FootballTeam>> FootballPlayoffsEngine::GetBestTeamsInConference(
    const std::vector<std::shared_ptr<FootballTeam>>& ranked, int conference) {
    std::vector<std::shared_ptr<FootballTeam>> best;
    for (const auto& team : ranked) {
        // The ranked order is kept, so index 0 is the conference's first seed.
        if (best.size() == TEAMS_PER_CONFERENCE) break;
        if (team && team->Conference == conference) best.push_back(team);
    }
    // Seeding reads indexes 0 to 3 of the result without a check and relies on this refusal.
    if (best.size() < TEAMS_PER_CONFERENCE)
        throw std::invalid_argument("the playoffs need " + std::to_string(TEAMS_PER_CONFERENCE) + " teams in conference " +
                                    std::to_string(conference) + ", it has " + std::to_string(best.size()));
    return best;
}

std::vector<std::string> FootballPlayoffsEngine::Seeding(const FootballSeason& season) {
    const StandingsCalculator<FootballTeam> standings(season.ListTeams, season.ListTeamsStats);
    std::vector<std::string> seeds;
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        const auto best = GetBestTeamsInConference(standings.listTeams, conference);
        // Neighbours in the list meet each other, so 0, 3, 1, 2 gives first against fourth and
        // second against third. The better seed stands first in its pair, which makes it the home
        // team.
        for (const size_t seed : {0u, 3u, 1u, 2u}) seeds.push_back(best[seed]->Id);
    }
    return seeds;
}

void FootballPlayoffsEngine::StartPlayoffs(FootballSeason& season) {
    season.ListPlayoffsTeamIds = Seeding(season);
    // The round is chosen by the season's current step, so that must already be FirstRound when
    // this runs, as startPlayoffs sees to.
    CheckIfPlayoffsDayIsNeeded(season);
}

std::shared_ptr<FootballGameDay> FootballPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(const FootballSeason& season,
                                                                                          const std::string& firstTeamId,
                                                                                          const std::string& secondTeamId,
                                                                                          int winsRequired,
                                                                                          std::shared_ptr<FootballGameDay> gameDay) {
    return SeriesBracket<FootballSeason>::CreatePlayoffsSeriesGameIfNeeded(season, firstTeamId, secondTeamId, winsRequired,
                                                                           std::move(gameDay));
}

void FootballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(FootballSeason& season) { Bracket().CheckIfPlayoffsDayIsNeeded(season); }

void FootballPlayoffsEngine::AddTeamForNextPlayoffsRound(FootballSeason& season) { Bracket().AddTeamForNextPlayoffsRound(season); }

void FootballPlayoffsEngine::GeneratePlayoffsFinale(FootballSeason& season) { SeriesBracket<FootballSeason>::GeneratePlayoffsFinale(season); }

} // namespace VexoEngine20
