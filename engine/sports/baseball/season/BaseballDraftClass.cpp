/*
 * Holds the year's prospects as a batter list and a pitcher list, with a separate list of ids for
 * the staff's ranking. Generation fills both lists and then ranks them; scouting, lookups and
 * removal work on the same lists afterwards. Ranking and automatic scouting share one method:
 * multiply each rating by a random factor, then sort by the result. The grades and strategy keys
 * at the end are computed from a player's ratings and change nothing in the class.
 */
#include "engine/sports/baseball/season/BaseballDraftClass.h"

#include <algorithm>
#include <utility>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/Season.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballGenerator.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballRatingHelper.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

// Orders the prospects by a key drawn once for each of them, in list order; highest first, equal
// keys keeping the list's order.
template <class KeyOf>
std::vector<std::shared_ptr<BaseballPlayer>> SortedByDrawnKey(const std::vector<std::shared_ptr<BaseballPlayer>>& prospects,
                                                              KeyOf keyOf) {
    // Keys are drawn before sorting. Drawing inside the comparison would give one prospect several
    // keys in a single sort and break the consistent ordering std::stable_sort requires.
    std::vector<std::pair<double, std::shared_ptr<BaseballPlayer>>> keyed;
    keyed.reserve(prospects.size());
    for (const auto& p : prospects) keyed.emplace_back(keyOf(*p), p);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::shared_ptr<BaseballPlayer>> out;
    out.reserve(keyed.size());
    for (auto& [key, p] : keyed) out.push_back(std::move(p));
    return out;
}

bool IsBatter(const BaseballPlayer& p) { return dynamic_cast<const BaseballBatter*>(&p) != nullptr; }

} // namespace

void BaseballDraftClass::Visit(Platform::Archive& a) {
    DraftClass::Visit(a);
    a.Field("listBatters", listBatters);
    a.Field("listPitchers", listPitchers);
    a.Field("listRankedPlayers", listRankedPlayers);
}

// Batters come first, then pitchers, with null entries left out, so callers may dereference each
// result. The order also decides which prospect gets which random draw.
std::vector<std::shared_ptr<BaseballPlayer>> BaseballDraftClass::AllProspects() const {
    std::vector<std::shared_ptr<BaseballPlayer>> all;
    all.reserve(listBatters.size() + listPitchers.size());
    for (const auto& b : listBatters)
        if (b) all.push_back(b);
    for (const auto& p : listPitchers)
        if (p) all.push_back(p);
    return all;
}

// --- The class of the year ---

std::vector<std::shared_ptr<SportsPlayer>> BaseballDraftClass::GeneratePlayers() {
    listBatters = BaseballGenerator::GenerateListBatters(BATTERS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    listPitchers = BaseballGenerator::GenerateListPitchers(PITCHERS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    // Needs both lists filled, as it ranks whatever AllProspects finds at this moment.
    RankProspects();
    std::vector<std::shared_ptr<SportsPlayer>> generated(listBatters.begin(), listBatters.end());
    generated.insert(generated.end(), listPitchers.begin(), listPitchers.end());
    return generated;
}

void BaseballDraftClass::RankProspects() {
    const auto ranked = SortedByDrawnKey(AllProspects(), [](const BaseballPlayer& p) {
        // Up to 5 percent of noise either way lets close prospects swap places: a 60 lands between
        // 57 and 63, a 64 between 60.8 and 67.2.
        return GetDraftRating(p) * RandomExtension::NextDouble(0.95, 1.05);
    });
    listRankedPlayers.clear();
    for (const auto& p : ranked) listRankedPlayers.push_back(p->Id);
}

// --- Lookups ---

std::shared_ptr<SportsPlayer> BaseballDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& b : listBatters)
        if (b && b->Id == playerId) return b;
    for (const auto& p : listPitchers)
        if (p && p->Id == playerId) return p;
    return nullptr;
}

int BaseballDraftClass::GetPlayersCount() const { return static_cast<int>(listBatters.size() + listPitchers.size()); }

// The player's type picks the list and his Id the entry; a player who is not there changes
// nothing. His Id stays in listRankedPlayers, so the ranks of the others do not move up as the
// draft goes on.
void BaseballDraftClass::RemovePlayerFromList(const SportsPlayer& player) {
    auto drop = [&](auto& list) {
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->Id == player.Id; });
        if (found != list.end()) list.erase(found);
    };
    if (dynamic_cast<const BaseballBatter*>(&player))
        drop(listBatters);
    else if (dynamic_cast<const BaseballPitcher*>(&player))
        drop(listPitchers);
}

// Ranks count from 0 for the best prospect; -1 means he was not ranked.
int BaseballDraftClass::getDraftRankingByQelStaff(const SportsPlayer& player) const {
    auto found = std::find(listRankedPlayers.begin(), listRankedPlayers.end(), player.Id);
    return found == listRankedPlayers.end() ? -1 : static_cast<int>(found - listRankedPlayers.begin());
}

// --- Scouting ---

int BaseballDraftClass::ChanceToRevealProspect() const {
    const DraftScouts& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
    // The leader's part is cut to a whole number: a LeaderSkill of 87 adds 8, and no leader adds
    // 0.
    const int base = scouts.LeaderScout ? scouts.LeaderScout->LeaderSkill / 10 : 0;
    // A roll under 50 asks the pitching scout, any other the batting scout. The sum is returned
    // without being held to a range.
    if (RandomExtension::RollD100() < 50) {
        const auto& scout = scouts.PitchingScout;
        if (!scout) return base + CHANCE_WITHOUT_SCOUT;
        return base + scout->GetPitchingSkillForDraft() + scout->GetAccuracyMalusForScoutingProbability();
    }
    const auto& scout = scouts.BattingScout;
    if (!scout) return base + CHANCE_WITHOUT_SCOUT;
    return base + scout->GetBattingSkillForDraft() + scout->GetAccuracyMalusForScoutingProbability();
}

bool BaseballDraftClass::AutoScoutDraft() {
    const DraftScouts& scouts = ScoutingEngine::GetInstance().GetDraftScouts();
    // Has to come first, since the three scouts are dereferenced below without a check.
    if (scouts.HasMissingScout()) return false;
    const double leader = scouts.LeaderScout->LeaderSkill / 2000.0;
    // The spread is how far a scout may misjudge a rating. BattingSkill 80 with LeaderSkill 100
    // gives 0.25 - 0.16 - 0.05 = 0.04, so ratings are multiplied by 0.96 to 1.04. The floor at 0
    // keeps the range from turning inside out.
    const double battingSpread = std::max(0.25 - scouts.BattingScout->BattingSkill / 500.0 - leader, 0.0);
    const double pitchingSpread = std::max(0.25 - scouts.PitchingScout->PitchingSkill / 500.0 - leader, 0.0);
    const auto ordered = SortedByDrawnKey(AllProspects(), [&](const BaseballPlayer& p) {
        const double m = IsBatter(p) ? battingSpread : pitchingSpread;
        return GetDraftRating(p) * RandomExtension::NextDouble(1 - m, 1 + m);
    });
    // The leader's accuracy shifts the split between batters and pitchers, but the total stays at
    // 20.
    size_t batters = 10, pitchers = 10;
    switch (scouts.LeaderScout->ScoutingAccuracy) {
    case Accuracy::LOW: batters = 5, pitchers = 15; break;
    case Accuracy::HIGH: batters = 15, pitchers = 5; break;
    default: break;
    }
    AddFavoritesOf(ordered, true, batters);
    AddFavoritesOf(ordered, false, pitchers);
    HasUsedAutoScouting = true;
    return true;
}

void BaseballDraftClass::AddFavoritesOf(const std::vector<std::shared_ptr<BaseballPlayer>>& ordered, bool batters,
                                        size_t count) {
    for (const auto& p : ordered) {
        if (count == 0) return;
        if (IsBatter(*p) != batters) continue;
        // Counted before the duplicate check, so a prospect who is already a favorite uses up a
        // place: with a count of 5 and two of them known, three are added.
        --count;
        if (std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), p->Id) == listFavoritePlayers.end())
            listFavoritePlayers.push_back(p->Id);
    }
}

// --- Sons of legends ---

bool BaseballDraftClass::AddProspectsFromHallOfFame(const Season& season) {
    const auto& hall = season.MapHallOfFame;
    if (hall.empty()) return false;
    const std::string teamId = ListExtensions::Sample(hall.keys());
    const std::shared_ptr<SportsPlayer> legend = ListExtensions::Sample(hall.at(teamId));
    // An empty hall or a null legend ends the attempt before the chance is rolled.
    if (!legend) return false;
    if (RandomExtension::RollD100() >= CHANCE_FOR_LEGEND_SON) return false;
    const std::string name = legend->Name + LEGEND_SON_SUFFIX;
    std::shared_ptr<BaseballPlayer> son;
    // A legend who is not a batter gets a pitcher for a son.
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(legend.get())) {
        auto b = BaseballBatter::GenerateBatter(name, batter->preferedPosition, SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
        b->preferedPosition = batter->preferedPosition; // the generator may have made him a hitter only
        listBatters.push_back(b);
        son = b;
    } else {
        auto p = BaseballPitcher::GeneratePitcher(name, SportsPlayer::PLAYER_LEVEL_ROOKIE, true, 0);
        listPitchers.push_back(p);
        son = p;
    }
    son->FirstName = legend->FirstName;
    // The son goes to the bottom of the ranking whatever his rating; without this entry his rank
    // would read as -1.
    listRankedPlayers.push_back(son->Id);
    return true;
}

// --- Grades and sort keys ---

int BaseballDraftClass::GetDraftRating(const BaseballPlayer& player) { return BaseballRatingHelper::GetDraftRating(player); }

// Sends the player to the overload for his actual type; one who is neither batter nor pitcher
// grades 0.
int BaseballDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) return GetDraftPickQuality(*batter, draftRound);
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) return GetDraftPickQuality(*pitcher, draftRound);
    return 0;
}

int BaseballDraftClass::GetDraftPickQuality(const BaseballBatter& player, int draftRound) const {
    const double q = player.CareerOps() + player.Potential / 100.0;
    // The tests run in order, so above 0.85 must be asked before above 0.8, and 0.75 to 0.8 falls
    // through to 40. Example: CareerOps 0.70 and Potential 8 give 0.78, so 40; DefenseRating 70
    // adds 10, speed 70 adds 5 and round 3 adds 60, for 115.
    int64_t grade = q < 0.6 ? -20 : q < 0.7 ? 0 : q < 0.75 ? 20 : q > 0.85 ? 70 : q > 0.8 ? 60 : 40;
    if (player.DefenseRating > 60) grade += player.DefenseRating - 60;
    if (player.DefenseRating < 20) grade += player.DefenseRating - 20;
    const int speed = BaseballRatingHelper::GetSpeedRating(player);
    if (speed > 60) grade += (speed - 60) / 2;
    if (speed < 20) grade -= (20 - speed) / 2;
    // Later rounds raise the grade, so the same player counts as a better pick the later he is
    // taken. A total below zero becomes 0, as with -30 in round 1.
    return Platform::SaturateToInt32(std::max<int64_t>(grade + 20 * int64_t{draftRound}, 0));
}

int BaseballDraftClass::GetDraftPickQuality(const BaseballPitcher& player, int draftRound) const {
    // Example: an ERA rating of 55, round 2 and Potential 6 give 55 + 40 + 6 = 101. Unlike the
    // batter's grade, this one has no floor at zero.
    return Platform::SaturateToInt32(int64_t{BaseballRatingHelper::GetEraRating(player)} + 20 * int64_t{draftRound} +
                                     player.Potential);
}

int BaseballDraftClass::GetBattersStrategySorter(const BaseballBatter& player, int strategy) {
    switch (strategy) {
    case 0:
        // Hitting weighs two and a half times as much as power: 60 and 50 give 150 + 50 = 200.
        return Platform::TruncateToInt(BaseballRatingHelper::GetHittingRating(player) * 2.5 +
                                       BaseballRatingHelper::GetPowerRating(player));
    case 1: return BaseballRatingHelper::GetPowerRating(player);
    case 2:
        // CareerOps is scaled by 100 to stand beside a rating: 0.75 with a defense of 55 gives
        // 130.
        return Platform::TruncateToInt(player.CareerOps() * 100 + BaseballRatingHelper::GetDefenseRating(player));
    case 3: return BaseballRatingHelper::GetDefenseRating(player);
    case 4:
    case 5: return Platform::TruncateToInt(player.CareerOps() + player.Potential / 50);
    default: return 0;
    }
}

int BaseballDraftClass::GetPitchersStrategySorter(const BaseballPitcher& player, int strategy) {
    // Widened to 64 bits so that the sums below saturate instead of overflowing.
    const int64_t era = BaseballRatingHelper::GetEraRating(player);
    switch (strategy) {
    case 0: return static_cast<int>(era);
    case 1:
        return Platform::SaturateToInt32(era + BaseballRatingHelper::GetCommandRating(player) +
                                         BaseballRatingHelper::GetStrikeoutsRating(player));
    case 2: return Platform::SaturateToInt32(era + BaseballRatingHelper::GetDefenseRating(player));
    case 3: return GetDraftRating(player);
    case 4:
    // Potential counts double here: an ERA rating of 50 with Potential 8 gives 66.
    case 5: return Platform::SaturateToInt32(era + 2 * int64_t{player.Potential});
    // An unknown strategy gives each pitcher the same key, so it does not tell them apart.
    default: return 0;
    }
}

} // namespace VexoEngine20
