/*
 * Runs the soccer transfer market: it generates offers between teams, settles accepted ones,
 * carries out the user's own trades and completes offers that fall short. Generated offers hold
 * only ids and a fee, so AcceptTrade looks the players up again and repeats the money and roster
 * tests before it moves anyone. Those tests are shared by both steps and combine payroll, transfer
 * purse and squad size, each checked for both teams. The class keeps no state; changes land on the
 * teams and players passed in. Random draws decide the order of sellers, the fee and whether a low
 * fee is taken.
 */
#include "engine/sports/soccer/season/SoccerTrader.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/Season.h"
#include "engine/league/trades/Trader.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

using Line = SoccerPlayer::PositionType;
using PlayerList = SoccerTrader::PlayerList;

// Null for a null pointer as well as for a player of another sport, so the helpers below need a
// single check for both.
const SoccerPlayer* AsSoccer(const std::shared_ptr<SportsPlayer>& p) { return dynamic_cast<const SoccerPlayer*>(p.get()); }

double TransferPrice(const std::shared_ptr<SportsPlayer>& p) {
    const auto* soccer = AsSoccer(p);
    return soccer ? soccer->GetTransferPrice() : 0.0;
}

int CountAt(const PlayerList& players, Line line) {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [&](const auto& p) {
        const auto* soccer = AsSoccer(p);
        return soccer && soccer->Position == line;
    }));
}

// Keeps the order of the ids and drops those no longer on the team, so the result can be shorter
// than the offer's list, or empty.
PlayerList PlayersOf(const SoccerTeam& team, const std::vector<std::string>& ids) {
    PlayerList found;
    for (const auto& id : ids)
        if (const auto p = team.GetSoccerPlayerById(id)) found.push_back(p);
    return found;
}

// The buyer's candidate: the best of the seller's first five who keeps both rosters and purses whole.
std::shared_ptr<TradeOffer> FindPotentialTradeWithTeam(SoccerTeam& seller, SoccerTeam& buyer, const std::vector<std::string>& neededPositions) {
    // The list of sellers includes the buyer itself, so it is turned away here.
    if (seller.Id == buyer.Id) return nullptr;
    std::vector<std::shared_ptr<SoccerPlayer>> candidates;
    for (const auto& p : seller.ListPlayers) {
        const std::string position = SoccerPlayer::PositionName(p->Position);
        if (std::find(neededPositions.begin(), neededPositions.end(), position) == neededPositions.end()) continue;
        // The price must be strictly below the purse: a player priced at 20 is out of reach for a
        // team holding exactly 20.
        if (!Trader::IsContractFair(*p) || !(p->GetTransferPrice() < buyer.TransferMoney())) continue;
        // Players rated 85 or more are normally kept. A rebuilding seller also lets such a player
        // go at 32 or older, or from 28 when his contract is about to expire.
        const bool tradable = p->GetPlayerRating() < SoccerTrader::MAX_RATING_FOR_TRADE ||
                              (seller.EconomyIsRebuilding && (p->Age >= 32 || (p->Age >= 28 && p->IsContractSoonExpiring())));
        if (tradable) candidates.push_back(p);
    }
    // The best rated come first, and the cut to five follows the sort, so the fuller trade test
    // runs on the top five only. If all five fail, a sixth is not tried.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    if (candidates.size() > SoccerTrader::CANDIDATES) candidates.resize(SoccerTrader::CANDIDATES);
    for (const auto& p : candidates) {
        // With both money arguments 0, the purse test uses the player's full transfer price, not
        // the discounted fee drawn below.
        if (!SoccerTrader::IsTradeAcceptableWithMoneyAndRoster(buyer, seller, {p}, {}, 0, 0)) continue;
        // The fee is 80 to 100 percent of the price, rounded to a whole number with halves going
        // to the even one: a price of 20 and a draw of 0.85 give 17, and 12.5 would become 12.
        const double fee = Platform::RoundHalfToEvenToInt(p->GetTransferPrice() * RandomExtension::NextDouble(0.8, 1.0));
        Logger::Log(Platform::Format("Trade offer generated between {0} and {1} sending {2}M get get {3}", buyer.City, seller.City, fee, p->Name));
        return std::make_shared<TradeOffer>(buyer.Id, seller.Id, fee, std::vector<std::string>{p->Id});
    }
    return nullptr;
}

// The list must be separate from the roster of the team the players leave, because that roster
// shrinks during the loop. AcceptTrade passes lists built by PlayersOf, whose shared pointers also
// keep each player alive while he changes teams.
void MovePlayers(const PlayerList& players, SoccerTeam& from, SoccerTeam& to) {
    for (const auto& p : players) {
        Logger::Log(from.City + " sending " + p->Name);
        p->ListOfferedContract.clear();
        to.AddNewPlayer(p, false);
        from.RemovePlayerById(p->Id);
    }
}

} // namespace

// Only proposes; nobody moves here, so two buyers may name the same player. The user's team is
// skipped as a buyer but stays among the sellers, so it can receive offers.
SoccerTrader::OfferList SoccerTrader::GenerateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<SoccerTeam>>& listTeams,
                                                                      const std::string& playerTeamId, IAnalyticsSender*) {
    OfferList offers;
    for (const auto& buyer : listTeams) {
        if (!buyer || buyer->Id == playerTeamId) continue;
        auto needs = buyer->listTeamNeeds();
        // The need must exceed 0.5, so a position at exactly 0.5 isn't shopped for. A team left
        // with no needs makes no offer.
        std::erase_if(needs, [](const auto& need) { return !(need.Item2 > NEEDED_POSITION); });
        if (needs.empty()) continue;
        std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.Item2 > b.Item2; });
        std::vector<std::string> positions;
        for (const auto& need : needs) positions.push_back(need.Item1);
        // Shuffles a copy, so the caller's order stays intact and each buyer visits the sellers in
        // an order of its own. The first seller that yields an offer ends the search.
        auto sellers = listTeams;
        ListExtensions::Shuffle(sellers);
        for (const auto& seller : sellers)
            if (seller)
                if (auto offer = FindPotentialTradeWithTeam(*seller, *buyer, positions)) {
                    offers.push_back(std::move(offer));
                    break;
                }
    }
    return offers;
}

// The first team must be the proposing one, since its roster is searched for the offered ids and
// the second team's for the wanted ids. Every refusal comes before the first move, so a refused
// trade leaves both teams as they were.
void SoccerTrader::AcceptTrade(const TradeOffer& tradeOffer, SoccerTeam& firstTeam, SoccerTeam& secondTeam) {
    const auto offered = PlayersOf(firstTeam, tradeOffer.listProposingTeamPlayersId);
    const auto wanted = PlayersOf(secondTeam, tradeOffer.listWantedPlayersId);
    // Needs at least one wanted player still at the second team, and something in return: a player
    // or a fee.
    if (wanted.empty() || (offered.empty() && tradeOffer.TransferMoney == 0)) {
        Logger::Log("Cancelling the trade!");
        return;
    }
    if (firstTeam.TransferMoney() < tradeOffer.TransferMoney) {
        Logger::Log("Cancelling the trade! First team doesn't have the transfer money!");
        return;
    }
    if (!IsTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, wanted, offered, 0, 0)) {
        Logger::Log("Cancelling the trade! A team has not enough money!");
        return;
    }
    // The seller's reluctance is judged by the first wanted player alone. The cast can't give null
    // here, as PlayersOf collects soccer players and the list was found not to be empty.
    const auto* first = AsSoccer(wanted.front());
    // A rebuilding team refuses to give up a player of 26 or younger, whatever his rating. Any
    // other team holds on to one rated above 60, unless he is in the last stretch of a contract
    // that isn't a minor-team one and has no next contract.
    if (secondTeam.EconomyIsRebuilding) {
        if (first->Age <= REBUILDING_KEEPS_AGE) return;
    } else if (first->GetPlayerRating() > SELLER_KEEPS_RATING) {
        const bool leaving = !first->NextContract && first->CurrentContract && !first->CurrentContract->isMinorTeam &&
                             first->CurrentContract->remainingDuration == 1;
        if (!leaving) return;
    }
    double wantedPrice = 0;
    for (const auto& p : wanted) wantedPrice += TransferPrice(p);
    // A fee at or above the total price passes without a roll. Below it, the percentage covered is
    // set against the roll: 16 offered for 20 is 80, so a roll above 80 refuses the transfer.
    if (wantedPrice > tradeOffer.TransferMoney && tradeOffer.TransferMoney * 100 / wantedPrice < RandomExtension::RollD100()) {
        Logger::Log("Sorry, that transfer is not giving enough money!");
        return;
    }
    MovePlayers(offered, firstTeam, secondTeam);
    MovePlayers(wanted, secondTeam, firstTeam);
}

bool SoccerTrader::ValidateTrade(SoccerTeam& coachTeam, SoccerTeam& secondTeam, PlayerList& listCoachTeamSelectedPlayers,
                                 PlayerList& listSecondTeamSelectedPlayers, double coachTeamGivingMoney, double secondTeamGivingMoney) {
    const auto onTeam = [](const SoccerTeam& team, const PlayerList& players) {
        // Compares the pointers, not just the ids, so the selection must hold the very objects on
        // the roster. A null entry fails the test.
        return std::all_of(players.begin(), players.end(), [&](const auto& p) { return p && team.GetSoccerPlayerById(p->Id) == p; });
    };
    if (!onTeam(coachTeam, listCoachTeamSelectedPlayers) || !onTeam(secondTeam, listSecondTeamSelectedPlayers)) return false;
    // Each purse must cover the full sum its own side gives; money coming from the other side
    // isn't counted toward it.
    if (coachTeam.TransferMoney() < coachTeamGivingMoney || secondTeam.TransferMoney() < secondTeamGivingMoney) return false;
    const auto move = [](const PlayerList& players, SoccerTeam& from, SoccerTeam& to) {
        for (const auto& p : players) {
            p->ListOfferedContract.clear();
            p->AddOrRemoveMorale(MOVED_PLAYER_MORALE);
            from.RemovePlayerById(p->Id);
            to.AddNewPlayer(p, true);
            // At least 5 popularity goes with a player, and the fraction is cut: 3 carries 5 and
            // 12.7 carries 12. One team loses what the other gains.
            const int carried = std::max(MIN_POPULARITY_CARRIED, static_cast<int>(p->Popularity));
            from.AddPopularity(-carried);
            to.AddPopularity(carried);
        }
    };
    move(listCoachTeamSelectedPlayers, coachTeam, secondTeam);
    move(listSecondTeamSelectedPlayers, secondTeam, coachTeam);
    // The caller's selections are emptied only on success; after a false return they are still
    // filled.
    listCoachTeamSelectedPlayers.clear();
    listSecondTeamSelectedPlayers.clear();
    // The two net amounts mirror each other, so no money appears or vanishes: if the coach's team
    // gives 10 and gets 4, the second team gains 6 and the coach's team loses 6.
    secondTeam.AddTransferMoney(coachTeamGivingMoney - secondTeamGivingMoney);
    coachTeam.AddTransferMoney(secondTeamGivingMoney - coachTeamGivingMoney);
    return true;
}

// The player lists swap places between the paired calls because each test looks from one team's
// side: what the first team receives is what the second one sends. The first failing test ends the
// check.
bool SoccerTrader::IsTradeAcceptableWithMoneyAndRoster(const SoccerTeam& firstTeam, const SoccerTeam& secondTeam, const PlayerList& playersSentToFirst,
                                                       const PlayerList& playersSentToSecond, double coachTeamGivingMoney,
                                                       double secondTeamGivingMoney) {
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           IsTradeAcceptableWithTransferMoney(firstTeam, secondTeam, playersSentToFirst, playersSentToSecond, coachTeamGivingMoney,
                                              secondTeamGivingMoney) &&
           IsTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           IsTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

bool SoccerTrader::IsTradeAcceptableWithTransferMoney(const SoccerTeam& firstTeam, const SoccerTeam& secondTeam, const PlayerList& playersSentToFirst,
                                                      const PlayerList& playersSentToSecond, double coachTeamGivingMoney,
                                                      double secondTeamGivingMoney) {
    return IsTradeAcceptableRegardingTeamTransferMoney(firstTeam, playersSentToSecond, playersSentToFirst, coachTeamGivingMoney) &&
           IsTradeAcceptableRegardingTeamTransferMoney(secondTeam, playersSentToFirst, playersSentToSecond, secondTeamGivingMoney);
}

double SoccerTrader::GetRegularTransferPrice(const PlayerList& received, const PlayerList& sent) {
    double price = 0;
    for (const auto& p : received) price += TransferPrice(p);
    for (const auto& p : sent) price -= TransferPrice(p);
    return price;
}

// A sum of 0 means that no fee was named, and the net list price stands in for it. Receiving a
// player priced 20 and sending one priced 12 needs 8 in the purse. A team sending more value than
// it receives gets a negative amount, which any purse of 0 or more covers.
bool SoccerTrader::IsTradeAcceptableRegardingTeamTransferMoney(const SoccerTeam& firstTeam, const PlayerList& playersSentToSecond,
                                                               const PlayerList& playersSentToFirst, double transferSentMoney) {
    const double amount = transferSentMoney != 0 ? transferSentMoney : GetRegularTransferPrice(playersSentToFirst, playersSentToSecond);
    return amount <= firstTeam.TransferMoney();
}

bool SoccerTrader::IsTradeAcceptableRegardingRosterSize(const SoccerTeam& team, const PlayerList& sentPlayers, const PlayerList& receivedPlayers) {
    const PlayerList roster(team.ListPlayers.begin(), team.ListPlayers.end());
    // The sizes become signed before the subtraction, so sending more than the total gives a
    // negative number rather than a huge unsigned one. A roster of 14 that sends two and receives
    // one ends at 13 and passes.
    if (!(static_cast<int>(roster.size() + receivedPlayers.size()) - static_cast<int>(sentPlayers.size()) > 12)) return false;
    const auto after = [&](Line line) { return CountAt(roster, line) + CountAt(receivedPlayers, line) - CountAt(sentPlayers, line); };
    // The minimums are 4 defenders, 3 midfielders, 3 attackers and 2 goalkeepers. They add up to
    // 12, so the thirteenth player may come from any line.
    return after(Line::Defense) > 3 && after(Line::Middle) > 2 && after(Line::Attack) > 2 && after(Line::Goalkeeper) > 1;
}

int SoccerTrader::IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                                 const std::vector<std::string>* secondTeamTradeBlock, double firstTeamGivingMoney,
                                                 double secondTeamGivingMoney, const SoccerTeam& secondTeam) {
    if (firstTeamGivingMoney == 0 && listFirstTeamPlayers.empty()) return Trader::HARD_REFUSAL;
    const int r = Trader::IsTradeAcceptableForSecondTeam(listFirstTeamPlayers, listSecondTeamPlayers, secondTeamTradeBlock, nullptr, nullptr, -1,
                                                         -1, MAX_RATING_FOR_TRADE);
    // For a money-only offer, a shortfall of up to 100 from the shared rule counts as accepted. A
    // higher result, such as the outright refusal, is passed on below.
    if (firstTeamGivingMoney != 0 && listFirstTeamPlayers.empty() && r >= 0 && r <= 100) return 0;
    if (listFirstTeamPlayers.empty()) return r;
    const auto* given = AsSoccer(listFirstTeamPlayers.front());
    if (!given) return r;
    // The first offered player is measured against the second team's playing men at his position.
    // The first better one in roster order sets the answer, replacing the shared result: a 78
    // already playing against an offered 70 returns 8.
    for (const auto& p : secondTeam.ListPlayers)
        if (p->Position == given->Position && p->IsPlaying() && p->GetPlayerRating() > given->GetPlayerRating())
            return p->GetPlayerRating() - given->GetPlayerRating();
    // Reached when nobody playing there is better. A player rated 60 or more is then accepted,
    // provided the second team pays no more than his transfer price.
    if (given->GetPlayerRating() >= SELLER_KEEPS_RATING && secondTeamGivingMoney <= given->GetTransferPrice()) return 0;
    return r;
}

std::optional<PlayerList> SoccerTrader::MakeItWork(const SoccerTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                   const PlayerList& listWantedPlayers, const std::vector<std::string>* secondTeamTradeBlock) {
    std::shared_ptr<SportsPlayer> best;
    for (const auto& p : listWantedPlayers)
        if (p && p->GetPlayerRating() > 0 && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
    // The best wanted player decides how the offer is completed. Nothing is tried when no wanted
    // player has a rating above 0, or when the best is rated 90 or more.
    if (!best || best->GetPlayerRating() >= MAX_RATING_FOR_MAKE_IT_WORK_TRADE) return std::nullopt;
    PlayerList spares;
    for (const auto& p : coachTeam.ListPlayers)
        if (std::find(listOfferedPlayers.begin(), listOfferedPlayers.end(), p) == listOfferedPlayers.end()) spares.push_back(p);
    // Lowest rated first, so takeFirst finds the weakest spare that meets a condition and the user
    // gives up no more than needed.
    std::stable_sort(spares.begin(), spares.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() < b->GetPlayerRating(); });
    PlayerList result = listOfferedPlayers;
    const auto takeFirst = [&](auto keep) -> std::shared_ptr<SportsPlayer> {
        const auto it = std::find_if(spares.begin(), spares.end(), keep);
        if (it == spares.end()) return nullptr;
        // Copies the pointer before the erase, which invalidates the iterator. Moving the player
        // from spares to result also keeps a later pick from choosing him again.
        auto p = *it;
        spares.erase(it);
        result.push_back(p);
        return p;
    };
    const auto accepted = [&] {
        return Trader::IsTradeAcceptableForSecondTeam(result, listWantedPlayers, secondTeamTradeBlock, nullptr, nullptr, -1, -1,
                                                      MAX_RATING_FOR_TRADE) <= 0;
    };
    // Up to 87, plain ratings guide the picks: first the weakest spare better than the best wanted
    // player, then, if that isn't enough, one covering the remaining gap. With 75 and 72 wanted
    // and spares of 70, 74, 76 and 80, the 76 goes first; the gap is 147 - 76 = 71, so the 74
    // follows.
    if (best->GetPlayerRating() <= MAKE_IT_WORK_BY_RATINGS) {
        const int bestRating = best->GetPlayerRating();
        if (!takeFirst([&](const auto& p) { return p->GetPlayerRating() > bestRating; })) return std::nullopt;
        if (accepted()) return result;
        int missing = 0;
        for (const auto& p : listWantedPlayers) missing += p->GetPlayerRating();
        for (const auto& p : result) missing -= p->GetPlayerRating();
        if (!takeFirst([&](const auto& p) { return p->GetPlayerRating() > missing; })) return std::nullopt;
        return accepted() ? std::optional<PlayerList>(result) : std::nullopt;
    }
    // For a best wanted player of 88 or 89, the gap is measured in trade ratings, where being on
    // the trade block is passed in for each wanted player. A null block means nobody is on it.
    int missing = 0;
    for (const auto& p : listWantedPlayers) {
        const bool onBlock = secondTeamTradeBlock &&
                             std::find(secondTeamTradeBlock->begin(), secondTeamTradeBlock->end(), p->Id) != secondTeamTradeBlock->end();
        missing += Trader::GetPlayerTradeRating(*p, onBlock);
    }
    for (const auto& p : listOfferedPlayers) missing -= Trader::GetCoachPlayerTradeRating(*p);
    // The highest-rated spare: the last of the rising order with the greatest rating above 0.
    std::shared_ptr<SportsPlayer> top;
    for (const auto& p : spares)
        if (p->GetPlayerRating() > 0 && (!top || p->GetPlayerRating() > top->GetPlayerRating())) top = p;
    if (!top) return std::nullopt; // no spare player to add
    // The search can't miss, as top was picked from this same list. He has to leave it before the
    // next pick, or he could be taken twice.
    spares.erase(std::find(spares.begin(), spares.end(), top));
    result.push_back(top);
    const int topRating = top->GetPlayerRating();
    // The last pick covers what the top spare leaves open: with 120 missing and a top spare rated
    // 80, it takes the first spare in rising order whose trade rating is above 40.
    if (!takeFirst([&](const auto& p) { return Trader::GetCoachPlayerTradeRating(*p) > missing - topRating; })) return std::nullopt;
    return result;
}

bool SoccerTrader::CleanTradeOffers(const Season& season, OfferList* listOffers) { return Trader::CleanTradeOffers(season, listOffers); }

} // namespace VexoEngine20
