// Between two baseball seasons: the offseason (retirements, extensions, free agency), then spring
// training's exhibition days, then the regular season's calendar.
#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballNewsRoom.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

// An AI team looks for free agents where its roster is short.
constexpr size_t SEARCH_BATTERS_BELOW = 13;
// Inclusive, unlike the two BELOW limits: a team with 4 starters still searches and one with 5
// does not, while 13 batters or 3 relievers are already enough.
constexpr size_t SEARCH_STARTERS_UP_TO = 4;
constexpr size_t SEARCH_RELIEVERS_BELOW = 3;
constexpr double SEARCH_SPARE_MONEY = 5;
// Spring training: exhibition series from these days, two game days each.
constexpr int SPRING_TRAINING_SERIES_DAYS[] = {1, 3, 5, 7};

// A season without a config counts as not in this mode. When the mode is on, the team named by
// playerTeamId is run like the other teams: it offers extensions and searches for free agents by
// itself, and several of its messages are left out.
bool IsFranchiseMode(const Season& season) { return season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode; }

// Copies the pointers into a list of the base type; the players themselves are shared, and null
// entries are kept.
template <class List>
std::vector<std::shared_ptr<SportsPlayer>> AsSportsPlayers(const List& list) {
    return std::vector<std::shared_ptr<SportsPlayer>>(list.begin(), list.end());
}

// The `count` best rated of the list, best first (equal ratings keep the list's order).
template <class List>
std::vector<std::shared_ptr<SportsPlayer>> BestRated(const List& list, size_t count) {
    auto sorted = AsSportsPlayers(list);
    // Nulls must go before the sort, since the comparison reads both players' ratings.
    std::erase(sorted, nullptr);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    if (sorted.size() > count) sorted.resize(count);
    return sorted;
}

// The roster topped up for a new year. A team left without a catcher (free agency takes them, and
// the fill-ins are never catchers) would let every runner steal, and the league's steals would
// grow season after season: it signs a rookie catcher too.
void FillRoster(BaseballTeam& team, const std::vector<std::string>& lastNames) {
    // The catcher check comes second so that it judges the roster as the fill-ins have left it.
    team.FillEmptyPlayerSpots(lastNames);
    team.SignFillInCatcherIfNone(lastNames);
}

} // namespace

// Empties last year's free agent pool first, then goes through the teams for extensions and
// retirements. Players from both passes who qualify as future hall of famers are gathered in one
// list, so a single message covers them.
void BaseballSeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    OffseasonDay = 0;
    IsOffseason = true;
    TradeBlock.clear();
    OffseasonMoves.clear();
    std::vector<IPostmanEngine::PlayerTeam> futureHallOfFamers;

    // Last year's unsigned free agents retire from their last team; the rest simply leave.
    const auto pool = GetFreeAgentsTeam();
    // A player whose last team is no longer found gets no retirement handling; he just disappears
    // when the pool is cleared below.
    auto retireFromLastTeam = [&](const auto& list) {
        for (const auto& player : list) {
            if (!player) continue;
            const auto team = getTeamById(player->LastTeamId);
            if (!team) continue;
            if (OnPlayerRetiring(*team, player, team->Id == playerTeamId, postmanEngine))
                futureHallOfFamers.push_back({player, team});
        }
    };
    // Walks a copy, so the loop stays valid even if handling a retirement changes the pool's own
    // list. The lists are cleared only after both walks.
    retireFromLastTeam(BaseballTeam::BatterList(pool->listBatters));
    retireFromLastTeam(BaseballTeam::PitcherList(pool->listPitchers));
    pool->listBatters.clear();
    pool->listPitchers.clear();

    const bool franchise = IsFranchiseMode(*this);
    for (const auto& team : ListTeams) {
        if (!team) continue;
        const bool isPlayerTeam = team->Id == playerTeamId;
        // Extensions are offered before the retirements are worked out. The user's own team gets
        // them automatically only in franchise mode.
        if (!isPlayerTeam || franchise) team->OffersExtensionToBestPlayers();
        const auto retiring = team->RetireOldPlayers(isPlayerTeam);
        if (retiring.empty()) continue;
        if (isPlayerTeam && !franchise && postmanEngine) postmanEngine->SendRetiringPlayersMessage(*team, AsSportsPlayers(retiring));
        for (const auto& player : retiring)
            if (OnPlayerRetiring(*team, player, isPlayerTeam, postmanEngine)) futureHallOfFamers.push_back({player, team});
    }
    if (!futureHallOfFamers.empty() && postmanEngine) postmanEngine->SendNewHofNewPlayersMessage(futureHallOfFamers);
}

// The three shortages are tested separately, so one call can search up to three times. A full
// roster looks for another batter only if it has the money: 13 batters, 5 starters and 3 relievers
// with 5 to spare leads to one batter search, while with 12 batters only the shortage search runs.
void BaseballSeason::SearchForFreeAgents(BaseballTeam& team) {
    const auto pool = GetFreeAgentsTeam();
    bool searched = false;
    if (team.listBatters.size() < SEARCH_BATTERS_BELOW) {
        FreeAgentFinder::SearchForPotentialFreeAgents(team, pool->listBatters, OffseasonDay);
        searched = true;
    }
    if (team.ListStarters().size() <= SEARCH_STARTERS_UP_TO) {
        FreeAgentFinder::SearchForPotentialFreeAgents(team, pool->ListStarters(), OffseasonDay);
        searched = true;
    }
    if (team.ListRelievers().size() < SEARCH_RELIEVERS_BELOW)
        FreeAgentFinder::SearchForPotentialFreeAgents(team, pool->ListRelievers(), OffseasonDay);
    else if (!searched && team.moneyForFreeAgents() >= SEARCH_SPARE_MONEY)
        FreeAgentFinder::SearchForPotentialFreeAgents(team, pool->listBatters, OffseasonDay);
}

// Runs one offseason day: the searches come first, then the contract offers, both under the day's
// old number. Free agency opens inside the call that raises OffseasonDay to CONTRACTS_EXPIRE_DAY;
// if that were 3, it would be the third call after StartOffseason.
void BaseballSeason::AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine* postmanEngine,
                                      IAnalyticsSender* analyticsSender) {
    const bool franchise = IsFranchiseMode(*this);
    const auto pool = GetFreeAgentsTeam();
    for (const auto& team : ListTeams)
        if (team && (team->Id != playerTeamId || franchise)) SearchForFreeAgents(*team);
    ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);
    ++OffseasonDay;
    // Tested for equality, so the part below runs on one day of the offseason and is passed over
    // on the days before and after it.
    if (OffseasonDay != CONTRACTS_EXPIRE_DAY) return;

    // Contracts run out once a year, on the day that opens free agency.
    for (const auto& team : ListTeams) {
        if (!team) continue;
        const auto newFreeAgents = ExpiredPlayersGoToFreeAgency(*team);
        if (team->Id == playerTeamId && !franchise && postmanEngine)
            postmanEngine->SendNewFreeAgentsMessage(*team, AsSportsPlayers(newFreeAgents));
    }
    const auto playerTeam = getTeamById(playerTeamId);
    // The cast gives null for a missing farm team as well as for one of another type, and both
    // skip this block.
    if (auto* farm = dynamic_cast<BaseballMinorTeam*>(minorTeam)) {
        PlayerList newFreeAgents;
        // Passes copies of the farm's lists, so they can lose players during the walk. Both calls
        // share newFreeAgents, so one message covers batters and pitchers.
        ExpiredPlayersInListGoToFreeAgency(*farm, PlayerList(farm->ListBatters.begin(), farm->ListBatters.end()), newFreeAgents);
        ExpiredPlayersInListGoToFreeAgency(*farm, PlayerList(farm->ListPitchers.begin(), farm->ListPitchers.end()), newFreeAgents);
        if (postmanEngine && playerTeam) postmanEngine->SendNewFreeAgentsMessage(*playerTeam, AsSportsPlayers(newFreeAgents));
    }
    if (franchise) return;
    if (auto* baseballPostman = dynamic_cast<BaseballPostmanEngine*>(postmanEngine)) {
        // Batters and pitchers are ranked apart, each up to the limit, and the batters come first;
        // the joined list is not one common ranking. The pool is read only after the contracts
        // above have run out.
        auto greatest = BestRated(pool->listBatters, FREE_AGENCY_OPENING_PLAYERS);
        const auto pitchers = BestRated(pool->listPitchers, FREE_AGENCY_OPENING_PLAYERS);
        greatest.insert(greatest.end(), pitchers.begin(), pitchers.end());
        baseballPostman->SendFreeAgencyOpeningMessage(greatest);
    }
    const auto& watchList = DataContainer::Instance().GetWatchList();
    if (watchList.empty() || !postmanEngine || !playerTeam) return;
    std::vector<std::shared_ptr<SportsPlayer>> watched;
    // The result follows the pool's order, not the watch list's. Watched players who are not free
    // agents are left out, and without a match no message is sent.
    for (const auto& player : pool->GetListAllPlayers())
        if (player && std::find(watchList.begin(), watchList.end(), player->Id) != watchList.end()) watched.push_back(player);
    if (!watched.empty()) postmanEngine->SendFreeAgentsFromWatchlistMessage(*playerTeam, watched);
}

// Plays whatever days are left, so it works from any point of the offseason. The day is set back
// to 0 at the end, so a second call would run the whole offseason again.
void BaseballSeason::EndOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine* personaEngine,
                                  IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    while (OffseasonDay < OFFSEASON_DAYS) AdvanceOffseason(playerTeamId, minorTeam, postmanEngine, analyticsSender);
    // Must come before the rosters are filled, or fill-ins could take the places these signings
    // need.
    SignRemainingBigFreeAgents(playerTeamId);
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    for (const auto& team : ListTeams)
        if (team) FillRoster(*team, lastNames);
    IsOffseason = false;
    OffseasonDay = 0;
    if (postmanEngine) BaseballNewsRoom::SendBiggestFaSignatures(*this, *postmanEngine);
    StartSpringTraining(personaEngine, postmanEngine);
}

void BaseballSeason::StartSpringTraining(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    IsPreseason = true;
    // The old calendar is removed first, so the exhibition days do not mix with last season's. The
    // series start two days apart, matching their length, and so do not overlap.
    DeleteAllGameDays();
    for (const int day : SPRING_TRAINING_SERIES_DAYS) GenerateGameDayForDay(day);
    if (personaEngine) personaEngine->AddEndOffseasonMessages();
    if (postmanEngine) postmanEngine->SendSpringTrainingBeginningMessage();
}

// Swaps the exhibition calendar for the regular one and prepares the teams for opening day. A
// failure is logged and the whole sequence is run once more from the top; a second failure is only
// logged, so the caller is not told. Steps added here must therefore bear being repeated, as the
// calendar does by being deleted before it is generated.
void BaseballSeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                       bool isRetry) {
    try {
        IsPreseason = false;
        if (personaEngine) personaEngine->CreateNewSeasonMessage();
        DeleteAllGameDays();
        CurrentDay = 0;
        GenerateDaysForSeason(DAYS_IN_SEASON);
        // Spring training's results do not count: every standings row starts again.
        UpgradeTeamsAfterSeason(true);
        auto& dc = DataContainer::Instance();
        const auto minorTeam = dc.GetMinorTeam<BaseballMinorTeam>();
        if (minorTeam) {
            // The farm team is not in ListTeams, so it gets its own reset and its own save.
            minorTeam->UpgradeTeamAfterSeason(true);
            dc.SaveMinorTeam<BaseballMinorTeam>();
        }
        if (postmanEngine) postmanEngine->SendSpringTrainingEndMessage();
        // EndOffseason already filled the rosters; this second pass covers spots that have opened
        // since then.
        const auto& lastNames = dc.GetListLastNames();
        for (const auto& team : ListTeams)
            if (team) FillRoster(*team, lastNames);
        if (!IsFranchiseMode(*this)) {
            if (const auto playerTeam = getTeamById(playerTeamId)) {
                // Without a farm team the list stays empty, and the call below is still made.
                std::vector<std::string> farmIds;
                if (minorTeam)
                    for (const auto& player : minorTeam->GetListPlayers())
                        if (player) farmIds.push_back(player->Id);
                MornelEngine::GetInstance().OnNewSeasonStarted(*playerTeam, farmIds);
            }
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // Passing true keeps this to one retry, since the inner call does not call itself again.
        if (!isRetry) EndSpringTraining(playerTeamId, personaEngine, postmanEngine, true);
    }
}

} // namespace VexoEngine20
