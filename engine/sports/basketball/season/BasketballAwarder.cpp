/*
 * Picks award winners by filtering the league's players, ranking them with a measure function and
 * taking the front of the result. The private helpers do the filtering and ranking; the public
 * methods add eligibility rules, write titles and send the news. The season arrives as const, yet
 * its entries point at the league's own players, so titles written on a ranked copy reach the
 * league. Coach of the year is chosen from teams and standings rows instead of the player ranking.
 */
#include "engine/sports/basketball/season/BasketballAwarder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/Logger.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/sports/basketball/text/BasketballPersonaEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/feed/IPersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

using TeamAndPlayer = BasketballLeague::TeamAndPlayer;
using Candidates = std::vector<TeamAndPlayer>;
using Measure = double (*)(const BasketballPlayer&);

// The elections that need these texts call this before writing any title, so a missing provider
// throws while the players are still unchanged.
const IStringProvider& ContainerStrings() {
    const auto* strings = DataContainer::Instance().StringProvider;
    if (!strings) throw std::logic_error("the awards need the data container's string provider");
    return *strings;
}

// Highest measure first; equal measures keep the league's order.
Candidates RankedBy(Candidates candidates, Measure measure) {
    // Each measure is computed once and stored beside its entry, so sorting compares plain numbers
    // instead of recalculating averages at every comparison.
    struct Ranked {
        TeamAndPlayer entry;
        double value;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(candidates.size());
    for (auto& c : candidates) {
        // The value must be read before the entry is moved away on the next line, because the move
        // may leave Item2 empty.
        const double value = measure(*c.Item2);
        ranked.push_back({std::move(c), value});
    }
    // The comparison has to stay strict: with >= two equal players would each come before the
    // other, which breaks the sort's contract and the tie order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    Candidates sorted;
    sorted.reserve(ranked.size());
    for (auto& r : ranked) sorted.push_back(std::move(r.entry));
    return sorted;
}

// The first of the ranking, or an empty pair without candidates.
TeamAndPlayer Best(Candidates candidates, Measure measure) {
    auto ranked = RankedBy(std::move(candidates), measure);
    return ranked.empty() ? TeamAndPlayer{} : ranked.front();
}

// Keeps the league's order, which the stable ranking later relies on for ties. The predicate gets
// a dereferenced player, so each entry must hold one.
template <class Keep>
Candidates Where(const BasketballLeague& season, Keep keep) {
    Candidates kept;
    for (auto& c : season.GetAllListPlayers())
        if (keep(*c.Item2)) kept.push_back(std::move(c));
    return kept;
}

double MvpEfficiency(const BasketballPlayer& p) { return p.GetMvpEfficiency(); }
double SeasonEfficiency(const BasketballPlayer& p) { return p.GetSeasonEfficiency(); }
double LastGameScore(const BasketballPlayer& p) { return p.LastGameScore; }
double DefensiveScore(const BasketballPlayer& p) { return BasketballAwarder::GetDefensiveScore(p); }
double PointsPerGame(const BasketballPlayer& p) { return p.GetSeasonPtsPerGame(); }
double ReboundsPerGame(const BasketballPlayer& p) { return p.GetSeasonReboundsPerGame(); }
double AssistsPerGame(const BasketballPlayer& p) { return p.GetSeasonAssistsPerGame(); }

bool IsUsersTeam(const BasketballTeam& team, const std::string& playerTeamId) { return team.Id == playerTeamId; }

void CompleteChallenge(ChallengeType type) { ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1, true); }

std::vector<ITreskoEngine::TeamPlayer> ForArticle(const Candidates& picks) {
    std::vector<ITreskoEngine::TeamPlayer> pairs;
    pairs.reserve(picks.size());
    for (const auto& p : picks) pairs.emplace_back(p.Item1, p.Item2);
    return pairs;
}

// Applies the games limit and the conference first, then cuts the ranking to its top ten. A player
// with exactly 32 games is left out and one with 33 takes part. Of 14 eligible players the last
// four are dropped; with only seven, all seven are returned.
Candidates AllStarsOf(const BasketballLeague& season, int32_t conference) {
    auto pool = Where(season, [](const BasketballPlayer& p) { return p.SeasonGames > BasketballAwarder::ALL_STAR_MIN_GAMES; });
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [&](const TeamAndPlayer& c) { return c.Item1->Conference != conference; }),
               pool.end());
    auto ranked = RankedBy(std::move(pool), MvpEfficiency);
    if (ranked.size() > size_t{BasketballAwarder::ALL_STARS_PER_CONFERENCE})
        ranked.resize(BasketballAwarder::ALL_STARS_PER_CONFERENCE);
    return ranked;
}

} // namespace

// For 1.5 blocks, 1.2 steals, a rating of 75 and 9 rebounds the score is 1.5 + 1.2 + 2.5 + 3 =
// 8.2. Dividing by 30.0 instead of 30 keeps the fraction of the rating part.
double BasketballAwarder::GetDefensiveScore(const BasketballPlayer& player) {
    return player.GetSeasonBlocksPerGame() + player.GetSeasonStealsPerGame() + player.DefenseRating / 30.0 +
           player.GetSeasonReboundsPerGame() / 3.0;
}

// Considers every listed player with no minimum of games. The team id parameter stays unnamed
// because no challenge depends on this award.
void BasketballAwarder::voteForPlayerOfMonth(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                             const std::string&, IPostmanEngine& postmanEngine) {
    const auto& strings = ContainerStrings();
    const auto winner = Best(season.GetAllListPlayers(), MvpEfficiency);
    if (!winner.Item2) return;
    winner.Item2->AddTitle(BasketballPlayer::TITLE_PLAYER_MONTH);
    personaEngine.AddPlayerOfTheMonthMessage(strings, *winner.Item2, *winner.Item1, postmanEngine);
}

void BasketballAwarder::voteForPlayersOfWeek(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                             const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    const auto& strings = ContainerStrings();
    // A score must be above zero to count, so a week in which nobody has a positive score ends
    // without a winner.
    const auto winner = Best(Where(season, [](const BasketballPlayer& p) { return p.LastGameScore > 0; }), LastGameScore);
    if (winner.Item2) {
        winner.Item2->AddTitle(BasketballPlayer::TITLE_PLAYER_WEEK);
        // The log reads LastGameScore, so it has to come before the reset at the end.
        Logger::Log(PLAYER_OF_THE_WEEK_LOG + std::to_string(winner.Item2->LastGameScore));
        personaEngine.AddPlayerOfTheWeekMessage(strings, *winner.Item2, *winner.Item1, postmanEngine);
        if (IsUsersTeam(*winner.Item1, playerTeamId)) CompleteChallenge(ChallengeType::PLAYER_WEEK_TITLE);
    }
    // Stands outside the winner check so that it runs every week. Without it an old score of 31
    // would beat a 25 from the following week.
    for (const auto& c : season.GetAllListPlayers()) c.Item2->ResetLastGamescore();
}

void BasketballAwarder::voteForAllStarPlayers(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                              ITreskoEngine& treskoEngine, IPostmanEngine& postmanEngine,
                                              const std::string&) {
    // The coaches of the two best records, whatever their conference.
    std::vector<std::shared_ptr<SportsTeamStats>> rows;
    // Empty rows are skipped here because the sort below dereferences both of its arguments.
    for (const auto& row : season.ListTeamsStats)
        if (row) rows.push_back(row);
    // Checked before anyone becomes an all-star, so a refused call leaves the players as they
    // were.
    if (rows.size() < 2) throw std::invalid_argument("the all-star game needs two standings rows for its coaches");
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    std::unordered_map<std::string, std::shared_ptr<BasketballTeam>> teamsById;
    for (const auto& t : season.ListTeams)
        if (t) teamsById.emplace(t->Id, t);
    // A standings row whose team is not in the list gives an empty coach name instead of an error.
    auto coachOf = [&](const SportsTeamStats& row) {
        const auto found = teamsById.find(row.TeamId);
        return found == teamsById.end() ? std::string() : found->second->CoachName;
    };
    const std::string firstCoach = coachOf(*rows[0]);
    const std::string secondCoach = coachOf(*rows[1]);

    // Both lists are complete before the first player is marked, so marking cannot influence the
    // selection.
    const auto west = AllStarsOf(season, SportsTeam::CONFERENCE_WEST);
    const auto east = AllStarsOf(season, SportsTeam::CONFERENCE_EAST);
    for (const auto* side : {&west, &east})
        for (const auto& c : *side) c.Item2->BecomesAllStar();

    const auto reporter = personaEngine.GetRandomReporter();
    // Without a reporter the article and the post are still made, under a default commentator.
    const PersonaCommentator journalist = reporter ? *reporter : PersonaCommentator{};
    const std::string articleId =
        treskoEngine.CreateArticleAboutAllStarGame(journalist, ForArticle(west), ForArticle(east), firstCoach, secondCoach);
    // The post borrows its headline from the stored article. If the id finds no article the post
    // is skipped, but the inbox message below is still sent.
    if (const auto article = treskoEngine.GetArticleById(articleId))
        personaEngine.AddGenericMessage(journalist, article->Title, true, ALL_STAR_POST_PRIORITY, std::string());
    postmanEngine.SendLegendsContestMessage(articleId);
}

// Walks one ranking of the whole league and takes the first player met at each free position. If
// the ranking starts with two centers and then another position, the second center is passed over.
// The picks therefore stay in order of efficiency, not of position, and a position nobody plays is
// simply absent.
void BasketballAwarder::VoteForPositionPlayersOfTheYear(const BasketballLeague& season,
                                                        const std::vector<std::string>& positionsAcronyms,
                                                        const std::vector<std::string>& positions,
                                                        IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine,
                                                        ITreskoEngine& treskoEngine) {
    // Positions count from zero up to the center, so the center's number plus one is the size of
    // the array.
    constexpr size_t POSITIONS = BasketballPlayer::POSITION_CENTER + 1;
    std::array<bool, POSITIONS> taken{};
    Candidates kept;
    for (const auto& c : RankedBy(season.GetAllListPlayers(), SeasonEfficiency)) {
        if (kept.size() == POSITIONS) break;
        const int32_t position = c.Item2->Position;
        // The range test must come before the lookup, since the position is used as an index into
        // taken.
        if (position < 0 || position >= int32_t(POSITIONS) || taken[size_t(position)]) continue;
        taken[size_t(position)] = true;
        kept.push_back(c);
    }
    if (kept.empty()) return;
    for (const auto& c : kept) c.Item2->AddTitle(BasketballPlayer::TITLE_POSITION_YEAR);
    const auto reporter = personaEngine.GetRandomReporter();
    const std::string articleId = treskoEngine.CreateArticleAboutPositionPlayersOfYear(
        reporter ? *reporter : PersonaCommentator{}, ForArticle(kept), positionsAcronyms, positions);
    postmanEngine.SendPositionPlayersOfYearMessage(articleId);
}

void BasketballAwarder::voteForMvpPlayers(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                          const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    const auto& strings = ContainerStrings();
    auto ballot = RankedBy(season.GetAllListPlayers(), MvpEfficiency);
    if (ballot.empty()) return;
    // A league with fewer players than the ballot size keeps them all; resizing without this test
    // would append empty entries that are dereferenced below.
    if (ballot.size() > MVP_BALLOT_SIZE) ballot.resize(MVP_BALLOT_SIZE);
    const auto& winner = ballot.front();
    winner.Item2->AddTitle(BasketballPlayer::TITLE_MVP);
    // Starts at 1 because the winner at index 0 already has the MVP title and does not also become
    // a candidate.
    for (size_t i = 1; i < ballot.size(); ++i) ballot[i].Item2->AddTitle(BasketballPlayer::TITLE_MVP_CANDIDATE);
    personaEngine.AddMvpMessage(strings, *winner.Item2, *winner.Item1, postmanEngine);
    if (IsUsersTeam(*winner.Item1, playerTeamId)) CompleteChallenge(ChallengeType::MVP_TITLE);
}

void BasketballAwarder::voteForRookieOfYear(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                            const std::string&, IPostmanEngine& postmanEngine) {
    const auto& strings = ContainerStrings();
    const auto rookies =
        Where(season, [](const BasketballPlayer& p) { return p.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE; });
    // Rookies need no minimum of games, unlike the defensive award and the statistical titles.
    const auto winner = Best(rookies, MvpEfficiency);
    if (!winner.Item2) return;
    winner.Item2->AddTitle(BasketballPlayer::TITLE_ROOKIE_YEAR);
    personaEngine.AddRotyMessage(strings, *winner.Item2, *winner.Item1, postmanEngine);
}

void BasketballAwarder::VoteForDpoy(const BasketballLeague& season, BasketballPersonaEngine& personaEngine,
                                    IPostmanEngine& postmanEngine) {
    const auto& strings = ContainerStrings();
    // The limit is strict: 50 games are not enough, 51 are.
    const auto winner = Best(Where(season, [](const BasketballPlayer& p) { return p.SeasonGames > SEASON_AWARD_MIN_GAMES; }),
                             DefensiveScore);
    if (!winner.Item2) return;
    winner.Item2->AddTitle(BasketballPlayer::TITLE_DEFENDER_YEAR);
    personaEngine.AddDpoyMessage(strings, *winner.Item2, *winner.Item1, postmanEngine);
}

void BasketballAwarder::VoteForTripleCrowns(const BasketballLeague& season) {
    const auto eligible =
        Where(season, [](const BasketballPlayer& p) { return p.SeasonGames > SEASON_AWARD_MIN_GAMES; });
    // With at least one eligible player Best cannot return an empty pair, so the three lines below
    // use Item2 without a check. The same player may win more than one of the titles.
    if (eligible.empty()) return;
    Best(eligible, PointsPerGame).Item2->AddTitle(BasketballPlayer::TITLE_SCORING_TITLE);
    Best(eligible, ReboundsPerGame).Item2->AddTitle(BasketballPlayer::TITLE_REBOUNDS_TITLE);
    Best(eligible, AssistsPerGame).Item2->AddTitle(BasketballPlayer::TITLE_AST_TITLE);
}

// Looks up each team's wins by id and keeps the highest qualifying count in a single pass. The
// challenge and the team award depend on the user's team winning.
void BasketballAwarder::voteForCoachOfTheYear(const BasketballLeague& season, SportsTeam& coachTeam,
                                              IPostmanEngine& postmanEngine) {
    std::unordered_map<std::string, int32_t> winsById;
    for (const auto& row : season.ListTeamsStats)
        if (row) winsById.emplace(row->TeamId, row->Wins);
    std::shared_ptr<BasketballTeam> winner;
    int32_t bestScore = 0;
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        const auto found = winsById.find(team->Id);
        // A team without a standings row counts as having no wins.
        const int32_t wins = found == winsById.end() ? 0 : found->second;
        // Below the minimum the score becomes zero, which can never beat the starting best of
        // zero: 12 wins score 0, 13 score 13. If no team qualifies, there is no winner and no
        // mail.
        const int32_t score = wins >= COACH_YEAR_MIN_WINS ? wins : 0;
        // On equal wins the team listed first stays the winner.
        if (score > bestScore) {
            winner = team;
            bestScore = score;
        }
    }
    if (!winner) return;
    // Teams are matched by id, and the title is written on the object the caller passed, not on
    // the league's entry.
    if (winner->Id == coachTeam.Id) {
        coachTeam.AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        CompleteChallenge(ChallengeType::COTY_TITLE);
    }
    postmanEngine.SendCoachOfTheYearAwardMessage(*winner);
}

} // namespace VexoEngine20
