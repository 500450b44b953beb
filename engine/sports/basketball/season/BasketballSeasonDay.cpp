// The basketball season's day routine and what it says between the games: news by day, the
// awards of the day after, injuries, titles at the season's end, training and the hall of fame.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/league/minor/MinorTeam.h"
#include "engine/league/scouting/DraftScouts.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/basketball/game/BasketGameConsts.h"
#include "engine/sports/basketball/roster/BasketballMinorTeam.h"
#include "engine/sports/basketball/season/BasketballAwarder.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/season/BasketballPlayoffsEngine.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/sports/basketball/text/BasketballPersonaEngine.h"
#include "engine/sports/basketball/text/BasketballPostmanEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

// Titles are kept as one list entry per win, so a repeated id counts each time; an empty list
// gives 0.
size_t CountOf(const std::vector<int32_t>& titles, int32_t title) {
    return static_cast<size_t>(std::count(titles.begin(), titles.end(), title));
}

} // namespace

// Runs in a fixed order: games, the day's own steps, the wait for the draft class, the calendar,
// the awards. The news and injury steps read CurrentDay themselves and need the day just played,
// while the awards need the day after, so the increment has to stay between them.
void BasketballSeason::FinishCurrentGameDay(IStringProvider* context, const std::string& playerTeamId,
                                            IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine,
                                            IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                                            INeverendingEngine* neverendingEngine) {
    // Kept in a local so that the day checks below and the final increment all count from the day
    // being finished.
    const int32_t day = CurrentDay;
    Logger::Log("finishCurrentGameDay " + std::to_string(day));
    const TeamMap teams = MapIdsAndTeams();
    auto& data = DataContainer::Instance();
    auto* onCourt = BasketballDataContainer::Instance().getOnFieldPersonaEngine();
    const auto playerTeam = getTeamById(playerTeamId);
    const auto player = data.GetPlayer();
    // The games: a failure here ends the day where it is.
    GenerateGamesForCurrentDay(player, playerTeam, analyticsSender, teams, onCourt, postmanEngine, neverendingEngine);

    // The day's own steps: a failure is logged and skips the rest of the block.
    std::shared_future<void> draftClassSaved;
    // One try holds all these steps, so their order is also their priority: if the contract offers
    // throw, the news, injuries, trades and draft class of this day are dropped, yet the calendar
    // still moves on.
    try {
        ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);
        SendNewsMessages(personaEngine, treskoEngine, postmanEngine, playerTeam);
        ManageInjuries(postmanEngine, playerTeamId);
        if (IsPreseason) {
            if (day == YEAR_PROJECTIONS_DAY)
                if (auto* inbox = dynamic_cast<BasketballPostmanEngine*>(postmanEngine))
                    inbox->SendYearProjectionsMessage(ListTeams, playerTeamId);
        } else {
            // With trades closed or in the offseason, offers left over from earlier days are
            // replaced by an empty list. The check for a non-empty list avoids a pointless save on
            // days that have none.
            if (AreTradesOpen() && !IsOffseason)
                GenerateTradeOffers(playerTeamId, postmanEngine, analyticsSender);
            else if (!data.getListTradeOffers().empty())
                data.saveTradeOffers(std::vector<std::shared_ptr<TradeOffer>>{});
            // Assigned last in the block, so a valid future below means that this is not the
            // preseason and that no earlier step threw.
            draftClassSaved = manageDraftClass(playerTeam.get(), postmanEngine);
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // The future is still empty in the preseason or after a failure above, and get() must not be
    // called on an empty one. Here get() waits for the draft class to be handed over and rethrows
    // its failure, in which case the university messages and the story step are skipped too.
    if (draftClassSaved.valid()) {
        try {
            draftClassSaved.get();
            if (playerTeam) {
                if (day == UNIVERSITIES_RANKING_DAY)
                    UniversityEngine::GetInstance().GenerateUniversitiesRanking(*playerTeam, data.GetListLastNames(), postmanEngine);
                else if (day == UNIVERSITIES_NUDGE_DAY && postmanEngine)
                    postmanEngine->SendUniversitiesNudgeMessage();
                // IsInPlayoffs() is read before the calendar moves, so the story engine gets the
                // phase in which the day was played. The rival is null when the user's team has
                // none.
                if (neverendingEngine && postmanEngine) {
                    const auto rival = playerTeam->RivalTeamId.empty() ? nullptr : getTeamById(playerTeam->RivalTeamId);
                    neverendingEngine->OnSeasonDayPassed(player, playerTeam, rival, day, IsInPlayoffs(), *postmanEngine);
                }
            }
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }

    // The calendar moves on.
    Logger::Log("Gamescores are safe");
    // From here on CurrentDay is the day after the one played. It keeps counting during the
    // playoffs, which is why several day checks in the news also test an upper limit or
    // IsInPlayoffs().
    CurrentDay = day + 1;
    HasToFinishDay = false;
    // Days count from 0, so the limit is reached after the last one: finishing preseason day 7
    // gives 8 and ends spring training, finishing day 81 gives 82 and starts the playoffs.
    // StartPlayoffs changes seasonType, but the else branch is not entered in the same call, so
    // PlayoffsDay stays at 1 until the next day is finished.
    if (seasonType == SEASON_TYPE_LEAGUE) {
        const int32_t limit = IsPreseason ? PRESEASON_DAYS : DAYS_IN_SEASON;
        if (CurrentDay >= limit) {
            if (IsPreseason) {
                EndSpringTraining(playerTeamId, personaEngine, postmanEngine);
            } else {
                StartPlayoffs();
                if (postmanEngine && playerTeam)
                    if (const auto farm = data.GetMinorTeam<BasketballMinorTeam>())
                        postmanEngine->SendMinorTeamReportMessage(*playerTeam, *farm);
            }
        }
    } else if (seasonType == SEASON_TYPE_PLAYOFFS) {
        // The playoff day moves before the bracket is looked at. Once the bracket's step is
        // Finished, FinishPlayoffs names the champion and sets arePlayoffsFinished, which keeps
        // this branch from choosing one again.
        ++PlayoffsDay;
        if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished)
            FinishPlayoffs();
        else
            BasketballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*this);
    }
    // Must come after the calendar step, because the votes are scheduled by the number of days
    // completed.
    manageAwardsForPlayers(context, treskoEngine, postmanEngine, playerTeamId);
}

// ---- News ----

void BasketballSeason::SendNewsMessages(IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine,
                                        IPostmanEngine* postmanEngine, const std::shared_ptr<BasketballTeam>& playerTeam) {
    if (IsOffseason) return;
    const int32_t d = CurrentDay;
    // The preseason has its own day numbers starting at 0, so it returns here; otherwise preseason
    // day 7 would also match the power rankings of regular day 7.
    if (IsPreseason) {
        if (d == QELK_COVER_DAY) sendQelCoverAthleteMessage(postmanEngine, playerTeam.get());
        return;
    }
    // Day 0 is left out because 0 is a multiple of every interval and would set off the rankings
    // before a week has passed.
    if (d >= 1) {
        // Falls on days 7, 14 and so on up to 77, the last multiple of 7 within the limit of 78.
        // The limit also keeps the rankings out of the playoffs, where CurrentDay goes on.
        if (d <= POWER_RANKINGS_LAST_DAY && d % POWER_RANKINGS_INTERVAL == 0 && personaEngine && treskoEngine && postmanEngine) {
            // A copy is sorted, so the order of ListTeams is untouched; teams with equal Elo keep
            // their league order.
            std::vector<std::shared_ptr<BasketballTeam>> byElo = ListTeams;
            std::stable_sort(byElo.begin(), byElo.end(), [](const auto& a, const auto& b) { return a->Elo > b->Elo; });
            const ITreskoEngine::TeamList ranked(byElo.begin(), byElo.end());
            if (const auto reporter = personaEngine->GetRandomReporter()) {
                // The article comes first because the inbox message carries its id.
                const std::string articleId =
                    treskoEngine->CreateArticleAboutPowerRankings(*reporter, ranked, playerTeam ? playerTeam->Id : std::string());
                postmanEngine->SendPowerRankingsMessage(ranked, articleId);
            }
        }
        if (playerTeam && postmanEngine) {
            if (d == TRADE_DEADLINE_DAY) postmanEngine->SendTradeDeadlineMessages(*playerTeam);
            if (d == DRAFT_OPENING_DAY)
                postmanEngine->SendDraftBeginningMessage(*playerTeam, ScoutingEngine::GetInstance().GetDraftScouts().LeaderScout.get());
            if (d == SOON_RETIRING_DAY) {
                // Walks a copy of the roster, so a change to the list while messages go out cannot
                // invalidate the loop.
                const auto players = playerTeam->ListPlayers;
                for (const auto& p : players)
                    if (p && p->WillSoonRetireBecauseOfAge()) postmanEngine->SendSoonRetiringPlayerMessage(*playerTeam, *p);
            }
        }
    }
    if (!playerTeam || !postmanEngine) return;
    // Day 81, the last regular one. Its games are already booked at this point, so the coach vote
    // sees the full season's standings, and StartPlayoffs has not run yet.
    if (d == DAYS_IN_SEASON - 1) {
        postmanEngine->SendPlayoffsMessage();
        BasketballAwarder::voteForCoachOfTheYear(League(), *playerTeam, *postmanEngine);
    }
    // Null when there is no inbox or when it is not the basketball one; the two player mails below
    // are then skipped, while the other messages need just the general inbox.
    auto* inbox = dynamic_cast<BasketballPostmanEngine*>(postmanEngine);
    // The late-season mails start at day 41: contracts on 42, 49 and on to 77, the happy player on
    // 45, 54, 63, 72 and 81. The playoffs test is needed because a later day such as 84 is again a
    // multiple of 7.
    if (d % EXPIRING_CONTRACTS_INTERVAL == 0 && d >= LATE_SEASON_FROM && !IsInPlayoffs())
        playerTeam->SendMessagesForExpiringContract(*postmanEngine);
    if (d % HAPPY_PLAYER_INTERVAL == 0 && d >= LATE_SEASON_FROM && !IsInPlayoffs())
        if (RandomExtension::NextDouble() < PLAYER_MAIL_CHANCE && inbox) inbox->SendHappyPlayerMessage(*playerTeam);
    // Days 8, 16, 24 and 32; day 40 is past the limit. The mail then goes out in about one case in
    // ten.
    if (d >= 1 && d <= ANGRY_PLAYER_LAST_DAY && d % ANGRY_PLAYER_INTERVAL == 0)
        if (RandomExtension::NextDouble() < PLAYER_MAIL_CHANCE && inbox) inbox->SendAngryPlayerMessage(*playerTeam);
    if (d == NICKNAMES_DAY && personaEngine) GiveNicknameToAllStars(*personaEngine, postmanEngine, playerTeam.get());
}

// Goes through the whole league, not just the user's team; the user is told about his own players
// alone. A player who already has a nickname keeps it, and one for whom the engine finds none
// stays without.
void BasketballSeason::GiveNicknameToAllStars(IPersonaEngine& personaEngine, IPostmanEngine* postmanEngine,
                                              const BasketballTeam* playerTeam) {
    for (const auto& team : ListTeams) {
        if (!team) continue;
        for (const auto& p : team->ListPlayers) {
            if (!p || p->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR || !p->Nickname.empty()) continue;
            if (RandomExtension::RollD100() >= NICKNAME_ROLL_BELOW) continue;
            const auto nickname = personaEngine.GetNicknameForPlayer(*p);
            if (!nickname.Item1) continue;
            p->Nickname = nickname.Item1->name;
            if (playerTeam && team->Id == playerTeam->Id && postmanEngine) postmanEngine->SendNicknameMessage(*p, nickname);
            Logger::Log(p->Name + " gets a nickname!");
        }
    }
}

// Draws twice: a team from the three most popular, then a player from that team's three best
// rated. The athlete gets the cover whichever team he plays for; the message is sent when it is
// the user's team.
void BasketballSeason::sendQelCoverAthleteMessage(IPostmanEngine* postmanEngine, const BasketballTeam* playerTeam) {
    std::vector<std::shared_ptr<BasketballTeam>> byPopularity;
    for (const auto& team : ListTeams)
        if (team) byPopularity.push_back(team);
    std::stable_sort(byPopularity.begin(), byPopularity.end(),
                     [](const auto& a, const auto& b) { return a->Popularity() > b->Popularity(); });
    if (byPopularity.empty()) return;
    // Taking the smaller of the two sizes means resize can cut the list but not grow it, which
    // would add null entries to the draw.
    byPopularity.resize(std::min(byPopularity.size(), COVER_TEAMS_POOL));
    const auto team = RandomExtension::GetRandomElementOfList(byPopularity);
    std::vector<std::shared_ptr<BasketballPlayer>> best;
    for (const auto& p : team->ListPlayers)
        if (p) best.push_back(p);
    std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    if (best.empty()) return;
    best.resize(std::min(best.size(), COVER_PLAYERS_POOL));
    const auto athlete = RandomExtension::GetRandomElementOfList(best);
    athlete->BecomesQelCoverAthlete();
    if (playerTeam && team->Id == playerTeam->Id && postmanEngine) postmanEngine->SendQelCoverMessage(*athlete, *team);
}

void BasketballSeason::manageAwardsForPlayers(IStringProvider* context, ITreskoEngine* treskoEngine,
                                              IPostmanEngine* postmanEngine, const std::string& playerTeamId) {
    // Equals the number of days completed: after day 4, the fifth day, n is 5 and the first weekly
    // vote is held.
    const int32_t n = CurrentDay;
    if (IsInPlayoffs() || IsPreseason || n <= 0) return;
    try {
        const auto feed = DataContainer::Instance().GetPersonaEngine<BasketballPersonaEngine>();
        // Without the feed or the inbox no vote is held at all, rather than a vote without
        // messages.
        if (!feed || !postmanEngine) return;
        const BasketballLeague league = League();
        if (n <= POSITION_PLAYERS_DAY) {
            // The monthly vote takes precedence where both intervals meet: 20, 40 and 60 are
            // monthly, while 5, 10, 15, 25 and so on to 75 are weekly. On 40 the all-star vote
            // follows the monthly one. Day 80 would match both, but it lies past the limit of 78
            // and belongs to the season's awards.
            if (n % PLAYER_OF_MONTH_INTERVAL == 0)
                BasketballAwarder::voteForPlayerOfMonth(league, *feed, playerTeamId, *postmanEngine);
            else if (n % PLAYERS_OF_WEEK_INTERVAL == 0)
                BasketballAwarder::voteForPlayersOfWeek(league, *feed, playerTeamId, *postmanEngine);
            if (n == ALL_STARS_DAY && treskoEngine)
                BasketballAwarder::voteForAllStarPlayers(league, *feed, *treskoEngine, *postmanEngine, playerTeamId);
        }
        if (n == MVP_DAY) BasketballAwarder::voteForMvpPlayers(league, *feed, playerTeamId, *postmanEngine);
        if (n == SEASON_AWARDS_DAY) {
            BasketballAwarder::voteForRookieOfYear(league, *feed, playerTeamId, *postmanEngine);
            BasketballAwarder::VoteForDpoy(league, *feed, *postmanEngine);
            BasketballAwarder::VoteForTripleCrowns(league);
        }
        if (n == POSITION_PLAYERS_DAY && context && treskoEngine)
            BasketballAwarder::VoteForPositionPlayersOfTheYear(league, context->GetStringArray("player_positions_acronyms"),
                                                               context->GetStringArray("player_positions"), *feed,
                                                               *postmanEngine, *treskoEngine);
    } catch (const std::exception& e) {
        // Ends the remaining votes of this day; the calendar has already moved, so they are not
        // held later.
        Logger::LogException(e);
    }
}

void BasketballSeason::ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId) {
    if (!AreInjuriesEnabled || IsOffseason || IsPreseason || IsInPlayoffs()) return;
    // On day 74 there are 82 - 74 = 8 days left and an injury is still possible; on day 75 there
    // are 7 and it is not.
    if (CurrentDay < INJURIES_FIRST_DAY || DAYS_IN_SEASON - CurrentDay < INJURIES_DAYS_LEFT) return;
    if (RandomExtension::RollD100() >= BasketGameConsts::PROBABILITY_OF_INJURY) return;
    if (ListTeams.empty()) return;
    const auto team = RandomExtension::GetRandomElementOfList(ListTeams);
    if (!team || team->ListPlayers.empty()) return;
    const auto player = RandomExtension::GetRandomElementOfList(team->ListPlayers);
    // A legendary player ends the attempt. No other player is drawn in his place, so such a day
    // passes without an injury.
    if (!player || player->IsLegendary()) return;
    player->GetAnInjury(0);
    // The user gets a report and his lineup is left for him to change; another team reorganizes
    // its positions at once, since nobody else would do it for that team.
    if (team->Id == playerTeamId) {
        if (postmanEngine) postmanEngine->SendInjuryReport(*team, *player);
    } else {
        team->OrganizePositions();
    }
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

// ---- Titles, training, hall of fame, season score ----

void BasketballSeason::AddTeamTitlesAtSeasonEnd(SportsTeam* coachTeam, IPostmanEngine* postmanEngine) {
    const StandingsCalculator<BasketballTeam> standings(ListTeams, ListTeamsStats);
    // Gives the conference title to the first team of each conference in the order of the
    // standings; the break stops after that one.
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST})
        for (const auto& team : standings.listTeams)
            if (team->Conference == conference) {
                team->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
                break;
            }
    const bool outsideHardMode = !IsHardMode();
    // The bonus for reaching the playoffs goes to the coach's team whether or not it wins them,
    // but not in hard mode.
    if (coachTeam && outsideHardMode &&
        std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(), coachTeam->Id) != ListPlayoffsTeamIds.end())
        coachTeam->AddMoneyBonus(PLAYOFFS_MONEY_BONUS);
    const auto champion = getTeamById(PlayoffsChampionTeamId);
    if (!champion) return;
    // Tests for a title from an earlier season, so it has to run before the new title is added at
    // the end; the other way round, a first-time champion would count as a repeat one. The second
    // title brings the Halbrin award, the third the Tavrel award, and later ones neither.
    if (champion->hasAward(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        const bool isCoach = coachTeam && champion->Id == coachTeam->Id;
        if (!champion->hasAward(SportsTeam::AWARD_HALBRIN_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_HALBRIN_AWARD);
            if (isCoach && postmanEngine) postmanEngine->SendHalbrinAwardMessage(*coachTeam);
        } else if (!champion->hasAward(SportsTeam::AWARD_TAVREL_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_TAVREL_AWARD);
            if (isCoach && postmanEngine) postmanEngine->SendTavrelAwardMessage(*coachTeam);
        }
        if (coachTeam && outsideHardMode) coachTeam->AddMoneyBonus(REPEAT_CHAMPION_MONEY_BONUS);
    }
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
}

void BasketballSeason::TrainPlayerFromTeam(BasketballPlayer& player, SportsTeam& team, BasketballPlayer::TrainingType trainingType) {
    // The price is that of the next level, so it must be read and paid before TrainPlayer raises
    // the level. The caller is expected to pass a player who can take this training.
    team.AddTrainingPoints(-player.GetNextTrainingLevelPrice(trainingType));
    player.TrainPlayer(trainingType);
}

void BasketballSeason::TrainPlayer(BasketballPlayer& selectedPlayer, SportsTeam& selectedTeam,
                                   BasketballPlayer::TrainingType trainingType) {
    TrainPlayerFromTeam(selectedPlayer, selectedTeam, trainingType);
    for (const auto& team : ListTeams) {
        if (!team || team->Id == selectedTeam.Id) continue;
        std::shared_ptr<BasketballPlayer> best;
        // The comparison is strict, so of two equally rated players the first on the roster is
        // trained. A team with nobody able to train pays nothing.
        for (const auto& p : team->ListPlayers)
            if (p && p->CanTrain(trainingType) && (!best || p->GetPlayerRating() > best->GetPlayerRating())) best = p;
        if (best) TrainPlayerFromTeam(*best, *team, trainingType);
    }
}

// Both title limits are exceeded, not met: five all-star titles or two MVP titles are enough on
// their own.
bool BasketballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    if (CountOf(player.ListTitles, BasketballPlayer::TITLE_ALL_STAR) > HOF_ALL_STAR_TITLES) return true;
    if (CountOf(player.ListTitles, BasketballPlayer::TITLE_MVP) > HOF_MVP_TITLES) return true;
    if (player.IsLegendary()) return true;
    // All three conditions must hold. The 410 games equal five seasons of 82, so the player needs
    // at least 411.
    return player.PlayedGames() > HOF_GAMES && player.GetPlayerRating() >= HOF_RATING &&
           player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
}

// The parts add up: a champion with 60 wins that is in both playoff lists gets 600 + 50 + 75 + 100
// = 825. A team without a standings row simply gets nothing for wins.
int BasketballSeason::GetSeasonScore(const std::string& teamId) const {
    int score = 0;
    if (const auto row = TeamStatsById(teamId)) score += SCORE_PER_WIN * row->Wins;
    const auto in = [&](const std::vector<std::string>& ids) { return std::find(ids.begin(), ids.end(), teamId) != ids.end(); };
    if (in(ListPlayoffsTeamIds)) score += SCORE_PLAYOFFS;
    if (in(ListPlayoffsFinaleTeamIds)) score += SCORE_FINALE;
    // The champion's id is empty until the playoffs are decided, so without the first test an
    // empty teamId would match it and score a title.
    if (!teamId.empty() && PlayoffsChampionTeamId == teamId) score += SCORE_CHAMPION;
    return score;
}

// ---- Playoffs ----

void BasketballSeason::StartNextPlayoffsStep() {
    // The enum and the base season's integer describe the same step. StartPlayoffs sets both to
    // Wildcard and they must be moved together, or the two would disagree about the round.
    CurrentPlayoffsStep = static_cast<PlayoffsStep>(static_cast<int32_t>(CurrentPlayoffsStep) + 1);
    ++currentPlayoffsStep;
}

void BasketballSeason::StartPlayoffs() {
    // Refused before anything changes: the bracket needs eight teams in each conference.
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        // Empty slots in the team list are not counted, so the check is on teams that really
        // exist.
        const auto count = std::count_if(ListTeams.begin(), ListTeams.end(),
                                         [&](const auto& t) { return t && t->Conference == conference; });
        if (static_cast<size_t>(count) < BasketballPlayoffsEngine::TEAMS_PER_CONFERENCE)
            throw std::invalid_argument("the playoffs need " + std::to_string(BasketballPlayoffsEngine::TEAMS_PER_CONFERENCE) +
                                        " teams in conference " + std::to_string(conference) + ", it has " +
                                        std::to_string(count));
    }
    // Taken from regular-season wins, which the standings row keeps apart from playoff wins.
    SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    arePlayoffsFinished = false;
    // The season's playoff state is set in full before the bracket engine is called, since the
    // engine is handed this season to work on.
    seasonType = SEASON_TYPE_PLAYOFFS;
    PlayoffsDay = 1;
    CurrentPlayoffsStep = PlayoffsStep::Wildcard;
    currentPlayoffsStep = static_cast<int32_t>(PlayoffsStep::Wildcard);
    // Removes the previous champion, so that GetSeasonScore does not credit last season's title
    // while the new bracket is being played.
    PlayoffsChampionTeamId.clear();
    BasketballPlayoffsEngine::StartPlayoffs(*this);
}

void BasketballSeason::FinishPlayoffs() {
    Logger::Log("Finishing playoffs");
    // Thrown before the champion or the finished flag is set, so a failed call leaves both as they
    // were.
    if (ListPlayoffsFinaleTeamIds.size() < 2) throw std::logic_error("the finale has no two finalists");
    // A finalist without a standings row counts as having no wins.
    const auto wins = [&](const std::string& id) {
        const auto row = TeamStatsById(id);
        return row ? row->PlayoffsWins : 0;
    };
    const auto& first = ListPlayoffsFinaleTeamIds[0];
    const auto& second = ListPlayoffsFinaleTeamIds[1];
    // With 15 wins against 13 the first finalist is champion; on a level count it is the second.
    PlayoffsChampionTeamId = wins(first) > wins(second) ? first : second;
    arePlayoffsFinished = true;
}

void BasketballSeason::SetDraftOrder() {
    std::vector<std::shared_ptr<SportsTeamStats>> rows;
    for (const auto& row : ListTeamsStats)
        if (row) rows.push_back(row);
    // Sorts a separate list of pointers, so ListTeamsStats keeps its order. Teams with equal wins
    // pick in the order of their rows.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins < b->Wins; });
    int32_t order = 0;
    // Numbers start at 0, so wins of 35, 20 and 41 give the orders 1, 0 and 2. A row whose team is
    // not found uses up no number, which leaves no gap in the order.
    for (const auto& row : rows)
        if (const auto team = getTeamById(row->TeamId)) team->DraftOrder = order++;
}

} // namespace VexoEngine20
