/*
 * Chooses the award winners by filtering the league's players, ranking them by one value and
 * taking the top. The title is written on the player first; the feed, the inbox and the challenges
 * are told afterwards where an award has them, so a missing engine costs the message but not the
 * title. The votes read the season's running figures directly and have to be held while those
 * still stand. The coach's award ranks clubs instead, from the standings rows and a score of its
 * own.
 */
#include "engine/sports/hockey/season/HockeyAwarder.h"

#include <algorithm>
#include <functional>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/sports/hockey/game/HockeyGameHelper.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

using PlayerPtr = HockeyAwarder::PlayerPtr;
using PlayerList = std::vector<PlayerPtr>;

// The league's players in league order, those the filter keeps.
PlayerList Players(const HockeySeason& season, const std::function<bool(const HockeyPlayer&)>& keep = {}) {
    // With no filter given, the empty function lets every non-null player through.
    PlayerList players;
    for (const auto& p : season.GetAllListPlayers())
        if (p && (!keep || keep(*p))) players.push_back(p);
    return players;
}

// Highest first; equal values keep the league order.
PlayerList Ranked(PlayerList players, const std::function<double(const HockeyPlayer&)>& value) {
    // Sorts its own copy, so the caller's list keeps its order and can be ranked again by another
    // value.
    std::stable_sort(players.begin(), players.end(), [&](const PlayerPtr& a, const PlayerPtr& b) { return value(*a) > value(*b); });
    return players;
}

// On a tie the winner is the player who comes first in the list passed in. An empty list gives
// null, which callers check unless they already know it has players.
PlayerPtr Best(const PlayerList& players, const std::function<double(const HockeyPlayer&)>& value) {
    const auto ranked = Ranked(players, value);
    return ranked.empty() ? nullptr : ranked.front();
}

double SeasonPs(const HockeyPlayer& p) { return p.GetSeasonPs(); }

void AdvanceChallenges(const HockeySeason& season, const HockeyPlayer& winner, const std::string& playerTeamId, ChallengeType type) {
    // Goes by the club the winner belongs to at the time of the vote. A winner without a club, or
    // with another one, advances nothing.
    const auto team = season.GetPlayerTeamById(winner.Id);
    if (team && team->Id == playerTeamId) ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1, true);
}

// Posts an award message when the feed, the inbox and the strings are there.
template <class Post>
void Announce(const HockeySeason& season, const HockeyPlayer& winner, BasePersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
              Post post) {
    // The title has been given before this runs, so a missing piece here just leaves out the
    // message.
    const auto* strings = DataContainer::Instance().StringProvider;
    const auto team = season.GetPlayerTeamById(winner.Id);
    if (personaEngine && postmanEngine && strings && team) post(*personaEngine, *strings, *team, *postmanEngine);
}

} // namespace

PlayerPtr HockeyAwarder::VoteForPlayersOfWeek(HockeySeason& season, BasePersonaEngine* personaEngine, const std::string& playerTeamId,
                                              IPostmanEngine* postmanEngine) {
    const auto winner = Best(Players(season), [](const HockeyPlayer& p) { return p.LastGameScore; });
    if (!winner) return nullptr;
    Logger::Log("Player of the week GS: " + std::to_string(winner->LastGameScore));
    winner->AddTitle(HockeyPlayer::TITLE_PLAYER_WEEK);
    // Clears the whole league's scores so that the next vote counts only games played after this
    // one. It has to follow the choice and the log line, which still read them.
    for (const auto& p : Players(season)) p->LastGameScore = 0;
    Announce(season, *winner, personaEngine, postmanEngine, [&](auto& feed, auto& strings, auto& team, auto& inbox) {
        feed.AddPlayerOfTheWeekMessage(strings, *winner, team, inbox);
    });
    AdvanceChallenges(season, *winner, playerTeamId, ChallengeType::PLAYER_WEEK_TITLE);
    return winner;
}

PlayerPtr HockeyAwarder::VoteForPlayerOfMonth(HockeySeason& season, BasePersonaEngine* personaEngine, const std::string&,
                                              IPostmanEngine* postmanEngine) {
    // A player must have appeared on at least half of the days so far: on day 61 the minimum is 30
    // games. It keeps a short hot streak from winning.
    const int minimum = season.CurrentDay / 2;
    // The value is the one of the whole season to date, not of the last month, so the same player
    // can win repeatedly.
    const auto winner = Best(Players(season, [&](const HockeyPlayer& p) { return p.SeasonGames >= minimum; }), SeasonPs);
    if (!winner) return nullptr;
    Logger::Log("Player of the month PS: " + Platform::Format("{0}", winner->GetSeasonPs()));
    winner->AddTitle(HockeyPlayer::TITLE_PLAYER_MONTH);
    Announce(season, *winner, personaEngine, postmanEngine, [&](auto& feed, auto& strings, auto& team, auto& inbox) {
        feed.AddPlayerOfTheMonthMessage(strings, *winner, team, inbox);
    });
    return winner;
}

// Returns the western team first and the eastern second. It also marks the players as All-Stars,
// so each call counts as a selection; the overload with the engines calls this one and needs no
// second call.
std::vector<std::vector<PlayerPtr>> HockeyAwarder::VoteForAllStarPlayers(HockeySeason& season) {
    std::vector<std::vector<PlayerPtr>> teams;
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        PlayerList pool;
        for (const auto& club : season.ListTeams)
            if (club && club->Conference == conference)
                for (const auto& p : club->ListPlayers)
                    if (p && p->SeasonGames > ALL_STAR_MIN_GAMES) pool.push_back(p);
        const auto ranked = Ranked(pool, SeasonPs);
        // Limited to the players there are, as the end iterator would otherwise run past a short
        // ranking.
        PlayerList members(ranked.begin(), ranked.begin() + std::min<std::ptrdiff_t>(ALL_STAR_TEAM_SIZE, static_cast<std::ptrdiff_t>(ranked.size())));
        // A team needs a goalie. If none made it on merit, the best one further down is added on
        // top of the usual size and nobody is dropped; with no qualifying goalie at all the team
        // stays without one.
        if (std::none_of(members.begin(), members.end(), [](const PlayerPtr& p) { return p->IsGoalie(); })) {
            const auto goalie = std::find_if(ranked.begin() + static_cast<std::ptrdiff_t>(members.size()), ranked.end(),
                                             [](const PlayerPtr& p) { return p->IsGoalie(); });
            if (goalie != ranked.end()) members.push_back(*goalie);
        }
        teams.push_back(std::move(members));
    }
    // Done after both teams are settled, so that marking a player can't influence the choice.
    for (const auto& team : teams)
        for (const auto& p : team) p->BecomesAllStar();
    return teams;
}

std::vector<std::vector<PlayerPtr>> HockeyAwarder::VoteForAllStarPlayers(HockeySeason& season, BasePersonaEngine* personaEngine,
                                                                         ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                                                         const std::string&) {
    auto teams = VoteForAllStarPlayers(season);
    // The sheets by each member's current club's conference.
    std::vector<ITreskoEngine::TeamPlayer> west, east;
    for (const auto& team : teams)
        for (const auto& p : team) {
            // Looked up again because the chosen lists hold players without their clubs. A player
            // with no club is left off the sheets but stays in the returned teams.
            const auto club = season.GetPlayerTeamById(p->Id);
            if (!club) continue;
            if (club->Conference == SportsTeam::CONFERENCE_WEST) west.push_back({club, p});
            else if (club->Conference == SportsTeam::CONFERENCE_EAST) east.push_back({club, p});
        }
    // A copy is cleaned and sorted, which leaves the season's own rows in their order.
    auto rows = season.ListTeamsStats;
    std::erase(rows, nullptr);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    // The two coaches are those of the clubs with the most wins in the whole league, whatever
    // their conference. A missing row or club gives an empty name.
    const auto coachOf = [&](size_t i) {
        const auto club = i < rows.size() ? season.getTeamById(rows[i]->TeamId) : nullptr;
        return club ? club->CoachName : std::string();
    };
    // The teams are already chosen and marked, so returning here skips nothing but the publicity.
    if (!personaEngine || !treskoEngine) return teams;
    const auto reporter = personaEngine->GetRandomReporter();
    if (!reporter) return teams;
    const std::string articleId = treskoEngine->CreateArticleAboutAllStarGame(*reporter, west, east, coachOf(0), coachOf(1));
    if (const auto article = treskoEngine->GetArticleById(articleId))
        personaEngine->AddGenericMessage(*reporter, article->Title, true, ALL_STAR_POST_PRIORITY, std::string());
    // Sent with the article's id even if the article wasn't found for the feed post above.
    if (postmanEngine) postmanEngine->SendLegendsContestMessage(articleId);
    return teams;
}

std::vector<PlayerPtr> HockeyAwarder::VoteForMvpPlayer(HockeySeason& season, BasePersonaEngine* personaEngine,
                                                       const std::string& playerTeamId, IPostmanEngine* postmanEngine) {
    auto ranked = Ranked(Players(season), SeasonPs);
    // The first becomes MVP and up to three others become candidates; a smaller league simply
    // gives fewer.
    if (ranked.size() > 4) ranked.resize(4);
    if (ranked.empty()) return ranked;
    // Refers into ranked, so that list must not be resized or reordered from here on.
    const auto& mvp = ranked.front();
    mvp->AddTitle(HockeyPlayer::TITLE_MVP);
    for (size_t i = 1; i < ranked.size(); ++i) ranked[i]->AddTitle(HockeyPlayer::TITLE_MVP_CANDIDATE);
    Announce(season, *mvp, personaEngine, postmanEngine, [&](auto& feed, auto& strings, auto& team, auto& inbox) {
        feed.AddMvpMessage(strings, *mvp, team, inbox);
    });
    // The club keeps its own tally beside the player's title, and the season remembers the
    // winner's id.
    if (const auto team = season.GetPlayerTeamById(mvp->Id)) ++team->MvpCount;
    season.MvpPlayerId = mvp->Id;
    AdvanceChallenges(season, *mvp, playerTeamId, ChallengeType::MVP_TITLE);
    return ranked;
}

PlayerPtr HockeyAwarder::VoteForRookieOfYear(HockeySeason& season, BasePersonaEngine* personaEngine, const std::string&,
                                             IPostmanEngine* postmanEngine) {
    // No minimum of games applies: any player at rookie level stands, whichever club he is with.
    const auto winner = Best(Players(season, [](const HockeyPlayer& p) { return p.PlayerLevel == HockeyPlayer::PLAYER_LEVEL_ROOKIE; }), SeasonPs);
    if (!winner) return nullptr;
    winner->AddTitle(HockeyPlayer::TITLE_ROOKIE_YEAR);
    if (const auto team = season.GetPlayerTeamById(winner->Id)) ++team->RookieYearCount;
    Announce(season, *winner, personaEngine, postmanEngine, [&](auto& feed, auto& strings, auto& team, auto& inbox) {
        feed.AddRotyMessage(strings, *winner, team, inbox);
    });
    return winner;
}

PlayerPtr HockeyAwarder::VoteForGoalOfYear(HockeySeason& season) {
    // Only goalies stand for this one. The title is given without any message or challenge.
    const auto winner = Best(Players(season, [](const HockeyPlayer& p) { return p.IsGoalie(); }), SeasonPs);
    if (winner) winner->AddTitle(HockeyPlayer::TITLE_GOAL_YEAR);
    return winner;
}

void HockeyAwarder::VoteForStatsTitle(HockeySeason& season) {
    const auto eligible = Players(season, [](const HockeyPlayer& p) { return p.SeasonGames > STATS_TITLE_MIN_GAMES; });
    // Past this check the list has at least one player, so the three Best calls below can't give
    // null and are used directly.
    if (eligible.empty()) return;
    Best(eligible, [](const HockeyPlayer& p) { return p.SeasonGoals; })->AddTitle(HockeyPlayer::TITLE_GOALS_TITLE);
    Best(eligible, [](const HockeyPlayer& p) { return p.SeasonAssists; })->AddTitle(HockeyPlayer::TITLE_ASSISTS_TITLE);
    // The three titles are decided separately, so one player may take them all.
    Best(eligible, [](const HockeyPlayer& p) { return p.SeasonGoals + p.SeasonAssists; })->AddTitle(HockeyPlayer::TITLE_POINTS_TITLE);
    PlayerList defenders;
    for (const auto& p : eligible)
        if (p->IsDefensivePlayer()) defenders.push_back(p);
    // Eligible players may include no defenceman, so unlike the calls above this result is tested.
    if (const auto best = Best(defenders, [](const HockeyPlayer& p) { return p.GetSeasonDps(); }))
        best->AddTitle(HockeyPlayer::TITLE_DEFENDER_TITLE);
}

// Scores a club in one of two ways. An outstanding record counts with the wins themselves: 56 wins
// against a second best of 45 scores 56. A club with more wins than half a season is otherwise
// scored by how far its percentage beats its projection, which can be negative. A club without a
// standings row scores 0.
double HockeyAwarder::CoachOfTheYearScore(const HockeySeason& season, const HockeyTeam& team, int secondBestWins) {
    const auto row = season.GetHockeyTeamStatsById(team.Id);
    if (!row) return 0;
    const int wins = row->Wins;
    // Only the leader can be ten wins clear of the second best; any other club gets through this
    // test with 70 wins alone.
    if (wins >= 70 || wins >= secondBestWins + 10) return wins;
    if (wins > HALF_SEASON) return row->Percentage() - HockeyGameHelper::GetPythagoreanProjection(team);
    return 0;
}

std::shared_ptr<HockeyTeam> HockeyAwarder::VoteForCoachOfTheYear(HockeySeason& season, const std::string& playerTeamId,
                                                                 IPostmanEngine* postmanEngine) {
    auto rows = season.ListTeamsStats;
    std::erase(rows, nullptr);
    // The second row is read below, so fewer than two leave nothing to compare.
    if (rows.size() < 2) return nullptr;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    // When two clubs share the lead this equals the leader's wins, and neither has a margin.
    const int secondBest = rows[1]->Wins;
    std::shared_ptr<HockeyTeam> coach;
    double best = 0;
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        const double score = CoachOfTheYearScore(season, *team, secondBest);
        // Starting from 0 with a strict comparison, a club scoring 0 or less can't win, and the
        // first club in the league's list wins a tie. If nobody scores above 0 there is no award.
        if (score > best) {
            best = score;
            coach = team;
        }
    }
    if (!coach) return nullptr;
    // The award title and the challenge are kept for the user's club, while the history entry and
    // the inbox message below are made for any winner.
    if (coach->Id == playerTeamId) {
        coach->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        ChallengesEngine::GetInstance().SetProgressToChallengesOfType(ChallengeType::COTY_TITLE, 1, true);
    }
    season.SetCoachYearForHistory(*coach);
    if (postmanEngine) postmanEngine->SendCoachOfTheYearAwardMessage(*coach);
    return coach;
}

} // namespace VexoEngine20
