#include "engine/sports/hockey/HockeySport.h"

#include <stdexcept>

#include "engine/sports/common/PlayToEnd.h"

namespace VexoEngine20 {

int HockeySport::PlayDay(const std::shared_ptr<Season>& season) {
    if (!season) throw std::invalid_argument("HockeySport::PlayDay: no season");
    if (season->IsSeasonComplete()) throw std::logic_error("HockeySport::PlayDay: the season is over");
    int played = 0;
    if (const auto day = season->CurrentGameDay()) {
        for (const auto& score : day->GetListGameScores()) {
            if (!score || score->HasBeenPlayed()) continue;
            const auto home = season->getTeamById(score->homeTeamId);
            const auto visitor = season->getTeamById(score->visitorTeamId);
            if (!home || !visitor)
                throw std::runtime_error("game day " + day->id + " names a club the league does not have: " +
                                         (home ? score->visitorTeamId : score->homeTeamId));
            HockeyGame game(home, visitor);
            PlayToEnd(game);
            score->InitFromGame(&game);
            // After a game each club lines up again by rating and energy.
            home->OrganizePositions(true, false);
            visitor->OrganizePositions(true, false);
            ++played;
        }
    }
    ++season->CurrentDay;
    season->SaveGamedays();
    return played;
}

} // namespace VexoEngine20
