/*
 * Picks the winners of the weekly, monthly, contest and year-end awards and passes the results on.
 * A vote typically takes its candidates from the statistics engine or filters the league lists
 * itself, puts a title on the winner, informs the award listener and then writes to the feed, the
 * inbox or the journal. Extras for the user's team, such as challenge progress and keepsakes, come
 * last. Votes mostly return early when a winner or team is missing, so what stands before such a
 * return takes effect regardless. The listener is the one piece of state shared by all votes.
 */
#include "engine/sports/baseball/season/BaseballAwarder.h"

#include <algorithm>
#include <string>

#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/features/stadium/SouvenirEngine.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

using BatterPtr = std::shared_ptr<BaseballBatter>;
using PitcherPtr = std::shared_ptr<BaseballPitcher>;
using TeamPtr = std::shared_ptr<BaseballTeam>;

// A single listener for the whole program, created on first use, so it can be set at any point
// without depending on the order of static initialization.
BaseballAwarder::AwardListener& Listener() {
    static BaseballAwarder::AwardListener listener;
    return listener;
}

// Only 2 and 3 are told apart; any other number of decimals gives one.
std::string Fixed(double value, int decimals) {
    return Platform::Format(decimals == 3 ? "{0:F3}" : decimals == 2 ? "{0:F2}" : "{0:F1}", value);
}

// The first of the highest scores (league order breaks ties); none when the list is empty.
template <class Ptr, class Score>
Ptr FirstBest(const std::vector<Ptr>& list, Score&& score) {
    // The first non-null entry is taken whatever its score, so negative scores work too, as with
    // the negated ERA. The strict comparison leaves a tie with the earlier entry.
    Ptr best;
    double bestScore = 0;
    for (const auto& p : list) {
        if (!p) continue;
        const double s = score(*p);
        if (!best || s > bestScore) {
            best = p;
            bestScore = s;
        }
    }
    return best;
}

// The first of the highest scores above 0; none when no score is above 0.
template <class Ptr, class Score>
Ptr HighestPositive(const std::vector<Ptr>& list, Score&& score) {
    // Because the bar starts at 0 and not at the first entry, a list with only zero or negative
    // scores has no winner, unlike in FirstBest.
    Ptr best;
    double bestScore = 0;
    for (const auto& p : list) {
        if (!p) continue;
        const double s = score(*p);
        if (s > bestScore) {
            best = p;
            bestScore = s;
        }
    }
    return best;
}

void SetChallengeProgress(ChallengeType type) { ChallengesEngine::GetInstance().SetProgressToChallengesOfType(type, 1, true); }

void AddKeepsake(Souvenir::SouvenirType type, const SportsPlayer& player) {
    SouvenirEngine::GetInstance().AddSouvenir(type, player.Id, player.Name);
}

// Any continent id from 0 up counts as international; a negative one does not.
bool IsInternational(const SportsPlayer& player) { return player.ContinentId >= 0; }

bool HasTitle(const SportsPlayer& player, int title) {
    return std::find(player.ListTitles.begin(), player.ListTitles.end(), title) != player.ListTitles.end();
}

template <class P>
std::vector<ITreskoEngine::TeamPlayer> AsTeamPlayers(const std::vector<Pair<TeamPtr, P>>& list) {
    std::vector<ITreskoEngine::TeamPlayer> out;
    out.reserve(list.size());
    for (const auto& pair : list) out.push_back({pair.Item1, pair.Item2});
    return out;
}

} // namespace

// Replaces the previous listener; an empty function turns the notices off.
void BaseballAwarder::SetAwardListener(AwardListener listener) { Listener() = std::move(listener); }

// Does nothing without a listener. Player or team can be null, as in the all-star and coach
// notices, so a listener must check both.
void BaseballAwarder::Notify(const std::string& award, const std::shared_ptr<SportsPlayer>& player,
                             const std::shared_ptr<SportsTeam>& team, const std::string& figure) {
    if (Listener()) Listener()(BaseballAwardNotice{award, player, team, figure});
}

// ---- Running season ----

void BaseballAwarder::VoteForPlayersOfWeek(const IStringProvider& context, BaseballSeason& season,
                                           IPersonaEngine& personaEngine, const std::string& playerTeamId,
                                           IPostmanEngine& postmanEngine) {
    const auto pitcher = BaseballStatsEngine::GetBestPitcherPlayerWeek(season);
    const auto batter = BaseballStatsEngine::GetBestBatterPlayerWeek(season);
    // The vote needs both winners. If either is missing, nobody gets a title and the game scores
    // are not reset.
    if (!pitcher.Item2 || !batter.Item2) return;
    Logger::Log("Batter of the week GS: " + std::to_string(batter.Item2->LastGameScore()));
    Logger::Log("Pitcher of the week GS: " + std::to_string(pitcher.Item2->LastGameScore()));
    pitcher.Item2->AddTitle(BaseballPitcher::PITCHER_TITLE_PLAYER_WEEK);
    batter.Item2->AddTitle(BaseballBatter::BATTER_TITLE_PLAYER_WEEK);
    // The notices quote the game score and so have to come before the loop that sets it to 0.
    Notify(AWARD_PITCHER_WEEK, pitcher.Item2, pitcher.Item1, "game score " + std::to_string(pitcher.Item2->LastGameScore()));
    Notify(AWARD_BATTER_WEEK, batter.Item2, batter.Item1, "game score " + std::to_string(batter.Item2->LastGameScore()));
    // The next week starts from nothing.
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        for (const auto& p : team->listPitchers)
            if (p) p->SetLastGameScore(0);
        for (const auto& b : team->listBatters)
            if (b) b->SetLastGameScore(0);
    }
    // A feed of another type gets no message, but the titles and the reset stand.
    if (auto* feed = dynamic_cast<BaseballPersonaEngine*>(&personaEngine))
        feed->AddPlayersOfTheWeekMessage(context, batter, pitcher, postmanEngine);
    // The test for an empty id keeps a team without an id from passing as the user's.
    const bool pitcherIsUsers = pitcher.Item1 && !playerTeamId.empty() && pitcher.Item1->Id == playerTeamId;
    const bool batterIsUsers = batter.Item1 && !playerTeamId.empty() && batter.Item1->Id == playerTeamId;
    if (pitcherIsUsers || batterIsUsers) {
        SetChallengeProgress(ChallengeType::PLAYER_WEEK_TITLE);
        // Only one win is reported even if both winners play for the user, and the pitcher goes
        // first.
        if (pitcherIsUsers) MornelEngine::GetInstance().OnAwardWon(*pitcher.Item1, *pitcher.Item2);
        else MornelEngine::GetInstance().OnAwardWon(*batter.Item1, *batter.Item2);
    }
}

void BaseballAwarder::VoteForPlayersOfMonth(const IStringProvider& context, BaseballSeason& season,
                                            IPersonaEngine& personaEngine, const std::string&,
                                            IPostmanEngine& postmanEngine) {
    const auto pitcher = BaseballStatsEngine::GetPitcherOfMonth(season);
    const auto batter = BaseballStatsEngine::GetBatterOfMonth(season);
    // As in the weekly vote, one missing winner cancels both awards.
    if (!pitcher.Item2 || !batter.Item2) return;
    pitcher.Item2->AddTitle(BaseballPitcher::PITCHER_TITLE_PLAYER_MONTH);
    batter.Item2->AddTitle(BaseballBatter::BATTER_TITLE_PLAYER_MONTH);
    // The VORP in the pitcher's notice needs the league's runs average; the batter's OPS stands on
    // its own.
    const double runs9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    Notify(AWARD_PITCHER_MONTH, pitcher.Item2, pitcher.Item1, "VORP " + Fixed(pitcher.Item2->GetSeasonVorp(runs9), 1));
    Notify(AWARD_BATTER_MONTH, batter.Item2, batter.Item1, "OPS " + Fixed(batter.Item2->SeasonOps(), 3));
    if (auto* feed = dynamic_cast<BaseballPersonaEngine*>(&personaEngine))
        feed->AddPlayersOfTheMonthMessage(context, batter, pitcher, postmanEngine);
}

// The title goes to a random finalist, not necessarily to the home run leader. Sorting only
// decides who the finalists are.
void BaseballAwarder::VoteForPowerContest(BaseballSeason& season, BaseballPersonaEngine& personaEngine,
                                          BaseballPostmanEngine& postmanEngine) {
    // Integer division sets the playing time required. On day 100 with a divisor of 3 the limit is
    // 33, and a batter needs at least 34 games because the comparison is strict.
    const int minGames = season.CurrentDay / POWER_CONTEST_GAMES_DIVISOR;
    std::vector<BatterPtr> candidates;
    for (const auto& b : season.AllListBatters())
        if (b && b->SeasonGames > minGames) candidates.push_back(b);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const BatterPtr& a, const BatterPtr& b) { return a->seasonHomeruns > b->seasonHomeruns; });
    // Fewer candidates than CONTEST_CANDIDATES are accepted here; only an empty list calls the
    // contest off.
    if (candidates.size() > CONTEST_CANDIDATES) candidates.resize(CONTEST_CANDIDATES);
    if (candidates.empty()) return;
    const auto winner = RandomExtension::GetRandomElementOfList(candidates);
    winner->AddTitle(BaseballBatter::BATTER_TITLE_POWER_CONTEST);
    const auto team = season.GetBatterTeamById(winner->Id);
    Notify(AWARD_POWER_CONTEST, winner, team, std::to_string(winner->seasonHomeruns) + " home runs");
    // The title and the notice stay with a winner who has no team; only the messages, which take a
    // team by reference, are dropped.
    if (!team) return;
    postmanEngine.AddPowerContestMessage(candidates, *winner, *team);
    personaEngine.AddPowerContestMessage(candidates, *winner, *team);
}

void BaseballAwarder::VoteForPitchingContest(BaseballSeason& season, BaseballPersonaEngine& personaEngine,
                                             BaseballPostmanEngine& postmanEngine) {
    const int minGames = season.CurrentDay / PITCHING_CONTEST_GAMES_DIVISOR;
    std::vector<PitcherPtr> candidates;
    for (const auto& p : season.AllListPitchers())
        if (p && p->SeasonGames > minGames) candidates.push_back(p);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PitcherPtr& a, const PitcherPtr& b) { return a->seasonStrikeouts > b->seasonStrikeouts; });
    // Unlike the power contest, this one needs a full field: one pitcher short and there is no
    // contest at all.
    if (candidates.size() < CONTEST_CANDIDATES) return;
    candidates.resize(CONTEST_CANDIDATES);
    // As with the batters, the strikeout order only selects the finalists and the winner is drawn
    // among them.
    const auto winner = RandomExtension::GetRandomElementOfList(candidates);
    winner->AddTitle(BaseballPitcher::PITCHER_TITLE_PITCHING_CONTEST);
    const auto team = season.GetPitcherTeamById(winner->Id);
    Notify(AWARD_PITCHING_CONTEST, winner, team, std::to_string(winner->seasonStrikeouts) + " strikeouts");
    if (!team) return;
    postmanEngine.AddPitchingContestMessage(candidates, *winner, *team);
    personaEngine.AddPitchingContestMessage(candidates, *winner, *team);
}

// The selections, the all-star marks, the score and the notice are settled before the writer and
// the reporter are checked, so without an article the game has still taken place. Only the article
// and its mail depend on them.
void BaseballAwarder::VoteForAllStarPlayers(const IStringProvider& context, BaseballSeason& season,
                                            IPersonaEngine& personaEngine, ITreskoEngine* treskoEngine,
                                            IPostmanEngine& postmanEngine, const std::string&) {
    const auto youngBatters = BaseballStatsEngine::GetAllStarBatters(season, true);
    const auto youngPitchers = BaseballStatsEngine::GetAllStarPitchers(season, true);
    const auto legendsBatters = BaseballStatsEngine::GetAllStarBatters(season, false);
    const auto legendsPitchers = BaseballStatsEngine::GetAllStarPitchers(season, false);
    // Both averages are computed once here, because the average WAR of each side uses them for
    // every player.
    const double runsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    const double runs9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    // The loop goes over pointers to the lists, so no list is copied. The players are used
    // unchecked, here and below, so the selections must not contain a null player.
    for (const auto* list : {&youngBatters, &legendsBatters})
        for (const auto& pair : *list) pair.Item2->BecomesAllStar();
    for (const auto* list : {&youngPitchers, &legendsPitchers})
        for (const auto& pair : *list) pair.Item2->BecomesAllStar();

    // Batters are rated against runs per out and pitchers against the runs average, then divided
    // by the number of players. A side without players counts as 0 and avoids a division by zero.
    const auto averageWar = [&](const auto& batters, const auto& pitchers) {
        const size_t players = batters.size() + pitchers.size();
        if (players == 0) return 0.0;
        double war = 0;
        for (const auto& pair : batters) war += pair.Item2->GetSeasonWar(runsPerOut);
        for (const auto& pair : pitchers) war += pair.Item2->GetSeasonWar(runs9);
        return war / static_cast<double>(players);
    };
    // Two draws, young first, each its own statement.
    const int youngDraw = RandomExtension::NextInt(0, ALL_STAR_DRAW_MAX);
    // The fraction of the average is cut off: a draw of 4 and an average WAR of 2.7 make 6.
    const int youngScore = youngDraw + Platform::TruncateToInt<int>(averageWar(youngBatters, youngPitchers));
    const int legendsDraw = RandomExtension::NextInt(0, ALL_STAR_DRAW_MAX);
    int legendsScore = legendsDraw + Platform::TruncateToInt<int>(averageWar(legendsBatters, legendsPitchers));
    // A tie goes to the legends.
    if (legendsScore == youngScore) legendsScore = youngScore + 1;
    // No tie is left at this point, so a single comparison names the winner.
    const std::string winner = context.GetString(youngScore > legendsScore ? "legends_contest_orvalents_team"
                                                                           : "legends_contest_legends_team");
    const std::string score = context.GetString("dash_formatter", youngScore, legendsScore);
    // The young side's score comes first, and since the award belongs to a game there is neither a
    // player nor a team to pass.
    Notify(AWARD_ALL_STAR_GAME, nullptr, nullptr, std::to_string(youngScore) + "-" + std::to_string(legendsScore));

    // The table is copied before sorting, so the season keeps its own order. Teams with equal wins
    // stay in that order.
    auto byWins = season.ListTeamsStats;
    std::stable_sort(byWins.begin(), byWins.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    // A rank beyond the table or a team that cannot be found gives an empty name, so small leagues
    // still get their article.
    const auto coachName = [&](size_t rank) {
        if (rank >= byWins.size()) return std::string();
        const auto team = season.GetBaseballTeamById(byWins[rank]->TeamId);
        return team ? team->CoachName : std::string();
    };
    // One legends batter, drawn at random, gets a journal entry, with an empty team id if he has
    // no team.
    if (!legendsBatters.empty()) {
        const auto& chosen = RandomExtension::GetRandomElementOfList(legendsBatters);
        ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::AllStar, chosen.Item2->Id,
                                                     chosen.Item1 ? chosen.Item1->Id : std::string());
    }
    auto* writer = dynamic_cast<BaseballTreskoEngine*>(treskoEngine);
    const auto reporter = personaEngine.GetRandomReporter();
    // The cast also gives null when no writer was passed in, so one test covers a missing writer
    // and one of another type.
    if (!writer || !reporter) return;
    const std::string articleId =
        writer->CreateArticleAboutAllStarGame(*reporter, youngBatters, youngPitchers, legendsBatters, legendsPitchers, score,
                                              winner, season.LegendsContestCity, coachName(0), coachName(1));
    postmanEngine.SendLegendsContestMessage(articleId);
}

// Each call previews one race, batters or pitchers, by a random choice. Nothing is awarded, so no
// title or notice is given.
void BaseballAwarder::SendMvpRacePreview(const IStringProvider&, BaseballSeason& season, IPostmanEngine& postmanEngine) {
    auto* inbox = dynamic_cast<BaseballPostmanEngine*>(&postmanEngine);
    if (RandomExtension::GetRandomBool()) {
        const double runsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
        std::vector<BaseballPostmanEngine::BatterTeam> list;
        const auto mvp = BaseballStatsEngine::GetBatterMvp(season, runsPerOut);
        if (mvp.Item2) list.push_back(mvp);
        for (const auto& b : BaseballStatsEngine::GetBatterMvpCandidates(season))
            list.push_back({season.GetPlayerTeamById(b->Id), b});
        // The leader was put in first; shuffling keeps the order of the list from giving him away.
        ListExtensions::Shuffle(list);
        if (inbox) inbox->AddMvpRaceBatterMessage(list);
    } else {
        const double runs9 = BaseballStatsEngine::GetAverageRuns9Average(season);
        std::vector<BaseballPostmanEngine::PitcherTeam> list;
        const auto mvp = BaseballStatsEngine::GetMvpPitcher(season, runs9);
        if (mvp.Item2) list.push_back(mvp);
        for (const auto& p : BaseballStatsEngine::GetPitcherMvpCandidates(season, runs9))
            list.push_back({season.GetPlayerTeamById(p->Id), p});
        // Shuffled for the same reason as the batters.
        ListExtensions::Shuffle(list);
        if (inbox) inbox->AddMvpRacePitcherMessage(list);
    }
}

// Only pitchers with at least two saved season WARs are ranked, so a newcomer is left out however
// good his first year was. With fewer than WORLD_RANKING_SIZE the list is simply shorter, and it
// may be empty.
void BaseballAwarder::SendBestPitchersWorldRanking(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    std::vector<PitcherPtr> eligible;
    for (const auto& p : season.AllListPitchers())
        if (p && p->ListSeasonWars.size() > 1) eligible.push_back(p);
    std::stable_sort(eligible.begin(), eligible.end(), [](const PitcherPtr& a, const PitcherPtr& b) {
        return a->GetBestPitcherWorldScore() > b->GetBestPitcherWorldScore();
    });
    if (eligible.size() > WORLD_RANKING_SIZE) eligible.resize(WORLD_RANKING_SIZE);
    if (auto* inbox = dynamic_cast<BaseballPostmanEngine*>(&postmanEngine))
        inbox->SendBestPitchersWorldRankingMessage(season, eligible);
}

// The same procedure as for the pitchers, with the batters' own world score. A change to the
// eligibility rule has to be made in both.
void BaseballAwarder::SendBestBattersWorldRanking(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    std::vector<BatterPtr> eligible;
    for (const auto& b : season.AllListBatters())
        if (b && b->ListSeasonWars.size() > 1) eligible.push_back(b);
    std::stable_sort(eligible.begin(), eligible.end(), [](const BatterPtr& a, const BatterPtr& b) {
        return a->GetBestBatterWorldScore() > b->GetBestBatterWorldScore();
    });
    if (eligible.size() > WORLD_RANKING_SIZE) eligible.resize(WORLD_RANKING_SIZE);
    if (auto* inbox = dynamic_cast<BaseballPostmanEngine*>(&postmanEngine))
        inbox->SendBestBattersWorldRankingMessage(season, eligible);
}

// ---- Season end ----

void BaseballAwarder::SendJeuxDeParisMessage(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    // Null entries must go first, because the comparison below dereferences both sides.
    auto batters = season.AllListBatters();
    std::erase(batters, nullptr);
    std::stable_sort(batters.begin(), batters.end(),
                     [](const BatterPtr& a, const BatterPtr& b) { return a->GetSeasonQuickWar() > b->GetSeasonQuickWar(); });
    // The pool is cut to the best by quick WAR, and the selection is then drawn from it at random,
    // so the leader may well be left out.
    if (batters.size() > JEUX_PARIS_POOL) batters.resize(JEUX_PARIS_POOL);
    auto pitchers = season.AllListPitchers();
    std::erase(pitchers, nullptr);
    std::stable_sort(pitchers.begin(), pitchers.end(),
                     [](const PitcherPtr& a, const PitcherPtr& b) { return a->GetSeasonQuickWar() > b->GetSeasonQuickWar(); });
    if (pitchers.size() > JEUX_PARIS_POOL) pitchers.resize(JEUX_PARIS_POOL);
    // Two from each pool; a league too small to field them sends nobody.
    if (batters.size() < 2 || pitchers.size() < 2) return;
    // The chosen player is removed from the pool, so the next draw cannot return him. The pool
    // must not be empty, which the size check above ensures for two draws.
    const auto draw = [](auto& pool) {
        const size_t at = static_cast<size_t>(RandomExtension::NextInt(0, static_cast<int>(pool.size()) - 1));
        auto chosen = pool[at];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        return chosen;
    };
    // Each draw is its own statement, which fixes the order in which the random numbers are used:
    // batters, then pitchers.
    const auto firstBatter = draw(batters);
    const auto secondBatter = draw(batters);
    const auto firstPitcher = draw(pitchers);
    const auto secondPitcher = draw(pitchers);
    for (const auto& b : {firstBatter, secondBatter}) {
        b->AddTitle(BaseballBatter::BATTER_TITLE_JEUX_PARIS);
        Notify(AWARD_JEUX_PARIS, b, season.GetBatterTeamById(b->Id), "quick WAR " + Fixed(b->GetSeasonQuickWar(), 1));
    }
    // The same steps as for the batters, kept apart because the title constants and the team
    // lookup differ by type.
    for (const auto& p : {firstPitcher, secondPitcher}) {
        p->AddTitle(BaseballPitcher::PITCHER_TITLE_JEUX_PARIS);
        Notify(AWARD_JEUX_PARIS, p, season.GetPitcherTeamById(p->Id), "quick WAR " + Fixed(p->GetSeasonQuickWar(), 1));
    }
    postmanEngine.SendJeuxDeParisMessage(*firstBatter, *secondBatter, *firstPitcher, *secondPitcher);
}

// A catcher gets twice his level on top. With a defence of 60, level 2 and 3 errors he scores 61,
// while a player elsewhere with the same figures scores 57.
int BaseballAwarder::GetDefenderScore(const BaseballBatter& batter) {
    if (batter.preferedPosition == "C") return batter.DefenseRating + 2 * batter.PlayerLevel - batter.SeasonErrors;
    return batter.DefenseRating - batter.SeasonErrors;
}

// Names at most one defender for each position asked for. Positions without a candidate, or whose
// candidates all score 0 or less, are left out of the article.
void BaseballAwarder::VoteForDefenderOfTheYear(BaseballSeason& season, const std::vector<std::string>& positionsAcronyms,
                                               IPersonaEngine& personaEngine, BaseballPostmanEngine& postmanEngine,
                                               BaseballTreskoEngine* treskoEngine, const std::string& playerTeamId) {
    std::vector<BatterPtr> candidates;
    for (const auto& b : season.AllListBatters())
        if (b && b->SeasonGames > DEFENDER_MIN_GAMES) candidates.push_back(b);
    std::vector<ITreskoEngine::TeamPlayer> winners;
    for (const auto& acronym : positionsAcronyms) {
        // The designated hitter does not field, so he has no defender award.
        if (acronym == "DH") continue;
        std::vector<BatterPtr> atPosition;
        for (const auto& b : candidates)
            if (b->preferedPosition == acronym) atPosition.push_back(b);
        const auto best = HighestPositive(atPosition, [](const BaseballBatter& b) { return GetDefenderScore(b); });
        if (best) winners.push_back({season.GetBatterTeamById(best->Id), best});
    }
    for (const auto& pair : winners) {
        pair.Item2->AddTitle(BaseballBatter::BATTER_TITLE_DEFENDER_YEAR);
        // The cast is valid because only batters were put into winners.
        const auto& batter = static_cast<const BaseballBatter&>(*pair.Item2);
        Notify(AWARD_DEFENDER, pair.Item2, pair.Item1, batter.preferedPosition + ", defence " + std::to_string(GetDefenderScore(batter)));
    }
    // The titles are already given here; a missing writer or reporter costs only the article and
    // its mail.
    if (treskoEngine && !winners.empty()) {
        if (const auto reporter = personaEngine.GetRandomReporter()) {
            const std::string articleId = treskoEngine->CreateArticleAboutDefendersOfYear(*reporter, winners);
            postmanEngine.SendDefendersOfYearMessage(articleId);
        }
    }
    // Runs separately from the article, so the user's keepsakes do not depend on one being
    // written.
    for (const auto& pair : winners)
        if (pair.Item1 && !playerTeamId.empty() && pair.Item1->Id == playerTeamId) AddKeepsake(Souvenir::SouvenirType::DPOY, *pair.Item2);
}

// Walks the batters from best to worst and keeps the first one at each preferred position. The
// acronyms are not used for the choice; they only go to the article.
void BaseballAwarder::VoteForPositionPlayersOfTheYear(BaseballSeason& season, const std::vector<std::string>& positionsAcronyms,
                                                      const std::vector<std::string>& positions, IPersonaEngine& personaEngine,
                                                      IPostmanEngine& postmanEngine, ITreskoEngine* treskoEngine,
                                                      const std::string& playerTeamId) {
    auto batters = season.AllListBatters();
    std::erase(batters, nullptr);
    // Defence has a small say next to the bat: a rating of 60 adds 6 runs.
    const auto score = [](const BaseballBatter& b) { return b.SeasonRunsCreated() + b.DefenseRating / 10; };
    std::stable_sort(batters.begin(), batters.end(), [&](const BatterPtr& a, const BatterPtr& b) { return score(*a) > score(*b); });
    std::vector<ITreskoEngine::TeamPlayer> kept;
    std::vector<std::string> filled;
    for (const auto& b : batters) {
        // The number of position names limits the winners, and it stops the walk once that many
        // different positions are filled.
        if (filled.size() >= positions.size()) break;
        // A position already filled belongs to a better batter, or to an earlier one with the same
        // score.
        if (std::find(filled.begin(), filled.end(), b->preferedPosition) != filled.end()) continue;
        filled.push_back(b->preferedPosition);
        kept.push_back({season.GetBatterTeamById(b->Id), b});
    }
    for (const auto& pair : kept) {
        pair.Item2->AddTitle(BaseballBatter::BATTER_TITLE_POSITION_YEAR);
        const auto& batter = static_cast<const BaseballBatter&>(*pair.Item2);
        // The notice quotes runs created alone, without the defence share that also went into the
        // ranking.
        Notify(AWARD_POSITION, pair.Item2, pair.Item1, batter.preferedPosition + ", runs created " + Fixed(batter.SeasonRunsCreated(), 1));
    }
    if (treskoEngine && !kept.empty()) {
        if (const auto reporter = personaEngine.GetRandomReporter()) {
            const std::string articleId =
                treskoEngine->CreateArticleAboutPositionPlayersOfYear(*reporter, kept, positionsAcronyms, positions);
            postmanEngine.SendPositionPlayersOfYearMessage(articleId);
        }
    }
    for (const auto& pair : kept)
        if (pair.Item1 && !playerTeamId.empty() && pair.Item1->Id == playerTeamId)
            AddKeepsake(Souvenir::SouvenirType::POSITION_YEAR, *pair.Item2);
}

// Gives one award a year. The best international starter gets it if his ERA is low enough, and
// only otherwise are the batters considered.
void BaseballAwarder::VoteForInternationalBest(BaseballSeason& season, IPostmanEngine& postmanEngine, IPersonaEngine& personaEngine) {
    std::vector<PitcherPtr> pitchers;
    // Anyone who has won this title before is out, so a player gets it once in his career as a
    // pitcher. The batters below have the same rule with their own title.
    for (const auto& p : season.AllListPitchers())
        if (p && !HasTitle(*p, BaseballPitcher::PITCHER_TITLE_INTERNATIONAL_PLAYER) && p->IsStarter &&
            p->SeasonInningsPlayed >= INTERNATIONAL_MIN_INNINGS && IsInternational(*p))
            pitchers.push_back(p);
    std::shared_ptr<SportsPlayer> winner;
    std::string figure;
    // The ERA is negated because FirstBest looks for the highest score: 2.10 becomes -2.10 and
    // beats -3.00.
    const auto bestPitcher = FirstBest(pitchers, [](const BaseballPitcher& p) { return -p.SeasonEra(); });
    // The limit itself is not enough; an ERA equal to INTERNATIONAL_MAX_ERA sends the award to the
    // batters.
    if (bestPitcher && bestPitcher->SeasonEra() < INTERNATIONAL_MAX_ERA) {
        bestPitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_INTERNATIONAL_PLAYER);
        winner = bestPitcher;
        figure = "ERA " + Fixed(bestPitcher->SeasonEra(), 2);
    } else {
        std::vector<BatterPtr> batters;
        for (const auto& b : season.AllListBatters())
            if (b && !HasTitle(*b, BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER) &&
                b->seasonAtBat > INTERNATIONAL_MIN_AT_BATS && IsInternational(*b))
                batters.push_back(b);
        const auto bestBatter = FirstBest(batters, [](const BaseballBatter& b) { return b.SeasonRunsCreated(); });
        // With neither a good enough pitcher nor an eligible batter the award is not given, and no
        // notice goes out.
        if (!bestBatter) return;
        bestBatter->AddTitle(BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER);
        winner = bestBatter;
        figure = "runs created " + Fixed(bestBatter->SeasonRunsCreated(), 1);
    }
    // Works for either kind of winner. Without a team the title and notice remain, but the
    // messages are skipped.
    const auto team = season.GetPlayerTeamById(winner->Id);
    Notify(AWARD_INTERNATIONAL, winner, team, figure);
    if (!team) return;
    personaEngine.AddInternationalBestMessage(*winner, *team);
    postmanEngine.SendInternationalBestMessage(*winner, *team);
}

// Collects all winners and candidates before giving the first title, so no title given here can
// influence the choice.
void BaseballAwarder::VoteForMvpPlayers(const IStringProvider& context, BaseballSeason& season, IPersonaEngine& personaEngine,
                                        IPostmanEngine& postmanEngine, const std::string& playerTeamId) {
    const double runs9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    const double runsPerOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
    const auto mvpPitcher = BaseballStatsEngine::GetMvpPitcher(season, runs9);
    const auto closer = BaseballStatsEngine::GetCloserYear(season, runs9);
    const auto mvpBatter = BaseballStatsEngine::GetBatterMvp(season, runsPerOut);
    const auto pitcherCandidates = BaseballStatsEngine::GetPitcherMvpCandidates(season, runs9);
    const auto batterCandidates = BaseballStatsEngine::GetBatterMvpCandidates(season);
    // Both MVPs are required for everything that follows, including the saves title and the
    // history entry. A missing closer only drops his own award and the feed message.
    if (!mvpPitcher.Item2 || !mvpBatter.Item2) return;

    for (const auto& p : pitcherCandidates) {
        // The winner may be among the candidates, and he must not get the candidate title as well.
        if (p == mvpPitcher.Item2) continue;
        p->AddTitle(BaseballPitcher::PITCHER_TITLE_MVP_CANDIDATE);
        Notify(AWARD_MVP_CANDIDATE, p, season.GetPitcherTeamById(p->Id), "VORP " + Fixed(p->GetSeasonVorp(runs9), 1));
    }
    for (const auto& b : batterCandidates) {
        if (b == mvpBatter.Item2) continue;
        b->AddTitle(BaseballBatter::BATTER_TITLE_MVP_CANDIDATE);
        Notify(AWARD_MVP_CANDIDATE, b, season.GetBatterTeamById(b->Id), "runs created " + Fixed(b->SeasonRunsCreated(), 1));
    }
    mvpPitcher.Item2->AddTitle(BaseballPitcher::PITCHER_TITLE_MVP);
    Notify(AWARD_MVP_PITCHER, mvpPitcher.Item2, mvpPitcher.Item1, "VORP " + Fixed(mvpPitcher.Item2->GetSeasonVorp(runs9), 1));
    if (closer.Item2) {
        closer.Item2->AddTitle(BaseballPitcher::PITCHER_TITLE_CLOSER_YEAR);
        Notify(AWARD_CLOSER, closer.Item2, closer.Item1, "VORP " + Fixed(closer.Item2->GetSeasonVorp(runs9), 1));
    }
    mvpBatter.Item2->AddTitle(BaseballBatter::BATTER_TITLE_MVP);
    // The batter's VORP takes runs per out, not the runs average that the pitchers use.
    Notify(AWARD_MVP_BATTER, mvpBatter.Item2, mvpBatter.Item1, "VORP " + Fixed(mvpBatter.Item2->GetSeasonVorp(runsPerOut), 1));
    // These totals belong to the teams and are raised only for winners who have one.
    if (mvpPitcher.Item1) ++mvpPitcher.Item1->MvpPitchersCount;
    if (closer.Item1) ++closer.Item1->CloserYearCount;
    if (mvpBatter.Item1) ++mvpBatter.Item1->MvpBattersCount;
    // The message presents all three winners together, so it is left out when there is no closer.
    if (auto* feed = dynamic_cast<BaseballPersonaEngine*>(&personaEngine); feed && closer.Item2)
        feed->AddMvpMessage(context, mvpBatter, mvpPitcher, closer, postmanEngine);

    std::vector<PitcherPtr> relievers;
    // A starter who has been moved to the bullpen counts as a reliever here.
    for (const auto& p : season.AllListPitchers())
        if (p && (!p->IsStarter || p->IsSetAsReliever)) relievers.push_back(p);
    // FirstBest accepts any score, so the leader gets the title even with 0 saves; in that case it
    // is the first reliever in league order.
    const auto savesLeader = FirstBest(relievers, [](const BaseballPitcher& p) { return p.SeasonSaves; });
    if (savesLeader) {
        savesLeader->AddTitle(BaseballPitcher::PITCHER_TITLE_SAVES_TITLE);
        Notify(AWARD_SAVES, savesLeader, season.GetPitcherTeamById(savesLeader->Id), std::to_string(savesLeader->SeasonSaves) + " saves");
    }

    const bool pitcherIsUsers = mvpPitcher.Item1 && !playerTeamId.empty() && mvpPitcher.Item1->Id == playerTeamId;
    const bool batterIsUsers = mvpBatter.Item1 && !playerTeamId.empty() && mvpBatter.Item1->Id == playerTeamId;
    if (pitcherIsUsers || batterIsUsers) {
        SetChallengeProgress(ChallengeType::MVP_TITLE);
        // Each of the user's winners gets a keepsake, but the challenge advances once and only one
        // win is reported below, the pitcher's if there is one.
        if (batterIsUsers) AddKeepsake(Souvenir::SouvenirType::MVP, *mvpBatter.Item2);
        if (pitcherIsUsers) AddKeepsake(Souvenir::SouvenirType::MVP, *mvpPitcher.Item2);
        if (pitcherIsUsers) MornelEngine::GetInstance().OnAwardWon(*mvpPitcher.Item1, *mvpPitcher.Item2);
        else MornelEngine::GetInstance().OnAwardWon(*mvpBatter.Item1, *mvpBatter.Item2);
    }
    // Done for every league winner, whether or not he plays for the user.
    season.SetMvpPlayersForHistory(*mvpBatter.Item2, *mvpPitcher.Item2);
}

// The two titles are independent: a rookie batter is honoured without a rookie pitcher, and the
// other way round. The feed message, the team totals and the user's rewards need both.
void BaseballAwarder::VoteForRookieOfYear(const IStringProvider& context, BaseballSeason& season, IPersonaEngine& personaEngine,
                                          IPostmanEngine& postmanEngine, const std::string& playerTeamId) {
    const auto batter = BaseballStatsEngine::GetBatterRookieOfTheYear(season);
    const auto pitcher = BaseballStatsEngine::GetPitcherRookieOfTheYear(season);
    // A missing rookie gives a null team, which the checks further down rely on.
    const auto batterTeam = batter ? season.GetBatterTeamById(batter->Id) : nullptr;
    const auto pitcherTeam = pitcher ? season.GetPitcherTeamById(pitcher->Id) : nullptr;
    if (batter) {
        batter->AddTitle(BaseballBatter::BATTER_TITLE_ROOKIE_YEAR);
        Notify(AWARD_ROOKIE_BATTER, batter, batterTeam, "runs created " + Fixed(batter->SeasonRunsCreated(), 1));
    }
    if (!pitcher) return;
    pitcher->AddTitle(BaseballPitcher::PITCHER_TITLE_ROOKIE_YEAR);
    Notify(AWARD_ROOKIE_PITCHER, pitcher, pitcherTeam,
           "WAR " + Fixed(pitcher->GetSeasonWar(BaseballStatsEngine::GetAverageRuns9Average(season)), 1));
    // The pitcher already has his title here; what follows treats the two as a pair.
    if (!batter) return;
    if (auto* feed = dynamic_cast<BaseballPersonaEngine*>(&personaEngine))
        feed->AddRookieOfTheYearMessage(context, {batterTeam, batter}, {pitcherTeam, pitcher}, postmanEngine);
    if (batterTeam) ++batterTeam->RookieYearCount;
    if (pitcherTeam) ++pitcherTeam->RookieYearCount;
    // Batter and pitcher are checked one after the other, so a user with both rookies gets both
    // keepsakes and both reports, unlike in the MVP vote.
    if (batterTeam && !playerTeamId.empty() && batterTeam->Id == playerTeamId) {
        AddKeepsake(Souvenir::SouvenirType::ROY, *batter);
        MornelEngine::GetInstance().OnAwardWon(*batterTeam, *batter);
    }
    if (pitcherTeam && !playerTeamId.empty() && pitcherTeam->Id == playerTeamId) {
        AddKeepsake(Souvenir::SouvenirType::ROY, *pitcher);
        MornelEngine::GetInstance().OnAwardWon(*pitcherTeam, *pitcher);
    }
}

// Two scales meet here. A team with enough wins, or a big enough lead over the second best, scores
// its number of wins; others score only how far they beat their projection. A 60-40 team projected
// at 0.55 gets 0.05, far below a team scored by its wins.
double BaseballAwarder::GetCoachOfTheYearScore(const BaseballSeason& season, const BaseballTeam& team, int secondBestWins) {
    const auto row = season.GetTeamStatsById(team.Id);
    // A score of 0 can never win, because the vote takes only scores above 0.
    if (!row) return 0;
    const int wins = row->Wins;
    if (wins >= COACH_YEAR_WINS || wins - secondBestWins >= COACH_YEAR_LEAD) return wins;
    // Without this limit a weak team could win merely by beating a low projection.
    if (wins <= HALF_SEASON_DAYS) return 0;
    const int games = row->Wins + row->Loses;
    const double percentage = games > 0 ? static_cast<double>(row->Wins) / games : 0.0;
    // Negative when the team did worse than projected, which also rules it out.
    return percentage - BaseballGameHelper::GetPythagoreanProjection(team);
}

void BaseballAwarder::VoteForCoachOfTheYear(BaseballSeason& season, PlayerProfile* player, IPostmanEngine& postmanEngine) {
    // Sorted as a copy, so the season's table is left alone.
    auto byWins = season.ListTeamsStats;
    std::stable_sort(byWins.begin(), byWins.end(), [](const auto& a, const auto& b) { return a->Wins > b->Wins; });
    // Only the leader can have a positive lead over this number. In a league with one row it is 0,
    // so the lead is simply the team's wins.
    const int secondBestWins = byWins.size() > 1 ? byWins[1]->Wins : 0;
    const auto team = HighestPositive(season.ListTeams, [&](const BaseballTeam& t) { return GetCoachOfTheYearScore(season, t, secondBestWins); });
    if (!team) return;
    // The award title, the challenge and the keepsake are for the user's team only. Any other
    // winner still gets the notice, the history entry and the mail.
    if (player && team->Id == player->TeamId) {
        team->AddAwardTitle(SportsTeam::AWARD_COACH_YEAR);
        SetChallengeProgress(ChallengeType::COTY_TITLE);
        SouvenirEngine::GetInstance().AddSouvenir(*player, Souvenir::SouvenirType::COTY, "", "");
    }
    const auto row = season.GetTeamStatsById(team->Id);
    Notify(AWARD_COACH, nullptr, team, row ? std::to_string(row->Wins) + "-" + std::to_string(row->Loses) : std::string());
    season.SetCoachYearForHistory(*team);
    postmanEngine.SendCoachOfTheYearAwardMessage(*team);
}

// Each pair holds a player and one title, so a player who leads in several categories appears, and
// is announced, once for each.
void BaseballAwarder::VoteForTripleCrowns(BaseballSeason& season) {
    for (const auto& pair : BaseballStatsEngine::GetTripleCrownBatters(season)) {
        pair.Item1->AddTitle(pair.Item2);
        const auto& b = *pair.Item1;
        // The figure follows the title. Anything other than the batting and RBI titles is
        // described by home runs, so a new title needs its own branch here.
        const std::string figure = pair.Item2 == BaseballBatter::BATTER_TITLE_BATTING_TITLE ? "batting average " + Fixed(b.SeasonAverage(), 3)
                                   : pair.Item2 == BaseballBatter::BATTER_TITLE_RBI_TITLE   ? std::to_string(b.seasonRbi) + " runs batted in"
                                                                                            : std::to_string(b.seasonHomeruns) + " home runs";
        Notify(AWARD_TRIPLE_CROWN, pair.Item1, season.GetBatterTeamById(b.Id), figure);
    }
    for (const auto& pair : BaseballStatsEngine::GetTripleCrownPitchers(season)) {
        pair.Item1->AddTitle(pair.Item2);
        const auto& p = *pair.Item1;
        // The same pattern for pitchers, with strikeouts as the remaining case.
        const std::string figure = pair.Item2 == BaseballPitcher::PITCHER_TITLE_ERA_TITLE ? "ERA " + Fixed(p.SeasonEra(), 2)
                                   : pair.Item2 == BaseballPitcher::PITCHER_TITLE_WINS_TITLE ? std::to_string(p.SeasonWins) + " wins"
                                                                                             : std::to_string(p.seasonStrikeouts) + " strikeouts";
        Notify(AWARD_TRIPLE_CROWN, pair.Item1, season.GetPitcherTeamById(p.Id), figure);
    }
}

// Decided in two rounds: the best batter of each team's hall of fame becomes a finalist, and the
// best finalist wins. Career runs created decide both times.
void BaseballAwarder::VoteForBestPlayerOfAllTime(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    std::vector<BatterPtr> finalists;
    for (const auto& [teamId, hall] : season.MapHallOfFame) {
        std::vector<BatterPtr> batters;
        // The cast leaves out pitchers and null entries. Earlier winners are skipped too, so each
        // vote finds someone new until no batter is left.
        for (const auto& p : hall)
            if (auto b = std::dynamic_pointer_cast<BaseballBatter>(p); b && !b->IsBestPlayerOfAllTime) batters.push_back(b);
        // A hall without an eligible batter gives no finalist.
        if (auto best = FirstBest(batters, [](const BaseballBatter& b) { return b.CareerRunsCreated(); })) finalists.push_back(best);
    }
    const auto best = FirstBest(finalists, [](const BaseballBatter& b) { return b.CareerRunsCreated(); });
    if (!best) return;
    // Sets the mark that keeps him out of later votes. The notice carries no team, since the award
    // is for a whole career.
    best->BecomesBestPlayerOfAllTime();
    Notify(AWARD_BEST_ALL_TIME, best, nullptr, "career runs created " + Fixed(best->CareerRunsCreated(), 1));
    postmanEngine.SendBestPlayerOfAllTimeMessage(*best);
}

} // namespace VexoEngine20
