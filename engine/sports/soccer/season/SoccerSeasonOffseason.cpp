// The soccer offseason: retirements, extensions, expiring contracts, the free-agent pool, the AI's
// bids and the last-day signings; the same contract machinery settles offers every game day.
#include <algorithm>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/league/ITeam.h"
#include "engine/league/minor/IMinorTeam.h"
#include "engine/league/SportsContract.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/text/SoccerPostmanEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

constexpr size_t FREE_AGENCY_OPENING_STARS = 5;

// The pool is recognised by its City text alone, so a league club with that city would be handled
// as the pool.
bool IsFreeAgentPool(const SportsTeam& team) { return team.City == SportsTeam::FREE_AGENTS_NAME; }

std::string Money(double value) { return Platform::ToInvariantString(value); }

} // namespace

// Builds the pool through the same GenerateTeam call whether or not the stored players could be
// read: after a failed load existing is still null and is passed on as such.
SoccerSeason::TeamPtr SoccerSeason::GenerateNewFreeAgentsTeam() const {
    Logger::Log("Generating the free agent team!");
    auto pool = std::make_shared<SoccerTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, FREE_AGENTS_COLOR);
    auto& store = SoccerDataContainer::Instance();
    std::shared_ptr<const SoccerDataContainer::ExistingPlayers> existing;
    try {
        existing = store.GetExistingPlayers();
    } catch (const std::exception& e) {
        Logger::LogException(e); // an unreadable resource leaves the pool to random players
    }
    pool->GenerateTeam(DataContainer::Instance().GetListLastNames(), existing.get(), true, nullptr);
    // A missing CurrentContract is what marks a player as unsigned; ConsiderContract lets a player
    // hold out for more money only in that state.
    for (const auto& p : pool->ListPlayers) p->CurrentContract.reset();
    return pool;
}

// Opens the offseason in a fixed order: the old pool is judged for the hall of fame and emptied,
// then each club handles its extensions and retirements. AdvanceOffseason counts on OffseasonDay
// starting from 0 here.
void SoccerSeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    OffseasonDay = 0;
    IsOffseason = true;
    const auto pool = GetFreeAgentsTeam();
    for (const auto& p : pool->ListPlayers) {
        // LastTeamId is written when a contract runs out, so a player without one has no club to
        // enter the hall with. A former club no longer in the league gives a null pointer, and he
        // is passed over too.
        if (p->LastTeamId.empty()) continue;
        const auto former = getTeamById(p->LastTeamId);
        if (former && IsPlayerWorthyOfTheHall(*p)) AddPlayerToHallOfFame(*former, p, postmanEngine, former->Id == playerTeamId);
    }
    pool->ListPlayers.clear(); // last offseason's unsigned players leave the game
    for (const auto& team : ListTeams) {
        const bool isPlayerTeam = team->Id == playerTeamId;
        // In franchise-player mode the user's club is run like the others; otherwise extensions
        // and minor players are left to the user.
        if (!isPlayerTeam || IsFranchisePlayerMode()) {
            team->OffersExtensionToBestPlayers();
            team->AddFakeMinorPlayers(SeasonConfig.get());
        }
        const auto retired = team->RetireOldPlayers(isPlayerTeam);
        if (retired.empty()) continue;
        if (isPlayerTeam && !IsFranchisePlayerMode() && postmanEngine) postmanEngine->SendRetiringPlayersMessage(*team, retired);
        // Worthy players of every club are inducted, but isPlayerTeam goes in as the message flag,
        // so mail is asked for just for the user's own.
        for (const auto& p : retired)
            if (IsPlayerWorthyOfTheHall(*p)) AddPlayerToHallOfFame(*team, p, postmanEngine, isPlayerTeam);
    }
}

// Plays one offseason day: clubs bid, the offers are settled, the day counter rises, and on the
// free-agency day expired contracts are released into the pool.
void SoccerSeason::AdvanceOffseason(const std::string& playerTeamId, ITeam* minorTeam, IPostmanEngine* postmanEngine,
                                    IAnalyticsSender* analyticsSender) {
    Logger::Log("Advancing offseason");
    const auto pool = GetFreeAgentsTeam();
    for (const auto& team : ListTeams) {
        if (team->Id == playerTeamId && !IsFranchisePlayerMode()) continue;
        // A club whose roster is above the limit places no bids that day; one exactly at the limit
        // still does.
        if (team->ListPlayers.size() <= AI_FREE_AGENT_SEARCH_MAX_ROSTER)
            FreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->ListPlayers, OffseasonDay);
    }
    // Settling after the bidding means today's bids are weighed today. It also comes before the
    // increment, so ConsiderContract compares the day just played with its negotiation limit.
    ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);
    ++OffseasonDay;
    // The test is for equality because the block below adds a year to every contract and must run
    // once per offseason. The counter has already risen, so it runs in the call that began one day
    // earlier.
    if (OffseasonDay != GameConsts::OFFSEASON_FREE_AGENCY_DAY) return;
    for (const auto& team : ListTeams) {
        // The bidding above is already over, so players released here get their first bids from
        // the other clubs in the next call.
        const auto newFreeAgents = ExpiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && !IsFranchisePlayerMode() && postmanEngine)
            postmanEngine->SendNewFreeAgentsMessage(*team, newFreeAgents);
    }
    if (minorTeam && !IsFranchisePlayerMode()) {
        std::vector<std::shared_ptr<SportsPlayer>> newFreeAgents;
        // Minor-team players are released under the user's team id, which makes his club their
        // LastTeamId. A minor team that is no IMinorTeam leaves the list empty.
        if (const auto* roster = dynamic_cast<const IMinorTeam*>(minorTeam))
            ExpiredPlayersInListGoToFreeAgency(*minorTeam, playerTeamId, roster->GetListPlayers(), newFreeAgents);
        if (const auto team = getTeamById(playerTeamId); team && postmanEngine) postmanEngine->SendNewFreeAgentsMessage(*team, newFreeAgents);
        if (auto* soccerPostman = dynamic_cast<SoccerPostmanEngine*>(postmanEngine)) soccerPostman->SendFreeAgencyOpeningMessage({});
    }
    if (IsFranchisePlayerMode()) return;
    // The five best of the pool are announced, in a drawn order.
    std::vector<std::shared_ptr<SportsPlayer>> stars(pool->ListPlayers.begin(), pool->ListPlayers.end());
    // Sorting works on a copy by rating, because the pool itself is kept in price order by
    // addPlayersToFreeAgency.
    std::stable_sort(stars.begin(), stars.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    if (stars.size() > FREE_AGENCY_OPENING_STARS) stars.resize(FREE_AGENCY_OPENING_STARS);
    ListExtensions::Shuffle(stars);
    if (auto* soccerPostman = dynamic_cast<SoccerPostmanEngine*>(postmanEngine)) soccerPostman->SendFreeAgencyOpeningMessage(stars);
}

// Plays out the days still owed, so the user may end the offseason early; once the minimum is
// reached the loop does nothing. The big free agents are placed before empty spots are filled, so
// the filling sees rosters that already include them.
void SoccerSeason::EndOffseason(const std::string& playerTeamId, ITeam* minorTeam, IPersonaEngine* personaEngine,
                                IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    while (OffseasonDay < GameConsts::OFFSEASON_MIN_DAYS) AdvanceOffseason(playerTeamId, minorTeam, postmanEngine, analyticsSender);
    SignRemainingBigFreeAgents(playerTeamId);
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) team->FillEmptyPlayerSpots(lastNames);
    IsOffseason = false;
    OffseasonDay = 0;
    CurrentDay = 0;
    StartSpringTraining(playerTeamId, personaEngine, postmanEngine);
}

void SoccerSeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    // A copy of the list, so that appending the pool does not make it a league team.
    std::vector<TeamPtr> rosters = ListTeams;
    rosters.push_back(GetFreeAgentsTeam());
    for (const auto& team : rosters) {
        // A copy: a signing moves the player to another roster.
        const auto players = team->ListPlayers;
        for (const auto& p : players)
            if (p && !p->ListOfferedContract.empty())
                ConsiderContract(p, *team, team->Id == playerTeamId, playerTeamId, postmanEngine, analyticsSender);
    }
}

// Settles one player's offers in one of three ways: he refuses them all, keeps the best and waits
// for a higher one, or signs. The refusal mail goes out first, because the branches below change
// the list it reads.
void SoccerSeason::ConsiderContract(const std::shared_ptr<SportsPlayer>& player, SportsTeam& owningPlayerTeam, bool isPlayerTeam,
                                    const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender*) {
    const bool isFreeAgent = IsFreeAgentPool(owningPlayerTeam);
    const auto best = player->EvaluateListOffers(isFreeAgent, IsOffseason, SeasonConfig);
    // He waits only if unsigned, with a rival offer on the table and a price that is neither
    // trivial nor generous. With a trade price of 30 and two offers, a best of 40 lies between 10
    // and 60 and he waits; a best of 60 is not below the limit, so he signs at once.
    const bool negotiating = best && !player->CurrentContract && best->money > 10 &&
                             best->money < 2.0 * player->GetPlayerPriceForTrade() && player->ListOfferedContract.size() > 1 &&
                             OffseasonDay <= NEGOTIATION_LAST_DAY;
    if (!IsFranchisePlayerMode() && postmanEngine) {
        const auto userTeam = getTeamById(playerTeamId);
        const auto bestTeam = best ? getTeamById(best->teamId) : nullptr;
        if (userTeam)
            for (const auto& offer : player->ListOfferedContract)
                if (offer && offer != best && offer->teamId == playerTeamId)
                    postmanEngine->SendContractOfferRefusal(*player, owningPlayerTeam.Id, *userTeam, *offer, best.get(), bestTeam.get(),
                                                            negotiating);
    }
    if (!best) {
        Logger::Log(player->Name + " has refused " + std::to_string(player->ListOfferedContract.size()) + " offers");
        // Only the first offer is looked at to tell whether his club's extension was turned down,
        // which costs him morale.
        if (!player->ListOfferedContract.empty() && player->ListOfferedContract.front() && player->ListOfferedContract.front()->isExtension)
            player->AddOrRemoveMorale(REFUSED_EXTENSION_MORALE);
        player->ListOfferedContract.clear();
    } else if (negotiating) {
        // With one offer left, the size test fails next time, so he stops waiting unless a new bid
        // arrives. After a best of 40 the asking price becomes 41.
        player->ListOfferedContract = {best};
        player->MinAskedPriceForContract = best->money + 1;
    } else {
        PlayerAcceptsContract(player, owningPlayerTeam, isPlayerTeam, playerTeamId, postmanEngine, best);
    }
}

// Carries out a signing, or drops this single offer when it cannot be honoured and leaves the
// others for a later day. bestOffer must not refer to an element of the player's own list, since
// it is read after being erased; ConsiderContract passes its own pointer.
void SoccerSeason::PlayerAcceptsContract(const std::shared_ptr<SportsPlayer>& player, SportsTeam& owningPlayerTeam, bool isPlayerTeam,
                                         const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                         const std::shared_ptr<SportsContract>& bestOffer) {
    const auto signing = getTeamById(bestOffer->teamId);
    if (!signing) {
        // An offer from a team that has left the league cannot be signed.
        std::erase(player->ListOfferedContract, bestOffer);
        return;
    }
    // The budget is checked again at signing time, as it may have shrunk since the bid. An offer
    // equal to the budget passes, and extensions skip the test.
    if (!bestOffer->isExtension && bestOffer->money > signing->moneyForFreeAgents()) {
        std::erase(player->ListOfferedContract, bestOffer);
        Logger::Log(player->Name + " had a contract from " + signing->City + " for " + Money(bestOffer->money) +
                    " but it was more than their budget of " + Money(signing->moneyForFreeAgents()));
        return;
    }
    player->AcceptContract(bestOffer, !bestOffer->isExtension);
    // An extension leaves the player where he is; any other contract takes him off the old roster
    // before he joins the new one.
    if (!bestOffer->isExtension) {
        owningPlayerTeam.RemoveGivenPlayers({player});
        signing->AddNewPlayer(player, false);
        GetFreeAgentsTeam()->RemovePlayerById(player->Id);
    }
    // The user hears of it both when his own player signs and when his offer wins a player from
    // elsewhere.
    if ((isPlayerTeam || bestOffer->teamId == playerTeamId) && !IsFranchisePlayerMode() && postmanEngine)
        postmanEngine->SendContractOfferAcceptation(*player, owningPlayerTeam.Id, *signing, *bestOffer);
}

std::vector<std::shared_ptr<SportsPlayer>> SoccerSeason::ExpiredPlayersGoToFreeAgency(SoccerTeam& team) {
    std::vector<std::shared_ptr<SportsPlayer>> newFreeAgents;
    ExpiredPlayersInListGoToFreeAgency(team, team.Id, team.GetListAllPlayers(), newFreeAgents);
    return newFreeAgents;
}

// Adds a year to each contract and moves out the players left without one. teamId is separate from
// team because minor-team players are recorded under the parent club. A second call in the same
// year would age the contracts twice.
void SoccerSeason::ExpiredPlayersInListGoToFreeAgency(ITeam& team, const std::string& teamId,
                                                      const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers,
                                                      std::vector<std::shared_ptr<SportsPlayer>>& listNewFreeAgents) {
    std::vector<std::shared_ptr<SportsPlayer>> freeAgents, released;
    for (const auto& p : listPlayers) {
        if (!p) continue;
        p->addOneYearToContract();
        if (p->CurrentContract) continue;
        p->LastTeamId = teamId;
        p->GoesToFreeAgency();
        // A rating equal to the minimum is not enough: that player is released without entering
        // the pool. Franchise-player mode sends everyone to the pool.
        if (p->GetPlayerRating() > FREE_AGENT_POOL_MIN_RATING || IsFranchisePlayerMode()) freeAgents.push_back(p);
        else released.push_back(p);
    }
    // Removal waits until the loop has ended, so a listPlayers that refers to the team's own list
    // is not changed while being walked.
    team.RemoveGivenPlayers(freeAgents);
    team.RemoveGivenPlayers(released);
    if (auto* soccerTeam = dynamic_cast<SoccerTeam*>(&team)) soccerTeam->ResetTransferMoney();
    addPlayersToFreeAgency(freeAgents);
    listNewFreeAgents.insert(listNewFreeAgents.end(), freeAgents.begin(), freeAgents.end());
}

void SoccerSeason::addPlayersToFreeAgency(const std::vector<std::shared_ptr<SportsPlayer>>& listNewFreeAgents) {
    const auto pool = GetFreeAgentsTeam();
    for (const auto& p : listNewFreeAgents) pool->AddNewPlayer(p, false);
    // Highest price first; SignRemainingBigFreeAgents takes players from the front and relies on
    // this order.
    std::stable_sort(pool->ListPlayers.begin(), pool->ListPlayers.end(),
                     [](const auto& a, const auto& b) { return a->GetPlayerPrice() > b->GetPlayerPrice(); });
}

// Pairs the richest clubs with the most expensive players left, one player per club, until either
// list runs out. If two qualifying clubs have 40 and 25 and the players cost 50 and 30, the first
// signs for 40 and the second for 25.
void SoccerSeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    std::vector<TeamPtr> candidates;
    for (const auto& team : ListTeams)
        if (team->Id != playerTeamId && team->moneyForFreeAgents() >= BIG_FREE_AGENT_MIN_BUDGET) candidates.push_back(team);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->moneyForFreeAgents() > b->moneyForFreeAgents(); });
    const auto pool = GetFreeAgentsTeam();
    // A separate list, so removing signed players from the pool below does not disturb the walk.
    std::vector<SoccerTeam::PlayerPtr> big;
    for (const auto& p : pool->ListPlayers)
        if (p->GetPlayerPrice() >= BIG_FREE_AGENT_PRICE) big.push_back(p);
    for (const auto& team : candidates) {
        if (big.empty()) return;
        const auto player = big.front();
        big.erase(big.begin());
        const double money = std::min<double>(team->moneyForFreeAgents(), player->GetPlayerPrice());
        auto contract = std::make_shared<SportsContract>(1, money, false, false);
        contract->teamId = team->Id;
        player->AcceptContract(contract, true);
        team->AddNewPlayer(player, true);
        pool->RemovePlayerById(player->Id);
        Logger::Log(Platform::Format("{0} had no team, so he signed for {1} for {2}", player->Name, team->City, money));
    }
}

} // namespace VexoEngine20
