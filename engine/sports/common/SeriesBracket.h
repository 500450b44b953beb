#pragma once
// A knock-out bracket of series on the season frame's round lists (wildcard, first round, second
// round, finale): each playoff day holds one game for every open series of the round, the first
// team of a pair at home; a round with no open series sends its winners on, drawn into new pairs,
// and the next round's first day is made in the same call. Written once over the season type; the
// sport picks the wins each round needs and how the round lists are seeded.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ListExtensions.h"

namespace VexoEngine20 {

template <class SeasonT>
struct SeriesBracket {
    using Step = typename SeasonT::PlayoffsStep;
    using Day = typename SeasonT::Day;
    using Score = typename SeasonT::Score;

    // The wins a series of the first round needs, and of every later round.
    int FirstRoundWins = 3;
    int SeriesWins = 4;

    static int PlayoffsWins(const SeasonT& season, const std::string& teamId) {
        const auto row = season.TeamStatsById(teamId);
        return row ? row->PlayoffsWins : 0;
    }

    // One more game of the series on the day (made when none); a decided series adds none.
    static std::shared_ptr<Day> CreatePlayoffsSeriesGameIfNeeded(const SeasonT& season, const std::string& firstTeamId,
                                                                 const std::string& secondTeamId, int winsRequired,
                                                                 std::shared_ptr<Day> gameDay) {
        if (PlayoffsWins(season, firstTeamId) >= winsRequired || PlayoffsWins(season, secondTeamId) >= winsRequired)
            return gameDay;
        if (!gameDay) gameDay = std::make_shared<Day>();
        auto score = std::make_shared<Score>();
        score->homeTeamId = firstTeamId;
        score->visitorTeamId = secondTeamId;
        gameDay->AddGameScore(score);
        return gameDay;
    }

    // The next playoff day of the open series; a closed round moves on at once; after the finale
    // the season's FinishPlayoffs names the champion.
    void CheckIfPlayoffsDayIsNeeded(SeasonT& season) const {
        for (;;) {
            const Step step = season.CurrentPlayoffsStep;
            if (step == Step::Wildcard || step == Step::FirstRound || step == Step::SecondRound) {
                const auto& round = RoundOf(season, step);
                if (round.size() % 2 != 0)
                    throw std::logic_error("a playoff round of " + std::to_string(round.size()) + " teams cannot be paired");
                const int wins = step == Step::Wildcard ? FirstRoundWins : SeriesWins;
                std::shared_ptr<Day> day;
                for (size_t i = 0; i + 1 < round.size(); i += 2)
                    day = CreatePlayoffsSeriesGameIfNeeded(season, round[i], round[i + 1], wins, day);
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
                if (finalists.size() < 2) throw std::logic_error("the finale has no two finalists");
                if (const auto day = CreatePlayoffsSeriesGameIfNeeded(season, finalists[0], finalists[1], SeriesWins, nullptr)) {
                    season.AddNewGameDay(day);
                    return;
                }
                season.StartNextPlayoffsStep();
                season.FinishPlayoffs();
            }
            return;
        }
    }

    // The round's teams with the most playoff wins (the series winners) into the next round's
    // list, shuffled into new pairs; every team of the round starts the next at 0-0.
    static void AddTeamForNextPlayoffsRound(SeasonT& season) {
        const Step step = season.CurrentPlayoffsStep;
        auto& source = RoundOf(season, step == Step::Wildcard || step == Step::FirstRound ? step : Step::SecondRound);
        auto& target = step == Step::Wildcard     ? season.ListPlayoffsFirstRoundTeamIds
                       : step == Step::FirstRound ? season.ListPlayoffsSecondRoundTeamIds
                                                  : season.ListPlayoffsFinaleTeamIds;
        const size_t places = step == Step::Wildcard ? 8 : step == Step::FirstRound ? 4 : 2;
        std::vector<std::string> byWins = source;
        std::stable_sort(byWins.begin(), byWins.end(), [&](const std::string& a, const std::string& b) {
            return PlayoffsWins(season, a) > PlayoffsWins(season, b);
        });
        target.assign(byWins.begin(), byWins.begin() + static_cast<std::ptrdiff_t>(std::min(places, byWins.size())));
        ListExtensions::Shuffle(target);
        for (const auto& id : source)
            if (const auto row = season.TeamStatsById(id)) row->ReinitPlayoffsStats();
    }

private:
    static std::vector<std::string>& RoundOf(SeasonT& season, Step step) {
        return step == Step::Wildcard     ? season.ListPlayoffsWildcardTeamIds
               : step == Step::FirstRound ? season.ListPlayoffsFirstRoundTeamIds
                                          : season.ListPlayoffsSecondRoundTeamIds;
    }
};

} // namespace VexoEngine20
