#pragma once
// A knock-out bracket of series on the season's round lists: each playoff day holds one game for
// every open series of the round, the first team of a pair at home; a round with no open series
// sends its winners on, drawn into new pairs, and the next round's first day is made in the same
// call. Written once over the season type; the sport lists its rounds (step, list, wins, winners)
// ending with the final, and says how the champion is named.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ListExtensions.h"

namespace VexoEngine20 {

template <class SeasonT>
struct SeriesBracket {
    using Step = typename SeasonT::PlayoffsStep;
    using Day = typename SeasonT::Day;
    using Score = typename SeasonT::Score;
    using TeamIds = std::vector<std::string> SeasonT::*;

    struct Round {
        Step step;
        TeamIds teams;
        int wins;
        // The teams this round sends on (its list holds twice as many); none for the final.
        size_t winners;
    };

    // In playing order; the last is the final, played between the first two teams of its list.
    std::vector<Round> Rounds;
    // After the final: moves the step on and names the champion.
    std::function<void(SeasonT&)> Finish;

    // The frame's four rounds (wildcard, first round, second round, finale) on the frame's lists:
    // 16, 8 and 4 teams, then the final; the first round won at firstRoundWins, the others at
    // seriesWins.
    static std::vector<Round> StandardRounds(int firstRoundWins, int seriesWins) {
        return {{Step::Wildcard, &SeasonT::ListPlayoffsWildcardTeamIds, firstRoundWins, 8},
                {Step::FirstRound, &SeasonT::ListPlayoffsFirstRoundTeamIds, seriesWins, 4},
                {Step::SecondRound, &SeasonT::ListPlayoffsSecondRoundTeamIds, seriesWins, 2},
                {Step::Finale, &SeasonT::ListPlayoffsFinaleTeamIds, seriesWins, 0}};
    }

    // The frame's four rounds with the champion named by the season's FinishPlayoffs().
    static SeriesBracket Standard(int firstRoundWins, int seriesWins) {
        SeriesBracket bracket;
        bracket.Rounds = StandardRounds(firstRoundWins, seriesWins);
        bracket.Finish = [](SeasonT& season) {
            season.StartNextPlayoffsStep();
            season.FinishPlayoffs();
        };
        return bracket;
    }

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

    // The next playoff day of the open series; a closed round moves on at once; after the final,
    // Finish. A step outside the rounds (none, finished) does nothing.
    void CheckIfPlayoffsDayIsNeeded(SeasonT& season) const {
        for (;;) {
            const Round* round = Current(season);
            if (!round) return;
            const auto& teams = season.*(round->teams);
            if (round == &Rounds.back()) {
                if (teams.size() < 2) throw std::logic_error("the finale has no two finalists");
                if (const auto day = CreatePlayoffsSeriesGameIfNeeded(season, teams[0], teams[1], round->wins, nullptr)) {
                    season.AddNewGameDay(day);
                    return;
                }
                Finish(season);
                return;
            }
            // A round of another size (a damaged save) would send a loser on or leave a team unpaired.
            if (teams.size() != 2 * round->winners)
                throw std::logic_error("the playoff round holds " + std::to_string(teams.size()) + " teams, not " +
                                       std::to_string(2 * round->winners));
            std::shared_ptr<Day> day;
            for (size_t i = 0; i + 1 < teams.size(); i += 2)
                day = CreatePlayoffsSeriesGameIfNeeded(season, teams[i], teams[i + 1], round->wins, day);
            if (day) {
                season.AddNewGameDay(day);
                return;
            }
            AddTeamForNextPlayoffsRound(season);
            season.StartNextPlayoffsStep();
        }
    }

    // The round's teams with the most playoff wins (the series winners) into the next round's
    // list, shuffled into new pairs; every team of the round starts the next at 0-0. At the final
    // or outside the rounds, the last round before the final is the one sent on.
    void AddTeamForNextPlayoffsRound(SeasonT& season) const {
        const Round* round = Current(season);
        if (!round || round == &Rounds.back()) round = &Rounds.back() - 1;
        auto& source = season.*(round->teams);
        auto& target = season.*((round + 1)->teams);
        std::vector<std::string> byWins = source;
        std::stable_sort(byWins.begin(), byWins.end(), [&](const std::string& a, const std::string& b) {
            return PlayoffsWins(season, a) > PlayoffsWins(season, b);
        });
        target.assign(byWins.begin(), byWins.begin() + static_cast<std::ptrdiff_t>(std::min(round->winners, byWins.size())));
        ListExtensions::Shuffle(target);
        for (const auto& id : source)
            if (const auto row = season.TeamStatsById(id)) row->ReinitPlayoffsStats();
    }

    // A game day with one game between the finalists, the first at home.
    static void GeneratePlayoffsFinale(SeasonT& season) {
        const auto& finalists = season.ListPlayoffsFinaleTeamIds;
        if (finalists.size() < 2) throw std::logic_error("the finale has no two finalists");
        auto day = std::make_shared<Day>();
        auto score = std::make_shared<Score>();
        score->homeTeamId = finalists[0];
        score->visitorTeamId = finalists[1];
        day->AddGameScore(score);
        season.AddNewGameDay(day);
    }

private:
    const Round* Current(const SeasonT& season) const {
        for (const auto& round : Rounds)
            if (round.step == season.CurrentPlayoffsStep) return &round;
        return nullptr;
    }
};

} // namespace VexoEngine20
