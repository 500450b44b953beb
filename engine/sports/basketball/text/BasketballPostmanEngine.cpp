#include "engine/sports/basketball/text/BasketballPostmanEngine.h"

#include <algorithm>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/text/inbox/PostmanData.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

const std::string LINEBREAK = "<br/>";

std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

} // namespace

void BasketballPostmanEngine::Init() { postmanData = ConfigAsset::Load<PostmanData>(POSTMAN_RESOURCE); }

void BasketballPostmanEngine::SendMoraleMessage(const SportsTeam& team, const SportsPlayer& player,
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

void BasketballPostmanEngine::SendAngryPlayerMessage(const SportsTeam& team) {
    const auto* basketball = dynamic_cast<const BasketballTeam*>(&team);
    if (!basketball || !postmanData) return;
    for (const auto& p : basketball->ListPlayers) {
        if (p && p->Morale < MORALE_ANGRY_BELOW) {
            SendMoraleMessage(team, *p, postmanData->listAngryPlayerMessages);
            return;
        }
    }
}

void BasketballPostmanEngine::SendHappyPlayerMessage(const SportsTeam& team) {
    const auto* basketball = dynamic_cast<const BasketballTeam*>(&team);
    if (!basketball || !postmanData) return;
    BasketballTeam::PlayerList happy;
    for (const auto& p : basketball->ListPlayers)
        if (p && p->Morale > MORALE_HAPPY_ABOVE) happy.push_back(p);
    if (const auto sender = ListExtensions::Sample(happy))
        SendMoraleMessage(team, *sender, postmanData->listHappyPlayerMessages);
}

void BasketballPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    if (!postmanData) return;
    const auto sample = ListExtensions::Sample(postmanData->listFreeAgencyOpening);
    if (!sample) return;
    VerbatimValues values;
    std::string body = sample->body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        if (!dynamic_cast<const BasketballPlayer*>(player.get())) continue;
        body += values.Protect(player->Name);
        if (!player->Nickname.empty()) body += " \"" + values.Protect(player->Nickname) + "\"";
        body += Platform::Format(" - {0} years old", player->Age) + LINEBREAK;
    }
    sendGenericMessage(sample->sender, sample->subject, body, FREE_AGENCY_TAG, {}, {}, true, values);
}

void BasketballPostmanEngine::SendYearProjectionsMessage(const std::vector<std::shared_ptr<BasketballTeam>>& listTeams,
                                                         const std::string& coachTeamId) {
    // Each projection is worked out once, not at every comparison.
    std::vector<std::pair<int, std::shared_ptr<BasketballTeam>>> keyed;
    for (const auto& team : listTeams)
        if (team) keyed.emplace_back(team->GetProjectedWins(), team);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    TeamList teams;
    for (const auto& entry : keyed) teams.push_back(entry.second);
    BasePostmanEngine::SendYearProjectionsMessage(teams, coachTeamId);
}

} // namespace VexoEngine20
