#include "engine/sports/basketball/BasketballSport.h"

#include <stdexcept>

namespace VexoEngine20 {

int BasketballSport::PlayDay(const std::shared_ptr<Season>& season) {
    if (!season) throw std::invalid_argument("BasketballSport::PlayDay: no season");
    if (season->IsSeasonComplete()) throw std::logic_error("BasketballSport::PlayDay: the season is over");
    int played = 0;
    if (const auto day = season->GetCurrentGameDay())
        for (const auto& score : day->listGameScores)
            if (score && score->summary.empty() && !score->hasBeenPlayed()) ++played;
    season->GenerateGamesForCurrentDay(nullptr, nullptr, nullptr, season->MapIdsAndTeams(), nullptr, nullptr, nullptr);
    ++season->CurrentDay;
    season->SaveGamedays();
    return played;
}

} // namespace VexoEngine20
