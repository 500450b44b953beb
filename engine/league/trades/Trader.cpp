/*
 * Judges trades between two teams: ratings and draft picks become values on two different curves,
 * payrolls are projected past the swap, and stale offers are dropped.
 * IsTradeAcceptableForSecondTeam is the centre: hard refusals come first, then a shortcut for
 * small deals, then a comparison of both sides' summed values. The sport is read from the shared
 * DataContainer and changes both the refusals and the pick values. Trade blocks and offer lists
 * belong to the caller and are changed in place.
 */
#include "engine/league/trades/Trader.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/StringExtensions.h"
#include "engine/league/Season.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/trades/TradeOffer.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

using GameType = DataContainer::GameType;

GameType CurrentType() { return DataContainer::Instance().Type; }

double CurrentMoney(const SportsPlayer& p) { return p.CurrentContract ? p.CurrentContract->money : 0.0; }

// A null list contains nothing, so the result of a map lookup can be passed in directly.
bool Contains(const std::vector<std::string>* ids, const std::string& id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

} // namespace

// A quadratic curve, with the factor applied before truncation toward zero. Off the block, rating
// 80 gives 271.36 - 49.456 - 60 = 161.904, so 161. Low ratings go negative: 45 gives -1.
int32_t Trader::GetTradeValueFromRating(int32_t rating, bool isOnTradeBlock) {
    const double r = rating;
    const double factor = isOnTradeBlock ? TRADE_BLOCK_FACTOR : 1.0;
    return Platform::TruncateToInt((0.0424 * r * r - 0.6182 * r - 60) * factor);
}

int32_t Trader::GetPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock) {
    return GetTradeValueFromRating(player.GetPlayerRatingForTrade(), isOnTradeBlock);
}

// The pick is priced as a player of an assumed rating, never below 60. Position 10 in round 1
// gives 90 - 5 - 8 = 77, worth 143. The halving is integer division, so positions 10 and 11 are
// worth the same.
int32_t Trader::GetDraftPickValue(int32_t position, int32_t round) {
    return GetTradeValueFromRating(std::max(90 - position / 2 - 8 * round, 60), false);
}

// Below 85 the value is simply rating plus potential: 80 and 3 give 83. From 85 on the cubic takes
// over and potential no longer counts; 85 itself gives 112.
int32_t Trader::GetCoachTradeValueFromRating(double rating, int32_t potential) {
    if (rating < 85) return Platform::TruncateToInt(rating + potential);
    const double r = rating;
    // The powers first, as the curve is written: r = 90 gives 164 and r = 100 gives 300.
    return Platform::TruncateToInt(0.0397 * (r * r * r) - 10.714 * (r * r) + 973.29 * r - 29589);
}

int32_t Trader::GetCoachPlayerTradeRating(const SportsPlayer& player) {
    return GetCoachTradeValueFromRating(player.GetPlayerRating(), player.Potential);
}

int32_t Trader::GetCoachDraftPickValue(int32_t position, int32_t round) {
    // Position 10 in round 1 gives rating 70 and potential 2, so 72.
    if (CurrentType() == GameType::Football)
        return GetCoachTradeValueFromRating(std::max(90 - position - 10 * round, 50), 3 - round);
    // The same pick gives rating 60 and potential 1 here, so 61. This branch has no lower limit on
    // the rating.
    return GetCoachTradeValueFromRating(85 - position - 15 * round, 2 - round);
}

std::pair<double, double> Trader::getTeamPayrollWithTrade(const SportsTeam& team, const PlayerList& receivedPlayers,
                                                          const PlayerList& sentPlayers) {
    double current = team.currentPayroll();
    double next = team.nextYearPayroll();
    for (const auto& p : receivedPlayers) {
        if (!p) continue;
        current += CurrentMoney(*p);
        next += p->getNextYearMoneyContract();
    }
    for (const auto& p : sentPlayers) {
        if (!p) continue;
        current -= CurrentMoney(*p);
        next -= p->getNextYearMoneyContract();
    }
    // Each year is held at zero separately, and only after all players are counted, so the order
    // of the players does not affect the clamp.
    return {std::max(0.0, current), std::max(0.0, next)};
}

bool Trader::IsTradeAcceptableRegardingTeamMoney(const SportsTeam& team, const PlayerList& sentPlayers,
                                                 const PlayerList& receivedPlayers) {
    // The received players come first in this call but last in this method's own parameters. Both
    // lists have the same type, so the compiler would not notice a swap.
    const auto [current, next] = getTeamPayrollWithTrade(team, receivedPlayers, sentPlayers);
    return team.TeamMoney() >= current && team.TeamMoney() >= next;
}

// The order of the tests matters. A current contract above the maximum fails whatever follows it;
// otherwise a next contract, if there is one, decides alone.
bool Trader::IsContractFair(SportsPlayer& player) {
    const auto& c = player.CurrentContract;
    const auto& n = player.NextContract;
    if (c && c->money > FAIR_CONTRACT_MAX_MONEY) return false;
    if (n) return !(n->money > FAIR_CONTRACT_MAX_MONEY || n->money > FAIR_CONTRACT_PRICE_FACTOR * player.GetPlayerPriceForTrade());
    if (!c) return true;
    // Contracts of 8 or less pass without a look at the market price. This is reached only when
    // there is no next contract.
    if (c->money <= 8) return true;
    return c->money <= FAIR_CONTRACT_PRICE_FACTOR * player.GetPlayerPriceForTrade();
}

// Apart from HARD_REFUSAL and the early 0, the result is the second team's value minus the first
// team's, so a positive number means the second team gives up more than it gets. The trade block
// and both pick lists may be null, and a negative draft position means unknown.
int32_t Trader::IsTradeAcceptableForSecondTeam(const PlayerList& firstTeamPlayers, const PlayerList& secondTeamPlayers,
                                               const std::vector<std::string>* secondTeamTradeBlock,
                                               const std::vector<int32_t>* firstTeamPicks,
                                               const std::vector<int32_t>* secondTeamPicks, int32_t firstTeamDraftPosition,
                                               int32_t secondTeamDraftPosition, int32_t maxAutoTradeQualityTreshold) {
    const GameType type = CurrentType();
    const bool firstGivesPick = firstTeamPicks && !firstTeamPicks->empty();
    const bool secondGivesPick = secondTeamPicks && !secondTeamPicks->empty();

    // 1. Something must change hands on both sides.
    if (type != GameType::Soccer &&
        ((secondTeamPlayers.empty() && !secondGivesPick) || (firstTeamPlayers.empty() && !firstGivesPick)))
        return HARD_REFUSAL;
    // 2. Basketball keeps its stars.
    if (type == GameType::Basketball) {
        const bool offersLegend =
            std::any_of(firstTeamPlayers.begin(), firstTeamPlayers.end(), [](const auto& p) { return p && p->IsLegendary(); });
        for (const auto& p : secondTeamPlayers) {
            if (!p) continue;
            // Holds even when the other side offers a legendary player; that exchange only lifts
            // the next refusal.
            if (p->GetPlayerRating() > 94) return HARD_REFUSAL;
            if (p->IsLegendary() && !offersLegend) return HARD_REFUSAL;
        }
    }
    // 3. No bad contract is taken on.
    for (const auto& p : firstTeamPlayers)
        if (p && !IsContractFair(*p)) return HARD_REFUSAL;
    // 4. A small deal where the offered side is plainly better is taken at once.
    std::shared_ptr<SportsPlayer> bestWanted;
    for (const auto& p : secondTeamPlayers)
        if (p && (!bestWanted || p->GetPlayerRatingForTrade() > bestWanted->GetPlayerRatingForTrade())) bestWanted = p;
    std::shared_ptr<SportsPlayer> bestOffered;
    for (const auto& p : firstTeamPlayers)
        if (p && (!bestOffered || p->GetPlayerRating() > bestOffered->GetPlayerRating())) bestOffered = p;
    // Both the best player and the total must win. A 75 with potential 3 against a single 74
    // passes, as 75 > 74 and 78 > 74, if 74 is below the threshold. Add a wanted 60 and 78 no
    // longer beats 134, so the curves decide.
    if (bestWanted && bestWanted->GetPlayerRatingForTrade() < maxAutoTradeQualityTreshold && !firstGivesPick &&
        !secondGivesPick && bestOffered && bestOffered->GetPlayerRating() > bestWanted->GetPlayerRatingForTrade()) {
        int64_t offered = 0, wanted = 0;
        for (const auto& p : firstTeamPlayers)
            if (p) offered += int64_t{p->GetPlayerRating()} + p->Potential;
        for (const auto& p : secondTeamPlayers)
            if (p) wanted += p->GetPlayerRatingForTrade();
        if (offered > wanted) return 0;
    }
    // 5. The value curves.
    int64_t a = 0, b = 0;
    // An offered player adds value only above 70 for rating plus potential, so 65 with 5 adds
    // nothing. This keeps a pile of weak players from buying a good one.
    for (const auto& p : firstTeamPlayers)
        if (p && p->GetPlayerRating() + p->Potential > 70) a += GetCoachPlayerTradeRating(*p);
    for (const auto& p : secondTeamPlayers)
        if (p) b += GetPlayerTradeRating(*p, Contains(secondTeamTradeBlock, p->Id));
    Logger::Log(StringExtensions::Format("first team rating: {0}. Second team rating: {1}", a, b));
    // 6. Picks count only when both draft positions are known.
    if (firstTeamDraftPosition < 0 || secondTeamDraftPosition < 0) return Platform::SaturateToInt32(b - a);
    // 7.
    if (firstTeamPicks)
        for (int32_t round : *firstTeamPicks) a += GetCoachDraftPickValue(firstTeamDraftPosition, round);
    // The two sides price picks differently: outside football, position 10 in round 1 counts 61
    // when offered but 143 when wanted.
    if (secondTeamPicks)
        for (int32_t round : *secondTeamPicks) b += GetDraftPickValue(secondTeamDraftPosition, round);
    Logger::Log(StringExtensions::Format("After draft pick values: first team rating: {0}. Second team rating: {1}", a, b));
    // The sums are 64-bit, and the difference is clamped to the 32-bit range instead of wrapping.
    return Platform::SaturateToInt32(b - a);
}

// All or nothing: one unknown id discards the whole result. An empty id list gives an empty list,
// not nullopt.
std::optional<Trader::PlayerList> Trader::GetPlayersOfTeam(const SportsTeam& team, const std::vector<std::string>& playerIds) {
    PlayerList players;
    players.reserve(playerIds.size());
    for (const auto& id : playerIds) {
        auto player = team.getPlayerById(id);
        if (!player) return std::nullopt;
        players.push_back(std::move(player));
    }
    return players;
}

// The result points into the caller's map, so it must not outlive that map. Null means there is no
// map or no entry for the team.
const std::vector<std::string>* Trader::GetTeamTradeBlock(const TradeBlockMap* tradeBlock, const std::string& teamId) {
    return tradeBlock ? tradeBlock->find(teamId) : nullptr;
}

void Trader::AddPlayerToTradeBlock(TradeBlockMap& tradeBlock, const std::string& teamId, const std::string& playerId) {
    tradeBlock[teamId].push_back(playerId);
}

bool Trader::IsPlayerInTradeBlock(const TradeBlockMap& tradeBlock, const std::string& teamId, const std::string& playerId) {
    return Contains(tradeBlock.find(teamId), playerId);
}

void Trader::RemovePlayerToTradeBlock(TradeBlockMap& tradeBlock, const std::string& teamId, const std::string& playerId) {
    auto* ids = tradeBlock.find(teamId);
    if (!ids) return;
    // Erases the first match only, and the team's entry stays in the map even when its list
    // becomes empty.
    if (auto it = std::find(ids->begin(), ids->end(), playerId); it != ids->end()) ids->erase(it);
}

bool Trader::CleanTradeOffers(const Season& season, OfferList* listOffers) {
    if (!listOffers) return false;
    auto allOnTeam = [&season](const std::string& teamId, const std::vector<std::string>& playerIds) {
        const auto team = season.GetTeamById(teamId);
        // A team gone from the season can trade nobody: its offers are as stale as a gone player's.
        if (!team) return false;
        // An empty id list passes, so a money offer depends on both teams existing and on the
        // wanted players still being with the second team.
        return std::all_of(playerIds.begin(), playerIds.end(), [&](const auto& id) { return team->getPlayerById(id) != nullptr; });
    };
    const auto before = listOffers->size();
    std::erase_if(*listOffers, [&](const std::shared_ptr<TradeOffer>& offer) {
        return !offer || !allOnTeam(offer->proposingTeamId, offer->listProposingTeamPlayersId) ||
               !allOnTeam(offer->secondTeamId, offer->listWantedPlayersId);
    });
    // True tells the caller that at least one offer was removed; null entries count as removed
    // offers too.
    return listOffers->size() != before;
}

} // namespace VexoEngine20
