// The soccer season's day routine and the side events of its calendar: news, injuries, award days,
// the trade window and the mid-season rebuilding decision.
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/sports/soccer/season/SoccerAwarder.h"
#include "engine/sports/soccer/season/SoccerPlayoffsEngine.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonConfig.h"
#include "engine/sports/soccer/season/SoccerTrader.h"
#include "engine/sports/soccer/text/SoccerTextGenerators.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

constexpr int UNIVERSITIES_RANKING_DAY = 68;
constexpr int UNIVERSITIES_NUDGE_DAY = 72;
constexpr int LAST_PRESEASON_DAY = SoccerSeason::PRESEASON_LENGTH - 1;
constexpr int POWER_RANKINGS_EVERY = 7;
constexpr int LAST_POWER_RANKINGS_DAY = 37;
constexpr int SOON_RETIRING_DAY = 27;
constexpr int EXPIRING_CONTRACTS_FROM = 20;
constexpr int NICKNAME_DAY = 30;
constexpr int NICKNAME_ROLL = 3;
// The award days from here to LAST_WEEKLY_AWARD_DAY are compared after CurrentDay has moved on,
// while the news, university and injury days are compared before. An all-star vote on 19 therefore
// comes at the end of the routine that began with CurrentDay 18.
constexpr int ALL_STAR_DAY = 19;
constexpr int MVP_ELECTION_DAY = 38;
constexpr int ROTY_ELECTION_DAY = 37;
constexpr int POSITION_PLAYERS_YEAR_ELECTION_DAY = 36;
constexpr int LAST_WEEKLY_AWARD_DAY = 37;
constexpr int FIRST_INJURY_DAY = 5;
constexpr int INJURY_SPARED_FROM_END = 5;
constexpr int PROBABILITY_OF_INJURY = 85;
constexpr int VETERAN_INJURY_AGE = 32;
constexpr const char* PLAYER_POSITIONS = "player_positions";

// Both are the last days of the two ranges that GenerateTradeOffers accepts, 1 to 5 and 8 to 23,
// so a change there has to be matched here.
bool IsTradeDeadlineDay(int day) { return day == 5 || day == 23; }
bool IsWorldRankingDay(int day) { return day == 8 || day == 31; }

} // namespace

// Plays the day's matches, runs the side events that build on them, then moves CurrentDay on,
// checks whether the phase is over and holds the award votes. An exception from the matches
// reaches the caller with the day not yet counted; one from the side events is logged and the day
// still counts.
void SoccerSeason::FinishCurrentGameDay(IStringProvider* context, const std::string& playerTeamId, IPersonaEngine* personaEngine,
                                        ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                                        INeverendingEngine* neverendingEngine) {
    Logger::Log("finishCurrentGameDay " + std::to_string(CurrentDay));
    // Null teams are left out of the map. A duplicate id throws here, before a match is played or
    // the day is changed.
    TeamMap teams;
    for (const auto& team : ListTeams) {
        if (!team) continue;
        if (teams.contains(team->Id)) throw std::runtime_error("SoccerSeason: two teams share the id " + team->Id);
        teams.set(team->Id, team);
    }
    // May be null when no team has this id, so the steps below test it before use.
    const TeamPtr playerTeam = getTeamById(playerTeamId);
    auto& container = DataContainer::Instance();
    const auto player = container.GetPlayer();
    GenerateGamesForCurrentDay(player, playerTeam, analyticsSender, teams, postmanEngine, neverendingEngine);
    // The feed's posts of the user's match have their own guard: the day's side events still run.
    try {
        // The cast yields null for a persona engine of another kind, and the method then returns
        // without posting.
        GenerateMessagesForUserGame(context, playerTeamId, dynamic_cast<SoccerPersonaEngine*>(personaEngine));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    // One guard covers the whole block: the first event that throws ends the remaining ones for
    // this day, and control goes on to the day change.
    try {
        ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);
        SendNewsMessages(personaEngine, treskoEngine, postmanEngine, playerTeam.get());
        ManageInjuries(postmanEngine, playerTeamId);
        if (!IsPreseason) {
            ManageRebuildingState();
            if (AreTradesOpen() && !IsOffseason) {
                // Once the window has shut, the branch below empties the saved offers, so the user
                // can't answer one from a closed window.
                GenerateTradeOffers(playerTeamId, postmanEngine, analyticsSender);
            } else if (!container.getListTradeOffers().empty()) {
                container.saveTradeOffers(std::vector<std::shared_ptr<TradeOffer>>{});
            }
            if (!IsFranchisePlayerMode() && playerTeam) {
                if (CurrentDay == UNIVERSITIES_NUDGE_DAY && postmanEngine) postmanEngine->SendUniversitiesNudgeMessage();
                if (CurrentDay == UNIVERSITIES_RANKING_DAY)
                    UniversityEngine::GetInstance().GenerateUniversitiesRanking(*playerTeam, container.GetListLastNames(), postmanEngine);
            }
            if (neverendingEngine && postmanEngine && playerTeam) {
                // A team without a rival passes null here, and the engine is still told that the
                // day has passed.
                const TeamPtr rival = playerTeam->RivalTeamId.empty() ? nullptr : getTeamById(playerTeam->RivalTeamId);
                neverendingEngine->OnSeasonDayPassed(player, playerTeam, rival, CurrentDay, IsInPlayoffs(), *postmanEngine);
            }
        }
        if (SeasonConfig && SeasonConfig->IsDynamicDifficultyOn) AiDirector::OnSeasonDayEnded(*this, playerTeamId);
        if (IsFranchisePlayerMode() && playerTeam) FinishFranchisePlayerDay(*playerTeam);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }

    Logger::Log("Gamescores are safe");
    // Code above this line works with the number of the day just played, code below with the next
    // one. Moving the increment would shift each fixed calendar day on one of the two sides.
    ++CurrentDay;
    HasToFinishDay = false;
    if (seasonType == SEASON_TYPE_PLAYOFFS) {
        ++PlayoffsDay;
        // The final step is closed only once, guarded by arePlayoffsFinished; on other playoff
        // days the else branch lets the playoffs engine decide whether another day is needed.
        if (CurrentPlayoffsStep == PlayoffsStep::Finished && !arePlayoffsFinished) FinishPlayoffs(player, playerTeamId);
        else SoccerPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*this);
    } else if (seasonType == SEASON_TYPE_LEAGUE) {
        const int limit = IsPreseason ? PRESEASON_LENGTH : DaysInSeason();
        // Days count from 0, so a phase of 10 days ends when day 9 has been played and CurrentDay
        // becomes 10.
        if (CurrentDay >= limit) {
            if (IsPreseason) {
                EndSpringTraining(playerTeamId, personaEngine, postmanEngine);
            } else {
                StartPlayoffs();
                // The minor team is looked up only when a DataSaver is set; without one the report
                // is left out and the playoffs start all the same.
                const auto minor = container.DataSaver ? container.GetMinorTeam<SoccerMinorTeam>() : nullptr;
                if (postmanEngine && playerTeam && minor) postmanEngine->SendMinorTeamReportMessage(*playerTeam, *minor);
            }
        }
    }
    // Runs after the phase change above, so its playoffs and preseason checks look at the phase
    // that the new day belongs to.
    ManageAwardsForPlayers(context, treskoEngine, postmanEngine, playerTeamId);
}

// Scores the day's unplayed matches and then looks for a defeat of the user's team that is heavy
// enough to create a rival. A day without a schedule entry does nothing.
void SoccerSeason::GenerateGamesForCurrentDay(const std::shared_ptr<PlayerProfile>& player, const TeamPtr& playerTeam, IAnalyticsSender*,
                                              const TeamMap& teams, IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine) {
    const auto day = GetGameDay(CurrentDay);
    if (!day) return;
    for (const auto& score : day->GetListGameScores()) {
        if (!score) continue;
        // The summary tells a finished 0-0 from a match not yet played. Matches that already have
        // a result are kept, so calling this again on the same day doesn't replay them.
        const bool unplayed = score->Summary.empty() && score->FinalHomeTeamScore == 0 && score->FinalVisitorTeamScore == 0;
        if (unplayed) GenerateScoreForGameScore(*score, teams, playerTeam ? playerTeam->Id : std::string());
        // A match still unplayed (a team missing from the map), or a draw, has no loser.
        if (score->Summary.empty() || score->IsDraw() || !playerTeam || !playerTeam->RivalTeamId.empty() || CurrentDay < FIRST_RIVAL_DAY)
            continue;
        if (score->GetLoserTeamId() != playerTeam->Id) continue;
        // The margin is inclusive: if the day asks for 3 goals, a 1-4 defeat counts and a 1-3
        // defeat doesn't.
        if (score->GetWinnerScore() - score->GetLoserScore() < RivalMarginForDay(CurrentDay)) continue;
        // find returns a pointer to the map's entry, so both the entry and the team pointer in it
        // are tested.
        const TeamPtr* winner = teams.find(score->GetWinnerTeamId());
        if (winner && *winner && neverendingEngine && postmanEngine) neverendingEngine->CreateNewRival(player, playerTeam, *winner, *postmanEngine);
    }
}

void SoccerSeason::GenerateMessagesForUserGame(IStringProvider* context, const std::string& playerTeamId, SoccerPersonaEngine* personaEngine) {
    if (!context || !personaEngine || playerTeamId.empty()) return;
    const auto score = GetTodayTeamGameScore(playerTeamId);
    // A match without a summary has not been played, so there is nothing to post about.
    if (!score || score->Summary.empty()) return;
    const auto home = getTeamById(score->homeTeamId);
    const auto visitor = getTeamById(score->visitorTeamId);
    if (!home || !visitor) return;
    personaEngine->GenerateMessagesForGame(*context, *score, *home, *visitor, IsInPlayoffs(), playerTeamId, FAN_MESSAGES_PER_GAME);
}

// Sends the mails tied to fixed days and also does league work that doesn't depend on the user:
// power ranks, nicknames and the coach vote. It runs before CurrentDay moves on, so d is the day
// just played.
void SoccerSeason::SendNewsMessages(IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                    SoccerTeam* playerTeam) {
    if (IsOffseason) return;
    const int d = CurrentDay;
    if (IsPreseason) {
        if (d == LAST_PRESEASON_DAY) SendQelCoverAthleteMessage(postmanEngine, playerTeam);
        return;
    }
    // Gives days 7, 14, 21, 28 and 35. The lower bound matters because 0 % 7 is 0 as well, and day
    // 0 must not produce a ranking.
    if (d >= 1 && d <= LAST_POWER_RANKINGS_DAY && d % POWER_RANKINGS_EVERY == 0) {
        // Sorting a copy of the pointers leaves the order of ListTeams alone, and the stable sort
        // keeps that order between teams of equal Elo.
        std::vector<std::shared_ptr<SportsTeam>> ranked(ListTeams.begin(), ListTeams.end());
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a->Elo > b->Elo; });
        if (personaEngine && treskoEngine && postmanEngine) {
            // Without a reporter there is no article and so no mail, but the ranks below are still
            // stored.
            if (const auto reporter = personaEngine->GetRandomReporter()) {
                const std::string article =
                    treskoEngine->CreateArticleAboutPowerRankings(*reporter, ranked, playerTeam ? playerTeam->Id : std::string());
                postmanEngine->SendPowerRankingsMessage(ranked, article);
            }
        }
        // Stored after the article and the mail, which therefore still find the previous ranking
        // in the teams. The top team gets 1, not 0.
        for (size_t i = 0; i < ranked.size(); ++i) ranked[i]->PreviousPowerRanking = static_cast<int32_t>(i + 1);
    }
    // With no user team or no inbox, the nicknames and the coach vote still take place because
    // they concern the whole league; the other mails are skipped.
    if (!playerTeam || !postmanEngine) {
        if (d == NICKNAME_DAY) GiveNicknameToAllStars(personaEngine, postmanEngine, playerTeam);
        if (d == DaysInSeason() - 1) SoccerAwarder::VoteForCoachOfTheYear(*this, DataContainer::Instance().GetPlayer().get(), postmanEngine);
        return;
    }
    if (IsTradeDeadlineDay(d)) postmanEngine->SendTradeDeadlineMessages(*playerTeam);
    if (d == SOON_RETIRING_DAY)
        for (const auto& p : playerTeam->ListPlayers)
            if (p->WillSoonRetireBecauseOfAge()) postmanEngine->SendSoonRetiringPlayerMessage(*playerTeam, *p);
    // The last regular day, since FinishCurrentGameDay starts the playoffs as soon as CurrentDay
    // reaches DaysInSeason().
    if (d == DaysInSeason() - 1) {
        postmanEngine->SendPlayoffsMessage();
        SoccerAwarder::VoteForCoachOfTheYear(*this, DataContainer::Instance().GetPlayer().get(), postmanEngine);
    }
    // The first such day is 21, then 28 and so on in steps of seven until the playoffs.
    if (d >= EXPIRING_CONTRACTS_FROM && d % 7 == 0 && !IsInPlayoffs()) playerTeam->SendMessagesForExpiringContract(postmanEngine);
    // The happy and angry player mails of days 27, 36, 8 and 16 have no template in this game's inbox.
    if (d == NICKNAME_DAY) GiveNicknameToAllStars(personaEngine, postmanEngine, playerTeam);
}

// Goes through all teams, with a separate roll for each all-star who has no nickname yet. The name
// is stored for players of other teams too, but only the user's team gets a mail.
void SoccerSeason::GiveNicknameToAllStars(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine, SoccerTeam* playerTeam) {
    if (!personaEngine) return;
    for (const auto& team : ListTeams)
        for (const auto& p : team->ListPlayers) {
            if (p->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR || !p->Nickname.empty()) continue;
            // A roll of 3 or more leaves the player without a nickname, so few are given on one
            // day.
            if (RandomExtension::RollD100() >= NICKNAME_ROLL) continue;
            const auto result = personaEngine->GetNicknameForPlayer(*p);
            if (!result.Item1) continue;
            p->Nickname = result.Item1->name;
            if (playerTeam && team->Id == playerTeam->Id && postmanEngine) postmanEngine->SendNicknameMessage(*p, result);
            Logger::Log(p->Name + " gets a nickname!");
        }
}

// Draws one of the three most popular teams and then one of its three best rated players. The
// player gets the cover whichever team he is on; the mail goes out only if it is the user's.
void SoccerSeason::SendQelCoverAthleteMessage(IPostmanEngine* postmanEngine, SoccerTeam* playerTeam) {
    if (ListTeams.empty()) return;
    auto byPopularity = ListTeams;
    std::stable_sort(byPopularity.begin(), byPopularity.end(), [](const auto& a, const auto& b) { return a->Popularity() > b->Popularity(); });
    // The min keeps resize from growing a shorter list, which would add null pointers for Sample
    // to pick.
    byPopularity.resize(std::min<size_t>(3, byPopularity.size()));
    const auto team = ListExtensions::Sample(byPopularity);
    // A copy, so that sorting and cutting it leaves the team's own roster untouched.
    auto players = team->ListPlayers;
    if (players.empty()) return;
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    players.resize(std::min<size_t>(3, players.size()));
    const auto player = ListExtensions::Sample(players);
    player->BecomesQelCoverAthlete();
    if (playerTeam && team->Id == playerTeam->Id && postmanEngine) postmanEngine->SendQelCoverMessage(*player, *team);
}

// Injures at most one player in the whole league per day. A draw that hits an unsuitable team or
// player ends the attempt without a second draw.
void SoccerSeason::ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId) {
    // A missing config, or one that isn't the soccer type, gives null and counts as injuries
    // switched off.
    const auto* config = dynamic_cast<const SoccerSeasonConfig*>(SeasonConfig.get());
    if (!config || !config->AreInjuriesEnabled) return;
    const int d = CurrentDay;
    // With 40 days in the season, day 35 can still bring an injury (40 - 35 = 5), while day 36 is
    // the first one spared (40 - 36 = 4).
    if (IsOffseason || IsPreseason || IsInPlayoffs() || d < FIRST_INJURY_DAY || std::abs(DaysInSeason() - d) < INJURY_SPARED_FROM_END) return;
    if (RandomExtension::RollD100() >= PROBABILITY_OF_INJURY) return;
    if (ListTeams.empty()) return;
    const auto team = ListExtensions::Sample(ListTeams);
    if (team->ListPlayers.empty()) return;
    const auto player = ListExtensions::Sample(team->ListPlayers);
    if (player->IsLegendary() || player->InjuryDays > 0) return;
    int days = RandomExtension::NextInt(1, 20);
    // Doubled before the veteran's extra is added, so that extra isn't doubled: a draw of 10
    // becomes 20, and a player of 33 with an extra of 4 is out for 24 days.
    if (config->AreHardInjuriesEnabled) days *= 2;
    if (player->Age > VETERAN_INJURY_AGE) days += RandomExtension::NextInt(1, 10);
    player->GetAnInjury(days);
    // A lineup the user manages is not rearranged; he gets a report and must react himself. Other
    // teams, and in franchise player mode the user's team as well, are reorganised at once.
    if (team->Id != playerTeamId || IsFranchisePlayerMode()) team->OrganizePositions();
    else if (postmanEngine) postmanEngine->SendInjuryReport(*team, *player);
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

// Holds the votes that fall on the new value of CurrentDay. If one throws, the later ones of that
// day are skipped, and since the day has already moved on they aren't tried again.
void SoccerSeason::ManageAwardsForPlayers(IStringProvider* context, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                          const std::string& playerTeamId) {
    const int d = CurrentDay;
    if (IsInPlayoffs() || IsPreseason || d <= 0) return;
    try {
        const auto persona = DataContainer::Instance().GetPersonaEngine();
        if (d <= LAST_WEEKLY_AWARD_DAY) {
            // Day 20 is a multiple of both 10 and 4, and the monthly award wins. The weekly one
            // falls on 4, 8, 12, 16, 24, 28, 32 and 36.
            if (d % 10 == 0) SoccerAwarder::VoteForPlayerOfMonth(*this, persona.get(), playerTeamId, postmanEngine);
            else if (d % 4 == 0) SoccerAwarder::VoteForPlayersOfWeek(*this, persona.get(), playerTeamId, postmanEngine);
            if (d == ALL_STAR_DAY) SoccerAwarder::VoteForAllStarPlayers(context, *this, persona.get(), treskoEngine, postmanEngine, playerTeamId);
        }
        if (d == MVP_ELECTION_DAY) SoccerAwarder::VoteForMvpPlayer(*this, persona.get(), playerTeamId, postmanEngine);
        if (d == ROTY_ELECTION_DAY) {
            SoccerAwarder::VoteForRookieOfYear(*this, persona.get(), playerTeamId, postmanEngine);
            SoccerAwarder::VoteForGoalOfYear(*this, persona.get(), playerTeamId, postmanEngine);
        }
        if (d == POSITION_PLAYERS_YEAR_ELECTION_DAY) {
            // Without a string provider the list stays empty, and both votes are still called.
            std::vector<std::string> positions;
            if (context) positions = context->GetStringArray(PLAYER_POSITIONS);
            SoccerAwarder::VoteForPositionPlayersOfTheYear(*this, positions, persona.get(), postmanEngine, treskoEngine, playerTeamId);
            SoccerAwarder::VoteForDefenderOfYear(*this, persona.get(), postmanEngine, treskoEngine, playerTeamId);
        }
        if (IsWorldRankingDay(d)) SoccerAwarder::SendBestPlayersWorldRanking(*this, postmanEngine);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

// The day window applies in the offseason too, where OffseasonDay must also have gone past the
// closed days.
bool SoccerSeason::AreTradesOpen() const {
    const bool window = CurrentDay <= 6 || (CurrentDay >= 20 && CurrentDay <= 24);
    return window && (!IsOffseason || OffseasonDay > OFFSEASON_TRADES_CLOSED_DAYS);
}

// Settles deals between other teams on the spot and keeps those aimed at the user's team for him
// to answer.
void SoccerSeason::GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    const int d = CurrentDay;
    if (d <= 0 || IsOffseason || IsPreseason) return;
    // The day routine calls this only while AreTradesOpen() holds, so together the two tests leave
    // days 1 to 5 and 20 to 23.
    if (!((d >= 1 && d <= 5) || (d >= 8 && d <= 23))) return;
    try {
        Logger::Log("Creating new trade offers");
        auto& data = DataContainer::Instance();
        std::vector<std::shared_ptr<TradeOffer>> forUser;
        for (const auto& offer : SoccerTrader::GenerateTradeOffersBetweenTeams(ListTeams, playerTeamId, analyticsSender)) {
            // The second team is the one being asked. In franchise player mode the user doesn't
            // run the club, so offers to it are dropped.
            if (offer->secondTeamId != playerTeamId) {
                const auto buyer = getTeamById(offer->proposingTeamId);
                const auto seller = getTeamById(offer->secondTeamId);
                if (buyer && seller) SoccerTrader::AcceptTrade(*offer, *buyer, *seller);
            } else if (!IsFranchisePlayerMode()) {
                forUser.push_back(offer);
            }
        }
        // Up to three offers are all kept. A longer list is cut to a random count, and the ones at
        // its front stay.
        if (forUser.size() > 3) forUser.resize(static_cast<size_t>(RandomExtension::NextInt(1, 3)));
        const auto* strings = data.StringProvider;
        const auto playerTeam = getTeamById(playerTeamId);
        if (!forUser.empty() && IsAcceptingTradeNotifications && postmanEngine && strings && playerTeam) {
            const std::string body = forUser.size() == 1 ? strings->GetString("trade_one_offer")
                                                         : strings->GetString("trade_several_offers", static_cast<int>(forUser.size()));
            postmanEngine->SendGenericMessage(strings->GetString("trade_inbox_sender", playerTeam->City), strings->GetString("trade_offers"), body,
                                              "Trades", false);
        }
        // Saved even when the list is empty or no mail was sent, because the notification setting
        // affects only the mail.
        data.saveTradeOffers(forUser);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void SoccerSeason::ManageRebuildingState() {
    // Integer division picks a single day: 40 days give 20 and so day 19, and 41 days give the
    // same. Teams without a stats row are passed over.
    if (DaysInSeason() / 2 != CurrentDay + 1) return;
    for (const auto& team : ListTeams)
        if (const auto row = GetSoccerTeamStatsById(team->Id)) team->ConsiderRebuildAtMidSeason(*row);
}

// Passes the career player's line from today's match to his career. It does nothing if he isn't on
// this team, the team had no match or he has no line in it.
void SoccerSeason::FinishFranchisePlayerDay(const SoccerTeam& coachTeam) {
    if (!IsFranchisePlayerMode()) return;
    auto& career = MyPlayerEngine::GetInstance();
    const auto record = career.GetPlayer();
    if (!record) return;
    const auto player = coachTeam.GetSoccerPlayerById(record->PlayerId);
    const auto score = GetTodayTeamGameScore(coachTeam.Id);
    if (!player || !score) return;
    // The side is chosen by comparing the home id, so the team is taken as the visitor whenever it
    // isn't the home team.
    const auto* line = score->GetTeamStats(score->homeTeamId == coachTeam.Id).find(player->Id);
    if (line && *line) career.OnGameEnd<SoccerGameStats>(player, *line);
}

} // namespace VexoEngine20
