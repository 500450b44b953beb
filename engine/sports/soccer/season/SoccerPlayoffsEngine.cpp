#include "engine/sports/soccer/season/SoccerPlayoffsEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/soccer/season/SoccerSeason.h"

namespace VexoEngine20 {

namespace {

int PlayoffsWins(const SoccerSeason& season, const std::string& teamId) {
    const auto row = season.GetSoccerTeamStatsById(teamId);
    return row ? row->PlayoffsWins : 0;
}

} // namespace

std::vector<std::string> SoccerPlayoffsEngine::Seeding(const SoccerSeason& season) {
    const StandingsCalculator<SoccerTeam> standings(season.ListTeams, season.ListTeamsStats);
    if (standings.listTeams.size() < SoccerSeason::PLAYOFF_TEAMS)
        throw std::invalid_argument("the soccer playoffs need " + std::to_string(SoccerSeason::PLAYOFF_TEAMS) + " teams, the league has " +
                                    std::to_string(standings.listTeams.size()));
    const size_t n = SoccerSeason::PLAYOFF_TEAMS;
    std::vector<std::string> seeds;
    for (size_t j = 0; j < n / 2; ++j) {
        seeds.push_back(standings.listTeams[j]->Id);
        seeds.push_back(standings.listTeams[n - 1 - j]->Id);
    }
    return seeds;
}

void SoccerPlayoffsEngine::StartPlayoffs(SoccerSeason& season) {
    const auto seeds = Seeding(season);
    season.ListPlayoffsTeamIds = seeds;
    season.ListPlayoffsWildcardTeamIds = seeds;
    CheckIfPlayoffsDayIsNeeded(season);
}

std::shared_ptr<SoccerGameDay> SoccerPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(const SoccerSeason& season,
                                                                                      const std::string& firstTeamId,
                                                                                      const std::string& secondTeamId, int winsRequired,
                                                                                      std::shared_ptr<SoccerGameDay> gameDay) {
    if (PlayoffsWins(season, firstTeamId) >= winsRequired || PlayoffsWins(season, secondTeamId) >= winsRequired) return gameDay;
    if (!gameDay) gameDay = std::make_shared<SoccerGameDay>();
    auto score = std::make_shared<SoccerGameScore>();
    score->homeTeamId = firstTeamId;
    score->visitorTeamId = secondTeamId;
    gameDay->AddGameScore(score);
    return gameDay;
}

void SoccerPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(SoccerSeason& season) {
    using Step = SoccerSeason::PlayoffsStep;
    for (;;) {
        const Step step = season.CurrentPlayoffsStep;
        if (step == Step::Wildcard || step == Step::FirstRound || step == Step::SecondRound) {
            const auto& round = step == Step::Wildcard     ? season.ListPlayoffsWildcardTeamIds
                                : step == Step::FirstRound ? season.ListPlayoffsFirstRoundTeamIds
                                                           : season.ListPlayoffsSecondRoundTeamIds;
            std::shared_ptr<SoccerGameDay> day;
            for (size_t i = 0; i + 1 < round.size(); i += 2)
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
            if (finalists.size() < 2) throw std::logic_error("the soccer final has no two finalists");
            if (const auto day = CreatePlayoffsSeriesGameIfNeeded(season, finalists[0], finalists[1], WINS_REQUIRED, nullptr)) {
                season.AddNewGameDay(day);
                return;
            }
            season.StartNextPlayoffsStep();
            auto& data = DataContainer::Instance();
            season.FinishPlayoffs(data.GetPlayer(), data.getPlayerTeamId());
        }
        return;
    }
}

void SoccerPlayoffsEngine::AddTeamForNextPlayoffsRound(SoccerSeason& season) {
    using Step = SoccerSeason::PlayoffsStep;
    const Step step = season.CurrentPlayoffsStep;
    auto& source = step == Step::Wildcard     ? season.ListPlayoffsWildcardTeamIds
                   : step == Step::FirstRound ? season.ListPlayoffsFirstRoundTeamIds
                                              : season.ListPlayoffsSecondRoundTeamIds;
    auto& target = step == Step::Wildcard     ? season.ListPlayoffsFirstRoundTeamIds
                   : step == Step::FirstRound ? season.ListPlayoffsSecondRoundTeamIds
                                              : season.ListPlayoffsFinaleTeamIds;
    const size_t moving = step == Step::Wildcard ? 8 : step == Step::FirstRound ? 4 : 2;
    std::vector<std::string> byWins = source;
    std::stable_sort(byWins.begin(), byWins.end(),
                     [&](const std::string& a, const std::string& b) { return PlayoffsWins(season, a) > PlayoffsWins(season, b); });
    target.assign(byWins.begin(), byWins.begin() + static_cast<std::ptrdiff_t>(std::min(moving, byWins.size())));
    ListExtensions::Shuffle(target);
    for (const auto& id : source)
        if (const auto row = season.GetSoccerTeamStatsById(id)) row->ReinitPlayoffsStats();
}

void SoccerPlayoffsEngine::GeneratePlayoffsFinale(SoccerSeason& season) {
    const auto& finalists = season.ListPlayoffsFinaleTeamIds;
    if (finalists.size() < 2) throw std::logic_error("the soccer final has no two finalists");
    auto day = std::make_shared<SoccerGameDay>();
    auto score = std::make_shared<SoccerGameScore>();
    score->homeTeamId = finalists[0];
    score->visitorTeamId = finalists[1];
    day->AddGameScore(score);
    season.AddNewGameDay(day);
}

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
