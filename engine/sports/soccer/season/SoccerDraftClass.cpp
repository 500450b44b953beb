/*
 * Rookie prospects are generated into one list, found and removed by id, and chosen for a team by
 * its greatest need. The league's generic calls pass base types, so the soccer type is checked at
 * run time and a wrong one throws std::invalid_argument. GeneratePlayers() fills the list that
 * ChoosePlayerToDraft() reads; choosing leaves the prospect in it, and RemovePlayerFromList() is
 * the separate step that takes him out.
 */
#include "engine/sports/soccer/season/SoccerDraftClass.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ListExtensions.h"
#include "engine/sports/soccer/roster/SoccerGenerator.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void SoccerDraftClass::Visit(Platform::Archive& a) {
    DraftClass::Visit(a);
    a.Field("ListPlayers", ListPlayers);
}

std::shared_ptr<SportsPlayer> SoccerDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

int SoccerDraftClass::GetDraftRating(const SportsPlayer& player) {
    const auto* soccer = dynamic_cast<const SoccerPlayer*>(&player);
    if (!soccer) throw std::invalid_argument("SoccerDraftClass::GetDraftRating: not a soccer player");
    return SoccerRatingHelper::GetDraftRating(*soccer);
}

int SoccerDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    // The sum is formed in 64 bits so that it cannot overflow before it is clamped to int. Round 2
    // adds 20.
    return Platform::SaturateToInt32(int64_t{GetDraftRating(player)} + int64_t{draftRound} * ROUND_BONUS);
}

std::vector<std::shared_ptr<SportsPlayer>> SoccerDraftClass::GeneratePlayers() {
    const auto season = SoccerDataContainer::Instance().GetSeason();
    // With no season loaded the women's flag is false.
    ListPlayers = SoccerGenerator::GenerateListPlayers(GetPlayersCount(), SportsPlayer::PLAYER_LEVEL_ROOKIE, season && season->IsWomenLeague());
    // The returned vector is separate, but its pointers share the same player objects with
    // ListPlayers.
    return {ListPlayers.begin(), ListPlayers.end()};
}

void SoccerDraftClass::RemovePlayerFromList(const SoccerPlayer& player) {
    // Matching by id means a copy of the player works as well; an unknown id changes nothing.
    auto found = std::find_if(ListPlayers.begin(), ListPlayers.end(), [&](const auto& p) { return p && p->Id == player.Id; });
    if (found != ListPlayers.end()) ListPlayers.erase(found);
}

std::shared_ptr<SportsPlayer> SoccerDraftEngine::ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine*, SportsTeam& team) {
    auto* soccer = dynamic_cast<SoccerDraftClass*>(&draftClass);
    if (!soccer) throw std::invalid_argument("SoccerDraftEngine: the draft class is not a soccer class");
    auto needs = team.listTeamNeeds();
    // Largest need first; equal needs keep the order the team listed them in.
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.Item2 > b.Item2; });
    // Needs form the outer loop, so a lesser need counts only when no prospect fits a greater one.
    // Within a position the list order decides, not the rating.
    for (const auto& need : needs)
        for (const auto& p : soccer->ListPlayers)
            if (p && SoccerPlayer::PositionName(p->Position) == need.Item1) return p;
    if (soccer->ListPlayers.empty()) return nullptr;
    return ListExtensions::Sample(soccer->ListPlayers);
}

} // namespace VexoEngine20
