// The steps of the baseball day loop that stand on their own.
#include <cmath>
#include <string>

#include "engine/core/RandomExtension.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"

namespace VexoEngine20 {

namespace {

// This is a divisor, not a percentage: the loser hands over one twentieth of its popularity.
constexpr int32_t POPULARITY_SHARE = 20;
// The runs must exceed this number, so fans who like offense want at least 10 runs from the
// winner.
constexpr int32_t FANS_LIKE_OFFENSE_RUNS = 9;
constexpr int FANS_BONUS_ROLL_BELOW = 50;

} // namespace

// The thresholds run from the outside in, so the first match is the strongest level that applies:
// 0.262 gives 2, 0.240 gives -1. From 0.243 to 0.253, both ends included, the level is 0. A new
// band must keep this order, or a wider test would hide a narrower one.
int32_t BaseballSeason::PitchingBalanceLevel(double average) {
    if (average > 0.268) return 3;
    if (average > 0.258) return 2;
    if (average > 0.253) return 1;
    if (average < 0.238) return -2;
    if (average < 0.243) return -1;
    return 0;
}

// Sums over the whole league before dividing, so a pitcher with many innings weighs more than one
// with few. The expected runs come from BaseCareerEra: at 4.00 over 180 innings a pitcher should
// have allowed 4.00 * 180 / 9 = 80 runs. If he allowed 100, the ratio is 1.25, above 1 because
// more runs scored than his base predicts.
double BaseballSeason::PitchersCareerRunsDrift() const {
    double runs = 0, generatedRuns = 0;
    for (const auto& team : ListTeams) {
        if (!team) continue;
        for (const auto& pitcher : team->listPitchers) {
            // A pitcher without a positive base would add runs to one sum and nothing to the
            // other, which would push the ratio up.
            if (!pitcher || pitcher->BaseCareerEra <= 0) continue;
            const double innings = pitcher->inningsPlayed();
            if (innings <= 0) continue;
            runs += pitcher->initialRuns + pitcher->seasonRuns;
            generatedRuns += pitcher->BaseCareerEra * innings / 9;
        }
    }
    // With no usable pitcher the answer is 1.0, which leaves the batting average unchanged in
    // BalancePitching.
    return generatedRuns > 0 ? runs / generatedRuns : 1.0;
}

// Sets the level that GenerateScoreForGameScore hands to each simulated game. The day loop calls
// it after the day's games, so the value found today steers the next day played.
void BaseballSeason::BalancePitching() {
    // A league without teams has no average: the games play unbalanced.
    if (ListTeams.empty()) {
        ShouldBalancePitching = 0;
        return;
    }
    double sum = 0;
    for (const auto& team : ListTeams) sum += BaseballStatsEngine::GetTeamCareerBattingAverageAverage(*team);
    // The pitchers' careers count too: the games' hits go into them, and they into the next games'
    // hits, so read alone the batters' average lets the league's runs climb season after season.
    // Runs go about as the square of the hit rate: the pitchers' drift counts by its square root.
    const double battingAverage = sum / static_cast<double>(ListTeams.size());
    // A batting average of 0.250 alone is level 0. With a drift of 1.25 the root is about 1.118,
    // the product about 0.280, and the level becomes 3.
    ShouldBalancePitching = PitchingBalanceLevel(battingAverage * std::sqrt(PitchersCareerRunsDrift()));
}

// Moves both ratings by the same amount in opposite directions, so the sum handed out per game is
// zero. Both differences are taken from the ratings before the game, so it must run once per game
// and not once per team.
void BaseballSeason::UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const std::string& winnerTeamId) {
    // The home team's rating alone picks the step size for both sides: 32 up to 2100, 24 above
    // that and below 2400, 16 from 2400 on.
    const int k = homeTeam.Elo <= 2100 ? 32 : (homeTeam.Elo < 2400 ? 24 : 16);
    const float exponent = static_cast<float>(visitorTeam.Elo - homeTeam.Elo) / 400.0f;
    // This is the home team's expected score. At 1500 against a visitor of 1700 the exponent is
    // 0.5, 10 to that power is about 3.16, and the expectation is about 0.24.
    const double expected = 1.0 / (static_cast<double>(std::pow(10.0f, exponent)) + 1.0);
    const double result = winnerTeamId == homeTeam.Id ? 1.0 : 0.0;
    // The floor rounds towards minus infinity, not towards zero. With k 32 and an expectation of
    // 0.24, a home win gives 24.3, so 24, and a home loss gives -7.7, so -8.
    const double bonus = std::floor(k * (result - expected));
    homeTeam.addElo(bonus);
    visitorTeam.addElo(-bonus);
}

// Popularity moves from the loser to the winner, so a win over a popular team is worth more. A
// loser at 60 gives 3 points, or 4 between rivals.
void BaseballSeason::UpdatePopularityAfterGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, const BaseballGame& game) const {
    const bool homeWon = game.WinnerTeam() && game.WinnerTeam()->Id == homeTeam.Id;
    SportsTeam& winner = homeWon ? homeTeam : visitorTeam;
    SportsTeam& loser = homeWon ? visitorTeam : homeTeam;
    // Integer division: a loser below 20 gives nothing unless the teams are rivals. The amount is
    // fixed here, before either team's popularity changes.
    int32_t bonus = loser.Popularity() / POPULARITY_SHARE;
    // One team naming the other is enough, and two teams that name each other still add just one
    // point.
    if (homeTeam.RivalTeamId == visitorTeam.Id || visitorTeam.RivalTeamId == homeTeam.Id) ++bonus;
    winner.AddPopularity(bonus);
    loser.AddPopularity(-bonus);
    // This extra point is not taken from the loser. It needs both the roll and a game in the fans'
    // taste: a high-scoring winner for an offense trend, a shutout for a defense trend.
    if (RandomExtension::RollD100() < FANS_BONUS_ROLL_BELOW) {
        const bool asTheFansLike = (FansTrend == FANS_TREND_OFFENSE && game.WinnerScore() > FANS_LIKE_OFFENSE_RUNS) ||
                                   (FansTrend == FANS_TREND_DEFENSE && game.LoserScore() == 0);
        if (asTheFansLike) winner.AddPopularity(1);
    }
}

namespace {

void GiveEnergy(const BaseballTeam& team, int32_t energy) {
    for (const auto& batter : team.listBatters)
        if (batter) batter->addOrRemoveEnergy(energy);
    for (const auto& pitcher : team.listPitchers)
        if (pitcher) pitcher->addOrRemoveEnergy(energy);
}

} // namespace

// An id that matches no team is ignored without an error.
void BaseballSeason::RelaxTeam(const std::string& teamId) {
    if (const auto team = GetBaseballTeamById(teamId)) GiveEnergy(*team, RELAX_TEAM_ENERGY);
}

void BaseballSeason::RelaxCompleteTeam(const std::string& teamId) {
    if (const auto team = GetBaseballTeamById(teamId)) GiveEnergy(*team, RELAX_COMPLETE_TEAM_ENERGY);
}

} // namespace VexoEngine20

// ---- The day loop ----
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/IAnalyticsSender.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/frontoffice/FrontOfficeEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/DraftClass.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/game/TeamStrategyLearner.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/season/BaseballNeverendingEngine.h"
#include "engine/sports/baseball/season/BaseballNewsRoom.h"
#include "engine/sports/baseball/season/BaseballPlayoffsEngine.h"
#include "engine/sports/baseball/season/BaseballTrader.h"
#include "engine/sports/baseball/season/MyPlayerBaseballEngine.h"
#include "platform/serialization/RecordOps.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

// Order matters here: the games first, then the league's business, then the day counters, then the
// calendar turn, and last the awards and scouting, which see the new day. Most pointers may be
// null; a step that needs one checks it and is left out without it.
void BaseballSeason::FinishCurrentGameDay(const IStringProvider* context, const std::string& playerTeamId,
                                          IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine,
                                          IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine,
                                          IAnalyticsSender* analyticsSender) {
    auto& data = DataContainer::Instance();
    const auto player = data.GetPlayer();
    const TeamPtr coachTeam = GetBaseballTeamById(playerTeamId);
    // This call stands outside the try blocks on purpose of order: when it throws, the caller gets
    // the exception and CurrentDay has not moved, so the same day comes up again.
    GenerateGamesForCurrentDay(playerTeamId, personaEngine, postmanEngine, neverendingEngine, analyticsSender, player, coachTeam);

    // The league's business: a failing step is logged and the rest of it skipped; the games are
    // already on the day's scores.
    try {
        // The user's team's games get their recap.
        if (const auto day = coachTeam && treskoEngine && personaEngine ? GetCurrentGameDay() : nullptr)
            for (const auto& score : day->GetListGameScores())
                if (score && (score->homeTeamId == coachTeam->Id || score->visitorTeamId == coachTeam->Id))
                    WriteGameRecap(*score, *treskoEngine, *personaEngine);
        // Contract answers come with the contracts' own rules.
        if (personaEngine && postmanEngine)
            BaseballNewsRoom::SendNewsMessages(*this, *personaEngine, treskoEngine, *postmanEngine, neverendingEngine, player.get(),
                                               coachTeam.get());
        // Without a coach team the id passed is empty, so the hurt player's team is handled like a
        // computer-run one.
        ManageInjuries(postmanEngine, coachTeam ? coachTeam->Id : std::string());
        if (IsPreseason) {
            if (CurrentDay == 1)
                if (auto* inbox = dynamic_cast<BaseballPostmanEngine*>(postmanEngine))
                    inbox->SendYearProjectionsMessage(*this, playerTeamId);
        } else {
            ManageDraftClass(coachTeam.get(), postmanEngine);
            // In this mode the user is a player and not the manager, so the mails about stadium
            // and universities are left out.
            const bool franchisePlayer = SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode;
            if (!franchisePlayer && coachTeam && postmanEngine) {
                // The branches share one chain, so at most one of these steps runs on a day. The
                // menu mail also waits until the player's season count reaches 2.
                if (CurrentDay == STADIUM_RENEW_MENU_DAY && player && player->SeasonsCount >= 2) {
                    const auto stadium = StadiumEngine::GetInstance().GetStadiumContainer().GetNullableStadiumByTeamId(coachTeam->Id);
                    // A team without a stadium, or a stadium without a chef, gets no mail, as the
                    // message is built from both.
                    if (stadium && stadium->Chef)
                        postmanEngine->SendRenewStadiumMenuMessage(*coachTeam, stadium->MailFacts(), stadium->Chef->MailFacts());
                } else if (CurrentDay == UNIVERSITY_FRIENDSHIP_DAY) {
                    postmanEngine->SendUniversitiesNudgeMessage();
                } else if (CurrentDay == UNIVERSITY_CHAMPIONSHIP_END) {
                    UniversityEngine::GetInstance().GenerateUniversitiesRanking(*coachTeam, data.GetListLastNames(), postmanEngine);
                }
            }
            if (neverendingEngine && postmanEngine && coachTeam) {
                // The rival stays null for a team that has none, and the engine is still told
                // about the day.
                const TeamPtr rival = coachTeam->RivalTeamId.empty() ? nullptr : GetBaseballTeamById(coachTeam->RivalTeamId);
                if (neverendingEngine->OnSeasonDayPassed(player, coachTeam, rival, CurrentDay, IsInPlayoffs(), *postmanEngine))
                    GiveSpecialPlayer(*coachTeam, analyticsSender);
            }
        }
        // When trades are closed, stored offers are dropped so that none can be taken up later.
        // The test for an empty list avoids saving the same nothing on each closed day.
        if (AreTradesOpen() && !IsOffseason && !IsPreseason) {
            GenerateTradeOffers(playerTeamId, postmanEngine, analyticsSender, context);
        } else if (!data.getListTradeOffers().empty()) {
            data.saveTradeOffers(std::vector<std::shared_ptr<TradeOffer>>{});
        }
        // Placed after trades and injuries, so the averages are read from the rosters the next
        // games start with. If an earlier step throws, this one is skipped and the previous level
        // stays.
        BalancePitching();
        if (SeasonConfig && SeasonConfig->IsDynamicDifficultyOn) AiDirector::OnSeasonDayEnded(*this, playerTeamId);
        // Must come before CurrentDay is raised, because it looks up the score of the day just
        // played through GetCurrentGameDay.
        if (SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode && coachTeam) FinishFranchisePlayerDay(*coachTeam);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    Logger::Log(GAMESCORES_SAFE_LOG);
    HasToFinishDay = false;
    // The counter moves even when the league's business failed above, so a step that fails again
    // and again cannot hold the season on one day.
    ++CurrentDay;
    // Raised before the calendar turn, so the day that starts the playoffs further down is not
    // itself counted as a playoffs day.
    if (IsInPlayoffs()) ++PlayoffsDay;

    // The calendar turn.
    try {
        if (IsInPlayoffs()) {
            // The arePlayoffsFinished flag keeps the closing steps from running again when more
            // days pass after the final.
            if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished) FinishPlayoffs(player.get(), coachTeam.get());
            else BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*this);
        } else {
            const int limit = IsPreseason ? PRESEASON_LENGTH : DaysInSeason();
            // CurrentDay is already the next day's number and days count from 0. With a limit of
            // 30, days 0 to 29 are played and the raise to 30 ends the stretch.
            if (CurrentDay >= limit) {
                if (IsPreseason) {
                    // The spring training's end (the offseason's rules) turns the day back to 0 with
                    // the regular season's calendar.
                    Logger::Log(END_OF_SPRING_TRAINING_LOG);
                    ++CurrentDay;
                    EndSpringTraining(playerTeamId, personaEngine, postmanEngine, false);
                } else {
                    StartPlayoffs();
                    if (coachTeam && postmanEngine)
                        if (const auto minorTeam = data.GetMinorTeam<BaseballMinorTeam>())
                            postmanEngine->SendMinorTeamReportMessage(*coachTeam, *minorTeam);
                }
            }
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    if (context && personaEngine && postmanEngine)
        ManageAwardsForPlayers(*context, *personaEngine, treskoEngine, *postmanEngine, playerTeamId);
    // The day number passed here is the new one, since the counter was raised above.
    if (IsInternationalScoutingOpen() && coachTeam)
        ScoutingEngine::GetInstance().GenerateScoutingDay(coachTeam.get(), postmanEngine, CurrentDay, DaysInSeason()).get();
}

// Simulates the games of the day that have no result yet, then checks the user's team for a heavy
// defeat that can create its first rival.
void BaseballSeason::GenerateGamesForCurrentDay(const std::string& /*playerTeamId*/, IPersonaEngine* personaEngine,
                                                IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine,
                                                IAnalyticsSender* analyticsSender, const std::shared_ptr<PlayerProfile>& player,
                                                const TeamPtr& playerTeam) {
    const auto day = GetCurrentGameDay();
    if (!day) {
        // A listed day that cannot be read is an error, not a day without games.
        if (CurrentDay >= 0 && static_cast<size_t>(CurrentDay) < ListGamedaysIds.size())
            throw std::runtime_error("game day " + std::to_string(CurrentDay) + " (" +
                                     ListGamedaysIds[static_cast<size_t>(CurrentDay)] + ") cannot be read");
        return;
    }
    // Built once per day so that each game finds its two teams without another walk through the
    // league. The pointers are shared, so results land on the league's own teams.
    TeamMap mapIdsAndTeams;
    for (const auto& team : ListTeams)
        if (team) mapIdsAndTeams.emplace(team->Id, team);
    // Rivalries are on when there is no config. With one, the option must be set and coach career
    // mode must be off.
    const bool rivalryOn = SeasonConfig ? SeasonConfig->IsRivalryEnabled && !SeasonConfig->IsCoachCareerMode : true;
    for (const auto& score : day->GetListGameScores()) {
        if (!score) continue;
        // A game with a summary or any run counts as played and is not simulated again. This keeps
        // results that were there before the day was finished, and lets the method run twice on
        // one day.
        if (score->summary.empty() && score->homeTeamScore == 0 && score->visitorTeamScore == 0)
            GenerateScoreForGameScore(*score, player, mapIdsAndTeams, personaEngine, postmanEngine, analyticsSender);
        // Games played beforehand reach this check too, since the step above does not leave the
        // loop. A team that already has a rival never gets another one here.
        if (!playerTeam || !playerTeam->RivalTeamId.empty() || CurrentDay < FIRST_RIVAL_DAY || !rivalryOn) continue;
        if (score->homeTeamId != playerTeam->Id && score->visitorTeamId != playerTeam->Id) continue;
        const bool homeWon = score->homeTeamScore > score->visitorTeamScore;
        const std::string& winnerId = homeWon ? score->homeTeamId : score->visitorTeamId;
        if (winnerId == playerTeam->Id) continue;
        // The margin has to reach the limit set for the day: a 2 to 9 loss has a margin of 7 and
        // counts where the limit is 7 or less.
        const int32_t margin = std::abs(score->homeTeamScore - score->visitorTeamScore);
        if (margin < RivalMarginForDay(CurrentDay) || !neverendingEngine || !postmanEngine) continue;
        neverendingEngine->CreateNewRival(player, playerTeam, GetBaseballTeamById(winnerId), *postmanEngine);
    }
}

// Plays one game from the first pitch to the end without the user, stores the result in the score
// and then applies it to both teams.
void BaseballSeason::GenerateScoreForGameScore(BaseballGameScore& gameScore, const std::shared_ptr<PlayerProfile>& player,
                                               const TeamMap& mapIdsAndTeams, IPersonaEngine* personaEngine,
                                               IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    const auto home = mapIdsAndTeams.find(gameScore.homeTeamId);
    const auto visitor = mapIdsAndTeams.find(gameScore.visitorTeamId);
    // Throwing here stops the whole day, because the caller runs outside the day loop's try
    // blocks.
    if (home == mapIdsAndTeams.end() || visitor == mapIdsAndTeams.end())
        throw std::runtime_error("a game of a team the league does not have: " + gameScore.homeTeamId + " against " +
                                 gameScore.visitorTeamId);
    auto config = std::make_shared<BaseballGameConfig>();
    config->IsHardMode = IsHardMode();
    config->IsExtremeMode = IsExtremeMode();
    // The cast yields null for a missing config or one of another type, and the game config then
    // keeps its default.
    if (const auto* own = dynamic_cast<const BaseballSeasonConfig*>(SeasonConfig.get())) config->IsRetroMode = own->IsRetroMode;
    config->IsSuperLegendsMode = SeasonConfig && SeasonConfig->IsSuperLegendsMode;
    // The user's team comes from the profile, not from the day loop's team id. It stays empty
    // without a profile, and then both sides are treated as computer-run.
    config->UserTeamId = player ? player->TeamId : std::string();
    if (SeasonConfig && SeasonConfig->IsDynamicDifficultyOn) config->DdaLevel = DdaLevel;
    BaseballGame game(home->second, visitor->second);
    game.journal = nullptr;
    game.personalities = nullptr;
    game.GameConfig = config;
    game.CoachTeamId = config->UserTeamId;
    game.shouldBalancePitching = ShouldBalancePitching;
    while (!game.IsFinished) game.PlayNextPitch(&gameScore, personaEngine);
    // The score must be filled after the loop, when the game is finished. It is also what marks
    // the game as played for GenerateGamesForCurrentDay.
    gameScore.initFromGame(&game);
    UpdateTeamsFromGame(game, player, config->UserTeamId, postmanEngine, analyticsSender);
}

// Applies one finished game to the league. What concerns both teams together, ratings and
// popularity, runs once; the rest runs once per side. The per-side updates must come before the
// cup check, which reads the playoff wins they raise.
void BaseballSeason::UpdateTeamsFromGame(BaseballGame& game, const std::shared_ptr<PlayerProfile>& player,
                                         const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                         IAnalyticsSender* analyticsSender) {
    auto& home = *game.HomeTeam;
    auto& visitor = *game.VisitorTeam;
    const auto& winner = game.WinnerTeam();
    UpdateEloFromGame(home, visitor, winner ? winner->Id : std::string());
    UpdateTeamFromGame(game, player, playerTeamId, home, postmanEngine, analyticsSender);
    UpdateTeamFromGame(game, player, playerTeamId, visitor, postmanEngine, analyticsSender);
    UpdatePopularityAfterGame(home, visitor, game);
    // The final's deciding game names the cup's most valuable player.
    if (!IsInPlayoffs() || ListPlayoffsFinaleTeamIds.size() < 2 || !winner) return;
    const auto row = GetTeamStatsById(winner->Id);
    const bool inFinal = std::find(ListPlayoffsFinaleTeamIds.begin(), ListPlayoffsFinaleTeamIds.end(), winner->Id) !=
                         ListPlayoffsFinaleTeamIds.end();
    // Equality and not "at least": just the win that reaches FINAL_WINS gives the title, so it is
    // awarded once. The count already includes this game.
    if (!inFinal || !row || row->PlayoffsWins != FINAL_WINS) return;
    // The winner's score tells which side's plays to search: in a 5 to 2 home win, 5 equals the
    // home score, so the home plays are used.
    const auto& plays = game.WinnerScore() == game.HomeTeamScore ? game.homeHitResults : game.visitorHitResults;
    // A loser held to 0 or 1 run makes the title a pitcher's; from 2 runs on it goes to the batter
    // with the notable plays.
    if (game.LoserScore() <= 1) {
        if (winner->listPitchers.empty() || !winner->listPitchers[0]) return;
        winner->listPitchers[0]->ListTitles.push_back(BaseballPitcher::PITCHER_TITLE_CUP_MVP);
        if (postmanEngine) postmanEngine->AddCupMvpMessage(*winner, *winner->listPitchers[0]);
    } else if (const auto batter = winner->getBatterById(BaseballGameHelper::GetNotableBatter(plays))) {
        batter->ListTitles.push_back(BaseballBatter::BATTER_TITLE_CUP_MVP);
        if (postmanEngine) postmanEngine->AddCupMvpMessage(*winner, *batter);
    }
}

// Runs for each side of a game. The foundTeam object is the one that played, while team is the
// league's entry with the same id; they may or may not be the same object.
void BaseballSeason::UpdateTeamFromGame(BaseballGame& game, const std::shared_ptr<PlayerProfile>& player,
                                        const std::string& playerTeamId, BaseballTeam& foundTeam, IPostmanEngine* postmanEngine,
                                        IAnalyticsSender*) {
    const TeamPtr team = GetBaseballTeamById(foundTeam.Id);
    if (!team) return;
    const auto row = GetTeamStatsById(foundTeam.Id);
    const bool hasWon = game.WinnerTeam() && game.WinnerTeam()->Id == foundTeam.Id;
    const bool isHome = game.HomeTeam && game.HomeTeam->Id == foundTeam.Id;
    const auto& opponent = isHome ? game.VisitorTeam : game.HomeTeam;
    const bool isUser = foundTeam.Id == playerTeamId;
    const bool franchisePlayer = SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode;
    // Computer-run teams get a full lineup rotation here. The user's own team just rotates bullpen
    // and starters, so the batting order he chose stays. In franchise player mode his team is run
    // by the computer too.
    if (!isUser || franchisePlayer) {
        // Late in the season, teams doing clearly badly or well ask for the optimized lineup. A
        // record of 70-50 is .583 and does not; 75-45 is .625 and does. This game is not in the
        // percentage yet, as the row is updated further down.
        const bool optimized = row && CurrentDay > OPTIMIZED_LINEUP_AFTER_DAY && (row->Percentage() < 0.48 || row->Percentage() > 0.6);
        const bool inFinal = IsInPlayoffs() && row && row->Wins + row->Loses == FINAL_WINS &&
                             std::find(ListPlayoffsFinaleTeamIds.begin(), ListPlayoffsFinaleTeamIds.end(), foundTeam.Id) !=
                                 ListPlayoffsFinaleTeamIds.end();
        foundTeam.RotateLineup(optimized, inFinal);
        foundTeam.UpdateStealsStrategy();
        if (foundTeam.teamStrategyLearner) foundTeam.teamStrategyLearner->onGameEnd(hasWon);
    } else {
        foundTeam.rotateBullpen();
        foundTeam.rotateStarters();
        if (player && player->IsNextGameOmbreliaChallenge && postmanEngine)
            if (const auto endless = std::dynamic_pointer_cast<BaseballNeverendingEngine>(DataContainer::Instance().GetNeverendingEngine()))
                endless->OnOmbreliaGameEnded(*player, foundTeam, hasWon, *postmanEngine);
    }
    // The roster is carried over to the league's entry only when the game was played on a separate
    // object.
    if (team.get() != &foundTeam) team->UpdatePlayers(foundTeam.listBatters, foundTeam.listPitchers);
    if (isUser) {
        // Spring training games bring the user no building bonus, minor team progress, rivalry
        // result or front office progress.
        if (!IsPreseason) {
            team->applyCoachingTeamBuildingBonus();
            auto& data = DataContainer::Instance();
            if (const auto minorTeam = data.GetMinorTeam<BaseballMinorTeam>()) {
                // Points from the generators depend on the return value, but the minor team is
                // saved in either case, since the call may have changed it.
                if (minorTeam->HandleMinorTeam(foundTeam, hasWon, postmanEngine))
                    if (const auto generators = data.GetIdleGeneratorsData<IdleGeneratorsData>()) {
                        const int32_t points = minorTeam->GeneratePoints(*generators);
                        if (points > 0) team->AddTrainingPoints(points);
                    }
                data.SaveMinorTeam<BaseballMinorTeam>();
            }
            team->HasPlayedAgainstRival(opponent && opponent->Id == team->RivalTeamId, hasWon);
            FrontOfficeEngine::GetInstance().OnGameEnd(hasWon);
        }
    } else {
        DoAiTraining(foundTeam, hasWon);
    }
    // Reached once for each side, so both teams of a game on this day are rested after it.
    if (CurrentDay == ALL_STAR_EVE_DAY) RelaxCompleteTeam(team->Id);
    if (row) UpdateTeamStatsAfterGame(*team, *row, hasWon);
    if (CurrentDay == DAY_TRADE_FA) {
        team->ResetFaContracts();
        if (isUser)
            if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>()) minorTeam->ResetFaContracts();
    }
}

// Playoff and regular season results go into separate counters, so a playoff win leaves Wins and
// Loses as they were at the season's end.
void BaseballSeason::UpdateTeamStatsAfterGame(BaseballTeam& team, SportsTeamStats& row, bool hasWon) {
    team.UpdateStreak(hasWon, IsInPlayoffs(), false);
    if (IsInPlayoffs()) ++(hasWon ? row.PlayoffsWins : row.PlayoffsLoses);
    else ++(hasWon ? row.Wins : row.Loses);
    // The streak is copied, so the team's own streak has to be updated first, as above.
    row.Streak = team.Streak;
}

// Only a win earns points, and at most one training follows. Points that do not cover the price
// stay on the team and add up: with 30 saved, 10 earned and a price of 45, nothing is bought until
// a later win.
void BaseballSeason::DoAiTraining(BaseballTeam& foundTeam, bool hasWon) {
    if (!hasWon) return;
    foundTeam.AddTrainingPoints(RandomExtension::NextInt(AI_TRAINING_MIN, AI_TRAINING_MAX));
    const auto best = BestTrainableBatter(foundTeam);
    if (best && foundTeam.TrainingPoints >= best->GetNextTrainingLevelPrice()) Season::TrainPlayer(*best, foundTeam);
}

// Hurts at most one player in the whole league per day. There is no second draw: a pick that
// cannot be hurt ends the attempt.
void BaseballSeason::ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId) {
    // Besides the option, the day must lie in the regular season, not too early and not within the
    // last NO_INJURY_LAST_DAYS days.
    if (!AreInjuriesEnabled || IsOffseason || IsPreseason || IsInPlayoffs() || CurrentDay < FIRST_INJURY_DAY ||
        std::abs(DaysInSeason() - CurrentDay) < NO_INJURY_LAST_DAYS)
        return;
    // The roll must be below the constant to go on: if it were 5, a roll of 4 would continue and a
    // roll of 5 would stop.
    if (RandomExtension::RollD100() > PROBABILITY_OF_INJURY - 1 || ListTeams.empty()) return;
    const TeamPtr randomTeam = RandomExtension::GetRandomElementOfList(ListTeams);
    if (!randomTeam) return;
    std::shared_ptr<BaseballPlayer> hurt;
    // The coin decides between pitchers and batters before a player is drawn, so both groups are
    // equally likely whatever their sizes.
    if (RandomExtension::GetRandomBool()) hurt = RandomExtension::GetRandomElementOfList(randomTeam->listPitchers);
    else hurt = RandomExtension::GetRandomElementOfList(randomTeam->listBatters);
    if (!hurt || hurt->IsLegendary() || hurt->IsInjured()) return;
    hurt->GetAnInjury(0);
    const bool franchisePlayer = SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode;
    // A computer-run team gets a new lineup at once. The user's team is left alone and a report is
    // sent instead, so the change is up to him.
    if (randomTeam->Id != playerTeamId || franchisePlayer) randomTeam->RotateLineup(true, false);
    else if (postmanEngine) postmanEngine->SendInjuryReport(*randomTeam, *hurt);
    Logger::Log(hurt->Name + " got an injury for " + std::to_string(hurt->InjuryDays) + " days");
}

void BaseballSeason::ManageDraftClass(const SportsTeam* coachTeam, IPostmanEngine* postmanEngine) {
    auto& data = DataContainer::Instance();
    // The day's reveal attempt draws on the stored class; a day that reveals no one leaves it as
    // stored: it is not written again.
    const auto stored = data.ReadDraftClass<DraftClass>();
    if (!stored) return;
    const std::string revealed = stored->DrawProspectToReveal();
    if (revealed.empty()) return;
    // The class for editing is fetched only once there is someone to reveal, as the draw above
    // needs no more than the read one.
    const auto draftClass = data.GetDraftClass<DraftClass>();
    draftClass->ForceRevealPlayer(const_cast<SportsTeam*>(coachTeam), *draftClass->GetPlayerById(revealed), postmanEngine);
    // Waits for the save to end, so the rest of the day does not run while the class is still
    // being written.
    data.SaveDraftClassAsync(draftClass).get();
}

// Offers between computer-run teams are carried out at once; offers to the user are thinned out,
// stored and announced in a mail.
void BaseballSeason::GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                         IAnalyticsSender* analyticsSender, const IStringProvider* context) {
    // Leaves before anything is saved, so offers from an earlier trade day stay open on the days
    // between.
    if (!IsTradeDay(CurrentDay)) return;
    // Its own try keeps a failure in here, so the balance and the other later steps of the day
    // loop still run.
    try {
        Logger::Log("Sending players to the block");
        // The block is refilled before the offers are generated, so these players can be part of
        // today's trades. It happens on trade days divisible by 10, such as 40 but not 45.
        if (CurrentDay % 10 == 0) BaseballTrader::AddBadPlayersToTeamBlock(*this, ListTeams, playerTeamId);
        Logger::Log("Creating new trade offers");
        const auto offers = BaseballTrader::GenerateTradeOffersBetweenTeams(ListTeams, &TradeBlock, playerTeamId);
        const bool franchisePlayer = SeasonConfig && SeasonConfig->IsMyFranchisePlayerMode;
        std::vector<std::shared_ptr<TradeOffer>> kept;
        for (const auto& offer : offers) {
            if (!offer) continue;
            // An offer whose teams cannot both be found is dropped.
            if (offer->secondTeamId != playerTeamId) {
                const auto proposing = GetBaseballTeamById(offer->proposingTeamId);
                const auto second = GetBaseballTeamById(offer->secondTeamId);
                // In franchise player mode nothing is kept for the user, because trades are not
                // his to decide.
                if (proposing && second) BaseballTrader::AcceptTrade(*offer, *proposing, *second, true);
            } else if (!franchisePlayer) {
                kept.push_back(offer);
            }
        }
        if (kept.size() > static_cast<size_t>(MAX_USER_TRADE_OFFERS)) {
            // Shuffling first makes the cut random; otherwise the offers generated first would
            // always survive it.
            ListExtensions::Shuffle(kept);
            kept.resize(static_cast<size_t>(RandomExtension::NextInt(1, MAX_USER_TRADE_OFFERS)));
        }
        // Offers already recorded as made do not come back. This runs after the cut, so the user
        // may see fewer than the number drawn, or none.
        std::erase_if(kept, [&](const auto& offer) {
            return std::find(listMadeTradeOffers.begin(), listMadeTradeOffers.end(), offer->GetOfferHash()) != listMadeTradeOffers.end();
        });
        const auto userTeam = GetBaseballTeamById(playerTeamId);
        if (!kept.empty() && postmanEngine && context && userTeam) {
            Logger::Log("We have trade offers for the player!");
            const std::string message = kept.size() == 1 ? context->GetString("trade_one_offer")
                                                         : context->GetString("trade_several_offers", FormatArg(int(kept.size())));
            postmanEngine->SendGenericMessage(context->GetString("trade_inbox_sender", FormatArg(userTeam->City)),
                                              context->GetString("trade_offers"), message, TRADES_TAG, false);
        }
        // Saved even when no mail could be sent. An empty list is saved as well and so replaces
        // the offers of the previous trade day.
        DataContainer::Instance().saveTradeOffers(kept);
    } catch (const std::exception& e) {
        if (analyticsSender) analyticsSender->OnCrash(e);
        else Logger::LogException(e);
    }
}

// Adds a random special player to the coach's team, a batter or a pitcher by coin flip. The day
// loop calls it when the neverending engine's daily check returns true.
void BaseballSeason::GiveSpecialPlayer(BaseballTeam& coachTeam, IAnalyticsSender* analyticsSender) {
    std::shared_ptr<BaseballPlayer> newPlayer;
    const bool batter = RandomExtension::GetRandomBool();
    if (batter) {
        const auto all = BaseballExistingPlayers::GetExistingBatters();
        const auto* list = all ? all->find(BaseballExistingPlayers::SPECIAL_KEY) : nullptr;
        // The team gets a copy, so what happens to the player in the season does not change the
        // list he was drawn from.
        if (list && !list->empty()) newPlayer = Platform::DeepClone(*RandomExtension::GetRandomElementOfList(*list));
    } else {
        const auto all = BaseballExistingPlayers::GetExistingPitchers();
        const auto* list = all ? all->find(BaseballExistingPlayers::SPECIAL_KEY) : nullptr;
        if (list && !list->empty()) newPlayer = Platform::DeepClone(*RandomExtension::GetRandomElementOfList(*list));
    }
    // With no list, or an empty one, the team stays as it is and no event is sent.
    if (!newPlayer) return;
    newPlayer->CurrentContract = std::make_shared<SportsContract>(2, 0, false, false);
    // Follows the team's first batter, or falls back to 0 when there is none.
    newPlayer->Gender = coachTeam.listBatters.empty() || !coachTeam.listBatters.front() ? 0 : coachTeam.listBatters.front()->Gender;
    coachTeam.AddNewPlayer(newPlayer, !batter);
    if (analyticsSender) analyticsSender->SendEvent(EVENT_NEVER_SPECIAL_PLAYER);
}

// Settles the day for the user's own player. It needs a profile, a batter on the team with the
// same id and a game of the team that day; if one is missing, nothing is paid.
void BaseballSeason::FinishFranchisePlayerDay(BaseballTeam& coachTeam) {
    auto& engine = MyPlayerEngine::GetInstance();
    const auto myPlayer = engine.GetPlayer();
    if (!myPlayer) return;
    const auto career = engine.GetPlayerFromTeam(coachTeam);
    const auto batter = career ? coachTeam.getBatterById(career->Id) : nullptr;
    const auto day = GetCurrentGameDay();
    const auto score = day ? day->GetGameScoreByTeamId(coachTeam.Id) : nullptr;
    if (!batter || !score) return;
    // A day the rotation rests him has no line of his: his level pays, an empty line would not
    // earn a game score, badges or sponsor rewards.
    const auto plays = BaseballGameHelper::GetListHitResultsForBatter(score->GetHitResultsForTeam(coachTeam.Id), *batter);
    MyPlayerBaseballEngine rules;
    // The null line still goes to OnGameEnd below, which is how a rest day is told apart from a
    // game with no success at the plate.
    const auto line = plays.empty() ? nullptr : std::make_shared<BaseballGameStats>(BaseballGameHelper::GetBoxscoreStatsForBatter(plays));
    engine.OnGameEnd<BaseballGameStats>(batter, line, &rules);
}

} // namespace VexoEngine20
