/*
 * Writes football's articles from randomly picked title and body templates. Each writer fills the
 * tokens with team, player and score text, generates an id, hands the result to
 * CreateTreskoArticle and returns that id. One VerbatimValues object lives for the length of an
 * article: names pass through it while the text is built, and it goes along to CreateTreskoArticle
 * with the finished text. The game report methods only throw.
 */
#include "engine/sports/football/text/FootballTreskoEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/PlayerUiHelper.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

// Ends each player line in the all-star and players of the year articles; the power rankings end
// their rows with NEWLINE instead.
const std::string LINEBREAK = "<br/>";
const std::string NEWLINE = "\n";

// Picks one random template text. Callers pass null when there is no treskoData, so both missing
// data and an empty list end in a logic_error here rather than in a null dereference or a blank
// article.
std::string MessageOf(const TreskoData::SampleList* samples) {
    if (!samples) throw std::logic_error("football articles: no article data");
    const auto sample = ListExtensions::Sample(*samples);
    if (!sample) throw std::logic_error("football articles: an article list is empty");
    return sample->Message;
}

// An id of "12" gives the author id "j12".
std::string AuthorIdOf(const PersonaCommentator& commentator) { return "j" + commentator.id; }

// "\"nickname\"" with a leading space when asked, the name protected; empty without one.
std::string Nickname(VerbatimValues& values, const SportsPlayer& player, bool withSpace) {
    if (player.Nickname.empty()) return {};
    // The quotes and the space are added outside the protected value, so only the nickname itself
    // is registered.
    return std::string(withSpace ? " " : "") + "\"" + values.Protect(player.Nickname) + "\"";
}

// Gives an empty label when no string provider is set, so an all-star line then ends in "()" and
// the article is still written.
std::string PositionOf(const SportsPlayer& player) {
    const auto* strings = DataContainer::Instance().StringProvider;
    return strings ? PlayerUiHelper::GetPlayerPositionLabel(*strings, &player) : std::string();
}

std::string AllStarLines(VerbatimValues& values, const std::vector<ITreskoEngine::TeamPlayer>& pairs) {
    std::string lines;
    for (const auto& pair : pairs) {
        // Both halves of the pair are dereferenced below, so an incomplete pair is left out of the
        // list.
        if (!pair.Item1 || !pair.Item2) continue;
        lines += Platform::Format("{0} from {1} ({2})", BaseTreskoEngine::MakePlayerLink(*pair.Item2, true) + Nickname(values, *pair.Item2, false),
                                  values.Protect(pair.Item1->City), values.Protect(PositionOf(*pair.Item2))) +
                 LINEBREAK;
    }
    return lines;
}

// Looks at the first pair only: if its player is missing the captain's name is empty, even when
// later pairs are complete.
std::string CaptainOf(const std::vector<ITreskoEngine::TeamPlayer>& pairs) {
    return pairs.empty() || !pairs.front().Item2 ? std::string() : pairs.front().Item2->Name;
}

} // namespace

std::string FootballTreskoEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator, const TeamList& listSortedTeams,
                                                                  const std::string&) {
    VerbatimValues values;
    // Null for an empty list or a null first entry; the city and team tokens are then replaced by
    // empty text.
    const auto first = listSortedTeams.empty() ? nullptr : listSortedTeams.front();
    std::string title = MessageOf(treskoData ? &treskoData->ListPowerRankingsTitles : nullptr);
    title = values.Replace(title, CITY_TOKEN, first ? first->City : std::string());
    std::string body = MessageOf(treskoData ? &treskoData->ListPowerRankingsMessages : nullptr) + PARAGRAPH_SEPARATOR;
    int rank = 1;
    for (const auto& team : listSortedTeams) {
        // The rank goes up only for teams that are written, so a gap in the list leaves no gap in
        // the numbers: A, null, B comes out as "1. A" and "2. B".
        if (!team) continue;
        body += Platform::Format("{0}. {1} {2}", rank++, values.Protect(team->City), values.Protect(team->Name)) + NEWLINE;
    }
    // Runs after the rows are appended and so passes over them as well as the template; their
    // cities and names have already been through Protect.
    body = values.Replace(body, TEAM_TOKEN, first ? first->getTeamCompleteName(true) : std::string());
    // Generated before the article is created, so that the article and the caller get the same id.
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, false, values);
    return id;
}

std::string FootballTreskoEngine::CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                                const std::vector<TeamPlayer>& listWestAllStarPlayers,
                                                                const std::vector<TeamPlayer>& listEastAllStarPlayers,
                                                                const std::string& firstCoach, const std::string& secondCoach) {
    VerbatimValues values;
    const std::string title = MessageOf(treskoData ? &treskoData->ListAllStarTitles : nullptr);
    std::string body = MessageOf(treskoData ? &treskoData->ListAllStarMessages : nullptr);
    const std::string westCaptain = CaptainOf(listWestAllStarPlayers);
    const std::string eastCaptain = CaptainOf(listEastAllStarPlayers);
    // The captains first: "WEST" and "EAST" are inside their tokens.
    body = values.Replace(body, "WCAPTAIN", westCaptain);
    body = values.Replace(body, "ECAPTAIN", eastCaptain);
    // The player lines are finished markup whose cities, positions and nicknames were protected
    // one by one in AllStarLines, so they go in by plain replacement instead of through values.
    body = TextReplace::ReplaceAll(body, "WEST", AllStarLines(values, listWestAllStarPlayers));
    body = TextReplace::ReplaceAll(body, "EAST", AllStarLines(values, listEastAllStarPlayers));
    body = values.Replace(body, "COACH1", firstCoach);
    body = values.Replace(body, "COACH2", secondCoach);
    int32_t westScore = RandomExtension::NextInt(ALL_STAR_MIN_SCORE, ALL_STAR_MAX_SCORE);
    const int32_t eastScore = RandomExtension::NextInt(ALL_STAR_MIN_SCORE, ALL_STAR_MAX_SCORE);
    // The game cannot end in a draw: 24-24 becomes 25-24 for the west. This step has to come
    // before westWins and the score text, which both read the adjusted value.
    if (westScore == eastScore) ++westScore;
    const bool westWins = westScore > eastScore;
    // The higher score comes first whichever side made it. With west 17 and east 31 the text is
    // "31-17", and the next line names the east captain as the winner.
    body = values.Replace(body, "SCORE", std::to_string(std::max(westScore, eastScore)) + "-" + std::to_string(std::min(westScore, eastScore)));
    body = values.Replace(body, "WINNER", westWins ? westCaptain : eastCaptain);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, false, values);
    return id;
}

// The two position lists are ignored; each label comes from the player himself through PositionOf.
std::string FootballTreskoEngine::CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                                          const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                                          const std::vector<std::string>&, const std::vector<std::string>&) {
    VerbatimValues values;
    const std::string title = MessageOf(treskoData ? &treskoData->ListPositionPlayersYearTitles : nullptr);
    std::string body = MessageOf(treskoData ? &treskoData->ListPositionPlayersYearMessages : nullptr);
    std::string lines;
    for (const auto& pair : listPlayersAndTeams) {
        if (!pair.Item1 || !pair.Item2) continue;
        // A quarterback labelled QB gives a bold "QB:", his link, "from" and the city, then the
        // nickname in quotes if he has one. The nickname brings its own leading space, so a player
        // without one leaves no stray blank before the line break.
        lines += Platform::Format("<b>{0}:</b> {1} from {2}", values.Protect(PositionOf(*pair.Item2)), MakePlayerLink(*pair.Item2, true),
                                  values.Protect(pair.Item1->City)) +
                 Nickname(values, *pair.Item2, true) + LINEBREAK;
    }
    // With no complete pair the token is replaced by empty text and the article is still created.
    body = TextReplace::ReplaceAll(body, "BATTERS", lines);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, true, values);
    return id;
}

std::string FootballTreskoEngine::CreateArticleAboutGamescore(const Season*, const GameScore&, const SportsTeam&, const SportsTeam&,
                                                              const TreskoTeamStats&, const TreskoTeamStats&, const PersonaCommentator&,
                                                              bool) {
    // Thrown whatever the arguments, before any text is built, so no article is created and no id
    // is returned.
    throw std::logic_error("football writes no game reports");
}

std::string FootballTreskoEngine::GetArticleAboutGame(const PersonaCommentator&, const GameScore&, const SportsTeam&, const SportsTeam&,
                                                      const TreskoTeamStats&, const TreskoTeamStats&, bool, bool, bool) {
    throw std::logic_error("football writes no game reports");
}

} // namespace VexoEngine20
