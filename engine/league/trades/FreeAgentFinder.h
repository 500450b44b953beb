#pragma once
// The contract offers an AI team makes to the free agents in the offseason: the team's budget is
// spent need by need, the largest need first, with at most 3 offers per call. Generic over the
// sport's player type T (a SportsPlayer).
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ListExtensions.h"
#include "engine/core/Pair.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

class FreeAgentFinder {
public:
    static constexpr int MAX_OFFERS_PER_CALL = 3;
    static constexpr int MAX_BUDGET_OFFSEASON_DAY = 20;
    static constexpr double MAX_OFFER = 40;
    static constexpr double MAX_PITCHER_OFFER = 30;

    template <class T>
    static void SearchForPotentialFreeAgents(const SportsTeam& team, const std::vector<std::shared_ptr<T>>& listPlayers,
                                             int offseasonDay) {
        if (!(team.moneyForFreeAgents() > 0)) return;
        auto needs = team.listTeamNeeds();
        std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.Item2 > b.Item2; });
        double budget = team.moneyForFreeAgents();
        int offers = 0;
        for (const auto& need : needs) {
            if (!(need.Item2 > 0)) continue;
            std::vector<std::shared_ptr<T>> candidates;
            for (const auto& p : listPlayers)
                if (p && p->IsPlayingAtPosition(need.Item1)) candidates.push_back(p);
            if (auto offer = GetPlayerForOffer(team, candidates, need, budget, offseasonDay > MAX_BUDGET_OFFSEASON_DAY)) {
                offer->first->ListOfferedContract.push_back(offer->second);
                ++offers;
                budget -= offer->second->money;
            }
            if (offers == MAX_OFFERS_PER_CALL) return;
        }
    }

    template <class T>
    static std::optional<std::pair<std::shared_ptr<T>, std::shared_ptr<SportsContract>>>
    GetPlayerForOffer(const SportsTeam& team, const std::vector<std::shared_ptr<T>>& listPlayers,
                      const Pair<std::string, double>& need, double money, bool canGoWithMaxBudget) {
        const double weight = need.Item2;
        double maxBudget = canGoWithMaxBudget ? money : std::floor(money * std::min(1.0, std::max(0.2, weight - 1)));
        const int strategy = team.EconomyStrategy;
        if (strategy == SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE) maxBudget = 24;
        else if (strategy == SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE) maxBudget = 32;
        else if (maxBudget <= 0) return std::nullopt;

        std::vector<std::shared_ptr<T>> affordable;
        for (const auto& p : listPlayers) {
            if (!p) continue;
            const double price = p->GetPlayerPriceForTrade();
            if (price < maxBudget && p->MinAskedPriceForContract < maxBudget && price < 1.2 * money) affordable.push_back(p);
        }
        if (affordable.empty()) return std::nullopt;
        std::stable_sort(affordable.begin(), affordable.end(),
                         [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
        if (affordable.size() > 5) affordable.resize(5);
        std::shared_ptr<T> player = ListExtensions::Sample(affordable);
        if (player->hasAlreadyReceivedOfferFromTeam(team.Id)) return std::nullopt;

        const double offer = OfferPrice(team, *player, weight, maxBudget, money);
        if (offer > money) return std::nullopt;
        int years = player->GetYearsWantedForContract();
        if (strategy == SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE || team.EconomyIsRebuilding) years = std::min(years, 3);
        auto contract = std::make_shared<SportsContract>(years, offer, false, false, team.Id, team.Popularity());
        return std::make_pair(player, contract);
    }

    // Baseball: a batter asked 30 or more with a projected WAR below 5 is offered floor(6 x WAR).
    static double AdjustOfferPricePerGameType(const SportsPlayer& player, double offerPrice);

    // The need factor of a need weight (step 6 before the asked-price rule).
    static double GetNeedFactor(double weight);

private:
    // Steps 6 to 13: the offer's money, rounded, before it is compared with the budget.
    static double OfferPrice(const SportsTeam& team, SportsPlayer& player, double weight, double maxBudget, double money);
};

} // namespace VexoEngine20
