#include "engine/sports/hockey/season/HockeyPlayoffsEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ListExtensions.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/hockey/season/HockeySeason.h"

namespace VexoEngine20 {

namespace {

int PlayoffsWins(const HockeySeason& season, const std::string& teamId) {
    const auto row = season.GetHockeyTeamStatsById(teamId);
    return row ? row->PlayoffsWins : 0;
}

} // namespace

std::vector<std::shared_ptr<HockeyTeam>> HockeyPlayoffsEngine::GetBestTeamsInConference(
    const std::vector<std::shared_ptr<HockeyTeam>>& ranked, int conference) {
    std::vector<std::shared_ptr<HockeyTeam>> best;
    for (const auto& team : ranked) {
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
        for (size_t j = 0; j < n / 2; ++j) {
            seeds.push_back(best[j]->Id);
            seeds.push_back(best[n - 1 - j]->Id);
        }
    }
    return seeds;
}

void HockeyPlayoffsEngine::StartPlayoffs(HockeySeason& season) {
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
    if (PlayoffsWins(season, firstTeamId) >= winsRequired || PlayoffsWins(season, secondTeamId) >= winsRequired) return gameDay;
    if (!gameDay) gameDay = std::make_shared<HockeyGameDay>();
    auto score = std::make_shared<HockeyGameScore>();
    score->homeTeamId = firstTeamId;
    score->visitorTeamId = secondTeamId;
    gameDay->AddGameScore(score);
    return gameDay;
}

void HockeyPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(HockeySeason& season) {
    using Step = HockeySeason::PlayoffsStep;
    for (;;) {
        const Step step = season.CurrentPlayoffsStep;
        if (step == Step::Wildcard || step == Step::FirstRound || step == Step::SecondRound) {
            const auto& round = step == Step::Wildcard     ? season.ListPlayoffsWildcardTeamIds
                                : step == Step::FirstRound ? season.ListPlayoffsFirstRoundTeamIds
                                                           : season.ListPlayoffsSecondRoundTeamIds;
            const int wins = step == Step::Wildcard ? FIRST_ROUND_WINS : SERIES_WINS;
            std::shared_ptr<HockeyGameDay> day;
            for (size_t i = 0; i + 1 < round.size(); i += 2) day = CreatePlayoffsSeriesGameIfNeeded(season, round[i], round[i + 1], wins, day);
            if (day) {
                season.AddNewGameDay(day);
                return;
            }
            AddTeamForNextPlayoffsRound(season);
            season.StartNextPlayoffsStep();
            continue; // the next round's first games are tomorrow's
        }
        if (step == Step::Finale) {
            const auto& finalists = season.ListPlayoffsFinaleTeamIds;
            if (finalists.size() < 2) throw std::logic_error("the final has no two finalists");
            if (const auto day = CreatePlayoffsSeriesGameIfNeeded(season, finalists[0], finalists[1], SERIES_WINS, nullptr)) {
                season.AddNewGameDay(day);
                return;
            }
            season.StartNextPlayoffsStep();
            season.FinishPlayoffs();
        }
        return;
    }
}

void HockeyPlayoffsEngine::AddTeamForNextPlayoffsRound(HockeySeason& season) {
    using Step = HockeySeason::PlayoffsStep;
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
        if (const auto row = season.GetHockeyTeamStatsById(id)) row->ReinitPlayoffsStats();
}

void HockeyPlayoffsEngine::GeneratePlayoffsFinale(HockeySeason& season) {
    const auto& finalists = season.ListPlayoffsFinaleTeamIds;
    if (finalists.size() < 2) throw std::logic_error("the final has no two finalists");
    auto day = std::make_shared<HockeyGameDay>();
    auto score = std::make_shared<HockeyGameScore>();
    score->homeTeamId = finalists[0];
    score->visitorTeamId = finalists[1];
    day->AddGameScore(score);
    season.AddNewGameDay(day);
}

} // namespace VexoEngine20
