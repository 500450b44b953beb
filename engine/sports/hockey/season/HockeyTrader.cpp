/*
 * Finds, tests and carries out trades between clubs, moving shared player records from one roster
 * to another. Computer offers come from GenerateTradeOffersBetweenTeams through
 * FindPotentialTradeWithTeam and name players by id, so AcceptTrade looks the players up again and
 * repeats the money and roster tests before moving them. The user's trade goes through
 * ValidateTrade, which also shifts morale, popularity and picks. MakeItWork and
 * TradeAroundGivenPlayerSync suggest deals without touching a roster, and CleanTradeOffers removes
 * offers that roster changes have outdated.
 */
#include "engine/sports/hockey/season/HockeyTrader.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Logger.h"
#include "engine/league/Season.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/trades/Trader.h"
#include "engine/sports/hockey/season/HockeySeason.h"

namespace VexoEngine20 {

namespace {

bool Needed(const std::vector<int>& positions, int position) {
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

// The players of the team whose ids are listed, in the list's order; a missing one is left out.
HockeyTeam::PlayerList PlayersOf(const HockeyTeam& team, const std::vector<std::string>& ids) {
    HockeyTeam::PlayerList players;
    for (const auto& id : ids)
        if (auto p = team.GetHockeyPlayerById(id)) players.push_back(p);
    return players;
}

// A vector of hockey player pointers does not convert to a vector of base pointers, so the
// pointers are copied one by one; the player records stay shared.
HockeyTrader::PlayerList AsSportsPlayers(const HockeyTeam::PlayerList& players) { return {players.begin(), players.end()}; }

} // namespace

std::vector<HockeyTrader::OfferPtr> HockeyTrader::GenerateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<HockeyTeam>>& listTeams,
                                                                                  const std::string& playerTeamId, IAnalyticsSender*) {
    std::vector<OfferPtr> offers;
    for (const auto& proposing : listTeams) {
        // The user's club makes no offer here, but the partner loop does not leave it out, so it
        // can receive one.
        if (!proposing || proposing->Id == playerTeamId) continue;
        std::vector<int> needed;
        // The position comes as text and is turned into a number. The bound itself is not enough:
        // a need of 1 is left out, a need of 2 is kept.
        for (const auto& need : proposing->listTeamNeeds())
            if (need.Item2 > NEEDED_ABOVE) needed.push_back(std::atoi(need.Item1.c_str()));
        if (needed.empty()) continue;
        for (const auto& partner : listTeams) {
            if (!partner) continue;
            if (auto offer = FindPotentialTradeWithTeam(*partner, *proposing, needed)) {
                // No player moves at this point, so offers of different clubs can ask for the same
                // player. Whichever is accepted later is tested against the rosters of that
                // moment.
                offers.push_back(std::move(offer));
                break;
            }
        }
    }
    return offers;
}

// The proposing club asks for the partner's best rated player at a position it needs, then looks
// for one player of its own to give, at a position from the partner's needs. One player goes each
// way.
HockeyTrader::OfferPtr HockeyTrader::FindPotentialTradeWithTeam(const HockeyTeam& partner, const HockeyTeam& proposing,
                                                                const std::vector<int>& neededPositions) {
    if (partner.Id == proposing.Id) return nullptr;
    HockeyTeam::PlayerList candidates;
    for (const auto& p : partner.ListPlayers)
        if (p && Needed(neededPositions, p->PreferedPosition) && p->GetPlayerRating() < MAX_RATING_FOR_TRADE) candidates.push_back(p);
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    if (candidates.empty()) return nullptr;
    // The search stays with this one player: when nothing suits the partner in return, the next
    // candidate is not tried.
    const auto asked = candidates.front();
    auto partnerNeeds = partner.listTeamNeeds();
    // Positions are tried from the lowest Item2 upward, on a local copy of the needs.
    std::stable_sort(partnerNeeds.begin(), partnerNeeds.end(), [](const auto& a, const auto& b) { return a.Item2 < b.Item2; });
    for (const auto& need : partnerNeeds) {
        const auto given = getEligiblePlayerForTrade(proposing, std::atoi(need.Item1.c_str()), asked->GetPlayerRating(), neededPositions);
        // A refusal on money or roster moves on to the partner's next position; other players at
        // the same position are not tried.
        if (!given || !IsTradeAcceptableWithMoneyAndRoster(proposing, partner, {asked}, {given})) continue;
        Logger::Log("Trade offer generated between " + proposing.City + " and " + partner.City + " sending " + given->Name + " against " +
                    asked->Name);
        return std::make_shared<TradeOffer>(proposing.Id, partner.Id, std::vector<std::string>{given->Id},
                                            std::vector<std::string>{asked->Id}, false, false);
    }
    return nullptr;
}

// Returns the first fit in roster order, not the closest in rating. For an asked rating of 80 the
// fit lies from 66 to 84: the difference must stay under 15, and the rating itself under 85. A
// position the proposing club needs is refused at once, so it does not give away what it is short
// of.
HockeyTeam::PlayerPtr HockeyTrader::getEligiblePlayerForTrade(const HockeyTeam& proposing, int position, int askedRating,
                                                              const std::vector<int>& neededPositions) {
    if (Needed(neededPositions, position)) return nullptr;
    for (const auto& p : proposing.ListPlayers)
        if (p && p->PreferedPosition == position && p->GetPlayerRating() < MAX_RATING_FOR_TRADE &&
            std::abs(p->GetPlayerRating() - askedRating) < MAX_DIFF_RATING_FOR_TRADE)
            return p;
    return nullptr;
}

bool HockeyTrader::IsTradeAcceptableRegardingRosterSize(const HockeyTeam& team, const PlayerList& sent, const PlayerList& received) {
    // Ten players sending two for one would be left with 9, which is refused; eleven would be left
    // with 10, which passes. The casts make the subtraction signed, so a large sent list gives a
    // negative number instead of wrapping round.
    return static_cast<int>(team.ListPlayers.size() + received.size()) - static_cast<int>(sent.size()) > MIN_ROSTER_AFTER_TRADE;
}

bool HockeyTrader::IsTradeAcceptableWithMoneyAndRoster(const HockeyTeam& firstTeam, const HockeyTeam& secondTeam,
                                                       const PlayerList& playersSentToFirst, const PlayerList& playersSentToSecond) {
    // The lists are named by where the players go, while the tests take what a club sends and then
    // what it receives. The two lists therefore change places between the clubs.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           IsTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           IsTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

// The first team must be the proposing club and the second the one asked, because the offer's two
// id lists are looked up on them in that order.
void HockeyTrader::AcceptTrade(const TradeOffer& tradeOffer, HockeyTeam& firstTeam, HockeyTeam& secondTeam) {
    // Both lists are resolved before the first move, so the second move cannot pick up players who
    // have just arrived. They also hold the records while the rosters change.
    const auto offered = PlayersOf(firstTeam, tradeOffer.listProposingTeamPlayersId);
    const auto wanted = PlayersOf(secondTeam, tradeOffer.listWantedPlayersId);
    // PlayersOf leaves out players who are gone. The offers made in FindPotentialTradeWithTeam
    // name one player a side, so one departure empties a list and cancels the trade.
    if (offered.empty() || wanted.empty()) {
        Logger::Log("Cancelling the trade!");
        return;
    }
    // Nothing has moved yet, so a refusal leaves both clubs as they were. A roster that would
    // become too small ends here too.
    if (!IsTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, AsSportsPlayers(wanted), AsSportsPlayers(offered))) {
        Logger::Log("Cancelling the trade! A team has not enough money!");
        return;
    }
    const auto move = [](const HockeyTeam::PlayerList& players, HockeyTeam& from, HockeyTeam& to) {
        for (const auto& p : players) {
            Logger::Log(from.City + " sending " + p->Name);
            // Contract offers made to the player before the trade do not follow him to the new
            // club.
            p->ListOfferedContract.clear();
            to.AddNewPlayer(p, false);
            from.RemovePlayerById(p->Id);
        }
    };
    move(offered, firstTeam, secondTeam);
    move(wanted, secondTeam, firstTeam);
}

void HockeyTrader::GivePicksFromTrade(HockeyTeam& giving, const HockeyTeam& receiving, const std::vector<int>& rounds) {
    // Round 0 sets the first pick's receiver and any other number the second's. The receiver's id
    // replaces whatever the field held.
    for (const int round : rounds) (round == 0 ? giving.FirstPickTeamGivenToId : giving.SecondPickTeamGivenToId) = receiving.Id;
}

// Membership of the rosters is the condition tested here; money, roster size and trade value are
// for the caller to test beforehand. An empty player list passes, so a side can give picks alone.
bool HockeyTrader::ValidateTrade(HockeyTeam& coachTeam, HockeyTeam& secondTeam, std::vector<HockeyTeam::PlayerPtr>& coachPlayers,
                                 std::vector<HockeyTeam::PlayerPtr>& secondPlayers, std::vector<int>& coachPicks,
                                 std::vector<int>& secondPicks) {
    const auto onRoster = [](const HockeyTeam& team, const std::vector<HockeyTeam::PlayerPtr>& players) {
        return std::all_of(players.begin(), players.end(), [&](const auto& p) { return p && team.GetHockeyPlayerById(p->Id); });
    };
    // Both sides are checked before either move, which is what keeps a false result free of
    // half-made changes.
    if (!onRoster(coachTeam, coachPlayers) || !onRoster(secondTeam, secondPlayers)) return false;
    const auto move = [](const std::vector<HockeyTeam::PlayerPtr>& players, HockeyTeam& from, HockeyTeam& to) {
        for (const auto& p : players) {
            p->ListOfferedContract.clear();
            p->AddOrRemoveMorale(USER_TRADE_MORALE);
            from.RemovePlayerById(p->Id);
            to.AddNewPlayer(p, false);
            // The old club loses what the new one gains, at least 5 points: a player of popularity
            // 3 moves 5, one of popularity 12 moves 12.
            const int popularity = std::max(MIN_POPULARITY_MOVED, static_cast<int>(p->Popularity));
            from.AddPopularity(-popularity);
            to.AddPopularity(popularity);
        }
    };
    move(coachPlayers, coachTeam, secondTeam);
    move(secondPlayers, secondTeam, coachTeam);
    GivePicksFromTrade(coachTeam, secondTeam, coachPicks);
    GivePicksFromTrade(secondTeam, coachTeam, secondPicks);
    // These are the caller's own lists, emptied once the moves and picks have used them. After a
    // refusal the selection stays as it was.
    coachPlayers.clear();
    secondPlayers.clear();
    coachPicks.clear();
    secondPicks.clear();
    return true;
}

// The best wanted rating chooses the method: up to 87 the completion goes by player ratings and
// the value test, at 88 and 89 by trade values, and from 90 there is none. Wanted players with no
// rating above 0 also give none.
std::optional<HockeyTrader::PlayerList> HockeyTrader::MakeItWork(const HockeyTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                               const PlayerList& listWantedPlayers,
                                                               const std::vector<std::string>* secondTeamTradeBlock) {
    const auto firstOfGreatestRating = [](const PlayerList& players) {
        std::shared_ptr<SportsPlayer> best;
        for (const auto& p : players)
            if (p && p->GetPlayerRating() > 0 && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
        return best;
    };
    const auto best = firstOfGreatestRating(listWantedPlayers);
    if (!best || best->GetPlayerRating() >= MAX_RATING_FOR_MAKE_IT_WORK_TRADE) return std::nullopt;
    PlayerList spares;
    for (const auto& p : coachTeam.ListPlayers)
        if (p && std::none_of(listOfferedPlayers.begin(), listOfferedPlayers.end(), [&](const auto& o) { return o && o->Id == p->Id; }))
            spares.push_back(p);
    // With the lowest rating first, take gives up the least rated spare that meets its condition.
    std::stable_sort(spares.begin(), spares.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() < b->GetPlayerRating(); });
    PlayerList result = listOfferedPlayers;
    // Takes the first spare that passes, off the spares and into the result.
    const auto take = [&](auto passes) {
        const auto it = std::find_if(spares.begin(), spares.end(), passes);
        if (it == spares.end()) return false;
        result.push_back(*it);
        spares.erase(it);
        return true;
    };
    // Reads the result by reference, so each call judges the players gathered so far. No picks or
    // draft positions enter the test.
    const auto accepted = [&] {
        return Trader::IsTradeAcceptableForSecondTeam(result, listWantedPlayers, secondTeamTradeBlock, nullptr, nullptr, -1, -1,
                                                      QUALITY_LIMIT) <= 0;
    };
    const auto ratings = [](const PlayerList& players) {
        int sum = 0;
        for (const auto& p : players) sum += p ? p->GetPlayerRating() : 0;
        return sum;
    };
    if (best->GetPlayerRating() <= MAKE_IT_WORK_BY_RATING_MAX) {
        if (!take([&](const auto& p) { return p->GetPlayerRating() > best->GetPlayerRating(); })) return std::nullopt;
        if (accepted()) return result;
        // Counts the spare just added. For wanted players of 80 and 75 and a first spare of 82,
        // with nothing else offered, 155 - 82 leaves 73 missing, so the second spare must be rated
        // above 73.
        const int missing = ratings(listWantedPlayers) - ratings(result);
        if (!take([&](const auto& p) { return p->GetPlayerRating() > missing; })) return std::nullopt;
        return accepted() ? std::optional<PlayerList>(result) : std::nullopt;
    }
    int missing = 0;
    for (const auto& p : listWantedPlayers) {
        if (!p) continue;
        // A wanted player on his club's trade block is valued as such; without a block list none
        // is.
        const bool onBlock = secondTeamTradeBlock && std::find(secondTeamTradeBlock->begin(), secondTeamTradeBlock->end(), p->Id) !=
                                                         secondTeamTradeBlock->end();
        missing += Trader::GetPlayerTradeRating(*p, onBlock);
    }
    for (const auto& p : listOfferedPlayers)
        if (p) missing -= Trader::GetCoachPlayerTradeRating(*p);
    const auto star = firstOfGreatestRating(spares);
    if (!star) return std::nullopt;
    result.push_back(star);
    // Taken off the spares so that the next search cannot choose him a second time.
    std::erase(spares, star);
    const int starRating = star->GetPlayerRating();
    if (!take([&](const auto& p) { return Trader::GetCoachPlayerTradeRating(*p) > missing - starRating; })) return std::nullopt;
    return result;
}

int HockeyTrader::IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                                 const std::vector<std::string>* secondTeamTradeBlock,
                                                 const std::vector<int>* listFirstTeamPicksGiven,
                                                 const std::vector<int>* listSecondTeamPicksGiven, int firstTeamDraftPosition,
                                                 int secondTeamDraftPosition) {
    return Trader::IsTradeAcceptableForSecondTeam(listFirstTeamPlayers, listSecondTeamPlayers, secondTeamTradeBlock, listFirstTeamPicksGiven,
                                                  listSecondTeamPicksGiven, firstTeamDraftPosition, secondTeamDraftPosition, QUALITY_LIMIT);
}

HockeyTeam::PlayerList HockeyTrader::TradeAroundGivenPlayerSync(const HockeyTeam& coachTeam, const HockeyPlayer& playerForSearch,
                                                                const HockeySeason& season) {
    // The coach's own record goes into the test, as the trade would send it.
    const auto searched = coachTeam.GetHockeyPlayerById(playerForSearch.Id);
    HockeyTeam::PlayerList kept;
    if (!searched) return kept;
    // The budget is what the searched player counts for when the coach sends him; a candidate must
    // be worth strictly less.
    const int budget = Trader::GetCoachPlayerTradeRating(*searched);
    const PlayerList sent{searched};
    for (const auto& team : season.ListTeams) {
        if (!team || team->Id == coachTeam.Id) continue;
        for (const auto& candidate : team->ListPlayers) {
            // These tests need just the candidate, so they come before the value test and the
            // owner lookup, which run for the players left.
            if (!candidate || Trader::GetPlayerTradeRating(*candidate, false) >= budget ||
                candidate->GetPlayerRating() >= MAX_RATING_FOR_MAKE_IT_WORK_TRADE)
                continue;
            const PlayerList received{candidate};
            if (IsTradeAcceptableForSecondTeam(sent, received, nullptr, nullptr, nullptr, -1, -1) > 0) continue;
            const auto owner = season.GetPlayerTeamById(candidate->Id);
            // The coach's club is the first team here, so the candidate is what it receives and
            // the searched player what it sends.
            if (!owner || !IsTradeAcceptableWithMoneyAndRoster(coachTeam, *owner, received, sent)) continue;
            kept.push_back(candidate);
        }
    }
    if (kept.size() > MAX_TRADE_PARTNERS) {
        // Sorting has to come before the cut: of eight players found, the three lowest rated are
        // then the ones dropped. Equal ratings keep league order.
        std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
        kept.resize(MAX_TRADE_PARTNERS);
    }
    return kept;
}

std::future<HockeyTeam::PlayerList> HockeyTrader::TradeAroundGivenPlayer(const HockeyTeam& coachTeam, const HockeyPlayer& playerForSearch,
                                                                         const HockeySeason& season) {
    // The worker holds references, so the club, the player and the season must outlive the search.
    // The future's destructor waits for the worker, so a caller that drops the result blocks until
    // the search ends. An exception from the search comes out of get().
    return std::async(std::launch::async,
                      [&coachTeam, &playerForSearch, &season] { return TradeAroundGivenPlayerSync(coachTeam, playerForSearch, season); });
}

bool HockeyTrader::CleanTradeOffers(const Season& season, std::vector<OfferPtr>* listOffers) {
    if (!listOffers) return false;
    const auto stale = [&](const OfferPtr& offer) {
        if (!offer) return true;
        // True when the club still has each listed player; an unknown club fails on the first id.
        // An empty list passes without the club being looked at.
        const auto names = [&](const std::string& teamId, const std::vector<std::string>& ids) {
            const auto team = season.GetTeamById(teamId);
            return std::all_of(ids.begin(), ids.end(), [&](const std::string& id) { return team && team->getPlayerById(id); });
        };
        return !names(offer->proposingTeamId, offer->listProposingTeamPlayersId) || !names(offer->secondTeamId, offer->listWantedPlayersId);
    };
    const auto before = listOffers->size();
    std::erase_if(*listOffers, stale);
    return listOffers->size() != before;
}

} // namespace VexoEngine20
