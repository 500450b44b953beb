// The football season's news by day, its award days, the titles at its end, its injuries and the
// hall of fame's door.
#include <algorithm>
#include <exception>
#include <future>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/sports/football/season/FootballAwarder.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/football/text/FootballPersonaEngine.h"
#include "engine/sports/football/text/FootballPostmanEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

// Turns the state of the season into news, nicknames, injuries, award votes, year-end titles and
// scores. The day routine runs ManageInjuries and SendNewsMessages before CurrentDay moves and
// manageAwardsForPlayers after it, so a day constant means the day being closed in the first two
// and the day about to begin in the third. SendNewsMessages also leads to the cover athlete and
// nickname methods. Titles and season scores are worked out from the standings and the playoff id
// lists, so those must be final before they are asked for.
constexpr int ANGRY_PLAYER_EVERY = 8;
constexpr int ANGRY_PLAYER_BEFORE = 40;
constexpr int INJURY_FIRST_DAY = 3;
constexpr int INJURY_CLEAR_OF_THE_END = 3;
constexpr size_t COVER_CANDIDATES = 3;

// Highest first; equal values keep the list's order.
template <class T, class Measure>
std::vector<std::shared_ptr<T>> Ranked(std::vector<std::shared_ptr<T>> list, Measure measure) {
    // Nulls go first because measure is handed a dereferenced pointer. The list is a by-value
    // copy, so ranking never reorders the season's own teams or rosters.
    std::erase(list, nullptr);
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return measure(*a) > measure(*b); });
    return list;
}

int CountTitle(const SportsPlayer& player, int title) {
    // Titles may repeat in ListTitles, and each repetition counts as one more win of that title.
    return static_cast<int>(std::count(player.ListTitles.begin(), player.ListTitles.end(), title));
}

std::vector<std::string> NonEmpty(std::vector<std::string> list) {
    std::erase(list, std::string());
    return list;
}

} // namespace

// Works through the mails and articles of the closing day, each behind its own day check, so
// several can go out together. The offseason sends nothing, and the preseason at most picks the
// cover athlete.
void FootballSeason::SendNewsMessages(IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                      const TeamPtr& playerTeam) {
    if (IsOffseason) return;
    const int day = CurrentDay;
    if (IsPreseason) {
        if (day == DRAV_COVER_DAY) SendQelCoverAthleteMessage(postmanEngine, playerTeam);
        return;
    }
    if (day >= 1 && day <= POWER_RANKINGS_LAST_DAY && personaEngine && treskoEngine && postmanEngine) {
        const auto ranked = Ranked(ListTeams, [](const FootballTeam& t) { return t.Elo; });
        const auto reporter = personaEngine->GetRandomReporter();
        ITreskoEngine::TeamList teams(ranked.begin(), ranked.end());
        // The article is created before the mail because the mail carries its id. Without a
        // reporter a default commentator signs it, and without a user team the id passed is empty.
        const std::string articleId =
            treskoEngine->CreateArticleAboutPowerRankings(reporter ? *reporter : PersonaCommentator{}, teams, playerTeam ? playerTeam->Id : std::string());
        postmanEngine->SendPowerRankingsMessage(IPostmanEngine::TeamList(ranked.begin(), ranked.end()), articleId);
    }
    const bool franchise = IsFranchiseMode();
    if (day == DRAFT_MAIL_DAY && !franchise && postmanEngine && playerTeam) postmanEngine->SendDraftBeginningMessage(*playerTeam, nullptr);
    // Finishing this day brings CurrentDay up to DaysInSeason, which starts the playoffs in a
    // league season, so this is the last chance to announce them and hold the coach vote.
    if (day == DaysInSeason() - 1 && postmanEngine) {
        postmanEngine->SendPlayoffsMessage();
        if (playerTeam) FootballAwarder::VoteForCoachOfTheYear(*this, *playerTeam, *postmanEngine);
    }
    // Days 8, 16, 24 and 32 qualify; 40 is already excluded. The random draw stands last, so days
    // that fail the other tests take nothing from the generator.
    if (!franchise && day > 0 && day < ANGRY_PLAYER_BEFORE && day % ANGRY_PLAYER_EVERY == 0 && RandomExtension::NextDouble() < ANGRY_PLAYER_CHANCE)
        if (auto* inbox = dynamic_cast<FootballPostmanEngine*>(postmanEngine); inbox && playerTeam) inbox->SendAngryPlayerMessage(*playerTeam);
    if (day == NICKNAME_DAY) GiveNicknameToAllStars(personaEngine, postmanEngine, playerTeam);
}

// Each all-star without a nickname gets one roll. The lambda captures by reference, which holds
// only because get() blocks until the worker is done; get() also rethrows the worker's exceptions
// here, so they reach the caller.
void FootballSeason::GiveNicknameToAllStars(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine, const TeamPtr& playerTeam) {
    if (!personaEngine) return;
    // The draws are the shared generator's, in the league's order, on a worker the day waits for.
    std::async(std::launch::async, [&] {
        for (const auto& team : ListTeams) {
            if (!team) continue;
            for (const auto& p : team->ListPlayers) {
                if (!p || p->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR || !p->Nickname.empty()) continue;
                // A roll equal to NICKNAME_ROLL still passes. The roll precedes the request, so
                // the persona engine is asked only for players who passed.
                if (RandomExtension::RollD100() > NICKNAME_ROLL) continue;
                const auto nickname = personaEngine->GetNicknameForPlayer(*p);
                if (!nickname.Item1) continue;
                p->Nickname = nickname.Item1->name;
                if (playerTeam && team->Id == playerTeam->Id && postmanEngine) postmanEngine->SendNicknameMessage(*p, nickname);
                Logger::Log(p->Name + " gets a nickname!");
            }
        }
    }).get();
}

// Two random picks: one of the three most popular teams, then one of its three best-rated players.
// Shorter lists are used whole, and an empty one ends the method without a cover athlete. The
// player is marked whichever team he belongs to, but mail goes out only for the user's own.
void FootballSeason::SendQelCoverAthleteMessage(IPostmanEngine* postmanEngine, const TeamPtr& playerTeam) {
    auto teams = Ranked(ListTeams, [](const FootballTeam& t) { return t.Popularity(); });
    if (teams.empty()) return;
    if (teams.size() > COVER_CANDIDATES) teams.resize(COVER_CANDIDATES);
    const auto team = ListExtensions::Sample(teams);
    auto players = Ranked(team->ListPlayers, [](const FootballPlayer& p) { return p.GetPlayerRating(); });
    if (players.empty()) return;
    if (players.size() > COVER_CANDIDATES) players.resize(COVER_CANDIDATES);
    const auto player = ListExtensions::Sample(players);
    player->BecomesQelCoverAthlete();
    if (playerTeam && team->Id == playerTeam->Id && postmanEngine) postmanEngine->SendQelCoverMessage(*player, *team);
}

// CurrentDay has already moved on when the day routine calls this, so finishing day 3 votes the
// awards of day 4. All votes share one try block: a failing one is logged and skips those after
// it.
void FootballSeason::manageAwardsForPlayers(IStringProvider* context, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                            const std::string& playerTeamId) {
    const int day = CurrentDay;
    if (IsInPlayoffs() || IsPreseason || day == 0) return;
    try {
        const auto feed = DataContainer::Instance().GetPersonaEngine<FootballPersonaEngine>();
        if (!feed || !postmanEngine) return;
        if (day >= 1 && day <= POWER_RANKINGS_LAST_DAY) {
            // Every fourth day replaces the weekly vote with the monthly one: days 1, 2 and 3
            // elect players of the week, day 4 a player of the month.
            if (day % 4 != 0) FootballAwarder::voteForPlayersOfWeek(*this, *feed, playerTeamId, *postmanEngine);
            else FootballAwarder::voteForPlayerOfMonth(*this, *feed, playerTeamId, *postmanEngine);
            if (day == ALL_STAR_DAY && treskoEngine) FootballAwarder::VoteForAllStarPlayers(*this, *feed, *treskoEngine, *postmanEngine, playerTeamId);
        }
        if (day == POSITION_YEAR_DAY && context && treskoEngine)
            FootballAwarder::VoteForPositionsOfTheYear(*this, NonEmpty(context->GetStringArray("player_positions_acronyms")),
                                                       NonEmpty(context->GetStringArray("player_positions")), *feed, *postmanEngine, *treskoEngine);
        if (day == MVP_ELECTION_DAY) {
            FootballAwarder::VoteForMvpPlayers(*this, *feed, playerTeamId, *postmanEngine);
            FootballAwarder::voteForRookieOfYear(*this, *feed, playerTeamId, *postmanEngine);
        }
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void FootballSeason::ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId) {
    // Injuries also stay clear of the season's end: with 20 days, day 17 is 3 away and still
    // allowed, while day 18 is 2 away and is not.
    if (!AreInjuriesEnabled || IsOffseason || IsPreseason || IsInPlayoffs() || CurrentDay < INJURY_FIRST_DAY ||
        std::abs(DaysInSeason() - CurrentDay) < INJURY_CLEAR_OF_THE_END)
        return;
    // One roll covers the whole league, so a day brings at most one injury.
    if (RandomExtension::RollD100() >= PROBABILITY_OF_INJURY) return;
    std::vector<TeamPtr> teams = ListTeams;
    std::erase(teams, nullptr);
    if (teams.empty()) return;
    const auto team = ListExtensions::Sample(teams);
    if (team->ListPlayers.empty()) return;
    const auto player = ListExtensions::Sample(team->ListPlayers);
    // Drawing an empty slot or a legendary player uses up the day's injury; nobody else is drawn
    // instead.
    if (!player || player->IsLegendary()) return;
    player->GetAnInjury(0);
    // The computer's teams are reorganized around the injury at once, as is every team in
    // franchise mode. Otherwise the user's lineup is left alone and the user gets a report.
    if (team->Id != playerTeamId || IsFranchiseMode()) FootballTeamHelper::OrganizeTeam(*team);
    else if (postmanEngine) postmanEngine->SendInjuryReport(*team, *player);
    Logger::Log(player->Name + " got an injury for " + std::to_string(player->InjuryDays) + " days");
}

// Any one route is enough: five all-star titles, two MVP titles, legendary status, or a current
// all-star with at least 76 games and a rating of 91 or more.
bool FootballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    if (CountTitle(player, FootballPlayer::TITLE_PLAYER_ALL_STAR) > 4) return true;
    if (CountTitle(player, FootballPlayer::TITLE_PLAYER_MVP) > 1) return true;
    if (player.IsLegendary()) return true;
    return player.PlayedGames() > 75 && player.GetPlayerRating() >= 91 && player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
}

// Bonuses add up: a champion with 10 wins who is listed for both the playoffs and the finale
// scores 500 + 50 + 75 + 100 = 725. A team without a standings row throws instead of scoring zero.
int FootballSeason::GetSeasonScore(const std::string& teamId) const {
    const auto row = TeamStatsById(teamId);
    if (!row) throw std::invalid_argument("FootballSeason::GetSeasonScore: no standings row for " + teamId);
    const auto listed = [&](const std::vector<std::string>& ids) { return std::find(ids.begin(), ids.end(), teamId) != ids.end(); };
    int score = 50 * row->Wins;
    if (listed(ListPlayoffsTeamIds)) score += 50;
    if (listed(ListPlayoffsFinaleTeamIds)) score += 75;
    if (PlayoffsChampionTeamId == teamId) score += 100;
    return score;
}

void FootballSeason::addTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    const StandingsCalculator<FootballTeam> standings(ListTeams, ListTeamsStats);
    // The first team of each conference in the calculator's list takes the title, so the result
    // rests on that list's order. The break keeps it to one team per conference.
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST})
        for (const auto& team : standings.listTeams)
            if (team && team->Conference == conference) {
                team->AddAwardTitle(SportsTeam::AWARD_CONFERENCE_CHAMPION);
                break;
            }
    const bool hardMode = IsHardMode();
    if (!hardMode && std::find(ListPlayoffsTeamIds.begin(), ListPlayoffsTeamIds.end(), coachTeam.Id) != ListPlayoffsTeamIds.end())
        coachTeam.AddMoneyBonus(MONEY_BONUS_FOR_PLAYOFFS);
    const auto champion = getTeamById(PlayoffsChampionTeamId);
    if (!champion) return;
    // Reads the champion's titles as they are at the moment of the call, which is why this
    // season's cup is added only at the end of the method.
    const auto holds = [&](int award) {
        return std::find(champion->ListTeamTitles.begin(), champion->ListTeamTitles.end(), award) != champion->ListTeamTitles.end();
    };
    const bool mails = champion->Id == coachTeam.Id && !IsFranchiseMode() && postmanEngine;
    if (holds(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION)) {
        // At most one of these two awards is given per season. A champion with no earlier cup gets
        // neither, one with a cup but no Halbrin gets that, and one with both gets the Tavrel. A
        // champion already holding all three adds only another cup.
        if (!holds(SportsTeam::AWARD_HALBRIN_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_HALBRIN_AWARD);
            if (mails) postmanEngine->SendHalbrinAwardMessage(coachTeam);
        } else if (!holds(SportsTeam::AWARD_TAVREL_AWARD)) {
            champion->AddAwardTitle(SportsTeam::AWARD_TAVREL_AWARD);
            if (champion->Id == coachTeam.Id && !IsFranchiseMode()) {
                if (postmanEngine) postmanEngine->SendTavrelAwardMessage(coachTeam);
                // Paid only with the Tavrel award, to the user's team outside franchise and hard
                // mode, and even when there is no postman to send the message.
                if (!hardMode) coachTeam.AddMoneyBonus(MONEY_BONUS_FOR_CUP);
            }
        }
    }
    // Must stay below the award checks: added earlier, this cup would pass for a previous one and
    // a first-time champion would receive the Halbrin at once.
    champion->AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    champion->AddChampionTitleToPlayers();
}

} // namespace VexoEngine20
