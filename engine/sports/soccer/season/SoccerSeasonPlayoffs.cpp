// The soccer season's playoff steps and its season-end titles and money.
#include <algorithm>
#include <stdexcept>

#include "engine/core/Logger.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/soccer/season/SoccerAwarder.h"
#include "engine/sports/soccer/season/SoccerPlayoffsEngine.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

constexpr double PLAYOFFS_BONUS = 0.5;
constexpr double REPEAT_CHAMPION_BONUS = 1;
constexpr double AI_CHAMPION_PURSE_LIMIT = 50;
constexpr double AI_CHAMPION_PURSE_BONUS = 5;

bool Holds(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

// If Seeding throws, none of the fields below has been set and the season is not marked as being
// in the playoffs.
void SoccerSeason::StartPlayoffs() {
    SoccerPlayoffsEngine::Seeding(*this); // a league that cannot fill the bracket is refused first
    SoccerAwarder::VoteForTripleCrown(*this);
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    seasonType = SEASON_TYPE_PLAYOFFS;
    PlayoffsDay = 1;
    // Two markers whose names differ only in the first letter's case: this number starts at 1
    // while the enum starts at Wildcard, and StartNextPlayoffsStep raises both together.
    currentPlayoffsStep = 1;
    PlayoffsChampionTeamId.clear();
    CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    SoccerPlayoffsEngine::StartPlayoffs(*this);
}

// Fewest wins pick first: clubs with 20, 12 and 15 wins get orders 2, 0 and 1. Equal wins keep
// their standings order.
void SoccerSeason::SetDraftOrder() {
    auto rows = ListTeamsStats;
    // Null rows must go first, since the comparison and the loop below dereference each row. This
    // is a copy, so the standings keep their own order.
    std::erase(rows, nullptr);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins < b->Wins; });
    for (size_t k = 0; k < rows.size(); ++k)
        if (const auto team = getTeamById(rows[k]->TeamId)) team->DraftOrder = static_cast<int32_t>(k);
}

void SoccerSeason::StartNextPlayoffsStep() {
    // Relies on the enum's values being consecutive in the order the rounds are played.
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(static_cast<int32_t>(CurrentPlayoffsStep) + 1);
    ++currentPlayoffsStep;
}

// Needs both finalists listed and their playoff wins recorded; with fewer than two it throws
// before changing anything. The season-end titles depend on the champion id set here.
void SoccerSeason::FinishPlayoffs(const std::shared_ptr<PlayerProfile>& player, const std::string& coachTeamId) {
    Logger::Log("Finishing playoffs");
    if (ListPlayoffsFinaleTeamIds.size() < 2) throw std::logic_error("SoccerSeason::FinishPlayoffs: the final has no two finalists");
    const auto wins = [&](const std::string& id) {
        const auto row = GetSoccerTeamStatsById(id);
        // A finalist without a standings row counts as having no wins.
        return row ? row->PlayoffsWins : 0;
    };
    const auto& first = ListPlayoffsFinaleTeamIds[0];
    const auto& second = ListPlayoffsFinaleTeamIds[1];
    PlayoffsChampionTeamId = wins(first) > wins(second) ? first : second;
    arePlayoffsFinished = true;
    if (player) {
        const auto row = GetSoccerTeamStatsById(coachTeamId);
        player->UpdateCareerModeReputation(PlayoffsChampionTeamId == coachTeamId, Holds(ListPlayoffsSecondRoundTeamIds, coachTeamId),
                                           row ? row->Percentage() : 0.0);
    }
}

int SoccerSeason::GetTeamPlayoffsRanking(const std::string& teamId) const {
    // The champion is also a finalist, so he must be tested before the next line would rank him 2.
    // The empty check stops an empty id from matching while no champion is known.
    if (!PlayoffsChampionTeamId.empty() && teamId == PlayoffsChampionTeamId) return 1;
    if (Holds(ListPlayoffsFinaleTeamIds, teamId)) return 2;
    return -1;
}

// Must run after FinishPlayoffs, because it throws when PlayoffsChampionTeamId names no league
// team.
void SoccerSeason::AddTeamTitlesAtSeasonEnd(SoccerTeam* coachTeam, IPostmanEngine* postmanEngine) {
    const StandingsCalculator<SoccerTeam> standings(ListTeams, ListTeamsStats);
    if (!standings.listTeams.empty()) standings.listTeams.front()->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
    const bool dynamic = SeasonConfig && SeasonConfig->IsDynamicDifficultyOn;
    // The coach's bonuses all pass through these gates: none in hard or extreme mode, none unless
    // the configuration enables them, and under dynamic difficulty AiDirector has to agree.
    const auto payrollBonus = [&](double money) {
        if (!coachTeam || IsHardMode() || IsExtremeMode()) return;
        if (!SeasonConfig || !SeasonConfig->ArePayrollBonusEnabled) return;
        if (dynamic && !AiDirector::CanReceivePayrollBonus(*this, coachTeam->Id)) return;
        coachTeam->AddMoneyBonus(money);
    };
    if (coachTeam && Holds(ListPlayoffsTeamIds, coachTeam->Id)) payrollBonus(PLAYOFFS_BONUS);
    // With dynamic difficulty on, the other playoff clubs get the same bonus directly, without the
    // gates above.
    if (dynamic)
        for (const auto& id : ListPlayoffsTeamIds)
            if (!coachTeam || id != coachTeam->Id)
                if (const auto team = getTeamById(id)) team->AddMoneyBonus(PLAYOFFS_BONUS);
    const auto champion = getTeamById(PlayoffsChampionTeamId);
    if (!champion) throw std::invalid_argument("SoccerSeason::AddTeamTitlesAtSeasonEnd: the champion is no league team");
    const bool coachIsChampion = coachTeam && champion->Id == coachTeam->Id;
    // Tested before this year's cup is added below; the other way round every champion would look
    // like a repeat winner. A club without the cup award gets just the cup, one that holds it also
    // gets Halbrin, and one that holds both gets Tavrel.
    if (champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        const bool mail = coachIsChampion && !IsFranchisePlayerMode() && postmanEngine;
        if (!champion->hasAward(SportsTeam::AWARD_HALBRIN_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_HALBRIN_AWARD);
            if (mail) postmanEngine->SendHalbrinAwardMessage(*coachTeam);
        } else if (!champion->hasAward(SportsTeam::AWARD_TAVREL_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_TAVREL_AWARD);
            if (mail) postmanEngine->SendTavrelAwardMessage(*coachTeam);
        }
        if (coachIsChampion) payrollBonus(REPEAT_CHAMPION_BONUS);
    }
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
    // Tops up a champion the user does not coach: 49 becomes 54, while 50 stays as it is. Without
    // a coachTeam any champion qualifies.
    if (!coachIsChampion && champion->TransferMoney() < AI_CHAMPION_PURSE_LIMIT) champion->AddTransferMoney(AI_CHAMPION_PURSE_BONUS);
}

// The playoff bonuses add up: a champion with 60 season points who is in both lists scores 420 +
// 50 + 75 + 100 = 645.
int SoccerSeason::GetSeasonScore(const std::string& teamId) const {
    const auto row = GetSoccerTeamStatsById(teamId);
    if (!row) throw std::invalid_argument("SoccerSeason::GetSeasonScore: no standings row for " + teamId);
    int score = 7 * row->GetSeasonPoints();
    if (Holds(ListPlayoffsTeamIds, teamId)) score += 50;
    if (Holds(ListPlayoffsFinaleTeamIds, teamId)) score += 75;
    if (PlayoffsChampionTeamId == teamId) score += 100;
    return score;
}

} // namespace VexoEngine20
