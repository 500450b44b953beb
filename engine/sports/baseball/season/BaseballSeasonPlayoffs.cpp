// The season's side of the playoffs: opening them after the last regular-season day and closing
// them once the bracket has decided its final.
#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/features/stadium/SouvenirEngine.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Numeric.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/sports/baseball/season/BaseballPlayoffsEngine.h"
#include "engine/sports/baseball/season/BaseballSeason.h"

namespace VexoEngine20 {

// Opens the postseason from the finished regular season. The triple crown vote and the draft order
// come first, while the season is still marked as the regular one, and the bracket engine is
// called last so that it starts from the reset flags and counters.
void BaseballSeason::StartPlayoffs() {
    // A league the bracket cannot seed is refused before any playoff flag changes.
    BaseballPlayoffsEngine::CheckLeagueCanBeSeeded(*this);
    BaseballAwarder::VoteForTripleCrowns(*this);
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    PlayoffsDay = 1;
    // The round is kept twice, as a number and as an enumerator. Both are set here and both move
    // in StartNextPlayoffsStep, so a change to one must be matched in the other.
    currentPlayoffsStep = 1;
    // Last season's champion has to go, or GetSeasonScore would keep giving that team the
    // champion's points during the new playoffs.
    PlayoffsChampionTeamId.clear();
    CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    BaseballPlayoffsEngine::StartPlayoffs(*this);
}

// Numbers the teams from the fewest wins up, starting at 0. Teams with 50, 30 and 30 wins, listed
// in that order, get 2, 0 and 1: the stable sort leaves equal teams in their listed order.
void BaseballSeason::SetDraftOrder() {
    // A copy is sorted, so the order of ListTeamsStats itself stays as it was.
    auto rows = ListTeamsStats;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins < b->Wins; });
    int32_t order = 0;
    for (const auto& row : rows)
        if (auto team = GetBaseballTeamById(row->TeamId)) team->DraftOrder = order++;
}

// Moves both round markers on by one. There is no check for a last round here, so the caller
// decides whether another one follows.
void BaseballSeason::StartNextPlayoffsStep() {
    ++currentPlayoffsStep;
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(static_cast<int32_t>(CurrentPlayoffsStep) + 1);
}

// Records the champion and then tells those who depend on the result: the inbox, the player's
// reputation and the MornelEngine. AddTeamTitlesAtSeasonEnd reads the champion id set here, so it
// has to run later.
void BaseballSeason::FinishPlayoffs(PlayerProfile* player, BaseballTeam* coachTeam) {
    Logger::Log("Finishing playoffs");
    // Thrown before any field changes, so a call without two finalists leaves the season as it
    // was.
    if (ListPlayoffsFinaleTeamIds.size() < 2) throw std::logic_error("BaseballSeason::FinishPlayoffs: the final has no two teams");
    const auto first = GetTeamStatsById(ListPlayoffsFinaleTeamIds[0]);
    // Four playoff wins on the first finalist's row make him champion; in every other case the
    // second finalist is taken. At 4-2 the first wins, at 3-4 the second, which holds only once
    // the final is over.
    PlayoffsChampionTeamId = first && first->PlayoffsWins == 4 ? ListPlayoffsFinaleTeamIds[0] : ListPlayoffsFinaleTeamIds[1];
    arePlayoffsFinished = true;
    // The inbox of the current game; a league driven outside the baseball mode mails no one.
    auto& data = DataContainer::Instance();
    if (const auto postman = data.Type == DataContainer::GameType::Baseball ? data.GetPostmanEngine() : nullptr)
        if (const auto champion = GetBaseballTeamById(PlayoffsChampionTeamId)) postman->SendCupChampionMessage(*champion);
    // Without a coached team the champion is still recorded and announced; only the personal
    // consequences below are skipped.
    if (!coachTeam) return;
    const bool isChampion = coachTeam->Id == PlayoffsChampionTeamId;
    if (player) {
        const bool reached = std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(), coachTeam->Id) !=
                             ListPlayoffsTeamIds.end();
        const auto row = GetTeamStatsById(coachTeam->Id);
        // A team without a stats row is judged on a winning percentage of 0.
        player->UpdateCareerModeReputation(isChampion, reached, row ? row->Percentage() : 0.0);
    }
    MornelEngine::GetInstance().OnSeasonEnded(*coachTeam, isChampion);
}

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

// Hands out the season's titles and money: conference champions first, then playoff bonuses, then
// the cup with its repeat awards. With no champion set, the first two are still given and the
// method stops before the cup.
void BaseballSeason::AddTeamTitlesAtSeasonEnd(BaseballTeam* coachTeam, IPostmanEngine* postmanEngine) {
    const StandingsCalculator<BaseballTeam> standings(ListTeams, ListTeamsStats);
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_CENTRAL, SportsTeam::CONFERENCE_EAST}) {
        // The first team of the conference in the calculator's list takes the title, hence the
        // break: each conference names at most one champion.
        for (const auto& team : standings.listTeams) {
            if (team && team->Conference == conference) {
                team->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
                break;
            }
        }
    }
    const bool dynamicDifficulty = SeasonConfig && SeasonConfig->IsDynamicDifficultyOn;
    // Conditions shared by the coached team's two bonuses. Under dynamic difficulty the AiDirector
    // must also agree, and it can only be asked when there is a coached team.
    const auto bonusAllowed = [&] {
        return !IsExtremeMode() && SeasonConfig && SeasonConfig->ArePayrollBonusEnabled &&
               (!dynamicDifficulty || (coachTeam && AiDirector::CanReceivePayrollBonus(*this, coachTeam->Id)));
    };
    if (coachTeam && Holds(ListPlayoffsTeamIds, coachTeam->Id) && !IsHardMode() && bonusAllowed())
        coachTeam->AddMoneyBonus(MONEY_BONUS_FOR_PLAYOFFS);
    // Under dynamic difficulty the other playoff teams are paid too. The coached team is left out
    // because its own bonus was settled just above.
    if (dynamicDifficulty)
        for (const auto& id : ListPlayoffsTeamIds)
            if (!coachTeam || id != coachTeam->Id)
                if (const auto team = GetBaseballTeamById(id)) team->AddMoneyBonus(MONEY_BONUS_FOR_PLAYOFFS);
    const auto champion = GetBaseballTeamById(PlayoffsChampionTeamId);
    if (!champion) return;
    const bool isCoachChampion = coachTeam && champion->Id == coachTeam->Id;
    const bool mails = isCoachChampion && postmanEngine && !(SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode);
    // Tested before this season's cup is added below, so it sees earlier cups only. A first cup
    // brings neither award, a second brings the Halbrin, a third the Tavrel; adding the cup title
    // earlier would shift all of this by one season.
    if (champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        if (!champion->hasAward(SportsTeam::AWARD_HALBRIN_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_HALBRIN_AWARD);
            if (mails) postmanEngine->SendHalbrinAwardMessage(*coachTeam);
        } else if (!champion->hasAward(SportsTeam::AWARD_TAVREL_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_TAVREL_AWARD);
            if (mails) postmanEngine->SendTavrelAwardMessage(*coachTeam);
        }
    }
    if (isCoachChampion) {
        if (!IsHardMode() && bonusAllowed()) coachTeam->AddMoneyBonus(MONEY_BONUS_FOR_CUP);
        SouvenirEngine::GetInstance().AddSouvenir(Souvenir::SouvenirType::CUP, champion->Id, std::string());
    }
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
}

// Carries each team over to the next season, or only prepares it when isPreseason is set: then no
// WAR is saved and no rebuilding starts or stops.
void BaseballSeason::UpgradeTeamsAfterSeason(bool isPreseason) {
    const std::string userTeamId = DataContainer::Instance().getPlayerTeamId();
    // League averages are taken once, before the loop resets any row, so all teams are measured
    // against the same figures.
    const double runsPerOut = isPreseason ? 0.0 : BaseballStatsEngine::GetAverageRunsPerOut(*this);
    const double ra9 = isPreseason ? 0.0 : BaseballStatsEngine::GetAverageRuns9Average(*this);
    for (const auto& team : ListTeams) {
        if (!team) continue;
        if (!isPreseason) team->SaveSeasonWar(runsPerOut, ra9);
        const auto row = GetTeamStatsById(team->Id);
        const int32_t wins = row ? row->Wins : 0;
        // The user's team is never put into rebuilding here, and a team already rebuilding does
        // not start again, which also spares it another change of coach.
        const bool startsRebuilding = !isPreseason && team->Id != userTeamId && wins <= REBUILDING_MAX_WINS && !team->EconomyIsRebuilding;
        team->UpgradeTeamAfterSeason(true, startsRebuilding, isPreseason);
        if (startsRebuilding) {
            const auto& names = DataContainer::Instance().GetListLastNames();
            team->ChangeCoach(RandomExtension::GetRandomElementOfList(names));
        }
        // More than half the season's days must be won: with 80 days, 40 wins are not enough and
        // 41 are.
        if (!isPreseason && wins > DaysInSeason() / 2) team->StopRebuilding();
        // Reset last, after the season's WAR and the win count have been dealt with.
        if (row) row->ReinitStats();
    }
}

void BaseballSeason::RestartSeason() {
    SportSeason::RestartSeason();
    HasPickedInternationalProspect = false;
    auto& data = DataContainer::Instance();
    const auto player = data.GetPlayer();
    // The vote is held every BEST_OF_ALL_TIME_EVERY seasons. Zero is excluded by hand because 0 %
    // n is 0 and would otherwise trigger it.
    if (player && player->SeasonsCount > 0 && player->SeasonsCount % BEST_OF_ALL_TIME_EVERY == 0)
        if (const auto postman = data.Type == DataContainer::GameType::Baseball ? data.GetPostmanEngine() : nullptr) BaseballAwarder::VoteForBestPlayerOfAllTime(*this, *postman);
    BalanceFansAfterSeason();
}

// Pulls average popularity back towards 100 by taking the same amount from every team. With 30
// teams totalling 3300 the excess is 300, so each loses about 10, between 9 and 11 after the
// random factor. Leagues at or below the average are left alone.
void BaseballSeason::BalanceFansAfterSeason() {
    if (ListTeams.empty()) return;
    int64_t sum = 0;
    for (const auto& team : ListTeams)
        if (team) sum += team->Popularity();
    const int64_t teams = static_cast<int64_t>(ListTeams.size());
    if (sum <= 100 * teams) return;
    const double excess = static_cast<double>(sum - 100 * teams) * RandomExtension::NextDouble(0.9, 1.1);
    // Fractions are dropped, so an excess of less than one point per team changes nothing.
    const int32_t loss = Platform::TruncateToInt(excess / static_cast<double>(teams));
    for (const auto& team : ListTeams)
        if (team) team->AddPopularity(-loss);
}

// Ten points a win plus bonuses that add up: a champion with 50 wins scores 500 + 50 + 75 + 100 =
// 725.
int32_t BaseballSeason::GetSeasonScore(const std::string& teamId) const {
    const auto row = GetTeamStatsById(teamId);
    int32_t score = 10 * (row ? row->Wins : 0);
    if (Holds(ListPlayoffsTeamIds, teamId)) score += 50;
    if (Holds(ListPlayoffsFinaleTeamIds, teamId)) score += 75;
    // The champion id is empty until the playoffs finish, so an empty teamId must not be allowed
    // to match it.
    if (!teamId.empty() && PlayoffsChampionTeamId == teamId) score += 100;
    return score;
}

} // namespace VexoEngine20
