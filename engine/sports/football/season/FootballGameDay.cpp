/*
 * Saves a day's game scores after the base record's fields and looks a score up by either team or
 * by its id; null entries are skipped, and a lookup without a match returns null.
 */
#include "engine/sports/football/season/FootballGameDay.h"

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void FootballGameDay::Visit(Platform::Archive& a) {
    GameDay::Visit(a);
    a.Field("listGameScores", listGameScores);
}

void FootballGameDay::PrepareForSave() {
    for (const auto& g : listGameScores)
        if (g) g->prepareForSave();
}

FootballGameDay::GameScorePtr FootballGameDay::getGameScoreByTeamId(const std::string& teamId) const {
    for (const auto& g : listGameScores)
        if (g && (g->homeTeamId == teamId || g->visitorTeamId == teamId)) return g;
    return nullptr;
}

FootballGameDay::GameScorePtr FootballGameDay::getGameScoreById(const std::string& id) const {
    for (const auto& g : listGameScores)
        if (g && g->id == id) return g;
    return nullptr;
}

} // namespace VexoEngine20
