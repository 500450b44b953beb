/*
 * Turns club and roster data into inbox mails and news articles. A template is drawn at random
 * from the loaded data, its tokens are filled, and the text goes to the base engine together with
 * the VerbatimValues object that protected its names, so one such object has to serve a whole
 * text. A mail without data or template is dropped, while an article is still created with empty
 * template text and its id returned.
 */
#include "engine/sports/common/RosterTextEngines.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/PostmanData.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

const std::string LINEBREAK = "<br/>";

// The search resumes after the inserted value, so a value that contains its own token is not
// expanded again: CITY filled with "CITYVILLE" gives "CITYVILLE" once and the loop ends.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
    // An empty token is found at every position, so the loop below would never finish.
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

const std::string NEWLINE = "\n";

// A null list and a draw that yields nothing both give an empty string, which lets the article
// methods pass nullptr while treskoData is not loaded.
std::string MessageOf(const TreskoData::SampleList* samples) {
    if (!samples) return {};
    const auto sample = ListExtensions::Sample(*samples);
    return sample ? sample->Message : std::string();
}

std::string AuthorIdOf(const PersonaCommentator& commentator) { return "j" + commentator.id; }

// " \"nickname\"" (with the leading space when asked), names protected; empty without one.
std::string Nickname(VerbatimValues& values, const SportsPlayer& player, bool withSpace) {
    if (player.Nickname.empty()) return {};
    return std::string(withSpace ? " " : "") + "\"" + values.Protect(player.Nickname) + "\"";
}

// Pairs missing their club or player are left out. With no usable pair the result is empty, so the
// token it replaces simply vanishes from the article.
std::string AllStarLines(VerbatimValues& values, const std::vector<ITreskoEngine::TeamPlayer>& pairs) {
    std::string lines;
    for (const auto& pair : pairs) {
        if (!pair.Item1 || !pair.Item2) continue;
        lines += Platform::Format("{0} from {1}", values.Protect(pair.Item2->Name) + Nickname(values, *pair.Item2, false),
                                  values.Protect(pair.Item1->City)) +
                 LINEBREAK;
    }
    return lines;
}

// Only the first pair counts: if it has no player the captain is empty, even when later pairs have
// one. The name comes back unprotected because the caller inserts it through values.Replace.
std::string CaptainOf(const std::vector<ITreskoEngine::TeamPlayer>& pairs) {
    return pairs.empty() || !pairs.front().Item2 ? std::string() : pairs.front().Item2->Name;
}

} // namespace

// Until this has run, the senders below find postmanData null and return without a mail.
void RosterPostmanEngine::Init() { postmanData = ConfigAsset::Load<PostmanData>(POSTMAN_RESOURCE); }

// Fills the same three tokens in subject and body, then sends in the player's name with his id and
// the club's. Callers check postmanData first, since templates is a list inside it.
void RosterPostmanEngine::SendMoraleMessage(const SportsTeam& team, const SportsPlayer& player,
                                                const MessageList& templates) {
    const auto sample = ListExtensions::Sample(templates);
    if (!sample) return;
    // The subject is shown as plain text; the body is markup, its names protected.
    std::string subject = ReplaceAll(sample->subject, "COACH", team.CoachName);
    subject = ReplaceAll(subject, "TEAM", team.getTeamCompleteName(true));
    subject = ReplaceAll(subject, "CITY", team.City);
    VerbatimValues values;
    std::string body = values.Replace(sample->body, "COACH", team.CoachName);
    body = values.Replace(body, "TEAM", team.getTeamCompleteName(true));
    body = values.Replace(body, "CITY", team.City);
    sendGenericMessage(player.Name, subject, body, {}, player.Id, team.Id, false, values);
}

// At most one mail per call: roster order decides who writes, not who is angriest. The limit is
// strict, so morale 19 writes and 20 does not.
void RosterPostmanEngine::SendAngryPlayerMessage(const SportsTeam& team) {
    if (!IsOwnTeam(team) || !postmanData) return;
    for (const auto& p : team.GetListAllPlayers()) {
        if (p && p->Morale < MORALE_ANGRY_BELOW) {
            SendMoraleMessage(team, *p, postmanData->listAngryPlayerMessages);
            return;
        }
    }
}

// Gathers the whole roster's happy players before drawing, so the sender need not be the first one
// found. Morale 81 qualifies, 80 does not.
void RosterPostmanEngine::SendHappyPlayerMessage(const SportsTeam& team) {
    if (!IsOwnTeam(team) || !postmanData) return;
    PlayerList happy;
    for (const auto& p : team.GetListAllPlayers())
        if (p && p->Morale > MORALE_HAPPY_ABOVE) happy.push_back(p);
    if (const auto sender = ListExtensions::Sample(happy))
        SendMoraleMessage(team, *sender, postmanData->listHappyPlayerMessages);
}

// Players of other sports are skipped, and the mail still goes out when no player is left to list.
// A line reads: NAME "NICK" - 31 years old.
void RosterPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    if (!postmanData) return;
    const auto sample = ListExtensions::Sample(postmanData->listFreeAgencyOpening);
    if (!sample) return;
    VerbatimValues values;
    std::string body = sample->body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        if (!player || !IsOwnPlayer(*player)) continue;
        body += values.Protect(player->Name);
        if (!player->Nickname.empty()) body += " \"" + values.Protect(player->Nickname) + "\"";
        body += Platform::Format(" - {0} years old", player->Age) + LINEBREAK;
    }
    sendGenericMessage(sample->sender, sample->subject, body, FREE_AGENCY_TAG, {}, {}, true, values);
}

std::string RosterTreskoEngine::CreateArticleAboutPowerRankings(const PersonaCommentator& commentator,
                                                                    const TeamList& listSortedTeams,
                                                                    const std::string& coachTeamId) {
    VerbatimValues values;
    // Stays null for an empty list or a null first entry; the title's city and the body's team
    // token are then filled with empty text.
    const auto first = listSortedTeams.empty() ? nullptr : listSortedTeams.front();
    std::string title = MessageOf(treskoData ? &treskoData->ListPowerRankingsTitles : nullptr);
    title = values.Replace(title, CITY_TOKEN, first ? first->City : std::string());
    std::string body = MessageOf(treskoData ? &treskoData->ListPowerRankingsMessages : nullptr) + PARAGRAPH_SEPARATOR;
    // Counts only the clubs written, so a null entry leaves no gap: with the second of three null,
    // the others rank 1 and 2.
    int rank = 1;
    for (const auto& team : listSortedTeams) {
        if (!team) continue;
        std::string line = Platform::Format("{0}. {1} {2}", rank++, values.Protect(team->City), values.Protect(team->Name));
        // Sets the coach's own club in bold; the tags go around names that are already protected.
        if (team->Id == coachTeamId) line = "<b>" + line + "</b>";
        body += line + NEWLINE;
    }
    // Runs after the ranking lines are appended and therefore passes over them too, which is why
    // their names went in through Protect.
    body = values.Replace(body, TEAM_TOKEN, first ? first->getTeamCompleteName(true) : std::string());
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, false, values);
    return id;
}

// Fills the body's tokens step by step and invents the result here: no game is played, both scores
// are random draws.
std::string RosterTreskoEngine::CreateArticleAboutAllStarGame(const PersonaCommentator& commentator,
                                                                  const std::vector<TeamPlayer>& listWestAllStarPlayers,
                                                                  const std::vector<TeamPlayer>& listEastAllStarPlayers,
                                                                  const std::string& firstCoach,
                                                                  const std::string& secondCoach) {
    VerbatimValues values;
    const std::string title = MessageOf(treskoData ? &treskoData->ListAllStarTitles : nullptr);
    std::string body = MessageOf(treskoData ? &treskoData->ListAllStarMessages : nullptr);
    const std::string westCaptain = CaptainOf(listWestAllStarPlayers);
    const std::string eastCaptain = CaptainOf(listEastAllStarPlayers);
    body = values.Replace(body, "WCAPTAIN", westCaptain);
    body = values.Replace(body, "ECAPTAIN", eastCaptain);
    // The lines are markup around protected names: they go in as they are.
    body = TextReplace::ReplaceAll(body, "WEST", AllStarLines(values, listWestAllStarPlayers));
    body = TextReplace::ReplaceAll(body, "EAST", AllStarLines(values, listEastAllStarPlayers));
    body = values.Replace(body, "COACH1", firstCoach);
    body = values.Replace(body, "COACH2", secondCoach);
    int32_t westScore = RandomExtension::NextInt(allStarMinScore, allStarMaxScore);
    const int32_t eastScore = RandomExtension::NextInt(allStarMinScore, allStarMaxScore);
    // Rules out a draw in the west's favour: 100-100 becomes 101-100.
    if (westScore == eastScore) ++westScore;
    const bool westWins = westScore > eastScore;
    // The higher score comes first whichever side won: west 98 and east 104 give "104-98".
    body = values.Replace(body, "SCORE",
                          std::to_string(std::max(westScore, eastScore)) + "-" + std::to_string(std::min(westScore, eastScore)));
    // The winner is named by the captain of the winning side, not by the side.
    body = values.Replace(body, "WINNER", westWins ? westCaptain : eastCaptain);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, false, values);
    return id;
}

// Writes one line per complete pair, in the order given, using the full position names; the
// unnamed list parameter is not read.
std::string RosterTreskoEngine::CreateArticleAboutPositionPlayersOfYear(
    const PersonaCommentator& commentator, const std::vector<TeamPlayer>& listPlayersAndTeams,
    const std::vector<std::string>&, const std::vector<std::string>& listPositions) {
    VerbatimValues values;
    const std::string title = MessageOf(treskoData ? &treskoData->ListPositionPlayersYearTitles : nullptr);
    std::string body = MessageOf(treskoData ? &treskoData->ListPositionPlayersYearMessages : nullptr);
    std::string lines;
    for (const auto& pair : listPlayersAndTeams) {
        if (!pair.Item1 || !pair.Item2) continue;
        const int32_t position = PositionOf(*pair.Item2);
        // A position of -1 or past the end of the list gives an empty label, and the player is
        // still listed.
        const std::string positionName =
            position >= 0 && size_t(position) < listPositions.size() ? listPositions[size_t(position)] : std::string();
        lines += Platform::Format("<b>{0}:</b> {1} from {2}", values.Protect(positionName), values.Protect(pair.Item2->Name),
                                  values.Protect(pair.Item1->City)) +
                 Nickname(values, *pair.Item2, true) + LINEBREAK;
    }
    body = TextReplace::ReplaceAll(body, "BATTERS", lines);
    const std::string id = RandomExtension::GenerateId();
    CreateTreskoArticle(AuthorIdOf(commentator), commentator.name, title, body, id, true, values);
    return id;
}

// Throws before touching any argument, so a sport that has game reports must override this and
// GetArticleAboutGame.
std::string RosterTreskoEngine::CreateArticleAboutGamescore(const Season*, const GameScore&, const SportsTeam&,
                                                                const SportsTeam&, const TreskoTeamStats&,
                                                                const TreskoTeamStats&, const PersonaCommentator&, bool) {
    throw std::logic_error(sportName + " writes no game reports");
}

std::string RosterTreskoEngine::GetArticleAboutGame(const PersonaCommentator&, const GameScore&, const SportsTeam&,
                                                        const SportsTeam&, const TreskoTeamStats&, const TreskoTeamStats&,
                                                        bool, bool, bool) {
    throw std::logic_error(sportName + " writes no game reports");
}

} // namespace VexoEngine20
