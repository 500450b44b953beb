/*
 * Stores a day's game scores and finds one by team or by game id, skipping null entries and giving
 * null when none matches.
 */
#include "engine/sports/basketball/season/BasketballGameDay.h"

namespace VexoEngine20 {

void BasketballGameDay::Visit(Platform::Archive& a) {
    GameDay::Visit(a);
    a.Field("listGameScores", listGameScores);
}

BasketballGameDay::GameScorePtr BasketballGameDay::GetGameScoreByTeamId(const std::string& teamId) const {
    for (const auto& g : listGameScores)
        if (g && (g->homeTeamId == teamId || g->visitorTeamId == teamId)) return g;
    return nullptr;
}

BasketballGameDay::GameScorePtr BasketballGameDay::GetGameScoreById(const std::string& gamescoreId) const {
    for (const auto& g : listGameScores)
        if (g && g->id == gamescoreId) return g;
    return nullptr;
}

// Works on the day's own score objects, not on copies, so whoever else holds them sees the change.
void BasketballGameDay::PrepareForSave() {
    for (const auto& g : listGameScores)
        if (g) g->prepareForSave();
}

} // namespace VexoEngine20
