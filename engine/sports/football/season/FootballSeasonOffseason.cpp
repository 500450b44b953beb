// The football season between two seasons: retirements, contracts and free agency, spring
// training and the team upgrades.
#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/RetiredPlayer.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/league/minor/IMinorTeam.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/football/text/FootballPostmanEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

// The iterator range upcasts each shared pointer, so the result is a new list that shares the same
// player objects; reordering or trimming it leaves the roster's list alone.
IPostmanEngine::PlayerList AsSportsPlayers(const FootballTeam::PlayerList& players) {
    return IPostmanEngine::PlayerList(players.begin(), players.end());
}

// The pool is recognised by its City text, not by an Id. If it were named with another constant,
// ConsiderContract and PlayerAcceptsContract would handle free agents as members of an ordinary
// team.
bool IsFreeAgentTeam(const SportsTeam& team) { return team.City == SportsTeam::FREE_AGENTS_NAME; }

} // namespace

FootballSeason::TeamPtr FootballSeason::NewFreeAgentsTeam() const {
    Logger::Log("Generating the free agent team!");
    auto pool = std::make_shared<FootballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, FREE_AGENTS_COLOR);
    pool->GenerateTeam(DataContainer::Instance().GetListLastNames(), nullptr, true);
    // Whatever contract GenerateTeam leaves on a player is dropped: ConsiderContract opens a
    // bidding round just for players whose CurrentContract is null.
    for (const auto& p : pool->ListPlayers)
        if (p) p->CurrentContract = nullptr;
    return pool;
}

// Replaces the whole pool. Code that fetched the old pool through its shared pointer still holds
// the old team, so fetch it again after this call.
void FootballSeason::GenerateNewFreeAgentsTeam() { freeAgentsTeam = NewFreeAgentsTeam(); }

// Opens the off-season in a fixed order: last year's unsigned free agents go first, then team by
// team come extension offers and retirements. Offers are answered later, when AdvanceOffseason
// runs manageContractOffers.
void FootballSeason::startOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    // The counters are zeroed first because the steps below, and the off-season days after them,
    // add to them.
    moves = Moves{};
    OffseasonDay = 0;
    IsOffseason = true;
    const auto pool = GetFreeAgentsTeam();
    for (const auto& p : pool->ListPlayers) {
        if (!p || p->LastTeamId.empty()) continue;
        // LastTeamId, written by ExpiredPlayersInListGoToFreeAgency, ties a free agent to the club
        // he left, so he can still reach the Hall of Fame and the user's retired list. Without an
        // id, or with one that matches no team, he goes without this step. It has to run before
        // the pool is cleared.
        if (const auto team = getTeamById(p->LastTeamId)) OnPlayerRetiring(*team, p, team->Id == playerTeamId, postmanEngine);
    }
    // Unsigned free agents leave the game.
    moves.LeftTheGame += static_cast<int>(pool->ListPlayers.size());
    pool->ListPlayers.clear();
    const bool franchise = IsFranchiseMode();
    for (const auto& team : ListTeams) {
        if (!team) continue;
        const bool isUser = team->Id == playerTeamId;
        // Outside franchise mode the user's team is passed over, so its extensions stay the user's
        // decision; in franchise mode it is handled like the others.
        if (!isUser || franchise) team->offersExtensionToBestPlayers();
        const auto retiring = team->RetireOldPlayers(isUser);
        if (retiring.empty()) continue;
        moves.Retired += static_cast<int>(retiring.size());
        if (isUser && !franchise && postmanEngine) postmanEngine->SendRetiringPlayersMessage(*team, AsSportsPlayers(retiring));
        for (const auto& p : retiring) OnPlayerRetiring(*team, p, isUser, postmanEngine);
    }
}

// The two effects differ in reach. The Hall of Fame test covers a player of whichever team is
// passed, while the retired list and the persona messages depend on shouldSendMessage, which
// startOffseason sets for the user's team. The Hall test goes first because the list entry stores
// its outcome.
void FootballSeason::OnPlayerRetiring(const FootballTeam& team, const FootballTeam::PlayerPtr& player, bool shouldSendMessage,
                                      IPostmanEngine* postmanEngine) {
    if (!player) return;
    bool isHof = false;
    if (IsPlayerWorthyOfTheHall(*player)) {
        AddPlayerToHallOfFame(team, player, postmanEngine, shouldSendMessage);
        isHof = true;
    }
    if (shouldSendMessage) {
        AddRetiredPlayerToList(*player, isHof);
        if (const auto persona = DataContainer::Instance().GetPersonaEngine()) persona->AddRetiringPlayerMessages(team, *player);
    }
}

void FootballSeason::AddRetiredPlayerToList(const FootballPlayer& player, bool isHof) {
    auto& dc = DataContainer::Instance();
    // This is a working copy; the stored list changes when SaveListRetiredPlayers is called at the
    // end.
    auto list = dc.GetListRetiredPlayers();
    auto retired = std::make_shared<RetiredPlayer>(player.Id, player.Name);
    retired->Nickname = player.Nickname;
    retired->JerseyNumber = player.JerseyNumber;
    retired->Age = player.Age;
    retired->Position = std::to_string(player.playerPosition);
    retired->IsMvp = const_cast<FootballPlayer&>(player).IsMvp();
    retired->IsHallOfFame = isHof;
    retired->IsAllStar = player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    list.push_back(retired);
    if (list.size() > static_cast<size_t>(MAX_RETIRED_PLAYERS)) {
        // The oldest entry whose number is not retired makes room; the player just added is never
        // the one dropped, so a list of retired numbers grows instead.
        const auto last = std::prev(list.end());
        // At most one entry goes per call. With a limit of, say, 50, the 51st player pushes out
        // the oldest entry without a retired number and 50 remain; if the earlier 50 numbers are
        // all retired, the list stays at 51. Null entries are passed over.
        const auto it = std::find_if(list.begin(), last, [](const auto& r) { return r && !r->IsNumberRetired; });
        if (it != last) list.erase(it);
    }
    dc.SaveListRetiredPlayers(list);
}

// The retirement is announced before the removal, so the player is still on the roster while the
// Hall of Fame and message code runs. Passing true sends him to the retired list whichever team is
// given.
void FootballSeason::RetireAndReleasePlayer(FootballTeam& team, const FootballTeam::PlayerPtr& player, IPostmanEngine* postmanEngine) {
    if (!player) return;
    OnPlayerRetiring(team, player, true, postmanEngine);
    team.removePlayerById(player->Id);
}

// Plays one off-season day. The order decides who can sign when: an offer placed by the shopping
// teams can be answered in the same call, while players released on the opening day enter the pool
// after the decisions and wait for the next day.
void FootballSeason::AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine* postmanEngine,
                                      IAnalyticsSender* analyticsSender) {
    Logger::Log("Advancing offseason");
    const bool franchise = IsFranchiseMode();
    const auto pool = GetFreeAgentsTeam();
    for (const auto& team : ListTeams) {
        if (!team || (team->Id == playerTeamId && !franchise)) continue;
        if (team->ListPlayers.size() < static_cast<size_t>(ROSTER_SIZE_TO_SHOP))
            FreeAgentFinder::SearchForPotentialFreeAgents(*team, pool->ListPlayers, OffseasonDay);
    }
    manageContractOffers(playerTeamId, postmanEngine, analyticsSender);
    // The counter moves before the early return, so each call advances it by one whatever the day.
    // Comparing the old value makes the opening day match once in an off-season, and with it the
    // expiry step below, which must not run twice because it ages contracts.
    const int today = OffseasonDay;
    ++OffseasonDay;
    if (today != FREE_AGENCY_OPENING_DAY) return;
    for (const auto& team : ListTeams) {
        if (!team) continue;
        // Players rated too low for the pool are absent from released, so the mail does not name
        // them.
        const auto released = expiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && !franchise && postmanEngine) postmanEngine->SendNewFreeAgentsMessage(*team, AsSportsPlayers(released));
    }
    // The opening announcement exists on the football inbox, so another kind of engine, or a null
    // one, gives null here and that message is skipped.
    auto* inbox = dynamic_cast<FootballPostmanEngine*>(postmanEngine);
    if (minorTeam) {
        FootballTeam::PlayerList farmPlayers, farmFreeAgents;
        // Entries that are not football players drop out at the cast, and their contracts are not
        // aged by the call below.
        for (const auto& p : minorTeam->GetListPlayers())
            if (auto f = std::dynamic_pointer_cast<FootballPlayer>(p)) farmPlayers.push_back(std::move(f));
        ExpiredPlayersInListGoToFreeAgency(*minorTeam, farmPlayers, farmFreeAgents);
        const auto userTeam = getTeamById(playerTeamId);
        if (userTeam && postmanEngine) postmanEngine->SendNewFreeAgentsMessage(*userTeam, AsSportsPlayers(farmFreeAgents));
        if (inbox) inbox->SendFreeAgencyOpeningMessage({});
    }
    if (franchise) return;
    if (inbox) {
        // Works on a copy, since sorting and cutting the pool itself would lose free agents. Nulls
        // go first because the comparison dereferences its arguments. The shuffle comes after the
        // cut, so the message holds the top rated players but not in rating order.
        auto best = pool->ListPlayers;
        std::erase(best, nullptr);
        std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
        if (best.size() > TOP_FREE_AGENTS_ANNOUNCED) best.resize(TOP_FREE_AGENTS_ANNOUNCED);
        ListExtensions::Shuffle(best);
        inbox->SendFreeAgencyOpeningMessage(AsSportsPlayers(best));
    }
}

FootballTeam::PlayerList FootballSeason::expiredPlayersGoToFreeAgency(FootballTeam& team) {
    FootballTeam::PlayerList released;
    // The copy keeps the list being walked apart from the roster, which RemoveGivenPlayers
    // shortens.
    const auto players = team.ListPlayers;
    ExpiredPlayersInListGoToFreeAgency(team, players, released);
    return released;
}

// Ages the contracts of the given players by a year and releases those left without one. Taking
// ITeam lets league teams and the minor team share the routine. Names are appended to
// listNewFreeAgents, so the caller's earlier entries survive.
void FootballSeason::ExpiredPlayersInListGoToFreeAgency(ITeam& team, const FootballTeam::PlayerList& listPlayers,
                                                        FootballTeam::PlayerList& listNewFreeAgents) {
    FootballTeam::PlayerList newFreeAgents;
    std::vector<std::shared_ptr<SportsPlayer>> leaving;
    for (const auto& p : listPlayers) {
        if (!p) continue;
        p->addOneYearToContract();
        // The test follows the added year: a player who still holds a contract stays, and one
        // whose CurrentContract is null leaves.
        if (p->CurrentContract) continue;
        p->GoesToFreeAgency();
        p->LastTeamId = team.GetId();
        // The limit is exclusive: a player rated exactly MIN_FREE_AGENT_RATING is counted as
        // having left the game. He still goes into leaving, so the team loses him although the
        // pool does not gain him.
        if (p->GetPlayerRating() > MIN_FREE_AGENT_RATING) newFreeAgents.push_back(p);
        else ++moves.LeftTheGame;
        leaving.push_back(p);
    }
    team.RemoveGivenPlayers(leaving);
    addPlayersToFreeAgency(newFreeAgents);
    moves.NewFreeAgents += static_cast<int>(newFreeAgents.size());
    listNewFreeAgents.insert(listNewFreeAgents.end(), newFreeAgents.begin(), newFreeAgents.end());
}

// Adds the players and then re-sorts the whole pool, because later arrivals may outrank those
// already there.
void FootballSeason::addPlayersToFreeAgency(const FootballTeam::PlayerList& listNewFreeAgents) {
    const auto pool = GetFreeAgentsTeam();
    for (const auto& p : listNewFreeAgents)
        if (p) pool->AddNewPlayer(p, false);
    // Dearest first, then best rated: each player's price and rating taken once, not at every comparison.
    struct Keyed {
        FootballTeam::PlayerPtr player;
        int price;
        int rating;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(pool->ListPlayers.size());
    // Moving the pointers out leaves null slots in the pool until the last loop refills them, so
    // nothing in between may read the pool's list. The number of entries does not change, which
    // keeps the index writes at the end within bounds.
    for (auto& p : pool->ListPlayers) keyed.push_back({std::move(p), 0, 0});
    for (auto& k : keyed) {
        k.price = k.player->GetPlayerPrice();
        k.rating = k.player->GetPlayerRating();
    }
    // Players priced and rated 12/70, 12/80 and 15/60 come out as 15/60, 12/80, 12/70. Full ties
    // keep their order in the pool.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.price != b.price) return a.price > b.price;
        return a.rating > b.rating;
    });
    for (size_t i = 0; i < keyed.size(); ++i) pool->ListPlayers[i] = std::move(keyed[i].player);
}

// More offers lower the threshold, so a decision is put off more often: 1 offer gives 95, 3 give
// 85, and from 4 upwards it stays at 80. Capping the count at 100 first keeps the cast and the
// product small.
int FootballSeason::DecisionThreshold(size_t offers) {
    return std::max(100 - 5 * static_cast<int>(std::min<size_t>(offers, 100)), 80);
}

void FootballSeason::manageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    std::vector<TeamPtr> teams = ListTeams;
    // The pool is added to a local copy, so free agents are treated like rostered players without
    // their team joining the league. Being last, they decide after the players under a team.
    teams.push_back(GetFreeAgentsTeam());
    for (const auto& team : teams) {
        if (!team) continue;
        // A signing moves players between lists: walk a copy.
        const auto players = team->ListPlayers;
        for (const auto& p : players)
            if (p && !p->ListOfferedContract.empty())
                ConsiderContract(p, team, team->Id == playerTeamId, playerTeamId, postmanEngine, analyticsSender);
    }
}

// Settles a player's pending offers in one of four ways: he postpones, refuses them all, keeps the
// best one open for rivals to beat, or signs.
void FootballSeason::ConsiderContract(const FootballTeam::PlayerPtr& player, const TeamPtr& owningPlayerTeam, bool isPlayerTeam,
                                      const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    const size_t offers = player->ListOfferedContract.size();
    // While OffseasonDay is 2 or less an answer is certain. Later a roll at or above the threshold
    // postpones it, and the offers stay in place for another day.
    if (OffseasonDay > 2 && RandomExtension::RollD100() >= DecisionThreshold(offers)) return;
    const bool isFreeAgent = owningPlayerTeam && IsFreeAgentTeam(*owningPlayerTeam);
    const auto best = player->EvaluateListOffers(isFreeAgent, IsOffseason, SeasonConfig);
    // A bidding round needs an unsigned player, at least two offers, an early enough day and a
    // best offer above 10 yet below twice his trade price. With a trade price of 20, an offer of
    // 30 can start a round, while 40 is taken at once.
    const bool negotiates = best && !player->CurrentContract && best->money > 10 && best->money < 2.0 * player->GetPlayerPriceForTrade() &&
                            offers >= 2 && OffseasonDay <= MAX_NEGOTIATION_DAY;
    if (!IsFranchiseMode() && postmanEngine) {
        const auto userTeam = getTeamById(playerTeamId);
        const auto bestTeam = best ? getTeamById(best->teamId) : nullptr;
        // The user is told about his losing offers before the branches below clear or replace the
        // list. The winner is skipped by pointer comparison, and negotiates lets the mail tell an
        // open round from a closed one.
        if (userTeam)
            for (const auto& offer : player->ListOfferedContract)
                if (offer && offer != best && offer->teamId == playerTeamId)
                    postmanEngine->SendContractOfferRefusal(*player, owningPlayerTeam ? owningPlayerTeam->Id : std::string(), *userTeam, *offer,
                                                            best.get(), bestTeam.get(), negotiates);
    }
    if (!best) {
        Logger::Log(player->Name + " has refused " + std::to_string(offers) + " offers");
        // The morale change depends on the first offer being an extension, so it has to be read
        // before the list is cleared. Clearing keeps the refused offers from being weighed again
        // the next day.
        if (!player->ListOfferedContract.empty() && player->ListOfferedContract.front() && player->ListOfferedContract.front()->isExtension)
            player->AddOrRemoveMorale(REFUSED_EXTENSION_MORALE);
        player->ListOfferedContract.clear();
    } else if (negotiates) {
        // Just the leading offer survives, and a rival has to ask for more: after 30 the minimum
        // becomes 31. If nobody joins in, the next decision sees one offer, which is too few for
        // another round.
        player->ListOfferedContract = {best};
        player->MinAskedPriceForContract = best->money + 1;
    } else {
        PlayerAcceptsContract(player, owningPlayerTeam, isPlayerTeam, playerTeamId, postmanEngine, best, analyticsSender);
    }
}

void FootballSeason::PlayerAcceptsContract(const FootballTeam::PlayerPtr& player, const TeamPtr& owningPlayerTeam, bool isPlayerTeam,
                                           const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                           const std::shared_ptr<SportsContract>& bestOffer, IAnalyticsSender*) {
    const auto offeringTeam = getTeamById(bestOffer->teamId);
    Logger::Log(player->Name + " has accepted a contract from " + (offeringTeam ? offeringTeam->City : bestOffer->teamId) + " for " +
                std::to_string(bestOffer->money));
    const bool extension = bestOffer->isExtension;
    // An extension keeps the player where he is, so the second argument is false and no roster is
    // touched below. A signing moves him between lists.
    player->AcceptContract(bestOffer, !extension);
    if (extension) {
        ++moves.Extensions;
    } else {
        ++moves.Signings;
        if (offeringTeam) offeringTeam->AddNewPlayer(player, true);
        // Runs for every signing, including that of a player who was under a team and not in the
        // pool. The caller walks a copy of the list, so player stays valid through the removals.
        GetFreeAgentsTeam()->removePlayerById(player->Id);
        // A player signed away from a league team leaves its roster.
        if (owningPlayerTeam && owningPlayerTeam != offeringTeam && !IsFreeAgentTeam(*owningPlayerTeam))
            owningPlayerTeam->removePlayerById(player->Id);
    }
    // Mail goes out if the user's team either held the player or made the winning offer. When the
    // offering team cannot be found, the mail names the owning team instead.
    if ((isPlayerTeam || bestOffer->teamId == playerTeamId) && !IsFranchiseMode() && postmanEngine) {
        const auto newTeam = offeringTeam ? offeringTeam : owningPlayerTeam;
        if (newTeam) postmanEngine->SendContractOfferAcceptation(*player, owningPlayerTeam ? owningPlayerTeam->Id : std::string(), *newTeam, *bestOffer);
    }
}

void FootballSeason::endOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine* personaEngine,
                                  IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    // The number of remaining days is fixed before the loop, since each call also raises
    // OffseasonDay. If the days have already been played, the loop does nothing.
    for (int left = OFFSEASON_LENGTH - OffseasonDay; left > 0; --left) AdvanceOffseason(playerTeamId, minorTeam, postmanEngine, analyticsSender);
    const auto& names = DataContainer::Instance().GetListLastNames();
    // Spots are filled after the last day, once signings and releases can no longer change the
    // rosters.
    for (const auto& team : ListTeams)
        if (team) team->fillEmptyPlayerSpots(names);
    // Cleared after the remaining days, because ConsiderContract passes IsOffseason on when it
    // evaluates offers.
    IsOffseason = false;
    OffseasonDay = 0;
    CurrentDay = 0;
    StartSpringTraining(playerTeamId, personaEngine, postmanEngine);
}

void FootballSeason::StartSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    Logger::Log("isPreseason = true");
    IsPreseason = true;
    DeleteAllGameDays();
    GenerateDaysForSeason(PRESEASON_LENGTH);
    const bool franchise = IsFranchiseMode();
    // Outside franchise mode the user's own line-up is left as he set it.
    for (const auto& team : ListTeams)
        if (team && (team->Id != playerTeamId || franchise)) team->OrganizePositions();
    if (personaEngine) personaEngine->AddEndOffseasonMessages();
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

// Replaces the preseason calendar with the regular one, then upgrades teams and completes their
// rosters. CurrentDay returns to 0 because the new days are counted from the start.
void FootballSeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    Logger::Log("This is the end of spring training");
    IsPreseason = false;
    if (personaEngine) personaEngine->CreateNewSeasonMessage();
    DeleteAllGameDays();
    CurrentDay = 0;
    GenerateDaysForSeason(DaysInSeason());
    // With true no coach is replaced and no rebuilding ends, but the standings rows are still
    // reset, so preseason results do not carry into the season.
    UpgradeTeamsAfterSeason(true);
    auto& dc = DataContainer::Instance();
    if (const auto farm = dc.FindMinorTeam<FootballMinorTeam>()) {
        farm->UpgradeTeamAfterSeason(true);
        dc.SaveMinorTeam();
    }
    if (postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
    const auto& names = DataContainer::Instance().GetListLastNames();
    const bool franchise = IsFranchiseMode();
    for (const auto& team : ListTeams) {
        if (!team) continue;
        // Empty spots are filled before the team is organised, so the newcomers are there to be
        // placed.
        team->fillEmptyPlayerSpots(names);
        if (team->Id != playerTeamId || franchise) FootballTeamHelper::OrganizeTeam(*team);
    }
}

// Wins are read before the row is reset, and the coach and rebuilding decisions rest on them. A
// team without a row counts as having 0 wins.
void FootballSeason::UpgradeTeamsAfterSeason(bool isPreseason) {
    auto& dc = DataContainer::Instance();
    const std::string userTeamId = dc.getPlayerTeamId();
    for (const auto& team : ListTeams) {
        if (!team) continue;
        const auto row = TeamStatsById(team->Id);
        const int wins = row ? row->Wins : 0;
        // After a season, a team with 4 wins that is neither the user's nor rebuilding changes its
        // coach; with 5 wins it does not.
        const bool change = !isPreseason && team->Id != userTeamId && wins <= 4 && !team->EconomyIsRebuilding;
        team->upgradeTeamAfterSeason(change, isPreseason);
        if (change) {
            const auto& names = dc.GetListLastNames();
            if (!names.empty()) team->ChangeCoach(ListExtensions::Sample(names));
        }
        // The division drops the remainder: with 17 days half is 8, so 9 wins end a rebuild.
        if (!isPreseason && wins > DaysInSeason() / 2) team->StopRebuilding();
        if (row) row->ReinitStats();
    }
}

// Hands the day's statistics to the player's career. Nothing happens without a career record, when
// the player is not on coachTeam, or when that team has no game score today.
void FootballSeason::FinishFranchisePlayerDay(const FootballTeam& coachTeam) {
    auto& career = MyPlayerEngine::GetInstance();
    const auto record = career.GetPlayer();
    if (!record) return;
    const auto player = coachTeam.getFootballPlayerById(record->PlayerId);
    const auto score = GetTodayTeamGameScore(coachTeam.Id);
    if (!player || !score) return;
    career.OnGameEnd(std::static_pointer_cast<SportsPlayer>(player), score->GetQbStatsByPlayerId(player->Id, score->homeTeamId == coachTeam.Id));
}

void FootballSeason::relaxTeam(const std::string& teamId) {
    if (const auto team = getTeamById(teamId))
        for (const auto& p : team->ListPlayers)
            if (p) p->addOrRemoveEnergy(20);
}

void FootballSeason::improveTeamMorale(const std::string& teamId, int moraleBonus) {
    if (const auto team = getTeamById(teamId))
        for (const auto& p : team->ListPlayers)
            if (p) p->AddOrRemoveMorale(moraleBonus);
}

namespace {

constexpr int64_t CAREER_TEAMS_OFFERED = 3;

} // namespace

std::vector<FootballSeason::TeamPtr> FootballSeason::GetListAvailableTeamsForCoachCareer(const PlayerProfile& player) const {
    auto worstFirst = StandingsCalculator<FootballTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(worstFirst.begin(), worstFirst.end());
    const int64_t teams = static_cast<int64_t>(worstFirst.size());
    // Reputation shifts a window of three teams up from the bottom. With 32 teams, a reputation of
    // 10 offers places 10 to 12 counted from 0, and 40 is held at 29 to 31. The clamp covers
    // negative reputations and leagues of fewer than three teams.
    const int64_t skip = std::clamp<int64_t>(std::min<int64_t>(player.CoachReputation, teams - CAREER_TEAMS_OFFERED), 0, teams);
    std::vector<TeamPtr> offered;
    for (int64_t i = skip; i < std::min(skip + CAREER_TEAMS_OFFERED, teams); ++i) {
        const auto& team = worstFirst[static_cast<size_t>(i)];
        // The current team is dropped without a substitute, so the offer can shrink to two.
        if (team && team->Id != player.TeamId) offered.push_back(team);
    }
    return offered;
}

std::vector<FootballSeason::TeamPtr> FootballSeason::GetListAvailableTeamsForFranchisePlayer(const PlayerProfile& player,
                                                                                             const MyFranchisePlayer& franchisePlayer) const {
    auto worstFirst = StandingsCalculator<FootballTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(worstFirst.begin(), worstFirst.end());
    // A third of the average rating is the number of weakest teams open to the player: 80 gives
    // 26. A rating under 3 gives an empty list.
    const size_t taken = static_cast<size_t>(std::max(0, franchisePlayer.GetAverageRating() / 3));
    if (worstFirst.size() > taken) worstFirst.resize(taken);
    // Back to strongest first, after the cut has removed the teams out of reach.
    std::reverse(worstFirst.begin(), worstFirst.end());
    std::erase_if(worstFirst, [&](const TeamPtr& team) { return !team || team->Id == player.TeamId; });
    return worstFirst;
}

} // namespace VexoEngine20
