/*
 * Writes the baseball feature articles by filling the tokens of randomly drawn templates with
 * squads, rankings and award winners. A writer draws a title and a message, builds the player or
 * team lines, replaces the tokens, generates an id, hands everything to CreateTreskoArticle and
 * returns the id. One VerbatimValues object per article collects the names and links put into the
 * text, and it must travel with that text to the store call. The templates come from treskoData,
 * which has to be set before a writer is called.
 */
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/PlayerUiHelper.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"

namespace VexoEngine20 {

namespace {

using Samples = std::vector<std::shared_ptr<PersonaTreskoSample>>;

// Draws one template at random, so two articles of the same kind can read differently. The list
// name serves only the error text, where it tells which list gave nothing.
std::string MessageOf(const Samples& samples, const char* listName) {
    const auto sample = ListExtensions::Sample(samples);
    if (!sample) throw std::runtime_error(std::string("the article templates have no sample in ") + listName);
    return sample->Message;
}

// Commentator "12" signs as "j12"; code that looks for a commentator's articles by author id has
// to use the same prefix.
std::string AuthorIdOf(const PersonaCommentator& commentator) { return "j" + commentator.id; }

// A null team gives an empty city, so a player without a team still gets a line instead of
// stopping the article.
std::string CityOf(const SportsTeam* team) { return team ? team->City : std::string(); }

// " "nickname"", or nothing, protected.
std::string NicknamePart(const Npc& player, VerbatimValues& values) {
    // The leading space belongs to this part, so a line without a nickname gets no double space.
    return player.Nickname.empty() ? std::string() : " \"" + values.Protect(player.Nickname) + "\"";
}

// Builds the text that replaces a squad token, one line per player in list order: the link, then
// "Ace" in quotes if there is a nickname, then from Boston.
template <class P>
std::string SquadLines(const std::vector<BaseballTreskoEngine::TeamAnd<P>>& squad, VerbatimValues& values) {
    std::string lines;
    for (const auto& pair : squad) {
        // A pair without a player is left out. A squad with no players gives an empty string, and
        // its token then vanishes from the article.
        if (!pair.Item2) continue;
        // The link carries markup and goes through ProtectMarkup, while the nickname and the city
        // are plain text and go through Protect.
        lines += values.ProtectMarkup(BaseTreskoEngine::MakePlayerLink(*pair.Item2, true)) + NicknamePart(*pair.Item2, values) +
                 StringExtensions::Format(" from {0}", values.Protect(CityOf(pair.Item1.get()))) + "\n";
    }
    return lines;
}

// Only the first entry counts: if it has no player the captain stays empty and the second entry is
// not tried, so callers must keep the captain at the front.
template <class P>
std::string CaptainOf(const std::vector<BaseballTreskoEngine::TeamAnd<P>>& squad, VerbatimValues& values) {
    if (squad.empty() || !squad.front().Item2) return {};
    return values.ProtectMarkup(BaseTreskoEngine::MakePlayerLink(*squad.front().Item2, true));
}

const IStringProvider* Strings() { return DataContainer::Instance().StringProvider; }

// Without a string provider the label is empty and the article is still written, with nothing
// before the colon.
std::string PositionLabel(const Npc& player) {
    const auto* strings = Strings();
    return strings ? PlayerUiHelper::GetPlayerPositionLabel(*strings, &player) : std::string();
}

} // namespace

// Returns an empty string where the other writers return an article id, so a caller has to test
// the result before pointing a message at it.
std::string BaseballTreskoEngine::CreateArticleAboutAllStarGame(const PersonaCommentator&, const std::vector<TeamPlayer>&,
                                                                const std::vector<TeamPlayer>&, const std::string&,
                                                                const std::string&) {
    return {};
}

std::string BaseballTreskoEngine::CreateArticleAboutAllStarGame(
    const PersonaCommentator& commentator, const std::vector<TeamAnd<BaseballBatter>>& listOrvalentsAllStarBatters,
    const std::vector<TeamAnd<BaseballPitcher>>& listOrvalentsAllStarPitchers,
    const std::vector<TeamAnd<BaseballBatter>>& listLegendsAllStarBatters,
    const std::vector<TeamAnd<BaseballPitcher>>& listLegendsAllStarPitchers, const std::string& score,
    const std::string& winner, const std::string& legendsContestCity, const std::string& firstCoachName,
    const std::string& secondCoachName) {
    if (!treskoData) throw std::runtime_error("the article writer has no templates");
    const std::string title = MessageOf(treskoData->ListAllStarTitles, "ListAllStarTitles");
    std::string text = MessageOf(treskoData->ListAllStarMessages, "ListAllStarMessages");
    VerbatimValues values;
    // The digits keep the squads apart: tokens ending in 1 take the first pair of lists, those
    // ending in 2 the legends. SquadLines and CaptainOf have already protected their values, so a
    // plain ReplaceAll is enough.
    text = TextReplace::ReplaceAll(text, "BATTERS1", SquadLines(listOrvalentsAllStarBatters, values));
    text = TextReplace::ReplaceAll(text, "PITCHERS1", SquadLines(listOrvalentsAllStarPitchers, values));
    text = TextReplace::ReplaceAll(text, "ACAPTAIN", CaptainOf(listOrvalentsAllStarBatters, values));
    text = TextReplace::ReplaceAll(text, "BATTERS2", SquadLines(listLegendsAllStarBatters, values));
    text = TextReplace::ReplaceAll(text, "PITCHERS2", SquadLines(listLegendsAllStarPitchers, values));
    text = TextReplace::ReplaceAll(text, "LCAPTAIN", CaptainOf(listLegendsAllStarBatters, values));
    // From here on the values are raw strings from the caller, so they go through values.Replace
    // instead of ReplaceAll.
    text = values.Replace(text, "SCORE", score);
    text = values.Replace(text, "WINNER", winner);
    text = values.Replace(text, "CITY", legendsContestCity);
    text = values.Replace(text, "COACH1", firstCoachName);
    text = values.Replace(text, "COACH2", secondCoachName);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, text, id, true, values);
    return id;
}

std::string BaseballTreskoEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                                  const TeamList& listSortedTeams,
                                                                  const std::string& coachTeamId) {
    // The leading team supplies the city in the title and the full name in the text, so an empty
    // list or a null leader is refused before any template is drawn.
    if (listSortedTeams.empty() || !listSortedTeams.front())
        throw std::invalid_argument("the power rankings need at least one team");
    if (!treskoData) throw std::runtime_error("the article writer has no templates");
    VerbatimValues values;
    const auto& first = *listSortedTeams.front();
    const std::string title =
        values.Replace(MessageOf(treskoData->ListPowerRankingsTitles, "ListPowerRankingsTitles"), CITY_TOKEN, first.City);
    const std::string text = MessageOf(treskoData->ListPowerRankingsMessages, "ListPowerRankingsMessages");
    std::string lines;
    int rank = 0;
    for (const auto& team : listSortedTeams) {
        // Counted before the null test, so a missing team still uses up its place: with the third
        // entry null, the next team is printed as 4.
        ++rank;
        if (!team) continue;
        std::string line = StringExtensions::Format("{0}. {1} {2}", rank, values.Protect(team->City), values.Protect(team->Name));
        // Only the rank and the name of the coach's team turn bold; the move is added after the
        // closing tag.
        if (team->Id == coachTeamId) line = "<b>" + line + "</b>";
        const int previous = team->PreviousPowerRanking;
        // A previous rank of 0 or less is treated as no earlier ranking, and the line gets no
        // move.
        if (previous > 0) {
            // A positive move is a climb: from 5 to 2 gives "+3". From 2 to 5 gives "-3", where
            // to_string writes the minus itself.
            const std::string move = rank == previous ? "=" : previous > rank ? "+" + std::to_string(previous - rank)
                                                                                : std::to_string(previous - rank);
            line += " (" + move + ")";
        }
        lines += line + "\n";
    }
    // The ranking lines are joined on first, so the team token is replaced across the whole
    // content, always with the leader's full name.
    std::string content = values.Replace(text + PARAGRAPH_SEPARATOR + lines, TEAM_TOKEN, first.teamCompleteName());
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, content, id, false, values);
    return id;
}

// The two position lists are ignored: each label comes from the player through PositionLabel, and
// the lines follow the order of the pairs.
std::string BaseballTreskoEngine::CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator& commentator,
                                                                          const std::vector<TeamPlayer>& listPlayersAndTeams,
                                                                          const std::vector<std::string>&,
                                                                          const std::vector<std::string>&) {
    if (!treskoData) throw std::runtime_error("the article writer has no templates");
    const std::string title = MessageOf(treskoData->ListPositionPlayersYearTitles, "ListPositionPlayersYearTitles");
    std::string text = MessageOf(treskoData->ListPositionPlayersYearMessages, "ListPositionPlayersYearMessages");
    VerbatimValues values;
    std::string lines;
    for (const auto& pair : listPlayersAndTeams) {
        if (!pair.Item2) continue;
        // The nickname is argument 3 but is printed before the city. It brings its own leading
        // space, so the format has none between {1} and {3}.
        lines += StringExtensions::Format("<b>{0}:</b> {1}{3} from {2}", values.Protect(PositionLabel(*pair.Item2)),
                                          values.ProtectMarkup(MakePlayerLink(*pair.Item2, false)),
                                          values.Protect(CityOf(pair.Item1.get())), NicknamePart(*pair.Item2, values)) +
                 "\n";
    }
    text = TextReplace::ReplaceAll(text, "BATTERS", lines);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, text, id, true, values);
    return id;
}

std::string BaseballTreskoEngine::CreateArticleAboutDefendersOfYear(const PersonaCommentator& commentator,
                                                                    const std::vector<TeamPlayer>& listPlayersAndTeams) {
    if (!treskoData) throw std::runtime_error("the article writer has no templates");
    const std::string title = MessageOf(treskoData->ListDefendersYearTitles, "ListDefendersYearTitles");
    std::string text = MessageOf(treskoData->ListDefendersYearMessages, "ListDefendersYearMessages");
    VerbatimValues values;
    std::string lines;
    for (const auto& pair : listPlayersAndTeams) {
        if (!pair.Item2) continue;
        const std::string label = values.Protect(PositionLabel(*pair.Item2));
        const std::string link = values.ProtectMarkup(MakePlayerLink(*pair.Item2, false));
        const std::string city = values.Protect(CityOf(pair.Item1.get()));
        // Gives the same line shape as the position players' article but spells the quotes in its
        // own format, so a change to the look of nicknames has to be made here and in
        // NicknamePart.
        lines += (pair.Item2->Nickname.empty()
                      ? StringExtensions::Format("<b>{0}:</b> {1} from {2}", label, link, city)
                      : StringExtensions::Format("<b>{0}:</b> {1} \"{2}\" from {3}", label, link,
                                                 values.Protect(pair.Item2->Nickname), city)) +
                 "\n";
    }
    // Defenders fill the BATTERS token as well, so the defender templates have to use that name.
    text = TextReplace::ReplaceAll(text, "BATTERS", lines);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, text, id, true, values);
    return id;
}

} // namespace VexoEngine20
