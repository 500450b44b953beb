#include "engine/sports/hockey/HockeySport.h"

#include "engine/sports/common/PlaySeasonDay.h"
#include "engine/sports/common/PlayToEnd.h"

namespace VexoEngine20 {

int HockeySport::PlayDay(const std::shared_ptr<Season>& season) {
    return PlaySeasonDay(season, [](HockeyGameScore& score, const auto& home, const auto& visitor) {
        HockeyGame game(home, visitor);
        PlayToEnd(game);
        score.InitFromGame(&game);
        // After a game each club lines up again by rating and energy.
        home->OrganizePositions(true, false);
        visitor->OrganizePositions(true, false);
    });
}

} // namespace VexoEngine20
