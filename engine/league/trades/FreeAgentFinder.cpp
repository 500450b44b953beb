/*
 * Turns a free agent's market price into the money a team offers him. OfferPrice limits the price
 * by budget and need, lifts it above the asked price, lets AdjustOfferPricePerGameType correct it
 * for the sport, then applies the team's economy strategy. The general and pitcher caps come after
 * the strategy, and rounding comes last.
 */
#include "engine/league/trades/FreeAgentFinder.h"

#include "engine/core/DataContainer.h"
#include "engine/league/SportLeagueRules.h"

namespace VexoEngine20 {

double FreeAgentFinder::GetNeedFactor(double weight) {
    if (weight > 1.5 && weight < 2) return 0.9;
    if (weight >= 2.1) return 1.2;
    return 1.0;
}

double FreeAgentFinder::AdjustOfferPricePerGameType(const SportsPlayer& player, double offerPrice) {
    if (DataContainer::Instance().Type != DataContainer::GameType::Baseball || offerPrice < 30) return offerPrice;
    const auto& rules = SportLeagueRules::Current();
    if (!rules.IsBatter(player)) return offerPrice;
    const double war = rules.GetProjectedWar(player).value_or(0);
    return war < 5 ? std::floor(6 * war) : offerPrice;
}

double FreeAgentFinder::OfferPrice(const SportsTeam& team, SportsPlayer& player, double weight, double maxBudget, double) {
    double factor = GetNeedFactor(weight);
    // An asked price narrows the factor: 0.9 rises to 1.0, while 1.0 and 1.2 both become 1.1.
    if (player.MinAskedPriceForContract > 0) factor = factor < 1 ? 1.0 : 1.1;
    const double marketPrice = player.GetPlayerPriceForTrade();
    const double price = std::min(marketPrice, factor * maxBudget);
    // Stays at least 1 above the asked price: asked 19 with a price of 20 gives max(19 + 1 + 2,
    // 20) = 22.
    double offer = std::max(player.MinAskedPriceForContract + 1 + std::fabs(std::trunc(price) * 0.1), price);
    offer = AdjustOfferPricePerGameType(player, offer);

    const auto& rules = SportLeagueRules::Current();
    switch (team.EconomyStrategy) {
    case SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE: offer = std::min(offer, 32.0); break;
    case SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE: offer = std::min(offer, 24.0); break;
    case SportsTeam::ECONOMY_STRATEGY_SABERMETRICS:
        // A projected WAR of 3.2 caps the offer at 19; without a projection there is no cap.
        if (auto war = rules.GetProjectedWar(player))
            offer = std::min(offer, std::max(1.0, static_cast<double>(Platform::RoundHalfToEvenToInt(6 * *war))));
        break;
    case SportsTeam::ECONOMY_STRATEGY_NEGOTIATE: offer *= 0.9; break;
    default: break;
    }
    offer = std::min(offer, MAX_OFFER);
    if (rules.IsPitcher(player)) offer = std::min(offer, MAX_PITCHER_OFFER);
    return Platform::RoundHalfToEvenToInt(offer);
}

} // namespace VexoEngine20
