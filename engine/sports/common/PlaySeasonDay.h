#pragma once
// One day of a season without a user, written once for the sports whose day is "play every game
// of the day, then move on": each game of the current day not played yet (no summary) is given to
// the sport's PlayGame(score, home, visitor), then the day advances and the days are saved.
#include <memory>
#include <stdexcept>
#include <string>

namespace VexoEngine20 {

// Returns the games played. No season (std::invalid_argument), a complete season
// (std::logic_error) and a day naming a team the league does not have (std::runtime_error) are
// refused.
template <class Season, class PlayGame>
int PlaySeasonDay(const std::shared_ptr<Season>& season, PlayGame playGame) {
    if (!season) throw std::invalid_argument("PlaySeasonDay: no season");
    if (season->IsSeasonComplete()) throw std::logic_error("PlaySeasonDay: the season is over");
    int played = 0;
    if (const auto day = season->CurrentGameDay()) {
        for (const auto& score : day->GetListGameScores()) {
            if (!score || !score->Summary.empty()) continue;
            const auto home = season->getTeamById(score->homeTeamId);
            const auto visitor = season->getTeamById(score->visitorTeamId);
            if (!home || !visitor)
                throw std::runtime_error("game day " + day->id + " names a team the league does not have: " +
                                         (home ? score->visitorTeamId : score->homeTeamId));
            playGame(*score, home, visitor);
            ++played;
        }
    }
    ++season->CurrentDay;
    season->SaveGamedays();
    return played;
}

} // namespace VexoEngine20
