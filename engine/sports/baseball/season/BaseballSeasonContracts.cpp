// The baseball season's contracts: the free-agent pool, expiring contracts, the daily answers to
// offers and the offseason's last signings; then retirement, the hall of fame and the retired list.
#include <algorithm>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/IAnalyticsSender.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/RetiredPlayer.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/features/stadium/SouvenirEngine.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

// Before this offseason day a player with many offers may wait a day; from it he always decides.
constexpr int32_t READINESS_LAST_DAY = 11;
// On offseason days 0 to 2 the answer is certain. The regular season counts as day 0, so players
// asked then always answer too.
constexpr int32_t ALWAYS_DECIDES_LAST_DAY = 2;
// From day 3 to day 10 a single offer leaves a chance of 95. Two offers give 90, and five would
// give 75 but are lifted to the floor of 90.
constexpr int32_t READINESS_LOSS_PER_OFFER = 5;
constexpr int32_t READINESS_FLOOR = 90;
// A player negotiates only before this offseason day.
constexpr int32_t NEGOTIATION_LAST_DAY = 22;
// The best offer must be strictly above this amount to start a negotiation. Hard mode uses the
// lower limit below, so cheaper players negotiate as well.
constexpr double NEGOTIATION_MIN_MONEY = 10;
constexpr double NEGOTIATION_MIN_MONEY_HARD = 2;
constexpr double ASKED_PRICE_RAISE = 1;
// Added on top of the normal raise, not in place of it: after an offer of 12 the player asks for
// 13 normally and 16 in hard mode.
constexpr double ASKED_PRICE_RAISE_HARD = 3;
// The three title limits are compared with a strict "greater than", so the hall takes five
// all-star titles, two MVP titles or five position titles.
constexpr size_t ALL_STAR_TITLES_FOR_HALL = 4;
constexpr size_t MVP_TITLES_FOR_HALL = 1;
constexpr size_t POSITION_TITLES_FOR_HALL = 4;

// A title won several times appears several times in the list, so the count is the number of wins.
size_t CountTitle(const SportsPlayer& player, int32_t title) {
    return static_cast<size_t>(std::count(player.ListTitles.begin(), player.ListTitles.end(), title));
}

bool IsFranchiseMode(const Season& season) { return season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode; }

} // namespace

// Builds an empty pool without storing it. The name matters: ConsiderContract recognises free
// agents by comparing the owning team's name with this constant.
BaseballSeason::TeamPtr BaseballSeason::NewFreeAgentsTeam() const {
    auto pool = std::make_shared<BaseballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, FREE_AGENTS_COLOR);
    return pool;
}

// ---- The pool ----

BaseballSeason::TeamPtr BaseballSeason::GenerateNewFreeAgentsTeam() {
    auto pool = NewFreeAgentsTeam();
    auto& dc = DataContainer::Instance();
    // These two locals must outlive the generateTeam call, which receives only raw pointers to
    // them.
    const auto batters = BaseballExistingPlayers::GetExistingBatters();
    const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
    pool->generateTeam(dc.GetListLastNames(), batters.get(), pitchers.get(), false);
    const int32_t gender = IsWomenLeague() ? Npc::GENDER_FEMALE : Npc::GENDER_MALE;
    for (const auto& player : pool->GetListAllPlayers()) {
        // Players in the pool carry no contract. ConsiderContract relies on this, because it lets
        // a player negotiate only when CurrentContract is null.
        player->CurrentContract = nullptr;
        if (!IsWomenLeague()) player->Gender = gender;
    }
    // The new pool replaces the one the season held. Its players are not carried over.
    freeAgentsTeam = pool;
    return pool;
}

// Adds the whole batch first, then puts the pitchers and batters in order once. The stable sort
// keeps batters of equal price in the order they already had.
void BaseballSeason::AddPlayersToFreeAgency(const PlayerList& listNewFreeAgents) {
    const auto pool = GetFreeAgentsTeam();
    for (const auto& player : listNewFreeAgents)
        if (player) pool->AddNewPlayer(player, false);
    pool->ReorganizePitchers();
    std::stable_sort(pool->listBatters.begin(), pool->listBatters.end(),
                     [](const auto& a, const auto& b) { return SportsPlayer::PRICE_COMPARATOR(a, b); });
}

BaseballSeason::PlayerList BaseballSeason::ExpiredPlayersGoToFreeAgency(BaseballTeam& team) {
    PlayerList listNewFreeAgents;
    // Each list is passed as a copy, so removing players from the team cannot disturb the list
    // being read. The result gathers both groups of new free agents and leaves out those who
    // retire.
    ExpiredPlayersInListGoToFreeAgency(team, PlayerList(team.listBatters.begin(), team.listBatters.end()), listNewFreeAgents);
    ExpiredPlayersInListGoToFreeAgency(team, PlayerList(team.listPitchers.begin(), team.listPitchers.end()), listNewFreeAgents);
    return listNewFreeAgents;
}

// Works in two stages: the loop ages the contracts and sorts the leavers into groups, and only
// afterwards are the team and the pool changed. Expired players either join the pool or retire,
// and each one is recorded in OffseasonMoves.
void BaseballSeason::ExpiredPlayersInListGoToFreeAgency(ITeam& team, const PlayerList& listPlayers, PlayerList& listNewFreeAgents) {
    // Holds the same players as newFreeAgents under the base pointer type that RemoveGivenPlayers
    // takes, while the pool needs the baseball type. The two must be filled together.
    std::vector<std::shared_ptr<SportsPlayer>> freeAgents;
    std::vector<std::shared_ptr<SportsPlayer>> retiring;
    PlayerList newFreeAgents;
    for (const auto& player : listPlayers) {
        if (!player) continue;
        player->addOneYearToContract();
        // A contract that is still there after the added year means the player stays. A null one
        // is the sign that it ran out.
        if (player->CurrentContract) continue;
        player->GoesToFreeAgency();
        player->LastTeamId = team.GetId();
        if (player->ShouldRetireBecauseOfPerformance()) {
            retiring.push_back(player);
        } else {
            freeAgents.push_back(player);
            newFreeAgents.push_back(player);
        }
    }
    // Leavers are taken off the team before they enter the pool, so nobody is listed in both
    // places.
    team.RemoveGivenPlayers(freeAgents);
    team.RemoveGivenPlayers(retiring);
    AddPlayersToFreeAgency(newFreeAgents);
    for (const auto& player : newFreeAgents) {
        OffseasonMoves.push_back({OffseasonMove::Kind::FreeAgent, player->Name, team.GetId(), 0});
        listNewFreeAgents.push_back(player);
    }
    for (const auto& player : retiring) OffseasonMoves.push_back({OffseasonMove::Kind::Retired, player->Name, team.GetId(), 0});
}

// ---- The daily answers to offers ----

void BaseballSeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                          IAnalyticsSender* analyticsSender) {
    // The pool is appended to a copy, which leaves ListTeams untouched. It comes last, so players
    // on a team answer first and their extensions can use up money before free agents choose.
    std::vector<TeamPtr> teams(ListTeams.begin(), ListTeams.end());
    teams.push_back(GetFreeAgentsTeam());
    for (const auto& team : teams) {
        if (!team) continue;
        const bool isPlayerTeam = team->Id == playerTeamId;
        // By index: a signing moves players between lists, and one who lands on an index already
        // passed waits for the next pass.
        for (size_t i = 0; i < team->listBatters.size(); ++i) {
            // The pointer is copied, not referenced, because a signing may remove the player from
            // this list while ConsiderContract is still using him.
            const auto player = team->listBatters[i];
            if (player && !player->ListOfferedContract.empty())
                ConsiderContract(player, *team, isPlayerTeam, playerTeamId, postmanEngine, analyticsSender);
        }
        for (size_t i = 0; i < team->listPitchers.size(); ++i) {
            const auto player = team->listPitchers[i];
            if (player && !player->ListOfferedContract.empty())
                ConsiderContract(player, *team, isPlayerTeam, playerTeamId, postmanEngine, analyticsSender);
        }
    }
}

// Handles one player's offers for the day. He may put off answering; otherwise the best offer its
// team can pay is found, the user's losing offers are refused, and the player rejects everything,
// asks for more or signs. When he puts it off, his offers stay untouched for the next pass.
void BaseballSeason::ConsiderContract(const std::shared_ptr<BaseballPlayer>& player, BaseballTeam& owningPlayerTeam, bool isPlayerTeam,
                                      const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                      IAnalyticsSender* analyticsSender) {
    // A regular-season day counts as offseason day 0.
    const int32_t day = IsOffseason ? OffseasonDay : 0;
    const int32_t offers = static_cast<int32_t>(player->ListOfferedContract.size());
    const int32_t chance = day < READINESS_LAST_DAY ? std::max(100 - READINESS_LOSS_PER_OFFER * offers, READINESS_FLOOR) : 100;
    const bool decides = chance > RandomExtension::RollD100() || day <= ALWAYS_DECIDES_LAST_DAY;
    if (!decides) return;

    const bool isFreeAgent = owningPlayerTeam.Name == SportsTeam::FREE_AGENTS_NAME;
    std::shared_ptr<SportsContract> bestOffer;
    // Takes the best offer, drops it if its team is gone or cannot pay, and evaluates again. Each
    // failed offer leaves the list, so the next round picks among the rest. The loop ends with an
    // affordable offer or with null.
    while ((bestOffer = player->EvaluateListOffers(isFreeAgent, IsOffseason, SeasonConfig))) {
        const auto offeringTeam = getTeamById(bestOffer->teamId);
        // Extensions and signings draw on different budgets, so a team may be able to keep its own
        // player yet be unable to afford a free agent at the same price.
        const double canPay = !offeringTeam ? 0.0
                              : bestOffer->isExtension ? offeringTeam->moneyForExtension()
                                                       : offeringTeam->moneyForFreeAgents();
        if (offeringTeam && canPay >= bestOffer->money) break;
        std::erase(player->ListOfferedContract, bestOffer);
    }

    const bool hard = IsHardMode();
    // The offer must be high enough to matter but under twice the trade price, with a rival offer
    // still on the list. In normal mode, on day 5, an offer of 12 for a player with a trade price
    // of 8 qualifies, since 12 is above 10 and below 16. An offer of 16 would be accepted at once.
    const bool isNegociating = bestOffer && !player->CurrentContract &&
                               bestOffer->money > (hard ? NEGOTIATION_MIN_MONEY_HARD : NEGOTIATION_MIN_MONEY) &&
                               bestOffer->money < 2.0 * player->GetPlayerPriceForTrade() && player->ListOfferedContract.size() >= 2 &&
                               day < NEGOTIATION_LAST_DAY;

    if (!IsFranchiseMode(*this)) {
        const auto playerTeam = getTeamById(playerTeamId);
        const auto bestOfferTeam = bestOffer ? getTeamById(bestOffer->teamId) : nullptr;
        // Goes through a copy of the list, so the loop stays valid even if the player's own list
        // changes meanwhile. With no best offer, every remaining offer from the user's team is
        // refused.
        for (const auto& offer : std::vector<std::shared_ptr<SportsContract>>(player->ListOfferedContract)) {
            if (!offer || offer == bestOffer || offer->teamId != playerTeamId) continue;
            if (postmanEngine && playerTeam)
                postmanEngine->SendContractOfferRefusal(*player, owningPlayerTeam.Id, *playerTeam, *offer, bestOffer.get(),
                                                        bestOfferTeam.get(), isNegociating);
            MornelEngine::GetInstance().OnContractFailure(*player);
        }
    }

    if (!bestOffer) {
        // Morale drops only when offers remain that the player turned down and the first is an
        // extension. If all were dropped for lack of money, the list is empty and morale stays as
        // it was.
        if (!player->ListOfferedContract.empty() && player->ListOfferedContract.front() &&
            player->ListOfferedContract.front()->isExtension)
            player->AddOrRemoveMorale(BaseballGameConsts::CONTRACT_MORALE_MALUS);
        player->ListOfferedContract.clear();
    } else if (isNegociating) {
        // Only the best offer is kept. With a single offer left the player cannot negotiate again,
        // so unless a new one arrives, his next decision is to take or refuse it.
        player->ListOfferedContract = {bestOffer};
        player->MinAskedPriceForContract = bestOffer->money + ASKED_PRICE_RAISE + (hard ? ASKED_PRICE_RAISE_HARD : 0);
    } else {
        PlayerAcceptsContract(player, owningPlayerTeam, isPlayerTeam, playerTeamId, postmanEngine, bestOffer,
                              analyticsSender);
    }
}

// An extension changes only the contract, while any other offer also moves the player from the
// pool to the signing team. ConsiderContract has already checked that the team exists and can pay.
void BaseballSeason::PlayerAcceptsContract(const std::shared_ptr<BaseballPlayer>& player, BaseballTeam& owningPlayerTeam,
                                           bool isPlayerTeam, const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                           const std::shared_ptr<SportsContract>& bestOffer, IAnalyticsSender* analyticsSender) {
    player->AcceptContract(bestOffer, !bestOffer->isExtension);
    const auto signingTeam = getTeamById(bestOffer->teamId);
    if (!bestOffer->isExtension && signingTeam) {
        signingTeam->AddNewPlayer(player, true);
        // The caller holds its own pointer to the player, so leaving the pool cannot destroy him
        // before the messages below are sent.
        GetFreeAgentsTeam()->RemovePlayerById(player->Id);
        OffseasonMoves.push_back({OffseasonMove::Kind::Signed, player->Name, signingTeam->Id, bestOffer->money});
    }
    // The user hears about it when his team owned the player or has just signed him. Franchise
    // mode stays silent.
    if ((isPlayerTeam || bestOffer->teamId == playerTeamId) && !IsFranchiseMode(*this)) {
        if (postmanEngine && signingTeam)
            postmanEngine->SendContractOfferAcceptation(*player, owningPlayerTeam.Id, *signingTeam, *bestOffer);
        MornelEngine::GetInstance().OnContractSuccess(*player);
    }
    // Sent for every accepted contract, including those between other teams and those in franchise
    // mode.
    if (analyticsSender) analyticsSender->SendEvent(EVENT_CONTRACT_ACCEPTED);
}

// Gives the expensive players still in the pool to the richest teams, one player per buyer at
// most. Batters are handed out before pitchers, each group in pool order. The user's team is never
// a buyer, and players left when the buyers run out stay in the pool.
void BaseballSeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    std::vector<TeamPtr> buyers;
    for (const auto& team : ListTeams)
        if (team && team->Id != playerTeamId && team->moneyForFreeAgents() >= BIG_FREE_AGENT_BUYER_MONEY) buyers.push_back(team);
    std::stable_sort(buyers.begin(), buyers.end(),
                     [](const auto& a, const auto& b) { return a->moneyForFreeAgents() > b->moneyForFreeAgents(); });
    const auto pool = GetFreeAgentsTeam();
    PlayerList bigOnes;
    for (const auto& batter : pool->listBatters)
        if (batter && batter->GetPlayerPrice() >= BIG_FREE_AGENT_PRICE) bigOnes.push_back(batter);
    for (const auto& pitcher : pool->listPitchers)
        if (pitcher && pitcher->GetPlayerPrice() >= BIG_FREE_AGENT_PRICE) bigOnes.push_back(pitcher);
    if (buyers.empty() || bigOnes.empty()) return;
    for (const auto& buyer : buyers) {
        if (bigOnes.empty()) break;
        const auto player = bigOnes.front();
        // The buyer pays the full price or all it has, whichever is less: with 20 to spend on a
        // player priced at 25, the contract is for 20.
        const double money = std::min<double>(buyer->moneyForFreeAgents(), player->GetPlayerPrice());
        player->AcceptContract(std::make_shared<SportsContract>(1, money, false, false), true);
        buyer->AddNewPlayer(player, dynamic_cast<const BaseballPitcher*>(player.get()) != nullptr);
        pool->RemovePlayerById(player->Id);
        // The local pointer taken above keeps the player valid for the log and the move record
        // after he leaves both lists.
        bigOnes.erase(bigOnes.begin());
        Logger::Log(player->Name + NO_TEAM_SIGNED_LOG + buyer->City + FOR_LOG + Platform::Format("{0}", money));
        OffseasonMoves.push_back({OffseasonMove::Kind::BigSigning, player->Name, buyer->Id, money});
    }
}

// ---- Retirement and the hall of fame ----

bool BaseballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    // Pitchers and batters have separate title codes, so the player's kind must be known before
    // his titles are counted.
    const int32_t allStarTitle = pitcher ? BaseballPitcher::PITCHER_TITLE_ALL_STAR : BaseballBatter::BATTER_TITLE_ALL_STAR;
    if (player.PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR || CountTitle(player, allStarTitle) == 0) return false;
    if (CountTitle(player, allStarTitle) > ALL_STAR_TITLES_FOR_HALL) return true;
    if (pitcher && CountTitle(player, BaseballPitcher::PITCHER_TITLE_MVP) > MVP_TITLES_FOR_HALL) return true;
    if (batter && CountTitle(player, BaseballBatter::BATTER_TITLE_MVP) > MVP_TITLES_FOR_HALL) return true;
    if (batter && CountTitle(player, BaseballBatter::BATTER_TITLE_POSITION_YEAR) > POSITION_TITLES_FOR_HALL) return true;
    if (player.IsLegendary()) return true;
    if (player.Age >= HOF_MIN_AGE && player.GetPlayerRating() > HOF_MIN_RATING) return true;
    // Career VORP opens the hall to starters only. A reliever has to qualify by one of the other
    // routes.
    if (pitcher && pitcher->IsStarter && pitcher->CareerVorp() > HOF_MIN_STARTER_CAREER_VORP) return true;
    return false;
}

// Decides on the hall of fame, records the move and returns whether the player was inducted. With
// shouldSendMessage false, the hall and the move are still recorded, but no messages go out and
// the retired list gets no entry. The player stays on the team, and taking him off is left to the
// caller.
bool BaseballSeason::OnPlayerRetiring(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player, bool shouldSendMessage,
                                      IPostmanEngine* postmanEngine) {
    if (!player) return false;
    const bool isHof = IsPlayerWorthyOfTheHall(*player);
    if (isHof) AddPlayerToHallOfFame(team, player, postmanEngine, shouldSendMessage);
    OffseasonMoves.push_back({isHof ? OffseasonMove::Kind::HallOfFame : OffseasonMove::Kind::Retired, player->Name, team.Id, 0});
    if (shouldSendMessage) {
        AddRetiredPlayerToList(*player, isHof);
        if (const auto persona = DataContainer::Instance().GetPersonaEngine()) persona->AddRetiringPlayerMessages(team, *player);
    }
    return isHof;
}

// The induction itself is recorded first, whatever sendMessage says. The flag covers the rest:
// inbox, feed, souvenir and the minor team.
void BaseballSeason::AddPlayerToHallOfFame(const SportsTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                           IPostmanEngine* postmanEngine, bool sendMessage) {
    Season::AddPlayerToHallOfFame(team.Id, player);
    if (!sendMessage || !player) return;
    auto& dc = DataContainer::Instance();
    if (postmanEngine) postmanEngine->SendHofMessage(team, *player);
    if (const auto persona = dc.GetPersonaEngine()) persona->AddHofMessages(team, *player);
    SouvenirEngine::GetInstance().AddSouvenir(Souvenir::SouvenirType::HOF, player->Id, player->Name);
    // The minor team is saved only when it reports that this retirement concerned it, which avoids
    // a needless write.
    if (const auto minorTeam = dc.GetMinorTeam<BaseballMinorTeam>(); minorTeam && minorTeam->OnPlayerRetires(*player))
        dc.SaveMinorTeam<BaseballMinorTeam>();
}

// Copies what the list needs into a separate record, so the entry does not depend on the player
// object afterwards.
void BaseballSeason::AddRetiredPlayerToList(BaseballPlayer& player, bool isHof) {
    auto& dc = DataContainer::Instance();
    auto list = dc.GetListRetiredPlayers();
    auto record = std::make_shared<RetiredPlayer>(player.Id, player.Name);
    record->Nickname = player.Nickname;
    record->JerseyNumber = player.JerseyNumber;
    record->Age = player.Age;
    record->Position = player.GetPositionLetter();
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    record->IsStarter = pitcher && pitcher->IsStarter;
    record->IsMvp = player.IsMvp();
    record->IsHallOfFame = isHof;
    record->IsAllStar = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    list.push_back(record);
    // The oldest record without a retired number makes room; the new one is never it, so a list
    // of retired numbers only keeps growing.
    if (list.size() > MAX_RETIRED_PLAYERS) {
        // The search stops before the last element, the record just added, and that same position
        // serves as the "nothing found" result. New records go to the end, so the first match is
        // the oldest.
        const auto droppable = std::find_if(list.begin(), list.end() - 1, [](const auto& r) { return r && !r->IsNumberRetired; });
        if (droppable != list.end() - 1) list.erase(droppable);
    }
    dc.SaveListRetiredPlayers(list);
}

// The player retires while he is still on the team and is released only afterwards, so the
// messages and records are made before his roster place is gone. Messages are always requested on
// this path.
void BaseballSeason::RetireAndReleasePlayer(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player,
                                            IPostmanEngine* postmanEngine) {
    if (!player) return;
    OnPlayerRetiring(team, player, true, postmanEngine);
    team.releasePlayer(*player);
}

} // namespace VexoEngine20
