// The football season's day routine.
#include <exception>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/Logger.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballDraftClass.h"
#include "engine/sports/football/season/FootballPlayoffsEngine.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/football/season/FootballTrader.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/RandomExtension.h"
#include "engine/sports/football/text/FootballPersonaEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

// Closes one day of the season: missing scores are generated, a heavy loss may create a rival,
// then contract offers, injuries, news and the day's own steps run before the calendar moves and
// awards are voted. CurrentDay ties the steps together: it names the day being closed until the
// calendar step, and the next day after it. Exceptions from the game step reach the caller with
// the calendar unmoved, while the two guarded blocks log theirs and let the day advance.
// GenerateTradeOffers runs from the second block and leaves its result in DataContainer.
void FootballSeason::FinishCurrentGameDay(IStringProvider* context, const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                          ITreskoEngine*, IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine,
                                          IAnalyticsSender* analyticsSender, const std::shared_ptr<PlayerProfile>& player) {
    // 1-2: the games and the rivalry; a failure here fails the day before anything else of it.
    const int day = CurrentDay;
    TeamMap teams;
    // Null teams are skipped, but a repeated id throws: with two teams under one id, a score could
    // not say which of them played.
    for (const auto& team : ListTeams) {
        if (!team) continue;
        if (teams.contains(team->Id)) throw std::runtime_error("FootballSeason: two teams share the id " + team->Id);
        teams.set(team->Id, team);
    }
    auto& store = FootballDataContainer::Instance();
    IFootballOnFieldPersonaEngine* onField = store.getOnFieldPersonaEngine();
    const FootballGameStrategies& strategies = store.GetGameStrategies();
    const auto gameDay = GetCurrentGameDay();
    if (!gameDay) throw std::logic_error("FootballSeason: day " + std::to_string(day) + " has no game day");
    const TeamPtr coachTeam = getTeamById(playerTeamId);
    for (const auto& score : gameDay->GetListGameScores()) {
        if (!score) continue;
        // A score counts as unplayed only when it has no summary and stands at 0-0. If the day is
        // run again after a failure, games that already hold a result are therefore not generated
        // a second time.
        const bool unplayed = score->summary.empty() && score->finalHomeTeamScore == 0 && score->finalVisitorTeamScore == 0;
        if (unplayed) GenerateScoreForGameScore(*score, teams, playerTeamId, onField, strategies, analyticsSender);
        // A rival is sought only while the user's team has none and from FIRST_RIVAL_DAY on. The
        // skip comes after the score is generated, so it never leaves a game unplayed.
        if (!coachTeam || !coachTeam->RivalTeamId.empty() || CurrentDay < FIRST_RIVAL_DAY) continue;
        if (score->homeTeamId != playerTeamId && score->visitorTeamId != playerTeamId) continue;
        if (score->summary.empty() || score->GetLoserTeamId() != playerTeamId) continue;
        // A loss by exactly RIVAL_MARGIN points already counts; only a smaller one is passed over.
        if (score->getWinnerScore() - score->getLoserScore() < RIVAL_MARGIN) continue;
        const TeamPtr* winner = teams.find(score->GetWinnerTeamId());
        // Both tests are needed: find gives a null pointer for an unknown id, and the entry it
        // points to is itself a shared pointer.
        if (winner && *winner && neverendingEngine && postmanEngine)
            neverendingEngine->CreateNewRival(player, coachTeam, *winner, *postmanEngine);
    }

    // 3-4: the user's team again, then the offers of the day.
    const TeamPtr playerTeam = getTeamById(playerTeamId);
    auto& container = DataContainer::Instance();
    try {
        // The three steps share one try block, so a failure here also skips the day's injuries and
        // news, yet the calendar still advances.
        manageContractOffers(playerTeamId, postmanEngine, analyticsSender);
        ManageInjuries(postmanEngine, playerTeamId);
        // The feed and article engines are the container's, whatever was handed in.
        SendNewsMessages(container.GetPersonaEngine<FootballPersonaEngine>().get(), container.GetTreskoEngine().get(), postmanEngine,
                         playerTeam);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    // 5: the day's own steps.
    try {
        if (!IsPreseason) {
            if (AreTradesOpen() && !IsOffseason) GenerateTradeOffers(playerTeamId, postmanEngine, analyticsSender, context);
            else if (!container.getListTradeOffers().empty()) container.saveTradeOffers(std::vector<std::shared_ptr<TradeOffer>>{});
            // The draft class's scouts report now and then: the day's reveal attempt draws on the
            // stored class, and a day that reveals a prospect saves the class with the day; one that
            // reveals nobody leaves it as stored.
            if (const auto stored = container.ReadDraftClass<FootballDraftClass>()) {
                if (const std::string revealed = stored->DrawProspectToReveal(); !revealed.empty()) {
                    // Only the drawn id crosses over from the stored class. The reveal is made on
                    // the container's current class, and that same object is then saved.
                    const auto draftClass = container.GetDraftClass<FootballDraftClass>();
                    draftClass->ForceRevealPlayer(playerTeam.get(), *draftClass->GetPlayerById(revealed), postmanEngine);
                    container.SaveDraftClass(draftClass);
                }
            }
            const bool franchise = IsFranchiseMode();
            if (!franchise && playerTeam) {
                if (day == UNIVERSITY_FRIENDSHIP_DAY && postmanEngine) postmanEngine->SendUniversitiesNudgeMessage();
                if (day == UNIVERSITY_CHAMPIONSHIP_END)
                    UniversityEngine::GetInstance().GenerateUniversitiesRanking(*playerTeam, container.GetListLastNames(), postmanEngine);
            }
            if (neverendingEngine && postmanEngine && playerTeam) {
                // An empty RivalTeamId is passed on as a null rival, without a lookup.
                const TeamPtr rival = playerTeam->RivalTeamId.empty() ? nullptr : getTeamById(playerTeam->RivalTeamId);
                neverendingEngine->OnSeasonDayPassed(player, playerTeam, rival, CurrentDay, IsInPlayoffs(), *postmanEngine);
            }
        }
        // Outside the preseason check, so the difficulty director and the franchise player's day
        // also run on preseason days. Both still see the old CurrentDay.
        if (SeasonConfig && SeasonConfig->IsDynamicDifficultyOn) AiDirector::OnSeasonDayEnded(*this, playerTeamId);
        if (IsFranchiseMode() && coachTeam) FinishFranchisePlayerDay(*coachTeam);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    // 6-8: the calendar moves on.
    Logger::Log("Gamescores are safe");
    HasToFinishDay = false;
    // Set from the day remembered at the start rather than incremented, so exactly one day passes
    // whatever the steps above did to CurrentDay.
    CurrentDay = day + 1;
    if (seasonType == SEASON_TYPE_LEAGUE) {
        const int limit = IsPreseason ? PRESEASON_LENGTH : DaysInSeason();
        // Compared after the move: with a limit of 20, finishing day 19 makes CurrentDay 20 and
        // ends the phase, so day 20 is not played as part of it.
        if (CurrentDay >= limit) {
            if (IsPreseason) {
                EndSpringTraining(playerTeamId, personaEngine, postmanEngine);
            } else {
                startPlayoffs();
                if (const auto farm = container.FindMinorTeam<FootballMinorTeam>(); farm && postmanEngine && playerTeam)
                    postmanEngine->SendMinorTeamReportMessage(*playerTeam, *farm);
            }
        }
    } else if (seasonType == SEASON_TYPE_PLAYOFFS) {
        ++PlayoffsDay;
        // The arePlayoffsFinished flag keeps FinishPlayoffs from running again on later days. Once
        // it is set, a finished bracket takes the else branch like an unfinished one.
        if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished) FinishPlayoffs(player, playerTeam.get());
        else FootballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*this);
    }
    // 9: the awards of the day just ended, keyed on the new day.
    manageAwardsForPlayers(context, container.GetTreskoEngine().get(), postmanEngine, playerTeamId);
}

// Acts only on positive multiples of TRADE_OFFERS_DAY. On other days it returns before touching
// the container, so earlier offers stay available until the next such day or until trades close.
void FootballSeason::GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                                         IStringProvider* context) {
    if (CurrentDay <= 0 || CurrentDay % TRADE_OFFERS_DAY != 0) return;
    try {
        Logger::Log("Creating new trade offers");
        const auto offers = FootballTrader::generateTradeOffersBetweenTeams(ListTeams, playerTeamId, analyticsSender);
        std::vector<std::shared_ptr<TradeOffer>> kept;
        for (const auto& offer : offers) {
            if (!offer) continue;
            // Deals between two other teams are carried out at once, provided both ids resolve.
            // Offers made to the user wait for an answer, except in franchise mode, where they are
            // dropped.
            if (offer->secondTeamId != playerTeamId) {
                const auto first = getTeamById(offer->proposingTeamId);
                const auto second = getTeamById(offer->secondTeamId);
                if (first && second) FootballTrader::acceptTrade(*offer, *first, *second);
            } else if (!IsFranchiseMode()) {
                kept.push_back(offer);
            }
        }
        // An overlong list is cut to a random length of at least one. resize drops from the end,
        // so the offers generated first survive.
        if (kept.size() > static_cast<size_t>(MAX_KEPT_TRADE_OFFERS)) kept.resize(static_cast<size_t>(RandomExtension::NextInt(1, MAX_KEPT_TRADE_OFFERS)));
        const auto playerTeam = getTeamById(playerTeamId);
        if (!kept.empty() && postmanEngine && context && playerTeam)
            postmanEngine->SendGenericMessage(context->GetString("trade_inbox_sender", playerTeam->City), context->GetString("trade_offers"),
                                              kept.size() == 1 ? context->GetString("trade_one_offer")
                                                               : context->GetString("trade_several_offers", static_cast<int>(kept.size())),
                                              "Trades", false);
        // Saved even when empty, which replaces the previous batch. An exception above skips this
        // line and leaves the old offers stored.
        DataContainer::Instance().saveTradeOffers(kept);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace VexoEngine20
