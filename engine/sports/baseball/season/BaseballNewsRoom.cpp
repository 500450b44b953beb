/*
 * Works through the baseball season's calendar of mails and articles: SendNewsMessages compares
 * the current day with fixed days and sends what falls due. Nothing records what has gone out, so
 * a second call on the same day would send again. Some steps also change the season, storing power
 * ranks, giving nicknames or marking a cover athlete. Articles are written first, and the inbox
 * then gets what the article engine returned. The free-agency summary stands apart from this daily
 * walk and is called on its own.
 */
#include "engine/sports/baseball/season/BaseballNewsRoom.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/league/SportsContract.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/universities/MyUniversityData.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/sports/baseball/season/BaseballDraftClass.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

using TeamPlayer = IPostmanEngine::TeamPlayer;

template <class P>
std::vector<TeamPlayer> AsTeamPlayers(const std::vector<Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<P>>>& list) {
    std::vector<TeamPlayer> out;
    for (const auto& pair : list) out.push_back({pair.Item1, pair.Item2});
    return out;
}

// A season without a configuration counts as not being in player mode.
bool IsPlayerMode(const BaseballSeason& season) { return season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode; }

bool IsExpiringContractsDay(int day) {
    const auto& days = BaseballGameConsts::LIST_EXPIRING_CONTRACTS_DAY;
    return std::find(days.begin(), days.end(), day) != days.end();
}

// Batters come before pitchers, so the order says nothing about the staff's ranking; the prospects
// are shared with the class.
std::vector<std::shared_ptr<SportsPlayer>> Prospects(const BaseballDraftClass& draftClass) {
    std::vector<std::shared_ptr<SportsPlayer>> out(draftClass.listBatters.begin(), draftClass.listBatters.end());
    out.insert(out.end(), draftClass.listPitchers.begin(), draftClass.listPitchers.end());
    return out;
}

void SendPowerRankings(BaseballSeason& season, IPersonaEngine& personaEngine, ITreskoEngine& treskoEngine,
                       IPostmanEngine& postmanEngine, const std::string& coachTeamId) {
    // Sorting a copy leaves the league's own team order alone. Nulls must go before the sort,
    // whose comparison dereferences both teams.
    std::vector<std::shared_ptr<SportsTeam>> sorted(season.ListTeams.begin(), season.ListTeams.end());
    std::erase(sorted, nullptr);
    if (sorted.empty()) return;
    // Teams of equal Elo keep their league order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Elo > b->Elo; });
    const auto reporter = personaEngine.GetRandomReporter();
    // Without a reporter the stored ranks stay as they were, still matching the last rankings
    // sent.
    if (!reporter) return;
    const std::string articleId = treskoEngine.CreateArticleAboutPowerRankings(*reporter, sorted, coachTeamId);
    postmanEngine.SendPowerRankingsMessage(sorted, articleId);
    int32_t rank = 0;
    // Ranks start at 1 and are stored last, so the article and the mail are made while each team
    // still carries its previous rank.
    for (const auto& team : sorted) team->PreviousPowerRanking = ++rank;
}

} // namespace

void BaseballNewsRoom::SendNewsMessages(BaseballSeason& season, IPersonaEngine& personaEngine, ITreskoEngine* treskoEngine,
                                        IPostmanEngine& postmanEngine, INeverendingEngine* neverendingEngine,
                                        PlayerProfile* profile, BaseballTeam* playerTeam) {
    if (season.IsOffseason) return;
    const int d = season.CurrentDay;
    if (season.IsPreseason) {
        if (d == BaseballGameConsts::QEL_COVER_DAY) SendQelCoverAthleteMessage(season, postmanEngine, playerTeam);
        // Leaves on every preseason day, so the checks below never see a preseason day number.
        return;
    }
    // Gates the mails meant for someone running a team; it is false in player mode and when there
    // is no team.
    const bool manages = !IsPlayerMode(season) && playerTeam;
    const std::string coachTeamId = playerTeam ? playerTeam->Id : std::string();

    // The lower bound keeps day 0 out, since 0 divides evenly by any interval. The rankings then
    // come on every multiple up to the last day.
    if (treskoEngine && d >= POWER_RANKINGS_EVERY && d <= POWER_RANKINGS_LAST_DAY && d % POWER_RANKINGS_EVERY == 0)
        SendPowerRankings(season, personaEngine, *treskoEngine, postmanEngine, coachTeamId);
    if (manages && d == TRADE_DEADLINE_DAY) postmanEngine.SendTradeDeadlineMessages(*playerTeam);
    if (manages && d == DRAFT_BEGINNING_DAY) {
        // The local pointer keeps the leader alive while the mail uses the raw one, which is null
        // when the post is empty.
        const auto leader = ScoutingEngine::GetInstance().GetDraftScouts().LeaderScout;
        postmanEngine.SendDraftBeginningMessage(*playerTeam, leader.get());
    }
    if (manages && d == SOON_RETIRING_DAY) {
        for (const auto& b : playerTeam->listBatters)
            if (b && b->WillSoonRetireBecauseOfAge()) postmanEngine.SendSoonRetiringPlayerMessage(*playerTeam, *b);
        for (const auto& p : playerTeam->listPitchers)
            if (p && p->WillSoonRetireBecauseOfAge()) postmanEngine.SendSoonRetiringPlayerMessage(*playerTeam, *p);
    }
    // The sponsor writes in the first season only, and only when both a profile and the story
    // engine are at hand.
    if (manages && d == BALLPARK_SPONSOR_DAY && profile && profile->SeasonsCount == 1 && neverendingEngine)
        neverendingEngine->SendBallparkSponsorMessage(season.GetBaseballTeamById(playerTeam->Id), postmanEngine);
    // The shared list of days is narrowed here: its days up to 40 and those in the playoffs bring
    // no contract mails.
    if (manages && IsExpiringContractsDay(d) && d > 40 && !season.IsInPlayoffs())
        playerTeam->SendMessagesForExpiringContract(postmanEngine);
    // True one day short of the season's length: with 100 days, on day 99. The coach vote is held
    // on that same day.
    if (d + 1 == season.DaysInSeason()) {
        postmanEngine.SendPlayoffsMessage();
        BaseballAwarder::VoteForCoachOfTheYear(season, profile, postmanEngine);
    }
    if (d == ALL_STAR_PREVIEW_DAY) {
        // The two flags are drawn separately, so young batters may appear beside pitchers chosen
        // without that setting.
        const bool youngBatters = RandomExtension::GetRandomBool();
        const auto batters = BaseballStatsEngine::GetAllStarBatters(season, youngBatters);
        const bool youngPitchers = RandomExtension::GetRandomBool();
        const auto pitchers = BaseballStatsEngine::GetAllStarPitchers(season, youngPitchers);
        postmanEngine.SendAllStarPreview(AsTeamPlayers(batters), AsTeamPlayers(pitchers));
    }
    // The morale mails are the baseball inbox's own.
    if (auto* inbox = dynamic_cast<BaseballPostmanEngine*>(&postmanEngine); manages && inbox) {
        // Before mid-season an angry player may write on four fixed days; from then on a happy one
        // may, at a regular interval outside the playoffs. The random number comes last in each
        // condition, so it is drawn only on days that qualify.
        if (d < HALF_SEASON_DAY) {
            if ((d == 8 || d == 16 || d == 24 || d == 32) && RandomExtension::NextDouble() < MORALE_PROBABILITY)
                inbox->SendAngryPlayerMessage(*playerTeam);
        } else if (d % HAPPY_PLAYER_EVERY == 0 && !season.IsInPlayoffs() && RandomExtension::NextDouble() < MORALE_PROBABILITY) {
            inbox->SendHappyPlayerMessage(*playerTeam);
        }
    }
    if (treskoEngine && (d == BaseballGameConsts::DRAFT_DAY_PROJECTIONS || d == BaseballGameConsts::DRAFT_DAY_PROSPECT_INTERVIEW)) {
        // Fetched once for both draft articles; without a class neither is written.
        const auto draftClass = DataContainer::Instance().GetDraftClass<BaseballDraftClass>();
        // A negative draft order means no projections are sent.
        if (draftClass && d == BaseballGameConsts::DRAFT_DAY_PROJECTIONS && playerTeam && playerTeam->DraftOrder >= 0) {
            std::vector<std::shared_ptr<SportsTeam>> byOrder(season.ListTeams.begin(), season.ListTeams.end());
            std::erase(byOrder, nullptr);
            // The lowest draft order comes first, and equal orders keep the league's sequence.
            std::stable_sort(byOrder.begin(), byOrder.end(), [](const auto& a, const auto& b) { return a->DraftOrder < b->DraftOrder; });
            const auto* strings = DataContainer::Instance().StringProvider;
            const auto reporter = personaEngine.GetRandomReporter();
            if (strings && reporter)
                postmanEngine.SendDraftProjectionsMessage(
                    treskoEngine->CreateArticleAboutDraftProjections(*strings, *reporter, Prospects(*draftClass), draftClass.get(), byOrder));
        }
        if (draftClass && d == BaseballGameConsts::DRAFT_DAY_PROSPECT_INTERVIEW)
            if (const auto reporter = personaEngine.GetRandomReporter())
                postmanEngine.SendDraftFirstProspectMessage(
                    treskoEngine->CreateArticleForDraftFirstProspect(*reporter, Prospects(*draftClass)));
    }
    if (d == BaseballGameConsts::NICKNAME_DAY) GiveNicknameToAllStars(season, personaEngine, postmanEngine, playerTeam);

    // Zero means no magazine today. The chain lets one branch act per day, the earlier one winning
    // if two days coincide. With the draft on day 60, issue 3 appears on day 58, while day 62
    // sends a different mail and leaves the issue at 0.
    int issue = 0;
    if (d == HALF_SEASON_DAY) issue = 2;
    else if (d == DRAFT_BEGINNING_DAY) issue = 1;
    else if (d + 2 == season.DraftDay()) issue = 3;
    else if (d == season.DraftDay() + 2) BaseballAwarder::SendJeuxDeParisMessage(season, postmanEngine);
    else if (d == MAGAZINE_LAST_ISSUE_DAY) issue = 4;
    if (issue > 0 && treskoEngine) treskoEngine->CreateArticleForMagazine(&season, personaEngine, postmanEngine, issue);

    // Sent only when the managed university can be found by its id. Its metadata is optional and
    // is passed as null when absent.
    if (d == MY_UNIVERSITY_REMINDER_DAY && playerTeam) {
        auto& universities = UniversityEngine::GetInstance();
        if (universities.IsManagingUniversity()) {
            const auto mine = universities.GetMyUniversityData();
            const auto university = mine ? universities.GetUniversityById(mine->UniversityId) : nullptr;
            if (university) {
                const auto metadata = universities.UniversityMetadatas
                                          ? universities.UniversityMetadatas->GetMetadataById(university->Id)
                                          : nullptr;
                postmanEngine.SendMyUniversityReminderMessage(*playerTeam, *university, metadata.get());
            }
        }
    }
}

void BaseballNewsRoom::GiveNicknameToAllStars(BaseballSeason& season, IPersonaEngine& personaEngine,
                                              IPostmanEngine& postmanEngine, const BaseballTeam* playerTeam) {
    // The caller waits for the whole walk, so it runs here, in league order, one draw after another.
    const auto consider = [&](const BaseballTeam& team, SportsPlayer& player) {
        // Players below the all-star level or with a nickname already are turned away before the
        // roll, so they use up no random draw and a nickname is never replaced.
        if (player.PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR || !player.Nickname.empty()) return;
        if (RandomExtension::RollD100() >= NICKNAME_ROLL_BELOW) return;
        const auto nickname = personaEngine.GetNicknameForPlayer(player);
        // An empty result leaves the player without a nickname.
        if (!nickname.Item1) return;
        player.Nickname = nickname.Item1->name;
        // Players of every team can get a nickname, but the mail goes out only for the user's own.
        if (playerTeam && team.Id == playerTeam->Id) postmanEngine.SendNicknameMessage(player, nickname);
        Logger::Log(player.Name + " gets a nickname!");
    };
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        for (const auto& b : team->listBatters)
            if (b) consider(*team, *b);
        for (const auto& p : team->listPitchers)
            if (p) consider(*team, *p);
    }
}

void BaseballNewsRoom::SendQelCoverAthleteMessage(BaseballSeason& season, IPostmanEngine& postmanEngine,
                                                  const BaseballTeam* playerTeam) {
    // A copy, because sorting and trimming the season's own list would reorder the league and drop
    // teams from it.
    std::vector<std::shared_ptr<BaseballTeam>> teams = season.ListTeams;
    std::erase(teams, nullptr);
    std::stable_sort(teams.begin(), teams.end(), [](const auto& a, const auto& b) { return a->Popularity() > b->Popularity(); });
    // Cutting before the draw limits the luck to the most popular teams; a smaller league simply
    // offers all it has.
    if (teams.size() > static_cast<size_t>(COVER_TEAMS)) teams.resize(COVER_TEAMS);
    if (teams.empty()) return;
    const auto team = RandomExtension::GetRandomElementOfList(teams);
    // The list is copied but its batters are shared, so the change made to the athlete below
    // reaches the real roster.
    auto batters = team->listBatters;
    std::erase(batters, nullptr);
    std::stable_sort(batters.begin(), batters.end(), [](const auto& a, const auto& b) { return a->GetPlayerRating() > b->GetPlayerRating(); });
    if (batters.size() > static_cast<size_t>(COVER_BATTERS)) batters.resize(COVER_BATTERS);
    if (batters.empty()) return;
    const auto athlete = RandomExtension::GetRandomElementOfList(batters);
    // Takes effect whichever team he plays for; only the mail depends on the user's team.
    athlete->BecomesQelCoverAthlete();
    if (playerTeam && team->Id == playerTeam->Id) postmanEngine.SendQelCoverMessage(*athlete, *team);
}

void BaseballNewsRoom::SendBiggestFaSignatures(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    std::vector<std::shared_ptr<SportsPlayer>> signed_;
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        // Counts contracts marked IsRestrictedByFa whose money is strictly above the limit; an
        // amount equal to it is left out.
        for (const auto& p : team->GetListAllPlayers())
            if (p && p->CurrentContract && p->CurrentContract->IsRestrictedByFa && p->CurrentContract->money > BIG_CONTRACT_MONEY)
                signed_.push_back(p);
    }
    std::stable_sort(signed_.begin(), signed_.end(),
                     [](const auto& a, const auto& b) { return a->CurrentContract->money > b->CurrentContract->money; });
    // The order of steps matters: the richest contracts are kept first, then shuffled and cut
    // again, so the mail shows a random few of the biggest in random order. Shuffling before this
    // cut would let smaller ones in.
    if (signed_.size() > BIG_CONTRACTS_KEPT) signed_.resize(BIG_CONTRACTS_KEPT);
    ListExtensions::Shuffle(signed_);
    if (signed_.size() > BIG_CONTRACTS_MAILED) signed_.resize(BIG_CONTRACTS_MAILED);
    std::vector<TeamPlayer> pairs;
    // The team was not kept during the walk, so it is looked up again by player id. When nobody
    // qualified the mail call receives an empty list.
    for (const auto& p : signed_) pairs.push_back({season.GetPlayerTeamById(p->Id), p});
    postmanEngine.SendBiggestFaSignedMessage(pairs);
}

} // namespace VexoEngine20
