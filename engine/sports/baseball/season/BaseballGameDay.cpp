/*
 * Saves a day's games along with the base day's fields and finds a game by team or by id, giving
 * null when none matches.
 */
#include "engine/sports/baseball/season/BaseballGameDay.h"

namespace VexoEngine20 {

void BaseballGameDay::Visit(Platform::Archive& a) {
    GameDay::Visit(a);
    a.Field("listGameScores", listGameScores);
}

BaseballGameDay::GameScorePtr BaseballGameDay::getGameScoreByTeamId(const std::string& teamId) const {
    // The first match in list order wins, whether the team plays at home or away.
    for (const auto& g : listGameScores)
        if (g && (g->homeTeamId == teamId || g->visitorTeamId == teamId)) return g;
    return nullptr;
}

BaseballGameDay::GameScorePtr BaseballGameDay::getGameScoreById(const std::string& gamescoreId) const {
    for (const auto& g : listGameScores)
        if (g && g->id == gamescoreId) return g;
    return nullptr;
}

void BaseballGameDay::PrepareForSave() {
    for (const auto& g : listGameScores)
        if (g) g->PrepareForSave();
}

} // namespace VexoEngine20
