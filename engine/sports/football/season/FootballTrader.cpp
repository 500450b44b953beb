/*
 * Judges, searches for and carries out player trades between two football teams. The acceptance
 * tests are separate questions about payroll, squad sizes, draft picks and player value, and none
 * of them changes a team. TradeAroundGivenPlayer combines value, payroll and squad tests to find
 * swaps on a worker thread. ValidateTrade is the step that moves players and picks; it checks that
 * the players are on the rosters, so the other tests have to be asked before it is called.
 */
#include "engine/sports/football/season/FootballTrader.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/trades/Trader.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

// A null pointer and a player of another sport both give null, so callers need a single test.
const FootballPlayer* AsFootball(const std::shared_ptr<SportsPlayer>& p) { return dynamic_cast<const FootballPlayer*>(p.get()); }

double ContractMoney(const SportsPlayer& p) { return p.CurrentContract ? p.CurrentContract->money : 0.0; }

// Players are matched by Id and not by object, so a copy of a rostered player passes as well.
bool OnRoster(const FootballTeam& team, const std::shared_ptr<SportsPlayer>& p) {
    const auto* football = AsFootball(p);
    return football && team.getFootballPlayerById(football->Id) != nullptr;
}

// The player moves with his morale hit; the popularity follows him, at most 5.
void Move(const std::shared_ptr<SportsPlayer>& p, FootballTeam& from, FootballTeam& to) {
    p->AddOrRemoveMorale(FootballTrader::TRADED_MORALE);
    // The caller's list holds its own shared pointer, so p outlives its removal from the first
    // roster.
    from.removePlayerById(p->Id);
    to.AddNewPlayer(p, true);
    const int bonus = std::min(FootballTrader::MAX_POPULARITY_BONUS, p->Popularity);
    // One team loses what the other gains: a popularity of 12 moves 5 points, a popularity of 3
    // moves 3.
    from.AddPopularity(-bonus);
    to.AddPopularity(bonus);
}

} // namespace

// Automatic trading between teams does not take place here: the call logs a line and returns an
// empty list.
std::vector<std::shared_ptr<TradeOffer>> FootballTrader::generateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<FootballTeam>>&,
                                                                                         const std::string&, IAnalyticsSender*) {
    Logger::Log(NO_TRADE_LOG);
    return {};
}

void FootballTrader::acceptTrade(const TradeOffer&, FootballTeam&, FootballTeam&) { Logger::Log(NO_TRADE_LOG); }

// Returns this season's payroll first and next season's second, as they would stand after the
// trade. A payroll of 100 that receives 12 and sends 8 becomes 104. Mind the order: received comes
// before sent here, the reverse of the acceptance tests.
std::pair<double, double> FootballTrader::getTeamPayrollWithTrade(const FootballTeam& team, const PlayerList& received, const PlayerList& sent) {
    double now = team.currentPayroll(), next = team.nextYearPayroll();
    for (const auto& p : received)
        if (p) {
            now += ContractMoney(*p);
            next += p->getNextYearMoneyContract();
        }
    for (const auto& p : sent)
        if (p) {
            now -= ContractMoney(*p);
            next -= p->getNextYearMoneyContract();
        }
    return {now, next};
}

bool FootballTrader::IsTradeAcceptableRegardingTeamMoney(const FootballTeam& team, const PlayerList& sent, const PlayerList& received) {
    const auto [now, next] = getTeamPayrollWithTrade(team, received, sent);
    // Both seasons have to be covered by the money at hand; a payroll exactly equal to it passes.
    return team.TeamMoney() >= now && team.TeamMoney() >= next;
}

// Tests the squad as it would look after the trade, so a team may send a player from a thin group
// if it receives one for the same group. Whoever is neither offensive nor defensive counts as
// special.
bool FootballTrader::IsTradeAcceptableRegardingRosterSize(const FootballTeam& team, const PlayerList& sent, const PlayerList& received) {
    int offence = 0, defence = 0, special = 0;
    const auto count = [&](const FootballPlayer& p, int by) {
        if (p.isOffensive()) offence += by;
        else if (p.isDefensive()) defence += by;
        else special += by;
    };
    for (const auto& p : team.ListPlayers)
        if (p && !(p->CurrentContract && p->CurrentContract->isInternational)) count(*p, 1);
    for (const auto& p : received)
        if (const auto* f = AsFootball(p)) count(*f, 1);
    for (const auto& p : sent)
        if (const auto* f = AsFootball(p)) count(*f, -1);
    return offence >= MIN_SQUAD_PLAYERS && defence >= MIN_SQUAD_PLAYERS && special >= MIN_SPECIAL_PLAYERS;
}

bool FootballTrader::IsTradeAcceptableWithMoneyAndRoster(const FootballTeam& firstTeam, const FootballTeam& secondTeam,
                                                         const PlayerList& toFirst, const PlayerList& toSecond) {
    // What one team receives the other sends, which is why the two lists change places between the
    // calls.
    return IsTradeAcceptableRegardingTeamMoney(firstTeam, toSecond, toFirst) && IsTradeAcceptableRegardingTeamMoney(secondTeam, toFirst, toSecond) &&
           IsTradeAcceptableRegardingRosterSize(firstTeam, toSecond, toFirst) && IsTradeAcceptableRegardingRosterSize(secondTeam, toFirst, toSecond);
}

bool FootballTrader::IsTradeAcceptableWithPicks(const FootballSeason& season, const FootballTeam& coachTeam, int picksGivenByCoach,
                                                int pickReceivedByCoach) {
    const auto fields = [](const FootballTeam& t) {
        return std::vector<const std::string*>{&t.FirstPickTeamGivenToId, &t.SecondPickTeamGivenToId, &t.ThirdPickTeamGivenToId,
                                               &t.FourthPickTeamGivenToId};
    };
    // A pick is recorded on the team it came from: an empty field means it still has it, and
    // another team's field holding the coach's Id means he acquired it. Holding 4, receiving 2 and
    // giving 1 leaves 5, which passes when MAX_OWNED_PICKS is at least 5.
    int owned = 0;
    for (const auto* field : fields(coachTeam))
        if (field->empty()) ++owned;
    for (const auto& team : season.ListTeams)
        if (team)
            for (const auto* field : fields(*team))
                if (*field == coachTeam.Id) ++owned;
    return owned + pickReceivedByCoach - picksGivenByCoach < MAX_OWNED_PICKS + 1;
}

int FootballTrader::getPlayerTradeRating(const FootballPlayer& player, bool isOnTradeBlock) {
    const double r = player.GetPlayerRating();
    // A rating of 80 gives 157.077, cut to 157; on the trade block 0.8 of that is 125. Low ratings
    // turn negative: 40 gives about -21.7.
    return Platform::TruncateToInt((isOnTradeBlock ? 0.8 : 1.0) * (0.0424 * r * r - 0.6182 * r - 64.827));
}

int FootballTrader::getCoachPlayerTradeRating(const FootballPlayer& player) {
    const double r = player.GetPlayerRating();
    // Potential counts in this lower range alone: 60 with a potential of 8 is worth 68. Above the
    // limit the cubic curve takes over, and a rating of 90 there is worth 172.
    if (r <= QUICK_ACCEPT_RATING) return Platform::TruncateToInt(r + player.Potential);
    return Platform::TruncateToInt(0.0794 * r * r * r - 21.429 * r * r + 1936.6 * r - 58429);
}

// Returns the value asked of the second team minus the value offered to it, so a positive result
// means it would give more than it gets. A null block means that nobody is on the trade block.
int FootballTrader::IsTradeAcceptableForSecondTeam(const PlayerList& first, const PlayerList& second, const std::vector<std::string>* block) {
    std::vector<const FootballPlayer*> offered, asked;
    for (const auto& p : first)
        if (const auto* f = AsFootball(p)) offered.push_back(f);
    for (const auto& p : second)
        if (const auto* f = AsFootball(p)) asked.push_back(f);
    // An empty side ends here, which also protects the best lambda below: it dereferences the
    // result of max_element and needs at least one player.
    if (offered.empty() || asked.empty()) return REFUSAL;
    const auto best = [](const std::vector<const FootballPlayer*>& list) {
        return *std::max_element(list.begin(), list.end(), [](const auto* a, const auto* b) { return a->GetPlayerRating() < b->GetPlayerRating(); });
    };
    int askedSum = 0, offeredSum = 0;
    for (const auto* p : asked) askedSum += p->GetPlayerRating();
    for (const auto* p : offered) offeredSum += p->GetPlayerRating() + p->Potential;
    const auto* wanted = best(asked);
    // Shortcut for modest players: if the best player offered is strictly better than the best one
    // asked for, and the ratings plus potential offered exceed the ratings asked, the value curves
    // are not consulted.
    if (wanted->GetPlayerRating() <= QUICK_ACCEPT_RATING && best(offered)->GetPlayerRating() > wanted->GetPlayerRating() && askedSum < offeredSum)
        return 0;
    int offeredValue = 0, askedValue = 0;
    // Players at 70 or below, potential included, add nothing: 62 with 8 is ignored, 62 with 9
    // counts. Several weak players therefore cannot add up to a strong one.
    for (const auto* p : offered)
        if (p->GetPlayerRating() + p->Potential > 70) offeredValue += getCoachPlayerTradeRating(*p);
    for (const auto* p : asked) {
        const bool onBlock = block && std::find(block->begin(), block->end(), p->Id) != block->end();
        askedValue += getPlayerTradeRating(*p, onBlock);
    }
    Logger::Log(Platform::Format("first team rating: {0}. Second team rating: {1}", offeredValue, askedValue));
    return askedValue - offeredValue;
}

std::future<std::vector<std::shared_ptr<FootballPlayer>>> FootballTrader::TradeAroundGivenPlayer(const FootballTeam& coachTeam,
                                                                                                  const FootballPlayer& playerForSearch,
                                                                                                  const FootballSeason& season) {
    // The team, the player and the season are captured by reference. The caller has to keep all
    // three alive and unchanged until the future is ready.
    return std::async(std::launch::async, [&coachTeam, &playerForSearch, &season] {
        const int ceiling = Trader::GetCoachPlayerTradeRating(playerForSearch);
        // If the player is not on coachTeam this is null, no candidate gets past the check below
        // and the result is empty.
        const auto searched = coachTeam.getFootballPlayerById(playerForSearch.Id);
        std::vector<std::shared_ptr<FootballPlayer>> kept;
        for (const auto& team : season.ListTeams) {
            if (!team || team->Id == coachTeam.Id) continue;
            for (const auto& p : team->ListPlayers) {
                if (!p || p->GetPlayerRating() >= SEARCH_MAX_RATING) continue;
                // Either test lets a candidate through: a lower trade value than the searched
                // player's, or a lower rating within the quick-accept range. The costlier trade
                // checks then run just for those.
                const bool cheaper = Trader::GetPlayerTradeRating(*p, false) < ceiling;
                const bool weaker = p->GetPlayerRating() < playerForSearch.GetPlayerRating() && p->GetPlayerRating() <= QUICK_ACCEPT_RATING;
                if (!cheaper && !weaker) continue;
                const PlayerList offered{searched ? std::static_pointer_cast<SportsPlayer>(searched) : nullptr};
                const PlayerList asked{p};
                if (!searched) continue;
                if (Trader::IsTradeAcceptableForSecondTeam(offered, asked, nullptr, nullptr, nullptr, -1, -1, 85) > 0) continue;
                if (!IsTradeAcceptableWithMoneyAndRoster(coachTeam, *team, asked, offered)) continue;
                // Players without a contract or with a free agency restriction are left out even
                // when the swap itself would pass.
                if (!p->CurrentContract || p->CurrentContract->IsRestrictedByFa) continue;
                kept.push_back(p);
            }
        }
        // Sorting happens just when there are too many candidates. A shorter list stays in league
        // and roster order, so callers should not expect the best player first.
        if (kept.size() > SEARCH_RESULTS) {
            std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
            kept.resize(SEARCH_RESULTS);
        }
        return kept;
    });
}

// Rounds count from 0, so 3 is the fourth pick and is reached through default. The receiving team
// is not changed; its new picks are found by searching the other teams' fields for its Id.
void FootballTrader::GivePicksFromTrade(FootballTeam& giving, const FootballTeam& receiving, const std::vector<int>& rounds) {
    for (const int round : rounds) {
        switch (round) {
        case 0: giving.FirstPickTeamGivenToId = receiving.Id; break;
        case 1: giving.SecondPickTeamGivenToId = receiving.Id; break;
        case 2: giving.ThirdPickTeamGivenToId = receiving.Id; break;
        default: giving.FourthPickTeamGivenToId = receiving.Id; break;
        }
    }
}

bool FootballTrader::ValidateTrade(FootballTeam& coachTeam, FootballTeam& secondTeam, PlayerList& coachPlayers, PlayerList& secondPlayers,
                                   std::vector<int>& coachPicks, std::vector<int>& secondPicks) {
    // Both sides are checked before anything moves, so a false result leaves the teams and the
    // caller's four lists as they were.
    for (const auto& p : coachPlayers)
        if (!OnRoster(coachTeam, p)) return false;
    for (const auto& p : secondPlayers)
        if (!OnRoster(secondTeam, p)) return false;
    // The roster's own objects move.
    PlayerList fromCoach, fromSecond;
    // Both groups are looked up while each player is still on his old team; after the first move a
    // lookup by Id there would no longer find him.
    for (const auto& p : coachPlayers) fromCoach.push_back(coachTeam.getFootballPlayerById(p->Id));
    for (const auto& p : secondPlayers) fromSecond.push_back(secondTeam.getFootballPlayerById(p->Id));
    for (const auto& p : fromCoach) Move(p, coachTeam, secondTeam);
    for (const auto& p : fromSecond) Move(p, secondTeam, coachTeam);
    GivePicksFromTrade(coachTeam, secondTeam, coachPicks);
    GivePicksFromTrade(secondTeam, coachTeam, secondPicks);
    // The lists are emptied once the trade is done, so the same selection cannot be applied a
    // second time.
    coachPlayers.clear();
    secondPlayers.clear();
    coachPicks.clear();
    secondPicks.clear();
    return true;
}

} // namespace VexoEngine20
