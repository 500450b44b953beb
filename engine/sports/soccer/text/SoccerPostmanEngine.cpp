/*
 * Builds the soccer mails from randomly sampled templates and hands them to the base's generic
 * sender. Each send follows the same path: leave if the templates aren't loaded or none is drawn,
 * fill the tokens, then pass the body on with the values object that protected its names. That
 * object has to be the same one throughout a mail.
 */
#include "engine/sports/soccer/text/SoccerPostmanEngine.h"

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "engine/sports/soccer/roster/SoccerTeam.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/inbox/PostmanData.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

const std::string LINEBREAK = "<br/>";

} // namespace

// Until this has run the templates are null, and the send methods below return without mailing
// anything.
void SoccerPostmanEngine::Init() { postmanData = ConfigAsset::Load<PostmanData>(POSTMAN_RESOURCE); }

// The sampled text opens the mail and one line per player follows it. An empty list still sends
// the mail, with the opening text alone.
void SoccerPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    if (!postmanData) return;
    const auto sample = ListExtensions::Sample(postmanData->listFreeAgencyOpening);
    if (!sample) return;
    VerbatimValues values;
    std::string body = sample->body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        // The cast gives null both for a null entry and for a player of another sport, so this one
        // test drops both.
        if (!dynamic_cast<const SoccerPlayer*>(player.get())) continue;
        body += values.Protect(player->Name);
        if (!player->Nickname.empty()) body += " \"" + values.Protect(player->Nickname) + "\"";
        // A player of 34 without a nickname ends up as the name followed by " - 34 years old".
        body += Platform::Format(" - {0} years old", player->Age) + LINEBREAK;
    }
    sendGenericMessage(sample->sender, sample->subject, body, FREE_AGENCY_TAG, {}, {}, true, values);
}

void SoccerPostmanEngine::SendGoalOfYearMessage(const SoccerPlayer& player, const SoccerTeam& team) {
    if (!postmanData) return;
    const auto sample = ListExtensions::Sample(postmanData->ListSoccerGoalYearMessages);
    if (!sample) return;
    VerbatimValues values;
    // The link is finished markup, so it goes in through the plain replacement. The team name is
    // raw text and is protected before the bold tags are put around it.
    std::string body = TextReplace::ReplaceAll(sample->body, "PLAYER", BaseProceduralTextEngine::MakeEscapedPlayerLink(player, false));
    body = TextReplace::ReplaceAll(body, "TEAM", "<b>" + values.Protect(team.getTeamCompleteName(true)) + "</b>");
    sendGenericMessage(sample->sender, sample->subject, body, {}, player.Id, team.Id, false, values);
}

void SoccerPostmanEngine::SendBestDefenderMessage(const SoccerPlayer& player, const SoccerTeam& team) {
    if (!postmanData) return;
    const auto sample = ListExtensions::Sample(postmanData->listDefenderYearMessages);
    if (!sample) return;
    VerbatimValues values;
    std::string body = TextReplace::ReplaceAll(sample->body, "PLAYER", BaseProceduralTextEngine::MakeEscapedPlayerLink(player, false));
    // City and coach are plain text, so they are set through the values object, unlike the player
    // link above.
    body = values.Replace(body, "TEAM", team.City);
    body = values.Replace(body, "COACH", team.CoachName);
    body = BaseProceduralTextEngine::ReplaceGenderTexts(body, player);
    sendGenericMessage(sample->sender, sample->subject, body, {}, player.Id, team.Id, false, values);
}

void SoccerPostmanEngine::SendBestPlayersWorldRankingMessage(const SoccerSeason& season,
                                                             const std::vector<std::shared_ptr<SoccerPlayer>>& listEligibleBatters) {
    // The size counts null entries as well: a list of 6 with one null passes and gives five lines.
    if (listEligibleBatters.size() < WORLD_RANKING_MIN_PLAYERS || !postmanData) return;
    const auto sample = ListExtensions::Sample(postmanData->ListBestBattersWorldRankingMessages);
    if (!sample) return;
    VerbatimValues values;
    std::string lines;
    // Rises for printed players alone, so the numbering has no gaps: with the second entry null,
    // the third is printed as 2. The order is the caller's; nothing is sorted here.
    int rank = 1;
    for (const auto& player : listEligibleBatters) {
        if (!player) continue;
        const auto team = season.GetPlayerTeamById(player->Id);
        // A player without a team keeps his place in the ranking, with nothing between the
        // brackets.
        lines += Platform::Format("<b>{0}. </b>", rank++) + BaseProceduralTextEngine::MakeEscapedPlayerLink(*player, false) + " (" +
                 values.Protect(team ? team->City : std::string()) + ")" + LINEBREAK;
    }
    sendGenericMessage(sample->sender, sample->subject, TextReplace::ReplaceAll(sample->body, "PLAYERS", lines), {}, {}, {}, false, values);
}

} // namespace VexoEngine20
