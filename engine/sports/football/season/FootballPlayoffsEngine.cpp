#include "engine/sports/football/season/FootballPlayoffsEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/football/season/FootballSeason.h"

namespace VexoEngine20 {

namespace {

int PlayoffsWins(const FootballSeason& season, const std::string& teamId) {
    const auto row = season.getTeamStatsById(teamId);
    return row ? row->PlayoffsWins : 0;
}

} // namespace

std::vector<std::shared_ptr<FootballTeam>> FootballPlayoffsEngine::GetBestTeamsInConference(
    const std::vector<std::shared_ptr<FootballTeam>>& ranked, int conference) {
    std::vector<std::shared_ptr<FootballTeam>> best;
    for (const auto& team : ranked) {
        if (best.size() == TEAMS_PER_CONFERENCE) break;
        if (team && team->Conference == conference) best.push_back(team);
    }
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
        for (const size_t seed : {0u, 3u, 1u, 2u}) seeds.push_back(best[seed]->Id);
    }
    return seeds;
}

void FootballPlayoffsEngine::StartPlayoffs(FootballSeason& season) {
    season.ListPlayoffsTeamIds = Seeding(season);
    CheckIfPlayoffsDayIsNeeded(season);
}

std::shared_ptr<FootballGameDay> FootballPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(const FootballSeason& season,
                                                                                          const std::string& firstTeamId,
                                                                                          const std::string& secondTeamId,
                                                                                          int winsRequired,
                                                                                          std::shared_ptr<FootballGameDay> gameDay) {
    if (PlayoffsWins(season, firstTeamId) >= winsRequired || PlayoffsWins(season, secondTeamId) >= winsRequired) return gameDay;
    if (!gameDay) gameDay = std::make_shared<FootballGameDay>();
    auto score = std::make_shared<FootballGameScore>();
    score->homeTeamId = firstTeamId;
    score->visitorTeamId = secondTeamId;
    gameDay->AddGameScore(score);
    return gameDay;
}

void FootballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(FootballSeason& season) {
    using Step = FootballSeason::PlayoffsStep;
    for (;;) {
        const Step step = season.CurrentPlayoffsStep;
        if (step == Step::FirstRound || step == Step::SecondRound) {
            const auto& round = step == Step::FirstRound ? season.ListPlayoffsTeamIds : season.ListPlayoffsSecondRoundTeamIds;
            const size_t pairs = step == Step::FirstRound ? 4 : 2;
            if (round.size() < 2 * pairs)
                throw std::logic_error("the playoff round holds " + std::to_string(round.size()) + " teams, not " + std::to_string(2 * pairs));
            std::shared_ptr<FootballGameDay> day;
            for (size_t i = 0; i + 1 < 2 * pairs; i += 2)
                day = CreatePlayoffsSeriesGameIfNeeded(season, round[i], round[i + 1], WINS_REQUIRED, day);
            if (day) {
                season.AddNewGameDay(day);
                return;
            }
            AddTeamForNextPlayoffsRound(season);
            season.StartNextPlayoffsStep();
            continue;
        }
        if (step == Step::Finale) {
            const auto& finalists = season.ListPlayoffsFinaleTeamIds;
            if (finalists.size() < 2) throw std::logic_error("the finale has no two teams");
            if (const auto day = CreatePlayoffsSeriesGameIfNeeded(season, finalists[0], finalists[1], WINS_REQUIRED, nullptr)) {
                season.AddNewGameDay(day);
                return;
            }
            season.SetPlayoffsStep(Step::Finished);
            auto& dc = DataContainer::Instance();
            const auto player = dc.GetPlayer();
            const auto coachTeam = season.getTeamById(dc.getPlayerTeamId());
            season.FinishPlayoffs(player, coachTeam.get());
        }
        return;
    }
}

void FootballPlayoffsEngine::AddTeamForNextPlayoffsRound(FootballSeason& season) {
    using Step = FootballSeason::PlayoffsStep;
    const bool first = season.CurrentPlayoffsStep == Step::FirstRound;
    auto& source = first ? season.ListPlayoffsTeamIds : season.ListPlayoffsSecondRoundTeamIds;
    auto& target = first ? season.ListPlayoffsSecondRoundTeamIds : season.ListPlayoffsFinaleTeamIds;
    const size_t moving = first ? 4 : 2;
    std::vector<std::string> byWins = source;
    std::stable_sort(byWins.begin(), byWins.end(),
                     [&](const std::string& a, const std::string& b) { return PlayoffsWins(season, a) > PlayoffsWins(season, b); });
    target.assign(byWins.begin(), byWins.begin() + static_cast<std::ptrdiff_t>(std::min(moving, byWins.size())));
    ListExtensions::Shuffle(target);
    for (const auto& id : source)
        if (const auto row = season.getTeamStatsById(id)) row->ReinitPlayoffsStats();
}

void FootballPlayoffsEngine::GeneratePlayoffsFinale(FootballSeason& season) {
    const auto& finalists = season.ListPlayoffsFinaleTeamIds;
    if (finalists.size() < 2) throw std::logic_error("the finale has no two teams");
    auto day = std::make_shared<FootballGameDay>();
    auto score = std::make_shared<FootballGameScore>();
    score->homeTeamId = finalists[0];
    score->visitorTeamId = finalists[1];
    day->AddGameScore(score);
    season.AddNewGameDay(day);
}

} // namespace VexoEngine20
