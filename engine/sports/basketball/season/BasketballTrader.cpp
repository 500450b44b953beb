/*
 * Proposes trades between teams, tests them and carries them out. The AI path looks for a partner
 * that can fill a team's pressing need and records a TradeOffer, which moves nobody until
 * AcceptTrade looks the named players up again. The user's path goes through
 * ValidateTradeOfPlayers, with MakeItWork suggesting what to add to an offer. Both ways of
 * carrying out a trade finish their checks before the first player moves, so a refused trade
 * leaves the rosters as they were. They share one test of payroll and roster size.
 */
#include "engine/sports/basketball/season/BasketballTrader.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "engine/core/Logger.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"

namespace VexoEngine20 {
namespace {

using PlayerList = BasketballTrader::PlayerList;
using BasketballPlayerPtr = BasketballTrader::BasketballPlayerPtr;

// A missing list counts as an empty one, so callers can pass a null trade block.
bool IsListed(const std::vector<std::string>* ids, const std::string& id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// Team needs are keyed by position as text, so a player's position must be turned into the same
// form before it is compared.
std::string PositionText(const BasketballPlayer& p) { return std::to_string(p.Position); }

// The best-rated first, roster order on ties.
template <class List>
void SortByRatingBestFirst(List& players) {
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
}

// Takes the list by value, so sorting does not disturb the caller's order. An empty list gives a
// null pointer.
template <class List>
typename List::value_type BestRated(List players) {
    SortByRatingBestFirst(players);
    return players.empty() ? typename List::value_type{} : players.front();
}

// The named players of the team in roster order; none when a named player is missing or named
// twice, so that a stale offer moves nobody.
std::optional<PlayerList> NamedPlayersInRosterOrder(const BasketballTeam& team, const std::vector<std::string>& ids) {
    const std::unordered_set<std::string> named(ids.begin(), ids.end());
    // A repeated id makes the set smaller than the list: three ids with one of them twice leave
    // two in the set, and the offer is rejected.
    if (named.size() != ids.size()) return std::nullopt;
    PlayerList players;
    for (const auto& p : team.ListPlayers)
        if (p && named.count(p->Id)) players.push_back(p);
    if (players.size() != ids.size()) return std::nullopt;
    return players;
}

// Every player is a distinct member of the team, as player equality counts (same kind, same id).
bool AreAllOnTeam(const PlayerList& players, const BasketballTeam& team) {
    std::unordered_set<std::string> seen;
    for (const auto& p : players) {
        if (!p || !dynamic_cast<const BasketballPlayer*>(p.get()) || !seen.insert(p->Id).second) return false;
        if (std::none_of(team.ListPlayers.begin(), team.ListPlayers.end(),
                         [&](const auto& r) { return r && r->Equals(p.get()); }))
            return false;
    }
    return true;
}

// Expects a list without null players; MakeItWork filters them out beforehand.
int64_t SumOfRatings(const PlayerList& players) {
    int64_t sum = 0;
    for (const auto& p : players) sum += p->GetPlayerRating();
    return sum;
}

// The other team's verdict on players alone: no picks are passed, and -1 stands in for both draft
// positions. MakeItWork reads a result of 0 or less as acceptance.
int32_t Rule(const PlayerList& offered, const PlayerList& wanted, const std::vector<std::string>* tradeBlock) {
    return Trader::IsTradeAcceptableForSecondTeam(offered, wanted, tradeBlock, nullptr, nullptr, -1, -1,
                                                  BasketballTrader::TRADE_ACCEPTANCE_THRESHOLD);
}

} // namespace

// ---- AI offers ----

BasketballTrader::OfferList BasketballTrader::generateTradeOffersBetweenTeams(const TeamList& listTeams,
                                                                              const std::string& playerTeamId,
                                                                              IAnalyticsSender*) {
    // Each AI team with a pressing need tries the others in league order and stops at its first
    // success, so it adds at most one offer per call. The user's team makes no proposals here but
    // can be asked for a player.
    OfferList offers;
    for (const auto& team : listTeams) {
        if (!team || team->Id == playerTeamId) continue;
        NeedMap mapTeamNeeds;
        // When a position appears more than once, the first entry above the limit counts. A need
        // exactly at PRESSING_NEED is not pressing.
        for (const auto& need : team->listTeamNeeds())
            if (need.Item2 > PRESSING_NEED && !mapTeamNeeds.contains(need.Item1)) mapTeamNeeds.set(need.Item1, need.Item2);
        if (mapTeamNeeds.empty()) continue;
        for (const auto& other : listTeams) {
            if (!other) continue;
            if (findPotentialTradeWithTeam(nullptr, *other, *team, mapTeamNeeds, offers, other->Id == playerTeamId)) break;
        }
    }
    return offers;
}

// Picks the one player that team wants most from otherTeam, then looks for someone to give in
// return. It appends an offer and returns true on success, which tells the caller to stop
// searching.
bool BasketballTrader::findPotentialTradeWithTeam(const Trader::TradeBlockMap* tradeBlock, const BasketballTeam& otherTeam,
                                                  const BasketballTeam& team, const NeedMap& mapTeamNeeds,
                                                  OfferList& listOffers, bool isPlayerTeam) {
    if (otherTeam.Id == team.Id) return false;
    auto isNeeded = [&](const BasketballPlayer& p) { return mapTeamNeeds.contains(PositionText(p)); };

    std::vector<BasketballPlayerPtr> wanted;
    const auto* userBlock = Trader::GetTeamTradeBlock(tradeBlock, otherTeam.Id);
    // A filled trade block limits the request to the players on it and lifts the rating limit. If
    // none of them plays a needed position, there is no offer; the rest of the roster is not tried
    // instead.
    if (isPlayerTeam && userBlock && !userBlock->empty()) {
        // The user has said whom he would let go: ask for one of them, however good.
        for (const auto& p : otherTeam.ListPlayers)
            if (p && IsListed(userBlock, p->Id) && isNeeded(*p)) wanted.push_back(p);
    } else {
        // Without a block, players rated MIN_UNTOUCHABLE_RATING or higher are not asked for.
        for (const auto& p : otherTeam.ListPlayers)
            if (p && isNeeded(*p) && p->GetPlayerRating() < MIN_UNTOUCHABLE_RATING) wanted.push_back(p);
    }
    // Only the best wanted player is pursued. If no return can be found for him, a lesser one is
    // not tried with this partner.
    const auto playerInExchange = BestRated(std::move(wanted));
    if (!playerInExchange) return false;

    // The partner's needs from the least pressing up: it gives up first where it hurts least.
    auto otherNeeds = otherTeam.listTeamNeeds();
    std::stable_sort(otherNeeds.begin(), otherNeeds.end(), [](const auto& a, const auto& b) { return a.Item2 < b.Item2; });
    for (const auto& need : otherNeeds) {
        const auto own = getEligiblePlayerForTrade(*playerInExchange, team, need, mapTeamNeeds);
        if (!own) continue;
        // The first list is what the proposing team receives and the second what it gives;
        // swapping them would test the wrong payrolls. On failure the partner's next need is
        // tried, not another player for the same position.
        if (!isTradeAcceptableWithMoneyAndRoster(team, otherTeam, {playerInExchange}, {own})) continue;
        Logger::Log("Trade offer generated between " + team.City + " and " + otherTeam.City + " sending " + own->Name +
                    " against " + playerInExchange->Name);
        listOffers.push_back(std::make_shared<TradeOffer>(team.Id, otherTeam.Id, std::vector<std::string>{own->Id},
                                                          std::vector<std::string>{playerInExchange->Id}, false, false));
        return true;
    }
    return false;
}

// Returns the first fitting player in roster order, not the best one. He must play the position
// the partner needs, be below the untouchable rating, and be close enough in rating to the wanted
// player.
BasketballPlayerPtr BasketballTrader::getEligiblePlayerForTrade(const BasketballPlayer& playerInExchange,
                                                                const BasketballTeam& team,
                                                                const Pair<std::string, double>& secondTeamNeed,
                                                                const NeedMap& firstTeamMapTeamNeeds) {
    const int32_t wantedRating = playerInExchange.GetPlayerRating();
    for (const auto& p : team.ListPlayers) {
        if (!p) continue;
        const std::string position = PositionText(*p);
        const int32_t rating = p->GetPlayerRating();
        if (position != secondTeamNeed.Item1) continue;
        if (rating >= MIN_UNTOUCHABLE_RATING) continue;
        // A gap equal to the maximum still passes. The subtraction is done in 64 bits so that it
        // cannot overflow.
        if (std::abs(int64_t{rating} - wantedRating) > MAX_TRADE_RATING_GAP) continue;
        // Never give away a player where the team itself is short.
        if (firstTeamMapTeamNeeds.contains(position)) continue;
        return p;
    }
    return nullptr;
}

// ---- The tests every trade passes ----

bool BasketballTrader::isTradeAcceptableWithMoneyAndRoster(const BasketballTeam& firstTeam,
                                                           const BasketballTeam& secondTeam,
                                                           const PlayerList& playersSentToFirst,
                                                           const PlayerList& playersSentToSecond) {
    // Tests both teams for money and then for roster size. The sent and received lists change
    // places for the second team, because what one gives the other receives.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           isTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           isTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

bool BasketballTrader::isTradeAcceptableRegardingRosterSize(const BasketballTeam& team, const PlayerList& listSentPlayers,
                                                            const PlayerList& listReceivedPlayers) {
    // The sizes are cast to signed before subtracting, as an unsigned difference could wrap round.
    // A team of 13 that sends two and receives one ends at 12, and that must be strictly above
    // MIN_ROSTER_AFTER_TRADE.
    const int64_t after = int64_t(team.ListPlayers.size()) + int64_t(listReceivedPlayers.size()) -
                          int64_t(listSentPlayers.size());
    return after > MIN_ROSTER_AFTER_TRADE;
}

// Adds the basketball threshold to the shared rule. Rule uses the same threshold, so a suggestion
// from MakeItWork and the verdict on the screen are measured alike.
int32_t BasketballTrader::IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                                         const PlayerList& listSecondTeamPlayers,
                                                         const std::vector<std::string>* secondTeamTradeBlock,
                                                         const std::vector<int32_t>* listFirstTeamPicksGiven,
                                                         const std::vector<int32_t>* listSecondTeamPicksGiven,
                                                         int32_t firstTeamDraftPosition, int32_t secondTeamDraftPosition) {
    return Trader::IsTradeAcceptableForSecondTeam(listFirstTeamPlayers, listSecondTeamPlayers, secondTeamTradeBlock,
                                                  listFirstTeamPicksGiven, listSecondTeamPicksGiven,
                                                  firstTeamDraftPosition, secondTeamDraftPosition,
                                                  TRADE_ACCEPTANCE_THRESHOLD);
}

// ---- Carrying trades out ----

TradeOutcome BasketballTrader::AcceptTrade(const TradeOffer& tradeOffer, BasketballTeam& firstTeam,
                                           BasketballTeam& secondTeam) {
    // Trading with oneself has to stop here: the move below adds a player and then removes him by
    // id, which on a single roster would work against itself.
    if (&firstTeam == &secondTeam || firstTeam.Id == secondTeam.Id) {
        Logger::Log(CANCELLED_PLAYER_GONE);
        return TradeOutcome::SameTeam;
    }
    // The offer stores ids, not players, and rosters may have changed since it was made. Looking
    // the names up now catches anyone who has left. A side with no players is refused as well.
    const auto outgoing = NamedPlayersInRosterOrder(firstTeam, tradeOffer.listProposingTeamPlayersId);
    const auto incoming = NamedPlayersInRosterOrder(secondTeam, tradeOffer.listWantedPlayersId);
    if (!outgoing || !incoming || outgoing->empty() || incoming->empty()) {
        Logger::Log(CANCELLED_PLAYER_GONE);
        return TradeOutcome::PlayerNotOnTeam;
    }
    // Payroll and roster size are tested again, since the teams may have changed after the offer
    // was generated.
    if (!isTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, *incoming, *outgoing)) {
        Logger::Log(CANCELLED_MONEY_OR_ROSTER);
        return TradeOutcome::NotEnoughMoneyOrRoster;
    }
    auto move = [](const PlayerList& players, BasketballTeam& from, BasketballTeam& to) {
        for (const auto& p : players) {
            Logger::Log(from.City + " sending " + p->Name);
            // Pending contract offers were made while he was on his old team, so they are dropped
            // before he moves.
            p->ListOfferedContract.clear();
            to.AddNewPlayer(p, false);
            from.RemovePlayerById(p->Id);
        }
    };
    // Both player lists were built before the first move, so removing players from a roster does
    // not disturb these loops.
    move(*outgoing, firstTeam, secondTeam);
    move(*incoming, secondTeam, firstTeam);
    return TradeOutcome::Done;
}

// Carries out a trade the user has agreed and returns false, with nothing changed, if a check
// fails. It does not ask the other team's opinion again; that verdict comes from
// IsTradeAcceptableForSecondTeam.
bool BasketballTrader::ValidateTradeOfPlayers(BasketballTeam& coachTeam, BasketballTeam& secondTeam,
                                              const PlayerList& coachTeamPlayers, const PlayerList& secondTeamPlayers,
                                              const std::vector<int32_t>& coachTeamPicks,
                                              const std::vector<int32_t>& secondTeamPicks) {
    if (&coachTeam == &secondTeam || coachTeam.Id == secondTeam.Id) return false;
    // An empty list passes this check, so one side may give nothing but picks.
    if (!AreAllOnTeam(coachTeamPlayers, coachTeam) || !AreAllOnTeam(secondTeamPlayers, secondTeam)) return false;
    // The verdict the screen asked for looks at neither rosters nor payrolls; a user trade must
    // not leave a team unable to field a side or to pay.
    if (!isTradeAcceptableWithMoneyAndRoster(coachTeam, secondTeam, secondTeamPlayers, coachTeamPlayers)) {
        Logger::Log(CANCELLED_MONEY_OR_ROSTER);
        return false;
    }
    // Unlike AcceptTrade, this move also costs the player morale and shifts popularity between the
    // teams.
    auto move = [](const PlayerList& players, BasketballTeam& from, BasketballTeam& to) {
        for (const auto& p : players) {
            p->ListOfferedContract.clear();
            p->AddOrRemoveMorale(-TRADE_MORALE_MALUS);
            from.RemovePlayerById(p->Id);
            to.AddNewPlayer(p, true);
            // What one team loses in popularity the other gains, up to the cap. With a cap of 5, a
            // player of popularity 3 shifts 3 points and one of popularity 20 shifts 5.
            const int32_t bonus = std::min(MAX_POPULARITY_BONUS, p->Popularity);
            from.AddPopularity(-bonus);
            to.AddPopularity(bonus);
        }
    };
    move(coachTeamPlayers, coachTeam, secondTeam);
    move(secondTeamPlayers, secondTeam, coachTeam);
    // Picks change hands after the players, once the checks have passed.
    GivePicksFromTrade(coachTeam, secondTeam, coachTeamPicks);
    GivePicksFromTrade(secondTeam, coachTeam, secondTeamPicks);
    return true;
}

// Records on the giving team who now owns its pick. A number other than FIRST_ROUND is treated as
// the second round.
void BasketballTrader::GivePicksFromTrade(BasketballTeam& givingTeam, const BasketballTeam& receivingTeam,
                                          const std::vector<int32_t>& listPicksGiven) {
    for (const int32_t round : listPicksGiven) {
        if (round == FIRST_ROUND)
            givingTeam.FirstPickTeamGivenToId = receivingTeam.Id;
        else
            givingTeam.SecondPickTeamGivenToId = receivingTeam.Id;
    }
}

// ---- The user's trade screen ----

std::optional<PlayerList> BasketballTrader::MakeItWork(const BasketballTeam& coachTeam,
                                                       const PlayerList& listOfferedPlayers,
                                                       const PlayerList& listWantedPlayers,
                                                       const std::vector<std::string>* secondTeamTradeBlock) {
    // Suggests a complete offer, made of the players already offered plus one or two from the
    // coach's roster. The result is empty when nothing suitable is found. Rosters are not changed.
    PlayerList wanted;
    for (const auto& p : listWantedPlayers)
        if (p) wanted.push_back(p);
    if (wanted.empty()) return std::nullopt;
    // The best wanted player sets the method: too good and no help is given, modest and plain
    // ratings are compared, in between and trade values are used.
    const int32_t starRating = BestRated(wanted)->GetPlayerRating();
    if (starRating >= MAKE_IT_WORK_STAR_RATING) return std::nullopt;

    PlayerList offer;
    for (const auto& p : listOfferedPlayers)
        if (p) offer.push_back(p);
    // Players already in the offer are left out so that they cannot be suggested twice.
    PlayerList candidates;
    for (const auto& p : coachTeam.ListPlayers)
        if (p && std::none_of(offer.begin(), offer.end(), [&](const auto& o) { return o->Id == p->Id; }))
            candidates.push_back(p);
    // With the lowest rated first, the first candidate to pass a test is also the least valuable
    // one by rating that will do. The searches below depend on this order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRating() < b->GetPlayerRating(); });
    // Takes out and returns the first candidate passing the test; none when nobody does.
    auto takeFirst = [&candidates](auto&& test) -> std::shared_ptr<SportsPlayer> {
        auto it = std::find_if(candidates.begin(), candidates.end(), [&](const auto& p) { return test(*p); });
        if (it == candidates.end()) return nullptr;
        auto p = *it;
        // Taking him out of the candidates keeps him from being picked again as the filler.
        candidates.erase(it);
        return p;
    };
    auto accepts = [&](const PlayerList& offered) { return Rule(offered, wanted, secondTeamTradeBlock) <= 0; };

    if (starRating <= MAKE_IT_WORK_STEP_UP_MAX_RATING) {
        // A better player than the star, as small a step up as the roster allows.
        auto better = takeFirst([&](const SportsPlayer& p) { return p.GetPlayerRating() > starRating; });
        if (!better) return std::nullopt;
        offer.push_back(better);
        if (accepts(offer)) return offer;
        // Wanted ratings of 70 and 65 make 135; with a 72 on offer, 63 is missing, so the filler
        // is the lowest rated candidate above 63.
        const int64_t missingRating = SumOfRatings(wanted) - SumOfRatings(offer);
        auto filler = takeFirst([&](const SportsPlayer& p) { return p.GetPlayerRating() > missingRating; });
        if (!filler) return std::nullopt;
        offer.push_back(filler);
        if (accepts(offer)) return offer;
        return std::nullopt;
    }

    // The gap in trade value between the two sides. Wanted players worth 90 and 40 against an
    // offer worth 50 leave 80 to cover. The wanted side and the coach's side are valued by
    // different functions, and being on the trade block can affect the former.
    int64_t missingValue = 0;
    for (const auto& p : wanted) missingValue += Trader::GetPlayerTradeRating(*p, IsListed(secondTeamTradeBlock, p->Id));
    for (const auto& p : offer) missingValue -= Trader::GetCoachPlayerTradeRating(*p);
    // First pass: the cheapest candidate who alone covers what is missing and with whom the
    // other team takes the offer.
    for (const auto& candidate : candidates) {
        // Trade value is checked first, and the other team's rule is asked just for those who
        // exceed the gap. A candidate exactly equal to it is passed over.
        if (!(Trader::GetCoachPlayerTradeRating(*candidate) > missingValue)) continue;
        // Each attempt starts from a fresh copy, so a rejected candidate does not stay in the
        // offer.
        PlayerList tried = offer;
        tried.push_back(candidate);
        if (accepts(tried)) return tried;
    }
    // Fallback: the best candidate, then one worth what is still missing.
    const auto best = BestRated(candidates);
    if (!best) return std::nullopt;
    const int32_t bestRating = best->GetPlayerRating();
    offer.push_back(best);
    // He has to leave the candidates here, or the filler search could choose him a second time.
    candidates.erase(std::find(candidates.begin(), candidates.end(), best));
    auto filler = takeFirst(
        [&](const SportsPlayer& p) { return Trader::GetCoachPlayerTradeRating(p) > missingValue - bestRating; });
    if (!filler) return std::nullopt;
    offer.push_back(filler);
    return offer;
}

} // namespace VexoEngine20
