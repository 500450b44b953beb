/*
 * Builds the yearly prospect list, grades it for scouting and picks from it for AI teams. Reveal
 * chances and automatic favourites draw on the shared ScoutingEngine's staff, so their results
 * change with the scouts employed and with the random rolls. HockeyDraftEngine only chooses a
 * prospect; taking him off the list is a separate call to RemovePlayerFromList.
 */
#include "engine/sports/hockey/season/HockeyDraftClass.h"

#include <algorithm>
#include <utility>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/sports/hockey/roster/HockeyGenerator.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/roster/HockeyRatingHelper.h"
#include "engine/sports/hockey/roster/HockeyTeam.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

void HockeyDraftClass::Visit(Platform::Archive& a) {
    DraftClass::Visit(a);
    a.Field("ListPlayers", ListPlayers);
}

std::shared_ptr<SportsPlayer> HockeyDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

std::vector<std::shared_ptr<SportsPlayer>> HockeyDraftClass::GeneratePlayers() {
    ListPlayers = HockeyGenerator::GenerateListPlayers(GetPlayersCount(), SportsPlayer::PLAYER_LEVEL_ROOKIE);
    // The result is a new vector of base-class pointers to the same player objects, so a change to
    // a player shows in ListPlayers too, while reordering the result does not.
    return {ListPlayers.begin(), ListPlayers.end()};
}

int HockeyDraftClass::GetDraftRating(const SportsPlayer& player) {
    const auto* hockey = dynamic_cast<const HockeyPlayer*>(&player);
    return hockey ? HockeyRatingHelper::GetDraftRating(*hockey) : 0;
}

int HockeyDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    // Added in 64 bits and then clamped, so an extreme round cannot overflow. A grade of 70 in
    // round 3 gives 70 + 3 * 10 = 100.
    return Platform::SaturateToInt32(int64_t{GetDraftRating(player)} + int64_t{draftRound} * ROUND_BONUS);
}

void HockeyDraftClass::RemovePlayerFromList(const HockeyPlayer& player) {
    // Matched by id, so another object for the same player also works. An id that isn't in the
    // class changes nothing.
    auto found = std::find_if(ListPlayers.begin(), ListPlayers.end(), [&](const auto& p) { return p && p->Id == player.Id; });
    if (found != ListPlayers.end()) ListPlayers.erase(found);
}

int HockeyDraftClass::ChanceToRevealProspect() const {
    const DraftScouts& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
    // A leader skill of 60 gives a base of 6; if the scout picked by the roll is missing, the
    // chance is 6 + 40 = 46.
    const int base = scouts.LeaderScout ? scouts.LeaderScout->LeaderSkill / 10 : 0;
    if (RandomExtension::RollD100() < 50)
        return scouts.PitchingScout ? base + scouts.PitchingScout->GetPitchingSkillForDraft() : base + CHANCE_WITHOUT_SCOUT;
    return scouts.BattingScout ? base + scouts.BattingScout->GetBattingSkillForDraft() : base + CHANCE_WITHOUT_SCOUT;
}

bool HockeyDraftClass::AutoScoutDraft() {
    const DraftScouts& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
    // Must come first: the code below dereferences all three scouts without checking them.
    if (scouts.HasMissingScout()) return false;
    const double leader = scouts.LeaderScout->LeaderSkill / 2000.0;
    std::vector<std::pair<double, std::shared_ptr<HockeyPlayer>>> keyed;
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        // The margin is the largest relative error in the staff's estimate. For a forward, a
        // batting skill of 50 takes off 0.1 and a leader skill of 100 another 0.05, leaving 0.10,
        // so a grade of 80 is seen as roughly 72 to 88. A player who is neither offensive nor
        // defensive loses only the leader's share.
        double margin = 0.25;
        if (p->IsOffensivePlayer())
            margin -= scouts.BattingScout->BattingSkill / 500.0;
        else if (p->IsDefensivePlayer())
            margin -= scouts.PitchingScout->PitchingSkill / 500.0;
        margin = std::max(0.0, margin - leader);
        // The random estimate is drawn once per player and stored; drawing it inside the
        // comparison would give the sort an inconsistent order.
        keyed.emplace_back(RandomExtension::NextDouble(1 - margin, 1 + margin) * GetDraftRating(*p), p);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size() && i < AUTO_SCOUT_FAVORITES; ++i) {
        const std::string& id = keyed[i].second->Id;
        // A prospect who is already a favourite still uses one of the 20 places, so fewer than 20
        // may be added. Earlier favourites stay.
        if (std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), id) == listFavoritePlayers.end())
            listFavoritePlayers.push_back(id);
    }
    HasUsedAutoScouting = true;
    return true;
}

std::shared_ptr<SportsPlayer> HockeyDraftEngine::ChoosePlayerToDraft(DraftClass& draftClass, BasePersonaEngine*,
                                                                    SportsTeam& team) {
    auto* hockeyClass = dynamic_cast<HockeyDraftClass*>(&draftClass);
    if (!hockeyClass) return nullptr;
    const auto& prospects = hockeyClass->ListPlayers;
    // Sorting a copy keeps the class in its own order, which the search by need relies on. The
    // rating test is strict: 84 doesn't qualify, 85 does.
    auto ranked = prospects;
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a->GetPlayerRating() > b->GetPlayerRating();
    });
    for (const auto& p : ranked)
        if (!p->IsGoalie() && p->GetPlayerRating() > STAR_RATING) return p;
    auto needs = team.listTeamNeeds();
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.Item2 > b.Item2; });
    for (const auto& need : needs)
        for (const auto& p : prospects)
            if (p && std::to_string(p->PreferedPosition) == need.Item1) return p;
    return ListExtensions::Sample(prospects);
}

} // namespace VexoEngine20
