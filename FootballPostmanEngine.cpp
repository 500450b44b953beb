/*
 * Builds the inbox messages of a football team: morale letters from angry or happy players, and
 * the league's list of great free agents. Init loads the message templates into postmanData, which
 * the three public triggers read. The angry and happy triggers each choose a sender and pass it
 * with their template list to SendMoraleMessage; the free agency trigger builds its own body. Both
 * paths end in sendGenericMessage, which gets the VerbatimValues that the body was made with.
 */
#include "engine/sports/football/text/FootballPostmanEngine.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/text/inbox/PostmanData.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

const std::string LINEBREAK = "<br/>";

} // namespace

// Has to run before a message can go out: the senders that read postmanData return silently while
// it is null.
void FootballPostmanEngine::Init() { postmanData = ConfigAsset::Load<PostmanData>(POSTMAN_RESOURCE); }

void FootballPostmanEngine::SendMoraleMessage(const SportsTeam& team, const SportsPlayer& player, const MessageList& templates) {
    const auto sample = ListExtensions::Sample(templates);
    if (!sample) return;
    // The subject is plain text; the body is markup, its names protected.
    std::string subject = TextReplace::ReplaceAll(sample->subject, "COACH", team.CoachName);
    subject = TextReplace::ReplaceAll(subject, "TEAM", team.getTeamCompleteName(true));
    subject = TextReplace::ReplaceAll(subject, "CITY", team.City);
    // One VerbatimValues serves all three body replacements and then travels with the body to
    // sendGenericMessage; a fresh one per call would separate the text from the values recorded
    // for it.
    VerbatimValues values;
    std::string body = values.Replace(sample->body, "COACH", team.CoachName);
    body = values.Replace(body, "TEAM", team.getTeamCompleteName(true));
    body = values.Replace(body, "CITY", team.City);
    sendGenericMessage(player.Name, subject, body, {}, player.Id, team.Id, false, values);
}

void FootballPostmanEngine::SendAngryPlayerMessage(const SportsTeam& team) {
    // The cast from a reference is done through a pointer, so a team of another sport gives null
    // and a quiet return instead of an exception.
    const auto* football = dynamic_cast<const FootballTeam*>(&team);
    if (!football || !postmanData) return;
    for (const auto& p : football->ListPlayers)
        if (p && p->Morale < MORALE_ANGRY_BELOW) {
            // The first match in list order writes, and the return keeps it to one letter per call
            // however many players are angry.
            SendMoraleMessage(team, *p, postmanData->listAngryPlayerMessages);
            return;
        }
}

void FootballPostmanEngine::SendHappyPlayerMessage(const SportsTeam& team) {
    const auto* football = dynamic_cast<const FootballTeam*>(&team);
    if (!football || !postmanData) return;
    // Unlike the angry case, all happy players are collected first so that the sender is sampled
    // among them and not tied to list order. Null entries are left out here, which makes the later
    // dereference valid.
    FootballTeam::PlayerList happy;
    for (const auto& p : football->ListPlayers)
        if (p && p->Morale > MORALE_HAPPY_ABOVE) happy.push_back(p);
    if (const auto sender = ListExtensions::Sample(happy)) SendMoraleMessage(team, *sender, postmanData->listHappyPlayerMessages);
}

void FootballPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    if (!postmanData) return;
    const auto sample = ListExtensions::Sample(postmanData->listFreeAgencyOpening);
    if (!sample) return;
    VerbatimValues values;
    std::string body = sample->body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        // Skips null entries as well as players of other sports, since dynamic_cast of a null
        // pointer is null.
        if (!dynamic_cast<const FootballPlayer*>(player.get())) continue;
        body += values.Protect(player->Name);
        // Only the name and nickname are protected; the quotes around the nickname and the line
        // break stay part of the markup. A player A, nicknamed B, aged 31, gives: A "B" - 31 years
        // old.
        if (!player->Nickname.empty()) body += " \"" + values.Protect(player->Nickname) + "\"";
        body += Platform::Format(" - {0} years old", player->Age) + LINEBREAK;
    }
    // Player and team ids stay empty because this message comes from the template's sender, not
    // from a player. With no football players in the list it is still sent, with the template's
    // text alone.
    sendGenericMessage(sample->sender, sample->subject, body, FREE_AGENCY_TAG, {}, {}, true, values);
}

} // namespace VexoEngine20
