#pragma once
// The walk a sport's prepared players (a map of team city to players, read from its resource) are
// checked by: every entry a player with an id of his own; the sport checks the rest of him.
#include <cstddef>
#include <string>
#include <unordered_set>

#include "engine/core/ValidationReport.h"

namespace VexoEngine20 {

// `checkPlayer(player, at)` checks one player, `at` naming him ("Free Agents[2]").
template <class Map, class CheckPlayer>
void CheckPreparedPlayers(AssetCheck& check, const Map& teams, CheckPlayer checkPlayer) {
    std::unordered_set<std::string> ids;
    for (const auto& [city, players] : teams) {
        for (size_t i = 0; i < players.size(); ++i) {
            const std::string at = AssetCheck::At(city, i);
            const auto& player = players[i];
            if (!check.NotNull(player, at)) continue;
            check.Id(player->Id, ids, at + ".Id", "player id");
            checkPlayer(*player, at);
        }
    }
}

} // namespace VexoEngine20
