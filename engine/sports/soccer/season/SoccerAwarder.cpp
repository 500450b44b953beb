/*
 * Runs the soccer votes as one pipeline: take the season's players, filter them, rank them by a
 * key, and give the title to the front one. The winner's team is then looked up for the message
 * and, in some votes, for challenge progress. Title and season fields are written whether or not
 * the text engines are present, because those only announce the result. The all-star contest and
 * the coach vote differ: one marks whole squads and draws a score, the other compares teams with
 * their projected points.
 */
#include "engine/sports/soccer/season/SoccerAwarder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/sports/soccer/game/SoccerGameHelper.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerStatsEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/sports/soccer/text/SoccerPostmanEngine.h"
#include "engine/sports/soccer/text/SoccerTreskoEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

using PlayerPtr = SoccerAwarder::PlayerPtr;
using Line = SoccerPlayer::PositionType;

// Sorts its own copy, highest key first, so the caller's list keeps its order. The stable sort
// leaves equal keys in season order: keys 5, 9, 9 come out as second, third, first player. The
// comparison must stay a strict >, since >= would break the ordering std::stable_sort requires.
template <class Key>
std::vector<PlayerPtr> Ranked(std::vector<PlayerPtr> players, Key key) {
    std::stable_sort(players.begin(), players.end(), [&](const PlayerPtr& a, const PlayerPtr& b) { return key(*a) > key(*b); });
    return players;
}

std::vector<PlayerPtr> Candidates(const SoccerSeason& season) { return season.GetAllListPlayers(); }

// Keeps the season order of the players that pass, which Ranked relies on to settle ties.
template <class Keep>
std::vector<PlayerPtr> Filtered(const SoccerSeason& season, Keep keep) {
    std::vector<PlayerPtr> kept;
    for (const auto& p : Candidates(season))
        if (keep(*p)) kept.push_back(p);
    return kept;
}

// Half the days played so far, rounded down: day 31 asks for 15 games. On days 0 and 1 the result
// is 0, so a test with >= then lets in players without a match.
int MinimumGames(const SoccerSeason& season) { return season.CurrentDay / 2; }

// Can be null, so the votes test it before they dereference it for a message.
const IStringProvider* Strings() { return DataContainer::Instance().StringProvider; }

void Advance(ChallengeType type) { ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1, true); }

int SeasonScore(const SoccerPlayer& p) { return p.GetSeasonGameScore(); }

} // namespace

PlayerPtr SoccerAwarder::VoteForPlayersOfWeek(SoccerSeason& season, BasePersonaEngine* persona, const std::string& playerTeamId,
                                              IPostmanEngine* postman) {
    // There is no filter here: anyone can win, even with a score of 0, and only an empty league
    // gives no winner.
    const auto ranked = Ranked(Candidates(season), [](const SoccerPlayer& p) { return p.LastGameScore; });
    if (ranked.empty()) return nullptr;
    const auto winner = ranked.front();
    Logger::Log("Player of the week GS: " + std::to_string(winner->LastGameScore));
    winner->AddTitle(SoccerPlayer::TITLE_PLAYER_WEEK);
    // Clears the scores of all players, not just the winner's, so that none counted in this vote
    // can win the next one. It has to come after the ranking and the log line, which still need
    // them.
    for (const auto& p : season.GetAllListPlayers()) p->LastGameScore = 0;
    const auto team = season.GetPlayerTeamById(winner->Id);
    if (persona && postman && team && Strings()) persona->AddPlayerOfTheWeekMessage(*Strings(), *winner, *team, *postman);
    // Challenge progress is given only when the winner plays for the team passed in as
    // playerTeamId.
    if (team && team->Id == playerTeamId) Advance(ChallengeType::PLAYER_WEEK_TITLE);
    return winner;
}

PlayerPtr SoccerAwarder::VoteForPlayerOfMonth(SoccerSeason& season, BasePersonaEngine* persona, const std::string&, IPostmanEngine* postman) {
    const int minimum = MinimumGames(season);
    // Goalies are left out here and in the MVP vote; VoteForGoalOfYear ranks them on their own.
    const auto ranked = Ranked(Filtered(season, [&](const SoccerPlayer& p) { return p.SeasonGames >= minimum && !p.IsGoalie(); }), SeasonScore);
    if (ranked.empty()) return nullptr;
    const auto winner = ranked.front();
    Logger::Log("Player of the month PS: " + std::to_string(winner->GetSeasonGameScore()));
    winner->AddTitle(SoccerPlayer::TITLE_PLAYER_MONTH);
    const auto team = season.GetPlayerTeamById(winner->Id);
    if (persona && postman && team && Strings()) persona->AddPlayerOfTheMonthMessage(*Strings(), *winner, *team, *postman);
    return winner;
}

PlayerPtr SoccerAwarder::VoteForMvpPlayer(SoccerSeason& season, BasePersonaEngine* persona, const std::string& playerTeamId,
                                          IPostmanEngine* postman) {
    const int minimum = MinimumGames(season);
    // Same filter and key as the monthly vote, so on the same day with the same stats both name
    // the same player.
    const auto ranked = Ranked(Filtered(season, [&](const SoccerPlayer& p) { return p.SeasonGames >= minimum && !p.IsGoalie(); }), SeasonScore);
    if (ranked.empty()) return nullptr;
    const auto winner = ranked.front();
    winner->AddTitle(SoccerPlayer::TITLE_MVP);
    const auto team = season.GetPlayerTeamById(winner->Id);
    if (persona && postman && team && Strings()) persona->AddMvpMessage(*Strings(), *winner, *team, *postman);
    if (team && team->Id == playerTeamId) Advance(ChallengeType::MVP_TITLE);
    // Keeps only the id; the title itself sits on the player.
    season.MvpPlayerId = winner->Id;
    return winner;
}

PlayerPtr SoccerAwarder::VoteForRookieOfYear(SoccerSeason& season, BasePersonaEngine* persona, const std::string&, IPostmanEngine* postman) {
    const int minimum = MinimumGames(season);
    const auto ranked = Ranked(Filtered(season,
                                        [&](const SoccerPlayer& p) {
                                            // Asks for more games than the minimum, not just as
                                            // many: with a minimum of 15 a rookie needs 16.
                                            // Goalies can win this one.
                                            return p.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE && p.SeasonGames > minimum;
                                        }),
                               SeasonScore);
    if (ranked.empty()) return nullptr;
    const auto winner = ranked.front();
    winner->AddTitle(SoccerPlayer::TITLE_ROOKIE_YEAR);
    const auto team = season.GetPlayerTeamById(winner->Id);
    // The team counts its rookie winners too, independent of any message.
    if (team) ++team->RookieYearCount;
    if (persona && postman && team && Strings()) persona->AddRotyMessage(*Strings(), *winner, *team, *postman);
    season.RotyPlayerId = winner->Id;
    return winner;
}

PlayerPtr SoccerAwarder::VoteForGoalOfYear(SoccerSeason& season, BasePersonaEngine*, const std::string&, IPostmanEngine* postman) {
    // Measured against the whole season's length rather than the current day, so the bar is the
    // same whenever the vote is held.
    const int minimum = season.DaysInSeason() / 2;
    const auto ranked = Ranked(Filtered(season, [&](const SoccerPlayer& p) { return p.IsGoalie() && p.SeasonGames >= minimum; }), SeasonScore);
    if (ranked.empty()) return nullptr;
    const auto winner = ranked.front();
    winner->AddTitle(SoccerPlayer::TITLE_GOAL_YEAR);
    // Only the soccer inbox writes this mail.
    if (auto* soccerPostman = dynamic_cast<SoccerPostmanEngine*>(postman))
        if (const auto team = season.GetPlayerTeamById(winner->Id)) soccerPostman->SendGoalOfYearMessage(*winner, *team);
    season.GoalYearPlayerId = winner->Id;
    return winner;
}

PlayerPtr SoccerAwarder::VoteForDefenderOfYear(SoccerSeason& season, BasePersonaEngine*, IPostmanEngine* postman, ITreskoEngine*,
                                               const std::string&) {
    // Ranks players of all positions by interceptions; the loop then stops at the first defender,
    // which is the best one. Midfielders or forwards ahead of him are passed over.
    const auto ranked = Ranked(Candidates(season), [](const SoccerPlayer& p) { return p.SeasonInterceptions; });
    for (const auto& p : ranked)
        if (p->Position == Line::Defense) {
            p->AddTitle(SoccerPlayer::TITLE_BEST_DEFENDER);
            if (auto* soccerPostman = dynamic_cast<SoccerPostmanEngine*>(postman))
                if (const auto team = season.GetPlayerTeamById(p->Id)) soccerPostman->SendBestDefenderMessage(*p, *team);
            return p;
        }
    // Reached when the league has no defender.
    return nullptr;
}

PlayerPtr SoccerAwarder::VoteForTripleCrown(SoccerSeason& season) {
    // No minimum of games and no position filter apply, so goals alone decide.
    const auto ranked = Ranked(Candidates(season), [](const SoccerPlayer& p) { return p.SeasonGoals; });
    if (ranked.empty()) return nullptr;
    ranked.front()->AddTitle(SoccerPlayer::TITLE_SCORING_TITLE);
    return ranked.front();
}

std::vector<PlayerPtr> SoccerAwarder::VoteForPositionPlayersOfTheYear(SoccerSeason& season, const std::vector<std::string>& positions,
                                                                      BasePersonaEngine* persona, IPostmanEngine* postman,
                                                                      ITreskoEngine* tresko, const std::string&) {
    // One ranking serves all three lines, since the first match for a position in it is that
    // position's best player.
    const auto ranked = Ranked(Candidates(season), SeasonScore);
    std::vector<PlayerPtr> winners;
    std::vector<IPostmanEngine::TeamPlayer> pairs;
    for (int slot = 0; slot < 3; ++slot) {
        // Slots 0 to 2 become position values 1 to 3, so this depends on the numbering of
        // PositionType.
        const auto line = static_cast<Line>(slot + 1);
        const auto it = std::find_if(ranked.begin(), ranked.end(), [&](const PlayerPtr& p) { return p->Position == line; });
        // A line without players is skipped, which means the result can hold fewer than three
        // winners and an index in it doesn't tell the position.
        if (it == ranked.end()) continue;
        (*it)->AddTitle(SoccerPlayer::TITLE_POSITION_YEAR);
        winners.push_back(*it);
        // A winner whose team isn't found stays in the result but is left out of the article.
        if (const auto team = season.GetPlayerTeamById((*it)->Id)) pairs.emplace_back(team, *it);
    }
    if (persona && tresko && postman && !pairs.empty())
        if (const auto reporter = persona->GetRandomReporter()) {
            const std::string article = tresko->CreateArticleAboutPositionPlayersOfYear(*reporter, pairs, positions, positions);
            postman->SendPositionPlayersOfYearMessage(article);
        }
    return winners;
}

SoccerAwarder::AllStarScore SoccerAwarder::AllStarGameScore(double youngAverage, int youngDraw, double veteranAverage, int veteranDraw) {
    AllStarScore score;
    // The fraction is cut after the draw is added: an average of 120 with a draw of 1 is 2.4 + 1 =
    // 3.4, so 3 goals.
    score.Young = std::min(ALL_STAR_SCORE_CAP, static_cast<int>(youngAverage / 50 + youngDraw));
    score.Veteran = std::min(ALL_STAR_SCORE_CAP, static_cast<int>(veteranAverage / 50 + veteranDraw));
    // Runs after the cap, so 4:4 becomes 4:5 and the veterans can end one above it.
    if (score.Young == score.Veteran) score.Veteran = score.Young + 1;
    return score;
}

SoccerAwarder::AllStarScore SoccerAwarder::VoteForAllStarPlayers(IStringProvider* context, SoccerSeason& season, BasePersonaEngine* persona,
                                                                 ITreskoEngine* tresko, IPostmanEngine* postman, const std::string&) {
    // Does two jobs in one pass: marks each squad member as an all-star and averages the season
    // scores. Call it once per squad, or the members are marked again. An empty squad averages 0
    // instead of dividing by zero.
    const auto average = [](const auto& squad) {
        double sum = 0;
        for (const auto& pair : squad) {
            pair.Item2->BecomesAllStar();
            sum += pair.Item2->GetSeasonGameScore();
        }
        return squad.empty() ? 0.0 : sum / static_cast<double>(squad.size());
    };
    const auto young = SoccerStatsEngine::GetAllStarPlayers(season, true);
    const auto veterans = SoccerStatsEngine::GetAllStarPlayers(season, false);
    const double youngAverage = average(young);
    const double veteranAverage = average(veterans);
    const int youngDraw = RandomExtension::NextInt(0, 3);
    const int veteranDraw = RandomExtension::NextInt(0, 3);
    const auto score = AllStarGameScore(youngAverage, youngDraw, veteranAverage, veteranDraw);
    auto* article = dynamic_cast<SoccerTreskoEngine*>(tresko);
    // The squads are marked and the score is settled by now, so a missing text engine costs only
    // the article.
    if (!context || !persona || !article || !postman) return score;
    // The scores are never equal here, so "not fewer" for the veterans means they won.
    const std::string winner = context->GetString(score.Veteran < score.Young ? "legends_contest_orvalents_team" : "legends_contest_legends_team");
    const std::string scoreText = context->GetString("dash_formatter", score.Young, score.Veteran);
    // Works on a copy, so sorting by wins leaves the season's own table order alone.
    auto rows = season.ListTeamsStats;
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    // Coach of the team at rank i by wins; a league with too few rows or an unknown team gives an
    // empty name.
    const auto coach = [&](size_t i) {
        const auto team = i < rows.size() ? season.getTeamById(rows[i]->TeamId) : nullptr;
        return team ? team->CoachName : std::string();
    };
    const auto pairs = [](const auto& squad) {
        std::vector<ITreskoEngine::TeamPlayer> list;
        for (const auto& pair : squad) list.emplace_back(pair.Item1, pair.Item2);
        return list;
    };
    if (const auto reporter = persona->GetRandomReporter()) {
        const std::string id = article->CreateArticleAboutAllStarGame(*reporter, pairs(young), pairs(veterans), scoreText, winner,
                                                                      season.LegendsContestCity, coach(0), coach(1));
        postman->SendLegendsContestMessage(id);
    }
    return score;
}

std::vector<PlayerPtr> SoccerAwarder::SendBestPlayersWorldRanking(SoccerSeason& season, IPostmanEngine* postman) {
    auto ranked = Ranked(Filtered(season, [](const SoccerPlayer& p) { return p.ListSeasonWars.size() > 1; }),
                         [](const SoccerPlayer& p) { return p.GetBestPlayerWorldScore(); });
    // The size check matters: resize on a shorter list would pad it with null players.
    if (ranked.size() > WORLD_RANKING_SIZE) ranked.resize(WORLD_RANKING_SIZE);
    if (auto* soccerPostman = dynamic_cast<SoccerPostmanEngine*>(postman)) soccerPostman->SendBestPlayersWorldRankingMessage(season, ranked);
    return ranked;
}

std::string SoccerAwarder::VoteForCoachOfTheYear(SoccerSeason& season, const PlayerProfile* player, IPostmanEngine* postman) {
    std::shared_ptr<SoccerTeam> winner;
    double best = 0;
    for (const auto& team : season.ListTeams) {
        const auto row = season.GetSoccerTeamStatsById(team->Id);
        const int points = row ? row->GetSeasonPoints() : 0;
        const double projection = SoccerGameHelper::GetPythagoreanProjection(*team);
        Logger::Log(Platform::Format("{0} was projected at {1} points but has {2}", team->City, projection, points));
        // The 100 shifts the scale, so a team short of its projection can still win: 60 points
        // against 70.5 give 89.5. A team 100 or more points short cannot, as best starts at 0.
        const double value = points - projection + 100;
        // A team without goals either way has no projection and cannot win.
        if (std::isnan(value)) continue;
        // Strictly greater, so the earlier team in ListTeams keeps a tie.
        if (value > best) {
            best = value;
            winner = team;
        }
    }
    if (!winner) return {};
    // The award title and the challenge are reserved for the profile's own team; history and mail
    // follow for any winner.
    if (player && winner->Id == player->TeamId) {
        winner->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        Advance(ChallengeType::COTY_TITLE);
    }
    season.SetCoachYearForHistory(*winner);
    if (postman) postman->SendCoachOfTheYearAwardMessage(*winner);
    return winner->Id;
}

} // namespace VexoEngine20
