/*
 * Fills a draft class with generated rookies, finds and grades them, and picks one for an AI team.
 * The draft engine reads the prospect list directly from the class it is handed, so both share the
 * same player objects.
 */
#include "engine/sports/basketball/season/BasketballDraftClass.h"

#include <algorithm>
#include <utility>

#include "engine/core/ListExtensions.h"
#include "engine/sports/basketball/roster/BasketballGenerator.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/roster/BasketballRatingHelper.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void BasketballDraftClass::Visit(Platform::Archive& a) {
    DraftClass::Visit(a);
    a.Field("ListPlayers", ListPlayers);
}

std::shared_ptr<SportsPlayer> BasketballDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

// The returned list is a separate vector of base pointers to the same players: changing a player
// shows in the class, changing the vector does not.
std::vector<std::shared_ptr<SportsPlayer>> BasketballDraftClass::GeneratePlayers() {
    ListPlayers = BasketballGenerator::generateListPlayers(PLAYERS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    return {ListPlayers.begin(), ListPlayers.end()};
}

int BasketballDraftClass::GetDraftRating(const SportsPlayer& player) {
    const auto* basketball = dynamic_cast<const BasketballPlayer*>(&player);
    return basketball ? Platform::TruncateToInt(BasketballRatingHelper::GetDraftRating(*basketball)) : 0;
}

// Summed in 64 bits and then clamped, so a huge round cannot overflow. A grade of 60.9 is cut to
// 60, and in round 2 gives 60 + 2 * 10 = 80.
int BasketballDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    return Platform::SaturateToInt32(int64_t{GetDraftRating(player)} + int64_t{draftRound} * ROUND_BONUS);
}

std::shared_ptr<SportsPlayer> BasketballDraftEngine::ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine*,
                                                                        SportsTeam& team) {
    auto* basketballClass = dynamic_cast<BasketballDraftClass*>(&draftClass);
    if (!basketballClass) return nullptr;
    const auto& prospects = basketballClass->ListPlayers;
    auto needs = team.listTeamNeeds();
    // Largest need first; the stable sort keeps equal needs in the team's own order.
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.Item2 > b.Item2; });
    // A need names its position as the number in text, so position 3 matches "3". The need is the
    // outer loop: a lesser need is tried only when no prospect fits the greater one.
    for (const auto& need : needs)
        for (const auto& p : prospects)
            if (p && std::to_string(p->Position) == need.Item1) return p;
    return ListExtensions::Sample(prospects);
}

} // namespace VexoEngine20
