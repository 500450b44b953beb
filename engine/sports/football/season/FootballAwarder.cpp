/*
 * Hands out the football season's awards and announces them. Most player votes share one path:
 * Where filters the season's players, RankedBy sorts them by a score, the front one gets a title
 * on the player object, and the persona engine or the postman is told. The all-star and position
 * votes instead pick a group and send an article id, while the coach vote compares teams through
 * CoachScore. The weekly vote ranks on lastGameScore and resets it for its candidates; the other
 * player votes read SeasonGamescore and leave it alone.
 */
#include "engine/sports/football/season/FootballAwarder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/Logger.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/sports/football/game/FootballGameHelper.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/football/text/FootballPersonaEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

using PlayerPtr = FootballTeam::PlayerPtr;
using Players = std::vector<PlayerPtr>;

// Looked up only when a message is about to be written, so a vote that ends without a winner never
// needs the provider. Throws instead of handing back a null reference.
const IStringProvider& ContainerStrings() {
    const auto* strings = DataContainer::Instance().StringProvider;
    if (!strings) throw std::logic_error("the football awards need the data container's string provider");
    return *strings;
}

// Highest score first. The list is taken by value, so the caller's order is untouched, and the
// stable sort lets the earlier player win a tie: scores 10, 30, 30 come out as second, third,
// first. The comparison must stay strict, since >= would break the ordering std::stable_sort
// requires. Entries are dereferenced, so none may be null.
template <class Measure>
Players RankedBy(Players players, Measure measure) {
    std::stable_sort(players.begin(), players.end(), [&](const PlayerPtr& a, const PlayerPtr& b) { return measure(*a) > measure(*b); });
    return players;
}

// Drops null entries before calling keep, which makes the result fit for RankedBy. Season order is
// kept, and that order settles ties later.
template <class Keep>
Players Where(const FootballSeason& season, Keep keep) {
    Players kept;
    for (const auto& p : season.GetAllListPlayers())
        if (p && keep(*p)) kept.push_back(p);
    return kept;
}

int32_t SeasonScore(const FootballPlayer& p) { return p.SeasonGamescore; }
int32_t WeekScore(const FootballPlayer& p) { return p.lastGameScore; }

void CompleteChallenge(ChallengeType type) { ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1, true); }

// Pairs each player with his current team in the order given. A player whose team cannot be found
// is left out, so the result can be shorter than the input, or empty.
std::vector<ITreskoEngine::TeamPlayer> ForArticle(const FootballSeason& season, const Players& players) {
    std::vector<ITreskoEngine::TeamPlayer> pairs;
    for (const auto& p : players)
        if (const auto team = season.GetPlayerTeamById(p->Id)) pairs.emplace_back(team, p);
    return pairs;
}

} // namespace

void FootballAwarder::voteForPlayersOfWeek(FootballSeason& season, FootballPersonaEngine& personaEngine, const std::string& playerTeamId,
                                           IPostmanEngine& postmanEngine) {
    const auto candidates = RankedBy(Where(season, [](const FootballPlayer& p) { return p.lastGameScore > 0; }), WeekScore);
    if (candidates.empty()) return;
    const auto& winner = candidates.front();
    winner->AddTitle(FootballPlayer::TITLE_PLAYER_WEEK);
    Logger::Log(PLAYER_OF_THE_WEEK_LOG + std::to_string(winner->lastGameScore));
    // Must follow the ranking and the log line, which both read lastGameScore. Only candidates are
    // reset; a player at zero or below was filtered out and keeps his value.
    for (const auto& p : candidates) p->ResetLastGamescore();
    const auto team = season.GetPlayerTeamById(winner->Id);
    if (team) personaEngine.AddPlayerOfTheWeekMessage(ContainerStrings(), *winner, *team, postmanEngine);
    // The challenge counts only when the winner plays for the team whose id was passed in; the
    // title and message go to a winner from any team.
    if (team && team->Id == playerTeamId) CompleteChallenge(ChallengeType::PLAYER_WEEK_TITLE);
}

void FootballAwarder::voteForPlayerOfMonth(FootballSeason& season, FootballPersonaEngine& personaEngine, const std::string&,
                                           IPostmanEngine& postmanEngine) {
    const auto candidates = RankedBy(Where(season, [](const FootballPlayer& p) { return p.SeasonGamescore > 0; }), SeasonScore);
    if (candidates.empty()) return;
    const auto& winner = candidates.front();
    winner->AddTitle(FootballPlayer::TITLE_PLAYER_MONTH);
    if (const auto team = season.GetPlayerTeamById(winner->Id))
        personaEngine.AddPlayerOfTheMonthMessage(ContainerStrings(), *winner, *team, postmanEngine);
}

void FootballAwarder::VoteForAllStarPlayers(FootballSeason& season, FootballPersonaEngine& personaEngine, ITreskoEngine& treskoEngine,
                                            IPostmanEngine& postmanEngine, const std::string&) {
    // Indexed by the conference constants, so those must be 0 and 1; further down slot 0 is handed
    // to the article as west and slot 1 as east.
    Players picks[2];
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        Players pool;
        for (const auto& team : season.ListTeams)
            if (team && team->Conference == conference)
                for (const auto& p : team->ListPlayers)
                    if (p && p->SeasonGames > ALL_STAR_MIN_GAMES) pool.push_back(p);
        const auto ranked = RankedBy(pool, SeasonScore);
        Players offence, defence;
        // Walks from best to worst, so each side fills with its top scorers. Once one side is full
        // its later players are passed over while the other keeps filling; a short pool simply
        // gives a shorter side.
        for (const auto& p : ranked) {
            if (p->isOffensive() && offence.size() < ALL_STARS_PER_SIDE) offence.push_back(p);
            else if (p->isDefensive() && defence.size() < ALL_STARS_PER_SIDE) defence.push_back(p);
        }
        auto& side = picks[conference];
        side = offence;
        side.insert(side.end(), defence.begin(), defence.end());
    }
    for (const auto& side : picks)
        for (const auto& p : side) p->BecomesAllStar();

    std::vector<std::shared_ptr<SportsTeamStats>> rows;
    for (const auto& row : season.ListTeamsStats)
        if (row) rows.push_back(row);
    // rows[0] and rows[1] are read below for the coaches' names, so fewer than two non-null rows
    // cannot go on.
    if (rows.size() < 2) throw std::invalid_argument("the all-star game needs two standings rows for its coaches");
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    const auto coachOf = [&](const SportsTeamStats& row) {
        const auto team = season.getTeamById(row.TeamId);
        return team ? team->CoachName : std::string();
    };
    const auto west = ForArticle(season, picks[0]);
    const auto east = ForArticle(season, picks[1]);
    // The players are all-stars by now; only the article and its messages are skipped when a
    // conference has nobody to show.
    if (west.empty() || east.empty()) return;
    const auto reporter = personaEngine.GetRandomReporter();
    const PersonaCommentator journalist = reporter ? *reporter : PersonaCommentator{};
    // The article has to exist first, as its id is used both to fetch the title for the post and
    // for the inbox message.
    const std::string articleId = treskoEngine.CreateArticleAboutAllStarGame(journalist, west, east, coachOf(*rows[0]), coachOf(*rows[1]));
    if (const auto article = treskoEngine.GetArticleById(articleId))
        personaEngine.AddGenericMessage(journalist, article->Title, true, ALL_STAR_POST_PRIORITY, std::string());
    postmanEngine.SendLegendsContestMessage(articleId);
}

void FootballAwarder::VoteForPositionsOfTheYear(FootballSeason& season, const std::vector<std::string>& positionsAcronyms,
                                                const std::vector<std::string>& positions, IPersonaEngine& personaEngine,
                                                IPostmanEngine& postmanEngine, ITreskoEngine& treskoEngine) {
    // Positions already awarded. Since players come best first, the first one seen at a position
    // is its winner. With two entries in positions and ranked players at position 4 (90 points), 4
    // (80) and 7 (60), the first and third are kept.
    std::vector<int32_t> taken;
    Players kept;
    for (const auto& p : RankedBy(season.GetAllListPlayers(), SeasonScore)) {
        if (taken.size() >= positions.size()) break;
        if (p->SeasonGamescore <= 0 || std::find(taken.begin(), taken.end(), p->playerPosition) != taken.end()) continue;
        taken.push_back(p->playerPosition);
        kept.push_back(p);
    }
    for (const auto& p : kept) p->AddTitle(FootballPlayer::TITLE_PLAYER_POSITION_YEAR);
    const auto reporter = personaEngine.GetRandomReporter();
    const std::string articleId = treskoEngine.CreateArticleAboutPositionPlayersOfYear(reporter ? *reporter : PersonaCommentator{},
                                                                                       ForArticle(season, kept), positionsAcronyms, positions);
    postmanEngine.SendPositionPlayersOfYearMessage(articleId);
}

void FootballAwarder::VoteForMvpPlayers(FootballSeason& season, FootballPersonaEngine& personaEngine, const std::string& playerTeamId,
                                        IPostmanEngine& postmanEngine) {
    auto ballot = RankedBy(Where(season, [](const FootballPlayer& p) { return p.SeasonGamescore > 0; }), SeasonScore);
    if (ballot.empty()) return;
    // Only ever shrinks the ballot. It is done before winner is bound, and it limits how many
    // runners-up get the candidate title.
    if (ballot.size() > MVP_BALLOT_SIZE) ballot.resize(MVP_BALLOT_SIZE);
    const auto& winner = ballot.front();
    winner->AddTitle(FootballPlayer::TITLE_PLAYER_MVP);
    for (size_t i = 1; i < ballot.size(); ++i) ballot[i]->AddTitle(FootballPlayer::TITLE_PLAYER_MVP_CANDIDATE);
    const auto team = season.GetPlayerTeamById(winner->Id);
    if (team) personaEngine.AddMvpMessage(ContainerStrings(), *winner, *team, postmanEngine);
    if (team && team->Id == playerTeamId) CompleteChallenge(ChallengeType::MVP_TITLE);
    // Recorded even when the winner's team was not found, unlike the message and the challenge.
    season.SetMvpPlayersForHistory(*winner);
}

void FootballAwarder::voteForRookieOfYear(FootballSeason& season, FootballPersonaEngine& personaEngine, const std::string&,
                                          IPostmanEngine& postmanEngine) {
    // The same season score as the MVP vote, narrowed to players at rookie level, so one player
    // can win both.
    const auto rookies = RankedBy(Where(season, [](const FootballPlayer& p) {
                                      return p.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE && p.SeasonGamescore > 0;
                                  }),
                                  SeasonScore);
    if (rookies.empty()) return;
    const auto& winner = rookies.front();
    winner->AddTitle(FootballPlayer::TITLE_PLAYER_ROTY);
    if (const auto team = season.GetPlayerTeamById(winner->Id)) personaEngine.AddRotyMessage(ContainerStrings(), *winner, *team, postmanEngine);
}

// Enough wins score as the win count itself. Below that, a team past HALF_SEASON_DAYS wins scores
// by how far it beat its projection: 0.70 against a projected 0.55 gives 0.15, and falling short
// gives a negative number. A missing row or team, or too few wins, gives 0.
double FootballAwarder::CoachScore(const FootballSeason& season, const std::string& teamId) {
    const auto row = season.getTeamStatsById(teamId);
    const auto team = season.getTeamById(teamId);
    if (!row || !team) return 0;
    if (row->Wins >= COACH_WINS_OUTRIGHT) return row->Wins;
    if (row->Wins > HALF_SEASON_DAYS) return row->Percentage() - FootballGameHelper::GetPythagoreanProjection(*team);
    return 0;
}

void FootballAwarder::VoteForCoachOfTheYear(FootballSeason& season, const SportsTeam& coachTeam, IPostmanEngine& postmanEngine) {
    FootballSeason::TeamPtr winner;
    // Starting at 0 with a strict comparison means a team scoring zero or less can never win, and
    // the earlier team keeps a tie. If nobody scores above 0 there is no award this time.
    double best = 0;
    for (const auto& team : season.GetListTeams()) {
        if (!team) continue;
        const double score = CoachScore(season, team->Id);
        if (score > best) {
            best = score;
            winner = team;
        }
    }
    if (!winner) return;
    // The award title and the challenge are for coachTeam alone; history and the inbox message
    // below cover a winner from any team.
    if (winner->Id == coachTeam.Id) {
        winner->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        CompleteChallenge(ChallengeType::COTY_TITLE);
    }
    season.SetCoachYearForHistory(*winner);
    postmanEngine.SendCoachOfTheYearAwardMessage(*winner);
}

} // namespace VexoEngine20
