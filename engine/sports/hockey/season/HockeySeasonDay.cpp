// The hockey season's day routine.
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/hockey/season/HockeyDraftClass.h"
#include "engine/sports/hockey/season/HockeyPlayoffsEngine.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/text/HockeyTextEngines.h"
#include "engine/sports/hockey/roster/HockeyMinorTeam.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

constexpr int UNIVERSITIES_RANKING_DAY = 68;
constexpr int UNIVERSITIES_NUDGE_DAY = 72;
constexpr int FIRST_RIVAL_DAY = 4;

} // namespace

void HockeySeason::FinishCurrentGameDay(IStringProvider* context, const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                        ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                                        INeverendingEngine* neverendingEngine) {
    // The games: any failure leaves the day where it is.
    Logger::Log("finishCurrentGameDay " + std::to_string(CurrentDay));
    TeamMap teams;
    for (const auto& team : ListTeams) {
        if (!team) continue;
        if (teams.contains(team->Id)) throw std::runtime_error("HockeySeason: two clubs share the id " + team->Id);
        teams.set(team->Id, team);
    }
    const TeamPtr playerTeam = getTeamById(playerTeamId);
    if (!playerTeam) throw std::invalid_argument("HockeySeason: the coach's club " + playerTeamId + " is not in the league");
    auto& container = DataContainer::Instance();
    const auto player = container.GetPlayer();
    // The coach's games still to play today get their feed posts once played. Held by id: the
    // day's cache may hand out another copy of the day after the games.
    std::vector<std::string> coachGames;
    if (const auto today = GetCurrentGameDay())
        for (const auto& score : today->GetListGameScores())
            if (score && score->Summary.empty() && score->FinalHomeTeamScore == 0 && score->FinalVisitorTeamScore == 0 &&
                (score->homeTeamId == playerTeamId || score->visitorTeamId == playerTeamId))
                coachGames.push_back(score->id);
    GenerateGamesForCurrentDay(player, playerTeam, analyticsSender, teams, postmanEngine, neverendingEngine);

    // The feed on the coach's games; a failure there is logged and the day goes on.
    auto* feed = dynamic_cast<HockeyPersonaEngine*>(personaEngine);
    if (const auto played = coachGames.empty() || !feed || !context ? nullptr : GetCurrentGameDay()) {
        for (const auto& score : played->GetListGameScores()) {
            if (!score || score->Summary.empty() || std::find(coachGames.begin(), coachGames.end(), score->id) == coachGames.end())
                continue;
            const TeamPtr* home = teams.find(score->homeTeamId);
            const TeamPtr* visitor = teams.find(score->visitorTeamId);
            if (!home || !visitor || !*home || !*visitor) continue;
            try {
                feed->GenerateMessagesForGame(*context, *score, **home, **visitor, IsInPlayoffs(), playerTeamId);
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        }
    }

    // The day's own steps: one failing is logged and skips the rest of them, the day goes on.
    try {
        ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);
        SendNewsMessages(personaEngine, treskoEngine, postmanEngine, playerTeam);
        ManageInjuries(postmanEngine, playerTeamId);
        if (IsPreseason) {
            if (CurrentDay == 1) {
                if (auto* inbox = dynamic_cast<HockeyPostmanEngine*>(postmanEngine)) inbox->SendYearProjectionsMessage(*this, playerTeamId);
            }
        } else {
            if (AreTradesOpen() && !IsOffseason) GenerateTradeOffers(playerTeamId, postmanEngine, analyticsSender);
            else if (!container.getListTradeOffers().empty())
                container.saveTradeOffers(std::vector<std::shared_ptr<TradeOffer>>{}); // the trade period is over
            // The day's reveal attempt draws on the stored class; a day that reveals nobody leaves
            // it as stored.
            if (const auto stored = container.ReadDraftClass<HockeyDraftClass>()) {
                if (const std::string revealed = stored->DrawProspectToReveal(); !revealed.empty()) {
                    const auto draftClass = container.GetDraftClass<HockeyDraftClass>();
                    draftClass->ForceRevealPlayer(playerTeam.get(), *draftClass->GetPlayerById(revealed), postmanEngine);
                    // Saved with the day's other keys: an awaited write on the worker would land
                    // ahead of the day, and a day stopped half-way would then reveal him twice.
                    container.SaveDraftClass(draftClass);
                }
            }
            if (CurrentDay == UNIVERSITIES_RANKING_DAY)
                UniversityEngine::GetInstance().GenerateUniversitiesRanking(*playerTeam, container.GetListLastNames(), postmanEngine);
            else if (CurrentDay == UNIVERSITIES_NUDGE_DAY && postmanEngine)
                postmanEngine->SendUniversitiesNudgeMessage();
            if (neverendingEngine && postmanEngine) {
                const TeamPtr rival = playerTeam->RivalTeamId.empty() ? nullptr : getTeamById(playerTeam->RivalTeamId);
                neverendingEngine->OnSeasonDayPassed(player, playerTeam, rival, CurrentDay, IsInPlayoffs(), *postmanEngine);
            }
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    // The calendar moves on.
    Logger::Log("Gamescores are safe");
    ++CurrentDay;
    HasToFinishDay = false;
    if (seasonType == SEASON_TYPE_LEAGUE) {
        if (IsPreseason && CurrentDay >= PRESEASON_DAYS) {
            EndSpringTraining(playerTeamId, personaEngine, postmanEngine);
        } else if (!IsPreseason && CurrentDay >= DaysInSeason()) {
            StartPlayoffs();
            const auto minorTeam = container.GetMinorTeam<HockeyMinorTeam>();
            if (postmanEngine && minorTeam) postmanEngine->SendMinorTeamReportMessage(*playerTeam, *minorTeam);
        }
    } else if (seasonType == SEASON_TYPE_PLAYOFFS) {
        ++PlayoffsDay;
        if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished) FinishPlayoffs();
        else HockeyPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*this);
    }
    ManageAwardsForPlayers(context, treskoEngine, postmanEngine, playerTeamId);
}

void HockeySeason::GenerateGamesForCurrentDay(const std::shared_ptr<PlayerProfile>& player, const TeamPtr& playerTeam, IAnalyticsSender*,
                                              const TeamMap& teams, IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine) {
    const auto day = GetCurrentGameDay();
    if (!day) return;
    for (const auto& score : day->GetListGameScores()) {
        if (!score) continue;
        const bool unplayed = score->Summary.empty() && score->FinalHomeTeamScore == 0 && score->FinalVisitorTeamScore == 0;
        if (unplayed) GenerateScoreForGameScore(*score, teams, playerTeam ? playerTeam->Id : std::string());
        // A game still unplayed (a club missing from the map) has no loser.
        if (score->Summary.empty() || !playerTeam || !playerTeam->RivalTeamId.empty() || CurrentDay < FIRST_RIVAL_DAY) continue;
        if (score->GetLoserTeamId() != playerTeam->Id) continue;
        if (score->GetWinnerScore() - score->GetLoserScore() < RivalMarginForDay(CurrentDay)) continue;
        const TeamPtr* winner = teams.find(score->GetWinnerTeamId());
        if (winner && *winner && neverendingEngine && postmanEngine)
            neverendingEngine->CreateNewRival(player, playerTeam, *winner, *postmanEngine);
    }
}

} // namespace VexoEngine20
