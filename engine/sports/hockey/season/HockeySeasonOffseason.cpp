// The hockey offseason: free agency, contracts, retirements, spring training and the clubs'
// season change.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/league/SportsContract.h"
#include "engine/league/minor/IMinorTeam.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/sports/common/RosterTextEngines.h"
#include "engine/sports/hockey/season/HockeyDataContainer.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

constexpr int HALL_ALL_STAR_TITLES = 5;
constexpr int HALL_MVP_TITLES = 2;
constexpr double HALL_MIN_GAMES = 410;  // more than
constexpr int HALL_MIN_RATING = 91;
constexpr int REFUSAL_MORALE_MALUS = -16;
constexpr double NEGOTIATION_MIN_MONEY = 10; // above
constexpr size_t FREE_AGENCY_HEADLINERS = 5;

// The pool is an ordinary HockeyTeam and is told apart by its City alone, so NewFreeAgentsTeam has
// to set that name.
bool IsPool(const SportsTeam& team) { return team.City == SportsTeam::FREE_AGENTS_NAME; }

std::vector<std::shared_ptr<SportsPlayer>> AsSportsPlayers(const HockeyTeam::PlayerList& players) {
    // A vector of HockeyPlayer pointers does not convert to one of SportsPlayer pointers, so a new
    // vector is built. It shares the players and copies none of them.
    return {players.begin(), players.end()};
}

void SendFreeAgencyOpening(IPostmanEngine* postmanEngine, const IPostmanEngine::PlayerList& players) {
    if (auto* inbox = dynamic_cast<RosterPostmanEngine*>(postmanEngine)) inbox->SendFreeAgencyOpeningMessage(players);
}

} // namespace

// Any one of four routes is enough: five all-star titles, two MVP titles, legendary status, or a
// long career at a high level. ListTitles holds one entry per title won, so repeated entries are
// what is counted.
bool HockeySeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    const auto titles = [&](int32_t title) { return std::count(player.ListTitles.begin(), player.ListTitles.end(), title); };
    if (titles(HockeyPlayer::TITLE_ALL_STAR) >= HALL_ALL_STAR_TITLES) return true;
    if (titles(HockeyPlayer::TITLE_MVP) >= HALL_MVP_TITLES) return true;
    if (player.IsLegendary()) return true;
    const auto* hockey = dynamic_cast<const HockeyPlayer*>(&player);
    // The last route needs its conditions together: 411 games, a rating of 91 and all-star level
    // pass, while exactly 410 games fail.
    return hockey && player.PlayedGames() > HALL_MIN_GAMES && hockey->GetPlayerRating() >= HALL_MIN_RATING &&
           player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
}

HockeySeason::TeamPtr HockeySeason::NewFreeAgentsTeam() const {
    Logger::Log("Generating the free agent team!");
    auto pool = std::make_shared<HockeyTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, FREE_AGENTS_COLOR);
    // The pool is generated like a normal club, so the contracts its players may have received are
    // removed afterwards; free agents must have none.
    pool->GenerateTeam(DataContainer::Instance().GetListLastNames(), HockeyDataContainer::Instance().GetExistingPlayers());
    for (const auto& p : pool->ListPlayers)
        if (p) p->CurrentContract.reset();
    return pool;
}

void HockeySeason::GenerateNewFreeAgentsTeam() { freeAgentsTeam = NewFreeAgentsTeam(); }

// Requires GetFreeAgentsTeam to return a team, as the pointer is not tested.
// GenerateNewFreeAgentsTeam puts another team in place, so do not hold this reference across that
// call.
HockeyTeam& HockeySeason::Pool() { return *GetFreeAgentsTeam(); }

// Opens the offseason in a fixed order: the old pool is emptied first, then clubs offer extensions
// and retire players. Contracts that run out are not handled here but later, when AdvanceOffseason
// reaches FREE_AGENCY_DAY.
void HockeySeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    OffseasonDay = 0;
    IsOffseason = true;
    // The past season's unsigned free agents leave the league, the worthy ones into the hall.
    auto& pool = Pool();
    for (const auto& p : pool.ListPlayers) {
        // The hall of fame entry is made for a club, so a player without a LastTeamId is passed
        // over however good he was.
        if (!p || p->LastTeamId.empty()) continue;
        const auto club = getTeamById(p->LastTeamId);
        if (club && IsPlayerWorthyOfTheHall(*p)) AddPlayerToHallOfFame(*club, p, postmanEngine, club->Id == playerTeamId);
    }
    pool.ListPlayers.clear();
    for (const auto& team : ListTeams) {
        if (!team) continue;
        const bool isPlayerTeam = team->Id == playerTeamId;
        if (!isPlayerTeam) team->OffersExtensionToBestPlayers();
        const auto retired = team->RetireOldPlayers(isPlayerTeam);
        if (retired.empty()) continue;
        if (isPlayerTeam && postmanEngine) postmanEngine->SendRetiringPlayersMessage(*team, AsSportsPlayers(retired));
        for (const auto& p : retired)
            if (IsPlayerWorthyOfTheHall(*p)) AddPlayerToHallOfFame(*team, p, postmanEngine, isPlayerTeam);
    }
}

// Plays one offseason day: clubs search the pool, players answer their offers, and the day counter
// moves on. On FREE_AGENCY_DAY the call goes on to release players with expired contracts and to
// announce the market.
void HockeySeason::AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine* postmanEngine,
                                    IAnalyticsSender* analyticsSender) {
    Logger::Log("Advancing offseason");
    auto& pool = Pool();
    for (const auto& team : ListTeams)
        if (team && team->Id != playerTeamId && static_cast<int>(team->ListPlayers.size()) <= FREE_AGENT_SEARCH_MAX_PLAYERS)
            FreeAgentFinder::SearchForPotentialFreeAgents(*team, pool.ListPlayers, OffseasonDay);
    // Comes after the clubs' search, so an offer left on a player by that search is answered on
    // the same day.
    ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);
    // Must be read before the increment below. Everything after the early return already sees
    // OffseasonDay one higher.
    const bool freeAgencyOpens = OffseasonDay == FREE_AGENCY_DAY;
    ++OffseasonDay;
    if (!freeAgencyOpens) return;
    for (const auto& team : ListTeams) {
        if (!team) continue;
        const auto newFreeAgents = ExpiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && postmanEngine) postmanEngine->SendNewFreeAgentsMessage(*team, AsSportsPlayers(newFreeAgents));
    }
    if (minorTeam) {
        HockeyTeam::PlayerList players, newFreeAgents;
        for (const auto& p : minorTeam->GetListPlayers())
            if (auto hockey = std::dynamic_pointer_cast<HockeyPlayer>(p)) players.push_back(hockey);
        // The coach's club id is passed for the farm players, so their LastTeamId names his club
        // and not the minor team.
        ExpiredPlayersInListGoToFreeAgency(*minorTeam, playerTeamId, players, newFreeAgents);
        const auto coachTeam = getTeamById(playerTeamId);
        if (postmanEngine && coachTeam) postmanEngine->SendNewFreeAgentsMessage(*coachTeam, AsSportsPlayers(newFreeAgents));
        SendFreeAgencyOpening(postmanEngine, {});
    }
    std::vector<std::pair<int, HockeyTeam::PlayerPtr>> rated;
    // The pool is read after the releases above, so players who have just lost their contracts can
    // be headliners too.
    for (const auto& p : Pool().ListPlayers)
        if (p) rated.emplace_back(p->GetPlayerRating(), p);
    std::stable_sort(rated.begin(), rated.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    IPostmanEngine::PlayerList headliners;
    for (size_t i = 0; i < rated.size() && i < FREE_AGENCY_HEADLINERS; ++i) headliners.push_back(rated[i].second);
    // The five best rated are already chosen at this point; the shuffle changes their order and
    // nothing else.
    ListExtensions::Shuffle(headliners);
    SendFreeAgencyOpening(postmanEngine, headliners);
}

// Moves the contracts of the given players on by a year and releases those left without one. The
// removals follow after the loop, in two groups, and newFreeAgents is appended to, so a caller's
// earlier entries survive.
void HockeySeason::ExpiredPlayersInListGoToFreeAgency(ITeam& team, const std::string& teamId, const HockeyTeam::PlayerList& players,
                                                      HockeyTeam::PlayerList& newFreeAgents) {
    HockeyTeam::PlayerList leaving, retiring;
    for (const auto& p : players) {
        if (!p) continue;
        p->addOneYearToContract();
        if (p->CurrentContract) continue;
        // StartOffseason uses this id to find the club under which an unsigned player may enter
        // the hall of fame.
        p->LastTeamId = teamId;
        p->GoesToFreeAgency();
        (p->ShouldRetireBecauseOfPerformance() ? retiring : leaving).push_back(p);
    }
    team.RemoveGivenPlayers(AsSportsPlayers(leaving));
    team.RemoveGivenPlayers(AsSportsPlayers(retiring));
    addPlayersToFreeAgency(leaving);
    newFreeAgents.insert(newFreeAgents.end(), leaving.begin(), leaving.end());
}

HockeyTeam::PlayerList HockeySeason::ExpiredPlayersGoToFreeAgency(HockeyTeam& team) {
    HockeyTeam::PlayerList newFreeAgents;
    const HockeyTeam::PlayerList roster = team.ListPlayers; // the walk removes players
    ExpiredPlayersInListGoToFreeAgency(team, team.Id, roster, newFreeAgents);
    return newFreeAgents;
}

void HockeySeason::addPlayersToFreeAgency(const HockeyTeam::PlayerList& players) {
    auto& pool = Pool();
    for (const auto& p : players)
        if (p) pool.AddNewPlayer(p, false);
    // The whole pool is sorted again by price, highest first, not just the newcomers.
    // SignRemainingBigFreeAgents hands out players in list order, so this order decides who is
    // signed first. Null entries count as price 0.
    std::vector<std::pair<int, HockeyTeam::PlayerPtr>> priced;
    for (const auto& p : pool.ListPlayers) priced.emplace_back(p ? p->GetPlayerPrice() : 0, p);
    std::stable_sort(priced.begin(), priced.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    HockeyTeam::PlayerList ordered;
    for (const auto& entry : priced) ordered.push_back(entry.second);
    pool.SetListPlayers(std::move(ordered));
}

void HockeySeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    std::vector<TeamPtr> clubs(ListTeams.begin(), ListTeams.end());
    // The pool is handled last, after the clubs' own players have answered their offers.
    clubs.push_back(GetFreeAgentsTeam());
    for (const auto& club : clubs) {
        if (!club) continue;
        // The length is read again at each step: a signing takes the player off the pool.
        for (size_t i = 0; i < club->ListPlayers.size(); ++i) {
            // Held by value on purpose: a signing removes the player from the pool's list, and
            // this pointer keeps him alive until ConsiderContract is done.
            const auto player = club->ListPlayers[i];
            if (player && !player->ListOfferedContract.empty())
                ConsiderContract(*player, *club, club->Id == playerTeamId, playerTeamId, postmanEngine, analyticsSender);
        }
    }
}

// Ends in one of three ways: no offer is good enough and the list is cleared, the player bargains
// and keeps just the best offer, or he moves on to PlayerAcceptsContract.
void HockeySeason::ConsiderContract(HockeyPlayer& player, HockeyTeam& owner, bool isPlayerTeam, const std::string& playerTeamId,
                                    IPostmanEngine* postmanEngine, IAnalyticsSender*) {
    const bool isFreeAgent = IsPool(owner);
    const auto bestOffer = player.EvaluateListOffers(isFreeAgent, IsOffseason, SeasonConfig);
    // Bargaining needs at least two offers and a best one above 10 but below twice his trade
    // price. With a trade price of 30 and offers of 20 and 25, he bargains; a best offer of 60 is
    // taken up at once.
    const bool negotiates = bestOffer && !player.CurrentContract && bestOffer->money > NEGOTIATION_MIN_MONEY &&
                            bestOffer->money < 2.0 * player.GetPlayerPriceForTrade() && player.ListOfferedContract.size() >= 2 &&
                            OffseasonDay <= LAST_NEGOTIATION_DAY;
    const auto coachTeam = getTeamById(playerTeamId);
    const auto bestClub = bestOffer ? getTeamById(bestOffer->teamId) : nullptr;
    // The refusals go out before the branches below, because those clear or shorten the list this
    // loop reads. Offers are compared by pointer, so an equal offer from the same club still
    // counts as refused.
    if (postmanEngine && coachTeam)
        for (const auto& offer : player.ListOfferedContract)
            if (offer && offer != bestOffer && offer->teamId == playerTeamId)
                postmanEngine->SendContractOfferRefusal(player, owner.Id, *coachTeam, *offer, bestOffer.get(), bestClub.get(), negotiates);
    if (!bestOffer) {
        Logger::Log(player.Name + " has refused " + std::to_string(player.ListOfferedContract.size()) + " offers");
        // The morale penalty of 16 depends on the first offer in the list being an extension.
        if (!player.ListOfferedContract.empty() && player.ListOfferedContract.front() && player.ListOfferedContract.front()->isExtension)
            player.AddOrRemoveMorale(REFUSAL_MORALE_MALUS);
        player.ListOfferedContract.clear();
    } else if (negotiates) {
        // Keeping one offer ends the bargaining unless a rival bids again: after a best offer of
        // 25 the asking price is 26, and with no new bid the size test fails next time and the 25
        // goes to acceptance.
        player.ListOfferedContract = {bestOffer};
        player.MinAskedPriceForContract = bestOffer->money + 1;
    } else {
        PlayerAcceptsContract(player, owner, isPlayerTeam, playerTeamId, postmanEngine, bestOffer);
    }
}

void HockeySeason::PlayerAcceptsContract(HockeyPlayer& player, HockeyTeam& owner, bool isPlayerTeam, const std::string& playerTeamId,
                                         IPostmanEngine* postmanEngine, const std::shared_ptr<SportsContract>& bestOffer) {
    const auto club = getTeamById(bestOffer->teamId);
    // An offer must come from a club of the league; the pool or an unknown id ends here with an
    // exception, before the player is changed.
    if (!club) throw std::invalid_argument("HockeySeason: a contract offer from " + bestOffer->teamId + ", which is no league club");
    // The budget may have shrunk since the offer was made, so it is checked again at signing.
    // Extensions are exempt.
    if (!bestOffer->isExtension && bestOffer->money > club->GetMoneyForFreeAgents()) {
        // Just the unaffordable offer is dropped, and the others wait for the next call. bestOffer
        // refers to the caller's own pointer, so it is still valid for the log line after the
        // erase.
        std::erase(player.ListOfferedContract, bestOffer);
        Logger::Log(player.Name + " had a contract from " + club->City + " for " + Platform::Format("{0}", bestOffer->money) +
                    " but it was more than their budget of " + Platform::Format("{0}", club->GetMoneyForFreeAgents()));
        return;
    }
    player.AcceptContract(bestOffer, !bestOffer->isExtension);
    if (!bestOffer->isExtension) {
        // The method has just a reference to the player, so the shared pointer the new club needs
        // is fetched from the owner, and this must happen before he is removed from the pool.
        const auto signing = owner.GetHockeyPlayerById(player.Id);
        if (signing) club->AddNewPlayer(signing, false);
        Pool().RemovePlayerById(player.Id);
    }
    if ((isPlayerTeam || bestOffer->teamId == playerTeamId) && postmanEngine)
        postmanEngine->SendContractOfferAcceptation(player, owner.Id, *club, *bestOffer);
}

void HockeySeason::EndOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine* personaEngine,
                                IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    // The number of days is worked out once, since AdvanceOffseason raises OffseasonDay itself.
    // Three days short means three calls, and none if the end is already reached. A market opening
    // still ahead takes place on the way.
    for (int missing = OFFSEASON_DAYS - OffseasonDay; missing > 0; --missing)
        AdvanceOffseason(playerTeamId, minorTeam, postmanEngine, analyticsSender);
    // Runs before the empty spots are filled, so that the expensive free agents are placed ahead
    // of the filler players.
    SignRemainingBigFreeAgents(playerTeamId);
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams)
        if (team) team->FillEmptyPlayerSpots(lastNames);
    IsOffseason = false;
    OffseasonDay = 0;
    CurrentDay = 0;
    StartSpringTraining(playerTeamId, personaEngine, postmanEngine);
}

// Pairs the richest clubs with the expensive players in pool order, one player per club at most,
// until either list runs out. The coach's club is left out.
void HockeySeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    if (!freeAgentsTeam) return;
    std::vector<std::pair<double, TeamPtr>> clubs;
    for (const auto& team : ListTeams)
        if (team && team->Id != playerTeamId && team->GetMoneyForFreeAgents() >= BIG_FREE_AGENT_MIN_BUDGET)
            clubs.emplace_back(team->GetMoneyForFreeAgents(), team);
    std::stable_sort(clubs.begin(), clubs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Holds its own pointers, so removing signed players from the pool below does not disturb the
    // walk.
    HockeyTeam::PlayerList big;
    for (const auto& p : freeAgentsTeam->ListPlayers)
        if (p && p->GetPlayerPrice() >= BIG_FREE_AGENT_MIN_PRICE) big.push_back(p);
    size_t next = 0;
    for (const auto& [money, club] : clubs) {
        if (next >= big.size()) break;
        const auto player = big[next++];
        auto contract = std::make_shared<SportsContract>();
        contract->duration = 1;
        // The club pays the asking price if it can and its whole budget otherwise: for a price of
        // 40, a budget of 50 pays 40 and one of 35 pays 35.
        contract->money = std::min(money, static_cast<double>(player->GetPlayerPrice()));
        contract->teamId = club->Id;
        player->AcceptContract(contract, true);
        club->AddNewPlayer(player, true);
        freeAgentsTeam->RemovePlayerById(player->Id);
        Logger::Log(Platform::Format("{0} had no team, so he signed for {1} for {2}", player->Name, club->City, contract->money));
    }
}

void HockeySeason::StartSpringTraining(const std::string& playerTeamId, IPersonaEngine*, IPostmanEngine* postmanEngine) {
    Logger::Log("isPreseason = true");
    IsPreseason = true;
    // The old schedule has to go before the preseason days, numbered from 0, are generated.
    DeleteAllGameDays();
    for (int day = 0; day < PRESEASON_DAYS; ++day) GenerateGameDayForDay(day);
    for (const auto& team : ListTeams)
        if (team && team->Id != playerTeamId) team->OrganizePositions(true, false);
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

void HockeySeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    Logger::Log("This is the end of spring training");
    IsPreseason = false;
    if (personaEngine) personaEngine->CreateNewSeasonMessage();
    DeleteAllGameDays();
    CurrentDay = 0;
    GenerateDaysForSeason(DaysInSeason());
    // Passing true marks this as the preseason pass: the stats rows are reset, so spring results
    // do not count, but no club ends its rebuilding.
    UpgradeTeamsAfterSeason(playerTeamId, true);
    if (postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams) {
        if (!team) continue;
        // Filling and lineups come after the upgrade, so they work with the players as it left
        // them.
        team->FillEmptyPlayerSpots(lastNames);
        if (team->Id != playerTeamId) team->OrganizePositions(true, false);
    }
}

void HockeySeason::UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason) {
    for (const auto& team : ListTeams) {
        if (!team) continue;
        team->UpgradeTeamAfterSeason(true, team->Id != coachTeamId, isPreseason);
        const auto row = GetHockeyTeamStatsById(team->Id);
        // The wins must be read before ReinitStats below resets the row. In an 80-day season a
        // club needs 41 wins, as exactly half is not enough.
        if (!isPreseason && row && row->Wins > DaysInSeason() / 2) team->StopRebuilding();
        if (row) row->ReinitStats();
    }
}

void HockeySeason::RetirePlayer(HockeyTeam& team, const std::shared_ptr<HockeyPlayer>& player, IPostmanEngine* postmanEngine) {
    if (!player) return;
    // The hall check comes while the player is still on the team, and the final true treats the
    // club as the coach's own.
    if (IsPlayerWorthyOfTheHall(*player)) AddPlayerToHallOfFame(team, player, postmanEngine, true);
    team.RemovePlayerById(player->Id);
}

} // namespace VexoEngine20
