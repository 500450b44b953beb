/*
 * Composes the soccer articles: power rankings, players of the year by position, and the all-star
 * game. Each one samples a title and a body, fills the tokens with protected names or prepared
 * lines, creates the article under a new id and returns that id. Small helpers supply sampled
 * texts, names with nicknames and squad lists, and they turn missing data into empty text so that
 * an article is still created. Match reports aren't offered, and asking for one throws.
 */
#include "engine/sports/soccer/text/SoccerTreskoEngine.h"

#include <stdexcept>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

const std::string LINEBREAK = "<br/>";

// Callers pass null when the article data isn't loaded; that, like a null sample, gives an empty
// text instead of a failure.
std::string MessageOf(const TreskoData::SampleList* samples) {
    if (!samples) return {};
    const auto sample = ListExtensions::Sample(*samples);
    return sample ? sample->Message : std::string();
}

// Puts a "j" before the commentator's id, so id "12" becomes "j12".
std::string AuthorIdOf(const PersonaCommentator& commentator) { return "j" + commentator.id; }

// The text in between is added together with a nickname and not otherwise, so a player without one
// leaves no trailing space.
std::string NameWithNickname(VerbatimValues& values, const SportsPlayer& player, const char* between) {
    std::string text = values.Protect(player.Name);
    if (!player.Nickname.empty()) text += std::string(between) + "\"" + values.Protect(player.Nickname) + "\"";
    return text;
}

// A pair missing its team or its player is left out. The result is markup with the names already
// protected, so it must not be escaped again.
std::string SquadLines(VerbatimValues& values, const std::vector<ITreskoEngine::TeamPlayer>& pairs) {
    std::string lines;
    for (const auto& pair : pairs)
        if (pair.Item1 && pair.Item2)
            lines += Platform::Format("{0} from {1}", NameWithNickname(values, *pair.Item2, ""), values.Protect(pair.Item1->City)) + LINEBREAK;
    return lines;
}

// The first pair's player counts as captain, so the order of the list matters. The name is
// returned raw because the caller sets it through the values object; an empty list or a null first
// player gives an empty name.
std::string CaptainOf(const std::vector<ITreskoEngine::TeamPlayer>& pairs) {
    return pairs.empty() || !pairs.front().Item2 ? std::string() : pairs.front().Item2->Name;
}

} // namespace

// Rank 1 is the top, so a smaller number is a climb: from 5 to 3 gives "+2", from 3 to 5 gives
// "-2", and no change gives "=". A previous rank of 0 or less counts as none and gives an empty
// text. The minus sign comes from the number itself, so only the plus is added by hand.
std::string SoccerTreskoEngine::RankingMove(int previous, int rank) {
    if (previous <= 0) return {};
    if (previous == rank) return "=";
    const int move = previous - rank;
    return move > 0 ? "+" + std::to_string(move) : std::to_string(move);
}

std::string SoccerTreskoEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                                               const std::string& coachTeamId) {
    VerbatimValues values;
    // Title and opening text are about the first team in the list, so the caller must sort it best
    // first. With an empty list the city and team name are filled with empty text.
    const auto first = listSortedTeams.empty() ? nullptr : listSortedTeams.front();
    std::string title = MessageOf(treskoData ? &treskoData->ListPowerRankingsTitles : nullptr);
    title = values.Replace(title, "CITY", first ? first->City : std::string());
    std::string body = MessageOf(treskoData ? &treskoData->ListPowerRankingsMessages : nullptr) + PARAGRAPH_SEPARATOR;
    // Counts the teams printed, so a null entry leaves no gap. The movement below is measured
    // against this number, not against the index in the list.
    int rank = 1;
    for (const auto& team : listSortedTeams) {
        if (!team) continue;
        std::string line = Platform::Format("{0}. {1} {2}", rank, values.Protect(team->City), values.Protect(team->Name));
        if (team->Id == coachTeamId) line = "<b>" + line + "</b>";
        const std::string move = RankingMove(team->PreviousPowerRanking, rank);
        // Added after the bold tags, so the movement stays in normal type for the user's team too.
        if (!move.empty()) line += " (" + move + ")";
        body += line + LINEBREAK;
        ++rank;
    }
    // Runs after the lines were appended and so covers the whole body: text added to the lines
    // above must not contain a bare TEAM.
    body = values.Replace(body, "TEAM", first ? first->getTeamCompleteName(true) : std::string());
    // The id is made here rather than left to the article's creation, because the caller gets the
    // same id back.
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, false, values);
    return id;
}

// The lines keep the order of the pairs given, and incomplete pairs or players of another sport
// are skipped. The unnamed list isn't used.
std::string SoccerTreskoEngine::CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                                       const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                                       const std::vector<std::string>&,
                                                                       const std::vector<std::string>& listPositions) {
    VerbatimValues values;
    const std::string title = MessageOf(treskoData ? &treskoData->ListPositionPlayersYearTitles : nullptr);
    std::string body = MessageOf(treskoData ? &treskoData->ListPositionPlayersYearMessages : nullptr);
    std::string lines;
    for (const auto& pair : listPlayersAndTeams) {
        if (!pair.Item1 || !pair.Item2) continue;
        const auto* soccer = dynamic_cast<const SoccerPlayer*>(pair.Item2.get());
        if (!soccer) continue;
        // A negative position becomes a huge number in this cast, so the single comparison below
        // covers both ends. With 4 names, position 3 takes the last one, while 4 or -1 gives an
        // empty name and the player is still listed.
        const size_t position = static_cast<size_t>(soccer->Position);
        const std::string positionName = position < listPositions.size() ? listPositions[position] : std::string();
        lines += Platform::Format("<b>{0}:</b> {1} from {2}", values.Protect(positionName), NameWithNickname(values, *pair.Item2, " "),
                                  values.Protect(pair.Item1->City)) +
                 LINEBREAK;
    }
    // The lines are finished markup and go in unescaped. They appear where the sampled text has
    // the token, so a template without BATTERS shows no players.
    body = TextReplace::ReplaceAll(body, "BATTERS", lines);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, true, values);
    return id;
}

// The squads go in as ready lines, while captains, coaches, score, winner and city are plain text
// set through the values object.
std::string SoccerTreskoEngine::CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                             const std::vector<TeamPlayer>& listWestAllStarPlayers,
                                                             const std::vector<TeamPlayer>& listEastAllStarPlayers, const std::string& score,
                                                             const std::string& winner, const std::string& legendsContestCity,
                                                             const std::string& firstCoachName, const std::string& secondCoachName) {
    VerbatimValues values;
    const std::string title = MessageOf(treskoData ? &treskoData->ListAllStarTitles : nullptr);
    std::string body = MessageOf(treskoData ? &treskoData->ListAllStarMessages : nullptr);
    // The lines are markup around protected names: they go in as they are.
    body = TextReplace::ReplaceAll(body, "WEST", SquadLines(values, listWestAllStarPlayers));
    body = TextReplace::ReplaceAll(body, "EAST", SquadLines(values, listEastAllStarPlayers));
    // ACAPTAIN belongs to the west squad and LCAPTAIN to the east one; swapping the two lists
    // would swap the captains as well.
    body = values.Replace(body, "ACAPTAIN", CaptainOf(listWestAllStarPlayers));
    body = values.Replace(body, "LCAPTAIN", CaptainOf(listEastAllStarPlayers));
    body = values.Replace(body, "COACH1", firstCoachName);
    body = values.Replace(body, "COACH2", secondCoachName);
    body = values.Replace(body, "SCORE", score);
    body = values.Replace(body, "WINNER", winner);
    body = values.Replace(body, "CITY", legendsContestCity);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, false, values);
    return id;
}

// Throws whatever the arguments, so shared code must not ask for a match report when the sport is
// soccer.
std::string SoccerTreskoEngine::CreateArticleAboutGamescore(const Season*, const GameScore&, const SportsTeam&, const SportsTeam&,
                                                            const TreskoTeamStats&, const TreskoTeamStats&, const PersonaCommentator&, bool) {
    throw std::logic_error("soccer writes no game reports");
}

// Refuses in the same way as the method above, rather than returning an empty text that could pass
// for an article.
std::string SoccerTreskoEngine::GetArticleAboutGame(const PersonaCommentator&, const GameScore&, const SportsTeam&, const SportsTeam&,
                                                    const TreskoTeamStats&, const TreskoTeamStats&, bool, bool, bool) {
    throw std::logic_error("soccer writes no game reports");
}

} // namespace VexoEngine20
