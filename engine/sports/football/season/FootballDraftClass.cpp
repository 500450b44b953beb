/*
 * Keeps the yearly list of football prospects and rates them for the draft, with scouts deciding
 * how closely the staff's view matches the real rating. GeneratePlayers fills the list; scouting
 * and the AI draft engine then read it, and a drafted player has to be taken out by id. Removal is
 * a separate call, as choosing a player leaves the list unchanged.
 */
#include "engine/sports/football/season/FootballDraftClass.h"

#include <algorithm>
#include <utility>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/season/FootballGenerator.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void FootballDraftClass::Visit(Platform::Archive& a) {
    DraftClass::Visit(a);
    a.Field("ListPlayers", ListPlayers);
}

std::shared_ptr<SportsPlayer> FootballDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

// Replaces any earlier class. The returned vector is a new one of base pointers that share the
// same players, so removing a prospect from ListPlayers does not shorten it.
std::vector<std::shared_ptr<SportsPlayer>> FootballDraftClass::GeneratePlayers() {
    ListPlayers = FootballGenerator::GenerateListPlayers(GetPlayersCount(), SportsPlayer::PLAYER_LEVEL_ROOKIE);
    return {ListPlayers.begin(), ListPlayers.end()};
}

int FootballDraftClass::GetDraftRating(const SportsPlayer& player) {
    if (!dynamic_cast<const FootballPlayer*>(&player)) return 0;
    // A rating of 75 gives 30; ratings under 60 give a negative result.
    return 2 * player.GetPlayerRating() - 120;
}

int FootballDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    // The sum is made in 64 bits and clamped, so a huge round cannot overflow. Round 3 with a
    // rating of 75 gives 60 + 30 = 90.
    return Platform::SaturateToInt32(int64_t{ROUND_BONUS} * draftRound + GetDraftRating(player));
}

void FootballDraftClass::RemovePlayerFromList(const SportsPlayer& player) {
    // Matching is by id, not by pointer, so a copy of the prospect works too. An id not in the
    // list changes nothing.
    const auto found = std::find_if(ListPlayers.begin(), ListPlayers.end(), [&](const auto& p) { return p && p->Id == player.Id; });
    if (found != ListPlayers.end()) ListPlayers.erase(found);
}

int FootballDraftClass::ChanceToRevealProspect() const {
    const DraftScouts& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
    // A leader of skill 70 gives 7 + 15 = 22; with no scout for the side rolled, the result is 22
    // + 40 = 62.
    const int base = scouts.LeaderScout ? scouts.LeaderScout->LeaderSkill / 10 + BASE_REVEAL_CHANCE : BASE_REVEAL_CHANCE;
    if (RandomExtension::RollD100() < 50) return base + (scouts.PitchingScout ? scouts.PitchingScout->PitchingSkill : CHANCE_WITHOUT_SCOUT);
    return base + (scouts.BattingScout ? scouts.BattingScout->BattingSkill : CHANCE_WITHOUT_SCOUT);
}

bool FootballDraftClass::AutoScoutDraft() {
    const DraftScouts& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
    // Must come first, since the scouts are dereferenced below without further checks.
    if (scouts.HasMissingScout()) return false;
    const double leader = scouts.LeaderScout->LeaderSkill / 2000.0;
    std::vector<std::pair<double, std::shared_ptr<FootballPlayer>>> keyed;
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        // The margin is the largest relative error in the staff's view. For an offensive prospect,
        // a batting scout of 75 and a leader of 100 leave 0.25 - 0.15 - 0.05 = 0.05, so a draft
        // rating of 30 is seen as 28.5 to 31.5. A player on neither side gets only the leader's
        // reduction.
        double margin = 0.25;
        if (p->isOffensive()) margin -= scouts.BattingScout->BattingSkill / 500.0;
        else if (p->isDefensive()) margin -= scouts.PitchingScout->PitchingSkill / 500.0;
        // Clamped at zero so that very skilled scouts cannot turn the random range upside down.
        margin = std::max(margin - leader, 0.0);
        keyed.emplace_back(RandomExtension::NextDouble(1 - margin, 1 + margin) * GetDraftRating(*p), p);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size() && i < AUTO_SCOUT_FAVORITES; ++i) {
        const std::string& id = keyed[i].second->Id;
        // A prospect already among the favourites still uses up one of the 16 places, so fewer
        // than 16 may be added.
        if (std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), id) == listFavoritePlayers.end()) listFavoritePlayers.push_back(id);
    }
    HasUsedAutoScouting = true;
    return true;
}

std::shared_ptr<SportsPlayer> FootballDraftEngine::ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine*, SportsTeam& team) {
    auto* footballClass = dynamic_cast<FootballDraftClass*>(&draftClass);
    if (!footballClass || footballClass->ListPlayers.empty()) return nullptr;
    const auto& prospects = footballClass->ListPlayers;
    auto needs = team.listTeamNeeds();
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.Item2 > b.Item2; });
    // Needs form the outer loop, so any prospect at a more pressing position beats those at lesser
    // ones. Positions are compared as text because the need carries its code as a string.
    for (const auto& need : needs)
        for (const auto& p : prospects)
            if (p && std::to_string(p->playerPosition) == need.Item1) return p;
    return ListExtensions::Sample(prospects);
}

} // namespace VexoEngine20
