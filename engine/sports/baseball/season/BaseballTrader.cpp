/*
 * Proposes, tests and carries out player trades between baseball teams, fills the season's trade
 * block and completes offers the user has begun. Generated offers hold team and player ids rather
 * than objects, so AcceptTrade looks the players up again on the current rosters before it moves
 * anyone. ValidateTradeOfPlayers takes the player objects directly and also applies morale and
 * popularity changes. Both run IsTradeAcceptableWithMoneyAndRoster before their first change to a
 * team, so a refused trade leaves both rosters as they were. The functions work on the teams and
 * season they are handed; the trade block itself lives in BaseballSeason.
 */
#include "engine/sports/baseball/season/BaseballTrader.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "engine/core/Logger.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

namespace VexoEngine20 {
namespace {

using PlayerList = BaseballTrader::PlayerList;
using BaseballPlayerPtr = BaseballTrader::BaseballPlayerPtr;

// A player without a current contract counts as not international, so the roster counts below
// include him.
bool IsInternational(const SportsPlayer& p) { return p.CurrentContract && p.CurrentContract->isInternational; }

bool IsBatter(const SportsPlayer& p) { return dynamic_cast<const BaseballBatter*>(&p) != nullptr; }

// Null when the player is not a pitcher, so callers can test the role and read IsStarter in one
// step. The pointer does not own the player.
const BaseballPitcher* AsPitcher(const SportsPlayer& p) { return dynamic_cast<const BaseballPitcher*>(&p); }

// A null list means that nobody is listed, which lets callers pass a team's missing trade block
// straight through.
bool IsListed(const std::vector<std::string>* ids, const std::string& id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// The team's batters, then its pitchers, each in roster order.
std::vector<BaseballPlayerPtr> RosterInOrder(const BaseballTeam& team) {
    // Null roster entries are dropped here, which is why the callers dereference the result
    // without checking it again.
    std::vector<BaseballPlayerPtr> players;
    players.reserve(team.listBatters.size() + team.listPitchers.size());
    for (const auto& b : team.listBatters)
        if (b) players.push_back(b);
    for (const auto& p : team.listPitchers)
        if (p) players.push_back(p);
    return players;
}

// The elements must not be null, since the comparison dereferences them. Stability matters: equal
// ratings keep their incoming order, and BestRated relies on that for its tie rule.
template <class List>
void SortByRatingBestFirst(List& players) {
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
}

// The best-rated of the list, the earlier on ties; none for an empty list.
template <class List>
typename List::value_type BestRated(List players) {
    // The list was taken by value, so sorting it does not disturb the caller's order. MakeItWork
    // needs this, because its candidates must stay sorted from the lowest rating up.
    SortByRatingBestFirst(players);
    return players.empty() ? typename List::value_type{} : players.front();
}

// The named players of the team in roster order (batters, then pitchers); none when a named
// player is missing or named twice, so that a stale offer moves nobody.
std::optional<PlayerList> NamedPlayersInRosterOrder(const BaseballTeam& team, const std::vector<std::string>& ids) {
    const std::unordered_set<std::string> named(ids.begin(), ids.end());
    // A set drops repeats: the ids a, a give one entry against two ids, and the lookup fails.
    if (named.size() != ids.size()) return std::nullopt;
    PlayerList players;
    for (const auto& p : RosterInOrder(team))
        if (named.count(p->Id)) players.push_back(p);
    // With ids a, b and b no longer on the roster, one player is found for two ids and the whole
    // lookup fails. An empty id list yields an empty list, not none, so AcceptTrade tests for that
    // separately.
    if (players.size() != ids.size()) return std::nullopt;
    return players;
}

// Every player is a distinct member of the team (the same object or the same player by id).
bool AreAllOnTeam(const PlayerList& players, const BaseballTeam& team) {
    // An empty player list passes, as there is nobody to contradict the rule.
    const auto roster = team.GetListAllPlayers();
    std::unordered_set<std::string> seen;
    for (const auto& p : players) {
        if (!p || !seen.insert(p->Id).second) return false;
        if (std::none_of(roster.begin(), roster.end(), [&](const auto& r) { return r && r->Equals(p.get()); })) return false;
    }
    return true;
}

// Expects a list without nulls; MakeItWork strips them from both sides before it calls this.
int32_t SumOfRatings(const PlayerList& players) {
    int32_t sum = 0;
    for (const auto& p : players) sum += p->GetPlayerRating();
    return sum;
}

} // namespace

// ---- AI offers ----

BaseballTrader::OfferList BaseballTrader::GenerateTradeOffersBetweenTeams(const TeamList& listTeams,
                                                                          const TradeBlockMap* tradeBlock,
                                                                          const std::string& playerTeamId) {
    // Each team other than the user's gets at most one offer per call: the inner loop stops at the
    // first partner for which FindPotentialTradeWithTeam has added one. Partners are tried in list
    // order, so earlier teams are approached first.
    OfferList offers;
    for (const auto& team : listTeams) {
        if (!team || team->Id == playerTeamId) continue;
        auto needs = team->listTeamNeeds();
        // Written as a negated comparison so that a NaN need is removed too; one left in would
        // break the ordering the sort below depends on.
        std::erase_if(needs, [](const auto& need) { return !(need.Item2 > PRESSING_NEED); });
        if (needs.empty()) continue;
        std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.Item2 > b.Item2; });
        NeedMap mapTeamNeeds;
        // Needs are sorted from the most pressing down and the first entry for a position wins, so
        // a position listed twice keeps its higher value. The search that follows only asks
        // whether a position is present.
        for (const auto& need : needs)
            if (!mapTeamNeeds.contains(need.Item1)) mapTeamNeeds.set(need.Item1, need.Item2);
        for (const auto& other : listTeams) {
            if (!other) continue;
            if (FindPotentialTradeWithTeam(tradeBlock, *other, *team, mapTeamNeeds, offers, other->Id == playerTeamId))
                break;
        }
    }
    return offers;
}

// Looks for a one-for-one swap in two steps: pick the player `team` wants from `otherTeam`, then
// find one of its own to give in return. Adds at most one offer to listOffers and returns true
// exactly when it did.
bool BaseballTrader::FindPotentialTradeWithTeam(const TradeBlockMap* tradeBlock, const BaseballTeam& otherTeam,
                                                const BaseballTeam& team, const NeedMap& mapTeamNeeds, OfferList& listOffers,
                                                bool isPlayerTeam) {
    // The caller loops over the full league, so a team also meets itself here.
    if (otherTeam.Id == team.Id) return false;
    auto isNeeded = [&](const BaseballPlayer& p) { return mapTeamNeeds.contains(p.GetPositionLetter()); };

    BaseballPlayerPtr playerInExchange;
    const auto* userBlock = Trader::GetTeamTradeBlock(tradeBlock, otherTeam.Id);
    // Once the user's block has entries, only those are considered: if none plays a needed
    // position the search ends without an offer and does not turn to the rest of the roster. With
    // no block or an empty one, the user's team is treated like the others.
    if (isPlayerTeam && userBlock && !userBlock->empty()) {
        // The user has said whom he would let go: ask for one of them, however good.
        std::vector<BaseballPlayerPtr> offered;
        for (const auto& p : RosterInOrder(otherTeam))
            if (IsListed(userBlock, p->Id) && isNeeded(*p)) offered.push_back(p);
        playerInExchange = BestRated(std::move(offered));
    } else {
        // Picks the best-rated player at a needed position whose rating is strictly below
        // MIN_UNTOUCHABLE_RATING.
        auto affordable = [&](const auto& players) {
            std::vector<BaseballPlayerPtr> found;
            for (const auto& p : players)
                if (p && isNeeded(*p) && p->GetPlayerRating() < MIN_UNTOUCHABLE_RATING) found.push_back(p);
            return BestRated(std::move(found));
        };
        playerInExchange = affordable(otherTeam.listBatters);
        // Pitchers are looked at only when no batter fits, so a modest batter is preferred to a
        // better pitcher.
        if (!playerInExchange) playerInExchange = affordable(otherTeam.listPitchers);
    }
    if (!playerInExchange) return false;

    // The partner's needs from the least pressing up: it gives up first where it hurts least.
    auto otherNeeds = otherTeam.listTeamNeeds();
    std::stable_sort(otherNeeds.begin(), otherNeeds.end(), [](const auto& a, const auto& b) { return a.Item2 < b.Item2; });
    for (const auto& need : otherNeeds) {
        auto own = GetEligiblePlayerForTrade(*playerInExchange, team, need, mapTeamNeeds);
        if (!own) continue;
        // The third argument is what `team` receives and the fourth what it gives. A refusal here
        // moves on to the partner's next need, so one unaffordable swap does not end the search.
        if (!IsTradeAcceptableWithMoneyAndRoster(team, otherTeam, {playerInExchange}, {own})) continue;
        listOffers.push_back(GenerateTradeOffer(*own, *playerInExchange, team, otherTeam));
        return true;
    }
    return false;
}

// Returns the first fit in roster order, batters before pitchers, not the best one. A fit plays
// the position the partner needs, is below the untouchable rating and lies within
// MAX_TRADE_RATING_GAP of the wanted player in either direction; a gap of exactly that size still
// passes.
BaseballPlayerPtr BaseballTrader::GetEligiblePlayerForTrade(const BaseballPlayer& playerInExchange, const BaseballTeam& team,
                                                            const Pair<std::string, double>& secondTeamNeed,
                                                            const NeedMap& firstTeamMapTeamNeeds) {
    const int32_t wantedRating = playerInExchange.GetPlayerRating();
    for (const auto& p : RosterInOrder(team)) {
        const std::string position = p->GetPositionLetter();
        const int32_t rating = p->GetPlayerRating();
        if (position != secondTeamNeed.Item1) continue;
        if (rating >= MIN_UNTOUCHABLE_RATING) continue;
        if (std::abs(rating - wantedRating) > MAX_TRADE_RATING_GAP) continue;
        // Never give away a player where the team itself is short.
        if (firstTeamMapTeamNeeds.contains(position)) continue;
        return p;
    }
    return nullptr;
}

std::shared_ptr<TradeOffer> BaseballTrader::GenerateTradeOffer(const SportsPlayer& playerTradedFromFirstTeam,
                                                               const SportsPlayer& playerToSendToFirstTeam,
                                                               const BaseballTeam& firstTeam, const BaseballTeam& secondTeam) {
    Logger::Log("Trade offer generated between " + firstTeam.City + " and " + secondTeam.City + " sending " +
                playerTradedFromFirstTeam.Name + " against " + playerToSendToFirstTeam.Name);
    return std::make_shared<TradeOffer>(firstTeam.Id, secondTeam.Id, std::vector<std::string>{playerTradedFromFirstTeam.Id},
                                        std::vector<std::string>{playerToSendToFirstTeam.Id}, false, false);
}

// ---- The tests every trade passes ----

bool BaseballTrader::IsTradeAcceptableWithMoneyAndRoster(const BaseballTeam& firstTeam, const BaseballTeam& secondTeam,
                                                         const PlayerList& playersSentToFirst,
                                                         const PlayerList& playersSentToSecond) {
    // Each team is tested from its own side, with what it sends before what it receives, so the
    // two lists change places between the calls. Swapping them would test the trade in reverse.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           IsTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           IsTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

bool BaseballTrader::IsTradeAcceptableRegardingRosterSize(const BaseballTeam& team, const PlayerList& listSentPlayers,
                                                          const PlayerList& listReceivedPlayers) {
    // Like for like leaves every count as it was.
    if (listSentPlayers.size() == listReceivedPlayers.size() && !listSentPlayers.empty() && listSentPlayers.front()) {
        auto all = [&](auto&& test) {
            auto ok = [&](const auto& p) { return p && test(*p); };
            return std::all_of(listSentPlayers.begin(), listSentPlayers.end(), ok) &&
                   std::all_of(listReceivedPlayers.begin(), listReceivedPlayers.end(), ok);
        };
        if (const auto* first = AsPitcher(*listSentPlayers.front())) {
            // The first sent player sets the role that all the others on both sides must share: a
            // starter for a reliever is not like for like, since it changes two counts.
            const bool starter = first->IsStarter;
            if (all([&](const SportsPlayer& p) {
                    const auto* pitcher = AsPitcher(p);
                    return pitcher && pitcher->IsStarter == starter;
                }))
                return true;
        } else if (all([](const SportsPlayer& p) { return IsBatter(p); })) {
            return true;
        }
    }

    int32_t batters = 0, starters = 0, relievers = 0;
    for (const auto& b : team.listBatters)
        if (b && !IsInternational(*b)) ++batters;
    for (const auto& p : team.ListStarters())
        if (p && !IsInternational(*p)) ++starters;
    for (const auto& p : team.ListRelievers())
        if (p && !IsInternational(*p)) ++relievers;
    // Applies the trade to the counts only; the roster itself is untouched. For example, a team
    // with 10 batters that sends two batters for one starter is judged with 8 batters and one
    // starter more.
    auto count = [&](const PlayerList& players, int32_t step) {
        for (const auto& p : players) {
            if (!p) continue;
            if (IsBatter(*p))
                batters += step;
            else if (const auto* pitcher = AsPitcher(*p))
                (pitcher->IsStarter ? starters : relievers) += step;
        }
    };
    count(listReceivedPlayers, 1);
    count(listSentPlayers, -1);
    // Only the minimums are tested here, so receiving more players than are sent is not limited by
    // this check.
    return batters >= BaseballGameConsts::MIN_BATTERS_COUNT && starters >= BaseballGameConsts::MIN_STARTERS_COUNT &&
           relievers >= BaseballGameConsts::MIN_RELIEVERS_COUNT;
}

// Callers read a result of zero or less as acceptance by the second team and a positive one as
// refusal. Only the second team's trade block is passed on.
int32_t BaseballTrader::Rule(const PlayerList& firstTeamPlayers, const PlayerList& secondTeamPlayers,
                             const std::vector<std::string>* secondTeamTradeBlock) {
    return Trader::IsTradeAcceptableForSecondTeam(firstTeamPlayers, secondTeamPlayers, secondTeamTradeBlock, nullptr, nullptr,
                                                  -1, -1, BaseballGameConsts::TRADE_MAX_RATING_FOR_AUTO_TRADE);
}

// ---- Carrying trades out ----

TradeOutcome BaseballTrader::AcceptTrade(const TradeOffer& tradeOffer, BaseballTeam& firstTeam, BaseballTeam& secondTeam,
                                         bool /*fromAi*/) {
    // Two separate objects with the same id count as one team as well.
    if (&firstTeam == &secondTeam || firstTeam.Id == secondTeam.Id) {
        Logger::Log(CANCELLED_PLAYER_GONE);
        return TradeOutcome::SameTeam;
    }
    const auto outgoing = NamedPlayersInRosterOrder(firstTeam, tradeOffer.listProposingTeamPlayersId);
    const auto incoming = NamedPlayersInRosterOrder(secondTeam, tradeOffer.listWantedPlayersId);
    // A side without players is refused like a missing player, so one-sided gifts do not go
    // through.
    if (!outgoing || !incoming || outgoing->empty() || incoming->empty()) {
        Logger::Log(CANCELLED_PLAYER_GONE);
        return TradeOutcome::PlayerNotOnTeam;
    }
    if (!IsTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, *incoming, *outgoing)) {
        Logger::Log(CANCELLED_MONEY_OR_ROSTER);
        return TradeOutcome::NotEnoughMoneyOrRoster;
    }
    // The lists were copied out of the rosters and share ownership of the players, so adding and
    // removing during the loop neither disturbs the iteration nor destroys a player.
    auto move = [](const PlayerList& players, BaseballTeam& from, BaseballTeam& to) {
        for (const auto& p : players) {
            Logger::Log(from.City + " sending " + p->Name);
            p->ListOfferedContract.clear();
            to.AddNewPlayer(p, false);
            from.RemovePlayerById(p->Id);
        }
    };
    move(*outgoing, firstTeam, secondTeam);
    move(*incoming, secondTeam, firstTeam);
    return TradeOutcome::Done;
}

// Unlike AcceptTrade it is given player objects, so it first checks that each still belongs to the
// side it is listed under. The lists are named by the team that gives the players up.
TradeOutcome BaseballTrader::ValidateTradeOfPlayers(BaseballTeam& coachTeam, BaseballTeam& secondTeam,
                                                    const PlayerList& coachTeamPlayers, const PlayerList& secondTeamPlayers) {
    if (&coachTeam == &secondTeam || coachTeam.Id == secondTeam.Id) return TradeOutcome::SameTeam;
    if (!AreAllOnTeam(coachTeamPlayers, coachTeam) || !AreAllOnTeam(secondTeamPlayers, secondTeam))
        return TradeOutcome::PlayerNotOnTeam;
    // The verdict the screen asked for does not look at rosters or payrolls; a user trade must
    // not leave either team unable to field a side or to pay.
    if (!IsTradeAcceptableWithMoneyAndRoster(coachTeam, secondTeam, secondTeamPlayers, coachTeamPlayers)) {
        Logger::Log(CANCELLED_MONEY_OR_ROSTER);
        return TradeOutcome::NotEnoughMoneyOrRoster;
    }
    auto move = [](const PlayerList& players, BaseballTeam& from, BaseballTeam& to) {
        for (const auto& p : players) {
            p->AddOrRemoveMorale(-BaseballGameConsts::TRADE_MORALE_MALUS);
            from.RemovePlayerById(p->Id);
            to.AddNewPlayer(p, true);
            // What one team loses the other gains, and a player of low popularity still counts for
            // the minimum. If the coach's team sends a player worth 30 and receives one worth 20,
            // it is asked to change by -30 and +20, a net -10.
            const int32_t bonus = std::max(MIN_USER_POPULARITY_BONUS, p->Popularity);
            from.AddPopularity(-bonus);
            to.AddPopularity(bonus);
        }
    };
    move(coachTeamPlayers, coachTeam, secondTeam);
    move(secondTeamPlayers, secondTeam, coachTeam);
    return TradeOutcome::Done;
}

// ---- The trade block ----

void BaseballTrader::AddBadPlayersToTeamBlock(BaseballSeason& season, const TeamList& listTeams,
                                              const std::string& playerTeamId) {
    // The user's team is left out, so its block is not changed here. Players already listed are
    // skipped, so repeated calls do not list anyone twice.
    for (const auto& team : listTeams) {
        if (!team || team->Id == playerTeamId) continue;
        // Batters qualify over a range of low morale, pitchers only at exactly 0.
        auto unhappy = [&](const SportsPlayer& p, bool isBatter) {
            return isBatter ? p.Morale <= MAX_BLOCK_BATTER_MORALE : p.Morale == 0;
        };
        auto consider = [&](const SportsPlayer& p, bool isBatter) {
            if (unhappy(p, isBatter) && p.GetPlayerRating() < STAR_RATING && !IsPlayerInTradeBlock(season, *team, p))
                AddPlayerToTradeBlock(season, *team, p);
        };
        for (const auto& b : team->listBatters)
            if (b) consider(*b, true);
        for (const auto& p : team->listPitchers)
            if (p) consider(*p, false);
    }
}

// Blocks are stored in the season under the team's id and name players by id, so entries do not
// keep a player alive.
void BaseballTrader::AddPlayerToTradeBlock(BaseballSeason& season, const SportsTeam& team, const SportsPlayer& player) {
    Trader::AddPlayerToTradeBlock(season.TradeBlock, team.Id, player.Id);
}

bool BaseballTrader::IsPlayerInTradeBlock(const BaseballSeason& season, const SportsTeam& team, const SportsPlayer& player) {
    return Trader::IsPlayerInTradeBlock(season.TradeBlock, team.Id, player.Id);
}

void BaseballTrader::RemovePlayerToTradeBlock(BaseballSeason& season, const SportsTeam& team, const SportsPlayer& player) {
    Trader::RemovePlayerToTradeBlock(season.TradeBlock, team.Id, player.Id);
}

// ---- The user's trade screen ----

std::optional<PlayerList> BaseballTrader::MakeItWork(const BaseballTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                     const PlayerList& listWantedPlayers,
                                                     const std::vector<std::string>* secondTeamTradeBlock) {
    PlayerList wanted;
    for (const auto& p : listWantedPlayers)
        if (p) wanted.push_back(p);
    if (wanted.empty()) return std::nullopt;
    const auto star = BestRated(wanted);
    const int32_t starRating = star->GetPlayerRating();
    if (starRating >= STAR_RATING) return std::nullopt;

    PlayerList offer;
    for (const auto& p : listOfferedPlayers)
        if (p) offer.push_back(p);
    PlayerList candidates;
    for (const auto& p : RosterInOrder(coachTeam))
        if (std::none_of(offer.begin(), offer.end(), [&](const auto& o) { return o->Id == p->Id; })) candidates.push_back(p);
    // Sorted from the lowest rating up, so the first candidate to pass a test is also the
    // lowest-rated one who does. The searches below depend on this order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerRating() < b->GetPlayerRating(); });
    // Takes out and returns the first candidate passing the test; none when nobody does.
    auto takeFirst = [&candidates](auto&& test) -> std::shared_ptr<SportsPlayer> {
        auto it = std::find_if(candidates.begin(), candidates.end(), [&](const auto& p) { return test(*p); });
        if (it == candidates.end()) return nullptr;
        auto p = *it;
        candidates.erase(it);
        return p;
    };
    auto accepts = [&](const PlayerList& offered) { return Rule(offered, wanted, secondTeamTradeBlock) <= 0; };

    // Example, if 60 is under the threshold: for a wanted 60, an empty offer and candidates 55, 62
    // and 70, the 62 is added first. If that is refused, the missing rating is 60 - 62 = -2, so
    // the 55 is added as filler and the offer is tested once more.
    if (starRating < Trader::BASEBALL_AUTO_TRADE_QUALITY_THRESHOLD) {
        // A better player than the star, as small a step up as the roster allows.
        auto better = takeFirst([&](const SportsPlayer& p) { return p.GetPlayerRating() > starRating; });
        if (!better) return std::nullopt;
        offer.push_back(better);
        if (accepts(offer)) return offer;
        const int32_t missingRating = SumOfRatings(wanted) - SumOfRatings(offer);
        auto filler = takeFirst([&](const SportsPlayer& p) { return p.GetPlayerRating() > missingRating; });
        if (!filler) return std::nullopt;
        offer.push_back(filler);
        if (accepts(offer)) return offer;
        return std::nullopt;
    }

    // Wanted players are priced as the other team's and offered ones as the coach's. Wanted values
    // of 900 and 300 against an offer of 700 leave 500, which a single candidate must exceed, not
    // just equal. The total is negative when the offer is already worth more.
    int64_t missingValue = 0;
    for (const auto& p : wanted) missingValue += Trader::GetPlayerTradeRating(*p, IsListed(secondTeamTradeBlock, p->Id));
    for (const auto& p : offer) missingValue -= Trader::GetCoachPlayerTradeRating(*p);
    // First pass: the cheapest candidate who alone covers what is missing, when the other team
    // already takes the user's own offer.
    const auto covering = std::find_if(candidates.begin(), candidates.end(),
                                       [&](const auto& p) { return Trader::GetCoachPlayerTradeRating(*p) > missingValue; });
    if (covering != candidates.end() && accepts(offer)) {
        offer.push_back(*covering);
        return offer;
    }
    // Fallback: the best candidate, then one worth what is still missing.
    const auto best = BestRated(candidates);
    if (!best) return std::nullopt;
    const int32_t bestRating = best->GetPlayerRating();
    offer.push_back(best);
    // Removed so that the search for a filler cannot pick the same player twice. He came from this
    // list, so the find succeeds.
    candidates.erase(std::find(candidates.begin(), candidates.end(), best));
    auto filler = takeFirst([&](const SportsPlayer& p) { return Trader::GetCoachPlayerTradeRating(p) > missingValue - bestRating; });
    if (!filler) return std::nullopt;
    offer.push_back(filler);
    return offer;
}

// Finds players of other teams who could be had one for one for the given player. A candidate must
// be worth strictly less than he is, be no star, and pass both Rule and the money and roster
// tests. A null player gives an empty list.
std::vector<BaseballPlayerPtr> BaseballTrader::TradeAroundGivenPlayerSync(const BaseballTeam& coachTeam,
                                                                          const BaseballPlayerPtr& playerForSearch,
                                                                          const BaseballSeason& season) {
    std::vector<BaseballPlayerPtr> kept;
    if (!playerForSearch) return kept;
    const int32_t reference = Trader::GetCoachPlayerTradeRating(*playerForSearch);
    const PlayerList userSide{playerForSearch};
    for (const auto& team : season.ListTeams) {
        if (!team || team->Id == coachTeam.Id) continue;
        for (const auto& candidate : RosterInOrder(*team)) {
            if (!(Trader::GetPlayerTradeRating(*candidate, false) < reference)) continue;
            if (candidate->GetPlayerRating() >= STAR_RATING) continue;
            const PlayerList otherSide{candidate};
            if (Rule(userSide, otherSide, nullptr) > 0) continue;
            const auto candidateTeam = season.GetPlayerTeamById(candidate->Id);
            if (!candidateTeam || !IsTradeAcceptableWithMoneyAndRoster(coachTeam, *candidateTeam, otherSide, userSide)) continue;
            kept.push_back(candidate);
        }
    }
    // The list is sorted only when it has to be cut, so that the best-rated remain. A shorter
    // result stays in league and roster order, and callers cannot count on it being sorted by
    // rating.
    if (kept.size() > MAX_TRADES_AROUND_PLAYER) {
        SortByRatingBestFirst(kept);
        kept.resize(MAX_TRADES_AROUND_PLAYER);
    }
    return kept;
}

std::future<std::vector<BaseballPlayerPtr>> BaseballTrader::TradeAroundGivenPlayer(const BaseballTeam& coachTeam,
                                                                                   const BaseballPlayerPtr& playerForSearch,
                                                                                   const BaseballSeason& season) {
    // The team and the season are captured by reference and must outlive the task and stay
    // unmodified while it runs; the player is held by a shared pointer copy. The future's
    // destructor waits for the task, so dropping the result at once makes the call blocking.
    return std::async(std::launch::async, [&coachTeam, playerForSearch, &season] {
        return TradeAroundGivenPlayerSync(coachTeam, playerForSearch, season);
    });
}

} // namespace VexoEngine20
