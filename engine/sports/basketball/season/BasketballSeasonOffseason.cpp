// The basketball offseason: hall of fame and retirements, free agency day by day, contract
// decisions all year, the late signings and spring training, the teams' season upgrade and the
// draft order.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/StringExtensions.h"
#include "engine/league/ITeam.h"
#include "engine/league/minor/IMinorTeam.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/sports/basketball/text/BasketballPostmanEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

// Builds the base-class list by copying the shared pointers, because a vector of BasketballPlayer
// pointers does not convert to a vector of another element type. The message list and the source
// share ownership of the same players.
IPostmanEngine::PlayerList AsSportsPlayers(const std::vector<std::shared_ptr<BasketballPlayer>>& players) {
    return IPostmanEngine::PlayerList(players.begin(), players.end());
}

} // namespace

// Builds the pool as an ordinary team whose names are both FREE_AGENTS_NAME. ConsiderContract and
// PlayerAcceptsContract recognise the pool by comparing City with that constant, so the naming
// must stay in step with them.
std::shared_ptr<BasketballTeam> BasketballSeason::GenerateNewFreeAgentsTeam() const {
    Logger::Log("Generating the free agent team!");
    auto pool = std::make_shared<BasketballTeam>(FREE_AGENTS_NAME, FREE_AGENTS_NAME, FREE_AGENTS_COLOR);
    const auto existing = BasketballDataContainer::Instance().getExistingPlayers();
    // When there is no list of existing players, an empty one is passed instead, so generation
    // does not dereference null.
    pool->GenerateTeam(DataContainer::Instance().GetListLastNames(), existing ? *existing : BasketballTeam::ExistingPlayers{});
    // Generated players lose their contracts here because a pool member must be unsigned:
    // ConsiderContract opens a bidding round only for a player without a current contract.
    for (const auto& p : pool->ListPlayers)
        if (p) p->CurrentContract.reset();
    return pool;
}

// Sets the offseason state first, then deals with last year's pool, then with the teams. The pool
// has to be read before it is cleared, since hall of fame candidates among the unsigned players
// are found there.
void BasketballSeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    OffseasonDay = 0;
    IsOffseason = true;
    const auto pool = GetFreeAgentsTeam();
    for (const auto& p : pool->ListPlayers) {
        if (!p) continue;
        // A free agent has no team of his own, so his hall of fame entry goes to the last team he
        // played for. If that team is no longer found in the league, he gets no entry.
        const auto lastTeam = getTeamById(p->LastTeamId);
        if (lastTeam && IsPlayerWorthyOfTheHall(*p))
            AddPlayerToHallOfFame(*lastTeam, p, postmanEngine, IsUserTeam(*lastTeam, playerTeamId));
    }
    // Unsigned free agents leave the game.
    pool->ListPlayers.clear();
    for (const auto& team : ListTeams) {
        if (!team) continue;
        const bool isUser = IsUserTeam(*team, playerTeamId);
        // AI teams offer extensions before their retirements are worked out. The user's team is
        // left out, so extending its players remains the user's decision.
        if (!isUser) team->OffersExtensionToBestPlayers();
        // The returned list is the single source for both the retirement message and the hall of
        // fame check below. A team without retirements sends no message.
        const auto retired = team->RetireOldPlayers(isUser);
        if (retired.empty()) continue;
        if (isUser && postmanEngine) postmanEngine->SendRetiringPlayersMessage(*team, AsSportsPlayers(retired));
        for (const auto& p : retired)
            if (p && IsPlayerWorthyOfTheHall(*p)) AddPlayerToHallOfFame(*team, p, postmanEngine, isUser);
    }
}

// Plays one offseason day: AI teams look for free agents, players answer their offers, and the day
// counter moves on. On the one day equal to CONTRACTS_EXPIRE_OFFSEASON_DAY, contracts also run
// down and free agency opens.
void BasketballSeason::AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine* postmanEngine,
                                        IAnalyticsSender* analyticsSender) {
    Logger::Log("Advancing offseason");
    const auto pool = GetFreeAgentsTeam();
    // The search comes before ManageContractOffers, so an offer placed today can be answered
    // today. The user's team is skipped, as are teams with more than SEARCHING_ROSTER_MAX players.
    for (const auto& team : ListTeams)
        if (team && !IsUserTeam(*team, playerTeamId) && team->ListPlayers.size() <= SEARCHING_ROSTER_MAX)
            FreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->ListPlayers, OffseasonDay);
    ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);
    // The counter is raised before the early return, which lets the loop in EndOffseason finish.
    // The comparison uses the old value: if the expiry day were 5, the sixth call after
    // StartOffseason would do the expiry and leave the counter at 6.
    const int32_t day = OffseasonDay++;
    if (day != CONTRACTS_EXPIRE_OFFSEASON_DAY) return;

    for (const auto& team : ListTeams) {
        if (!team) continue;
        // Players released here join the pool after today's offers were handled, so their first
        // offers are considered on a later call.
        const auto newFreeAgents = ExpiredPlayersGoToFreeAgency(*team);
        if (IsUserTeam(*team, playerTeamId) && postmanEngine)
            postmanEngine->SendNewFreeAgentsMessage(*team, AsSportsPlayers(newFreeAgents));
    }
    // The opening message exists only on the basketball engine. The cast gives null for a null
    // pointer or another kind of engine, and the calls through it are guarded for that.
    auto* inbox = dynamic_cast<BasketballPostmanEngine*>(postmanEngine);
    if (minorTeam) {
        std::vector<std::shared_ptr<BasketballPlayer>> farmPlayers;
        // The farm list holds general players, so those that are not basketball players are
        // dropped by the cast.
        for (const auto& p : minorTeam->GetListPlayers())
            if (auto b = std::dynamic_pointer_cast<BasketballPlayer>(p)) farmPlayers.push_back(std::move(b));
        std::vector<std::shared_ptr<BasketballPlayer>> newFreeAgents;
        // Farm players get the user's team id as their last team, not an id of the minor team,
        // because getTeamById looks that id up among the league's teams.
        ExpiredPlayersInListGoToFreeAgency(*minorTeam, playerTeamId, farmPlayers, newFreeAgents);
        const auto userTeam = getTeamById(playerTeamId);
        if (userTeam && postmanEngine) postmanEngine->SendNewFreeAgentsMessage(*userTeam, AsSportsPlayers(newFreeAgents));
        if (inbox) inbox->SendFreeAgencyOpeningMessage({});
    }
    // Works on a copy of the pool, so the sorting and shuffling below leave the pool's own order
    // by price alone.
    std::vector<std::shared_ptr<BasketballPlayer>> stars;
    for (const auto& p : pool->ListPlayers)
        if (p) stars.push_back(p);
    std::stable_sort(stars.begin(), stars.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    // Taking the smaller of the two sizes keeps resize from padding a short list with null
    // players. The cut must follow the sort so that the best rated remain, and the shuffle then
    // hides their ranking.
    stars.resize(std::min(stars.size(), FREE_AGENCY_STARS));
    ListExtensions::Shuffle(stars);
    if (inbox) inbox->SendFreeAgencyOpeningMessage(AsSportsPlayers(stars));
}

// Plays the days that are left, however many the user has already advanced, and then moves into
// spring training. If the counter has already reached OFFSEASON_DAYS, no further day is played.
void BasketballSeason::EndOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine* personaEngine,
                                    IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    while (OffseasonDay < OFFSEASON_DAYS) AdvanceOffseason(playerTeamId, minorTeam, postmanEngine, analyticsSender);
    // The expensive free agents are placed before the rosters are filled, so that filler players
    // do not take the places first.
    SignRemainingBigFreeAgents(playerTeamId);
    const auto& names = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams)
        if (team) team->FillEmptyPlayerSpots(names);
    IsOffseason = false;
    OffseasonDay = 0;
    CurrentDay = 0;
    StartSpringTraining(playerTeamId, personaEngine, postmanEngine);
}

std::vector<std::shared_ptr<BasketballPlayer>> BasketballSeason::ExpiredPlayersGoToFreeAgency(BasketballTeam& team) {
    std::vector<std::shared_ptr<BasketballPlayer>> newFreeAgents;
    // A copy of the roster is needed because RemoveGivenPlayers changes the team's own list, and
    // the callee must not be reading that list at the time.
    const auto players = team.ListPlayers;
    ExpiredPlayersInListGoToFreeAgency(team, team.Id, players, newFreeAgents);
    return newFreeAgents;
}

// Ages the contract of each listed player by a year and splits those whose contract has run out
// into retirees and free agents. Both groups leave the team, but only the free agents enter the
// pool and are appended to listNewFreeAgents, which keeps what it already held.
void BasketballSeason::ExpiredPlayersInListGoToFreeAgency(ITeam& team, const std::string& teamId,
                                                          const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers,
                                                          std::vector<std::shared_ptr<BasketballPlayer>>& listNewFreeAgents) {
    std::vector<std::shared_ptr<BasketballPlayer>> freeAgents;
    std::vector<std::shared_ptr<SportsPlayer>> leaving;
    std::vector<std::shared_ptr<SportsPlayer>> retiring;
    for (const auto& p : listPlayers) {
        if (!p) continue;
        p->addOneYearToContract();
        // addOneYearToContract leaves CurrentContract empty when the contract is over, so a player
        // who still has one stays where he is.
        if (p->CurrentContract) continue;
        p->LastTeamId = teamId;
        p->GoesToFreeAgency();
        // The retirement test comes after GoesToFreeAgency, so it judges a player who has already
        // been released.
        if (p->ShouldRetireBecauseOfPerformance()) {
            retiring.push_back(p);
        } else {
            freeAgents.push_back(p);
            leaving.push_back(p);
        }
    }
    // Removal waits until the loop is over, so the rosters change in one step after the decisions
    // are made.
    team.RemoveGivenPlayers(leaving);
    team.RemoveGivenPlayers(retiring);
    addPlayersToFreeAgency(freeAgents);
    listNewFreeAgents.insert(listNewFreeAgents.end(), freeAgents.begin(), freeAgents.end());
}

void BasketballSeason::addPlayersToFreeAgency(const std::vector<std::shared_ptr<BasketballPlayer>>& listNewFreeAgents) {
    const auto pool = GetFreeAgentsTeam();
    for (const auto& p : listNewFreeAgents)
        if (p) pool->AddNewPlayer(p, false);
    // The whole pool is sorted again, not just the newcomers, so the dearest players stand first.
    // Equal prices keep their earlier order.
    std::stable_sort(pool->ListPlayers.begin(), pool->ListPlayers.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerPrice() > b->GetPlayerPrice(); });
}

void BasketballSeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                            IAnalyticsSender* analyticsSender) {
    // The copied team list lets the pool be added as one more owner without making it a league
    // team. The teams themselves are shared, so roster changes reach the real ones.
    std::vector<std::shared_ptr<BasketballTeam>> owners = ListTeams;
    owners.push_back(GetFreeAgentsTeam());
    for (const auto& team : owners) {
        if (!team) continue;
        const bool isUser = IsUserTeam(*team, playerTeamId);
        // By place in the live roster: a free agent who signs leaves it, and the one behind him is
        // looked at on the next call.
        for (size_t i = 0; i < team->ListPlayers.size(); ++i) {
            // Holds its own pointer because signing can remove the player from this roster while
            // ConsiderContract is still using him.
            const auto player = team->ListPlayers[i];
            if (player && !player->ListOfferedContract.empty())
                ConsiderContract(player, *team, isUser, playerTeamId, postmanEngine, analyticsSender);
        }
    }
}

// Ends in one of three ways: the offers are refused and cleared, the best one is kept as the base
// for higher bids, or it goes to PlayerAcceptsContract. Refusals to the user are sent first, while
// the losing offers are still in the list.
void BasketballSeason::ConsiderContract(const std::shared_ptr<BasketballPlayer>& player, BasketballTeam& owningPlayerTeam,
                                        bool isPlayerTeam, const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                        IAnalyticsSender*) {
    const bool isFreeAgent = owningPlayerTeam.City == FREE_AGENTS_NAME;
    const auto bestOffer = player->EvaluateListOffers(isFreeAgent, IsOffseason, SeasonConfig);
    // Bidding needs an unsigned player, at least two offers and a best offer strictly between the
    // minimum and twice his trade price. With a trade price of 10, a best offer of 19 can be
    // negotiated, while 20 is taken up at once.
    const bool negotiating = bestOffer && !player->CurrentContract && bestOffer->money > NEGOTIATION_MIN_MONEY &&
                             bestOffer->money < 2.0 * player->GetPlayerPriceForTrade() &&
                             player->ListOfferedContract.size() >= 2 && OffseasonDay <= NEGOTIATION_LAST_OFFSEASON_DAY;
    const auto userTeam = getTeamById(playerTeamId);
    if (postmanEngine && userTeam) {
        const auto bestTeam = bestOffer ? getTeamById(bestOffer->teamId) : nullptr;
        // Walks a copy, so a message handler that changes the player's offers cannot invalidate
        // the loop.
        const auto offers = player->ListOfferedContract;
        for (const auto& offer : offers)
            if (offer && offer != bestOffer && offer->teamId == playerTeamId)
                postmanEngine->SendContractOfferRefusal(*player, owningPlayerTeam.Id, *userTeam, *offer, bestOffer.get(),
                                                        bestTeam.get(), negotiating);
    }
    if (!bestOffer) {
        Logger::Log(player->Name + " has refused " + std::to_string(player->ListOfferedContract.size()) + " offers");
        // The first offer alone decides whether this counts as a refused extension, and it has to
        // be read before the list is cleared.
        if (!player->ListOfferedContract.empty() && player->ListOfferedContract.front() &&
            player->ListOfferedContract.front()->isExtension)
            player->AddOrRemoveMorale(REFUSED_EXTENSION_MORALE);
        player->ListOfferedContract.clear();
        return;
    }
    if (negotiating) {
        // Keeping just the best offer closes this round: with one offer left, the size test above
        // fails next time unless a new bid arrives. After a best offer of 12 the asked price
        // becomes 13, so a rival has to go higher.
        player->ListOfferedContract = {bestOffer};
        player->MinAskedPriceForContract = bestOffer->money + 1;
        return;
    }
    PlayerAcceptsContract(player, owningPlayerTeam, isPlayerTeam, playerTeamId, postmanEngine, bestOffer);
}

// Checks that the offering team exists and can pay, then signs the player and moves him. Both
// failures drop this offer alone, so his other offers can still be weighed on a later call.
void BasketballSeason::PlayerAcceptsContract(const std::shared_ptr<BasketballPlayer>& player, BasketballTeam& owningPlayerTeam,
                                             bool isPlayerTeam, const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                             const std::shared_ptr<SportsContract>& bestOffer) {
    const auto offeringTeam = getTeamById(bestOffer->teamId);
    if (!offeringTeam) {
        // An offer of a team that left the league cannot be signed.
        std::erase(player->ListOfferedContract, bestOffer);
        return;
    }
    const double budget = offeringTeam->getMoneyForFreeAgents();
    // The budget is checked at signing because the team may have spent money since it made the
    // offer. Extensions are exempt from the check. An offer equal to the budget passes.
    if (!bestOffer->isExtension && bestOffer->money > budget) {
        std::erase(player->ListOfferedContract, bestOffer);
        Logger::Log(player->Name + " had a contract from " + offeringTeam->City + " for " + Platform::FormatArg(bestOffer->money).ToString() +
                    " but it was more than their budget of " + Platform::FormatArg(budget).ToString());
        return;
    }
    player->AcceptContract(bestOffer, !bestOffer->isExtension);
    // An extension, or a signing with the team he is already on, needs no move; adding him again
    // would list him twice.
    if (!bestOffer->isExtension && offeringTeam.get() != &owningPlayerTeam) {
        offeringTeam->AddNewPlayer(player, false);
        GetFreeAgentsTeam()->RemovePlayerById(player->Id);
        // A player under contract elsewhere who signs leaves his team too.
        if (owningPlayerTeam.City != FREE_AGENTS_NAME) owningPlayerTeam.RemovePlayerById(player->Id);
    }
    // The user hears of it both when he loses or keeps his own player and when his offer wins
    // elsewhere.
    if ((isPlayerTeam || bestOffer->teamId == playerTeamId) && postmanEngine)
        postmanEngine->SendContractOfferAcceptation(*player, owningPlayerTeam.Id, *offeringTeam, *bestOffer);
}

// Gives the dear players still in the pool to AI teams with money, one player per team, richest
// team first. With three teams and five such players, the first three in pool order sign and two
// stay unsigned.
void BasketballSeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    std::vector<std::shared_ptr<BasketballTeam>> candidates;
    for (const auto& team : ListTeams)
        if (team && !IsUserTeam(*team, playerTeamId) && team->getMoneyForFreeAgents() >= BIG_FREE_AGENT_TEAM_MONEY)
            candidates.push_back(team);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->getMoneyForFreeAgents() > b->getMoneyForFreeAgents(); });
    const auto pool = GetFreeAgentsTeam();
    // Gathered before signing starts, because RemovePlayerById changes the pool's list.
    std::vector<std::shared_ptr<BasketballPlayer>> big;
    for (const auto& p : pool->ListPlayers)
        if (p && p->GetPlayerPrice() >= BIG_FREE_AGENT_PRICE) big.push_back(p);
    size_t next = 0;
    for (const auto& team : candidates) {
        if (next >= big.size()) break;
        const auto player = big[next++];
        // A team may qualify with less than the player's price, so he settles for what it has: a
        // price of 20 against 15 available gives a contract of 15.
        const double money = std::min<double>(team->getMoneyForFreeAgents(), player->GetPlayerPrice());
        player->AcceptContract(std::make_shared<SportsContract>(1, money, false, false, team->Id, team->Popularity()), true);
        team->AddNewPlayer(player, true);
        pool->RemovePlayerById(player->Id);
        Logger::Log(StringExtensions::Format("{0} had no team, so he signed for {1} for {2}", player->Name, team->City, Platform::FormatArg(money).ToString()));
    }
}

void BasketballSeason::StartSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                           IPostmanEngine* postmanEngine) {
    Logger::Log("isPreseason = true");
    IsPreseason = true;
    DeleteAllGameDays();
    GenerateDaysForSeason(PRESEASON_DAYS);
    // The user's line-up is left as he set it.
    for (const auto& team : ListTeams)
        if (team && !IsUserTeam(*team, playerTeamId)) team->OrganizePositions();
    if (personaEngine) personaEngine->AddEndOffseasonMessages();
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

// Replaces the preseason calendar with that of the season, upgrades the teams in preseason mode
// and completes the rosters. Positions are organised last, so that players added by
// FillEmptyPlayerSpots are part of the AI line-ups.
void BasketballSeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                         IPostmanEngine* postmanEngine) {
    Logger::Log("This is the end of spring training");
    IsPreseason = false;
    if (personaEngine) personaEngine->CreateNewSeasonMessage();
    DeleteAllGameDays();
    // Spring training has moved the day on, so it goes back to the start for the new calendar.
    CurrentDay = 0;
    GenerateDaysForSeason(DAYS_IN_SEASON);
    UpgradeTeamsAfterSeason(playerTeamId, true);
    if (postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
    const auto& names = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) {
        if (!team) continue;
        team->FillEmptyPlayerSpots(names);
        if (!IsUserTeam(*team, playerTeamId)) team->OrganizePositions();
    }
}

void BasketballSeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    for (const auto& team : ListTeams) {
        if (!team) continue;
        const auto row = TeamStatsById(team->Id);
        team->UpgradeTeamAfterSeason(true, team->Id != coachTeamId, isPreseason);
        // The wins must be read before ReinitStats wipes them. Half the season is an integer
        // division: for 83 days it is 41, so 42 wins end a rebuild. The preseason call skips this
        // because those wins come from spring games.
        if (!isPreseason && row && row->Wins > DAYS_IN_SEASON / 2) team->StopRebuilding();
        if (row) row->ReinitStats();
    }
}

void BasketballSeason::RetirePlayer(BasketballTeam& team, const std::shared_ptr<BasketballPlayer>& player,
                                    IPostmanEngine* postmanEngine) {
    if (!player) return;
    // The hall of fame check comes before the removal, while the player still belongs to the team
    // that is honoured. Passing true treats that team as the user's.
    if (IsPlayerWorthyOfTheHall(*player)) AddPlayerToHallOfFame(team, player, postmanEngine, true);
    team.RemovePlayerById(player->Id);
}

} // namespace VexoEngine20
