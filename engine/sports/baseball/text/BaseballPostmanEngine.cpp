/*
 * Builds the baseball mails from templates loaded by Init and hands them to the base engine for
 * sending. A typical mail checks postmanData, draws one template at random, replaces its uppercase
 * tokens and calls sendGenericMessage. Text put into a body goes through a VerbatimValues object,
 * and that same object must accompany the body in the send call. Batter and pitcher variants
 * convert their typed lists, then share one helper. Missing templates end the method without a
 * mail.
 */
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"

#include <algorithm>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

const std::string LINEBREAK = "<br/>";

// The search resumes after the inserted value, so a value that contains its own token is not
// expanded again: putting "CITY A" in place of "CITY" ends after one step. An empty token would
// match at every position and loop forever, hence the early return.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

std::string Link(const SportsPlayer& player) { return BaseProceduralTextEngine::MakeEscapedPlayerLink(player, true); }

// Returns null when the list yields nothing, after logging the list's name; callers must test the
// result before use.
std::shared_ptr<PostmanMessage> Draw(const std::vector<std::shared_ptr<PostmanMessage>>& list, std::string_view name) {
    auto sample = ListExtensions::Sample(list);
    if (!sample) Logger::LogWarning("Inbox: no template in " + std::string(name) + ", no mail sent");
    return sample;
}

// The raw pointers are borrowed from the list's shared pointers and stay valid only while those
// keep the players alive. Null entries are dropped and the rest close up, so in {A, null, B}
// player B becomes number 2.
template <class List>
std::vector<const SportsPlayer*> Players(const List& list) {
    std::vector<const SportsPlayer*> out;
    for (const auto& p : list)
        if (p) out.push_back(p.get());
    return out;
}

} // namespace

// The senders that read postmanData test it first, so a mail requested while it is null is
// silently skipped.
void BaseballPostmanEngine::Init() { postmanData = ConfigAsset::Load<PostmanData>(POSTMAN_RESOURCE); }

std::string BaseballPostmanEngine::GetPositionLetter(const SportsPlayer& player) const {
    const auto* baseball = dynamic_cast<const BaseballPlayer*>(&player);
    return baseball ? baseball->GetPositionLetter() : std::string();
}

// Fills one template for both moods, with the player himself as the sender. The subject gets plain
// replacement, while the body's values are recorded in the VerbatimValues passed along with it. An
// empty template list sends nothing and, unlike Draw, logs no warning.
void BaseballPostmanEngine::SendMoraleMessage(const SportsTeam& team, const SportsPlayer& player,
                                              const MessageList& templates) {
    auto sample = ListExtensions::Sample(templates);
    if (!sample) return;
    std::string subject = sample->subject;
    subject = ReplaceAll(subject, "COACH", team.CoachName);
    subject = ReplaceAll(subject, "TEAM", team.getTeamCompleteName(true));
    subject = ReplaceAll(subject, "CITY", team.City);
    VerbatimValues values;
    std::string body = values.Replace(sample->body, "COACH", team.CoachName);
    body = values.Replace(body, "TEAM", team.getTeamCompleteName(true));
    body = values.Replace(body, "CITY", team.City);
    sendGenericMessage(player.Name, subject, body, {}, player.Id, team.Id, false, values);
}

void BaseballPostmanEngine::SendAngryPlayerMessage(const SportsTeam& team) {
    const auto* baseballTeam = dynamic_cast<const BaseballTeam*>(&team);
    if (!baseballTeam || !postmanData) return;
    const SportsPlayer* sender = nullptr;
    // Takes the first match in roster order, not the lowest morale. Pitchers are reached only when
    // no batter qualified, because sender is then still null. At most one mail goes out per call.
    for (const auto& b : baseballTeam->listBatters)
        if (!sender && b && b->Morale < MORALE_ANGRY_BELOW) sender = b.get();
    for (const auto& p : baseballTeam->listPitchers)
        if (!sender && p && p->Morale < MORALE_ANGRY_BELOW) sender = p.get();
    if (sender) SendMoraleMessage(team, *sender, postmanData->listAngryPlayerMessages);
}

void BaseballPostmanEngine::SendHappyPlayerMessage(const SportsTeam& team) {
    const auto* baseballTeam = dynamic_cast<const BaseballTeam*>(&team);
    if (!baseballTeam || !postmanData) return;
    // Only batters are considered here, and one of the happy ones is picked at random; with none
    // above the limit no mail is sent.
    std::vector<std::shared_ptr<BaseballBatter>> happy;
    for (const auto& b : baseballTeam->listBatters)
        if (b && b->Morale > MORALE_HAPPY_ABOVE) happy.push_back(b);
    if (auto sender = ListExtensions::Sample(happy)) SendMoraleMessage(team, *sender, postmanData->listHappyPlayerMessages);
}

void BaseballPostmanEngine::SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) {
    if (!postmanData) return;
    auto sample = Draw(postmanData->listFreeAgencyOpening, "listFreeAgencyOpening");
    if (!sample) return;
    VerbatimValues values;
    // The two breaks leave a blank line between the template's text and the player rows.
    std::string body = sample->body + LINEBREAK + LINEBREAK;
    for (const auto& player : listGreatFreeAgents) {
        // Casting a null pointer yields null, so this one test skips empty entries as well as
        // players of another sport.
        if (!dynamic_cast<const BaseballPlayer*>(player.get())) continue;
        // Protect registers the name with values, which is why values has to reach
        // sendGenericMessage together with the body. A row reads: name, quoted nickname if there
        // is one, then for example " - 31 years old".
        body += values.Protect(player->Name);
        if (!player->Nickname.empty()) body += " \"" + values.Protect(player->Nickname) + "\"";
        body += Platform::Format(" - {0} years old", player->Age) + LINEBREAK;
    }
    sendGenericMessage(sample->sender, sample->subject, body, FREE_AGENCY_TAG, {}, {}, false, values);
}

void BaseballPostmanEngine::SendDefendersOfYearMessage(const std::string& articleId) {
    if (!postmanData) return;
    if (auto sample = Draw(postmanData->listDefenderYearMessages, "listDefenderYearMessages"))
        sendGenericMessage(sample->sender, sample->subject, sample->body, DEFENSIVE_PLAYERS_YEAR_TAG, articleId, {}, false);
}

void BaseballPostmanEngine::SendMpMessage() {
    if (!postmanData) return;
    if (auto sample = Draw(postmanData->ListMpMessages, "ListMpMessages"))
        sendGenericMessage(sample->sender, sample->subject, sample->body, MP_TAG, {}, {}, false);
}

void BaseballPostmanEngine::SendYearProjectionsMessage(const BaseballSeason& season, const std::string& coachTeamId) {
    // Each projection is worked out once, not at every comparison.
    std::vector<std::pair<int, std::shared_ptr<BaseballTeam>>> keyed;
    // A null team gets key 0 so that the sort never has to look inside it; the loop below then
    // leaves it out.
    for (const auto& team : season.ListTeams) keyed.emplace_back(team ? team->GetProjectedWins() : 0, team);
    // Sorts by projected wins, highest first. Being stable, it keeps teams with equal projections
    // in their ListTeams order: 88, 95, 88 becomes 95, then the two 88s as they stood.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    TeamList teams;
    for (const auto& [projected, team] : keyed)
        if (team) teams.push_back(team);
    BasePostmanEngine::SendYearProjectionsMessage(teams, coachTeamId);
}

void BaseballPostmanEngine::AddMvpRaceBatterMessage(const std::vector<BatterTeam>& listCandidates) {
    if (!postmanData) return;
    auto sample = Draw(postmanData->listMvpBatterRaceMessages, "listMvpBatterRaceMessages");
    if (!sample) return;
    std::vector<TeamPlayer> candidates;
    // Each typed pair is rebuilt as the base engine's TeamPlayer, so batters and pitchers can
    // share AddMvpRaceMessage. The order of the candidates is kept.
    for (const auto& c : listCandidates) candidates.push_back(TeamPlayer(c.Item1, c.Item2));
    AddMvpRaceMessage(candidates, *sample);
}

void BaseballPostmanEngine::AddMvpRacePitcherMessage(const std::vector<PitcherTeam>& listCandidates) {
    if (!postmanData) return;
    auto sample = Draw(postmanData->listMvpPitcherRaceMessages, "listMvpPitcherRaceMessages");
    if (!sample) return;
    std::vector<TeamPlayer> candidates;
    for (const auto& c : listCandidates) candidates.push_back(TeamPlayer(c.Item1, c.Item2));
    AddMvpRaceMessage(candidates, *sample);
}

// Candidate at index 0 fills PLAYER1, index 1 fills PLAYER2, and so on. The pointers are
// dereferenced unchecked, so they must come through Players, which removes nulls. The countdown
// tests i before lowering it, so the unsigned index never wraps and an empty list runs no pass.
void BaseballPostmanEngine::SendContestMessage(const MessageList& templates,
                                               const std::vector<const SportsPlayer*>& candidates,
                                               const SportsPlayer& winner, const BaseballTeam& winnerTeam) {
    auto sample = ListExtensions::Sample(templates);
    if (!sample) return;
    VerbatimValues values;
    std::string body = sample->body;
    // Highest number first: "PLAYER1" must not eat the start of "PLAYER10".
    for (size_t i = candidates.size(); i-- > 0;)
        body = values.ReplaceMarkup(body, "PLAYER" + std::to_string(i + 1), Link(*candidates[i]));
    body = values.ReplaceMarkup(body, "WINNER", Link(winner));
    // ReplaceMarkup takes text that already holds markup, so the team name is escaped first and
    // made bold afterwards; the other way round would escape the bold tags too.
    body = values.ReplaceMarkup(body, "WTEAM",
                                StringExtensions::Bold(VerbatimValues::EscapeMarkup(winnerTeam.getTeamCompleteName(true))));
    sendGenericMessage(sample->sender, sample->subject, body, {}, {}, {}, false, values);
}

void BaseballPostmanEngine::AddPowerContestMessage(const std::vector<std::shared_ptr<BaseballBatter>>& listCandidates,
                                                   const BaseballBatter& winner, const BaseballTeam& winnerTeam) {
    if (postmanData) SendContestMessage(postmanData->ListPowerContestMessages, Players(listCandidates), winner, winnerTeam);
}

void BaseballPostmanEngine::AddPitchingContestMessage(const std::vector<std::shared_ptr<BaseballPitcher>>& listCandidates,
                                                      const BaseballPitcher& winner, const BaseballTeam& winnerTeam) {
    if (postmanData) SendContestMessage(postmanData->ListPitchingContestMessages, Players(listCandidates), winner, winnerTeam);
}

// Ranks follow the order of the given list; nothing is sorted here, so the caller must pass the
// best player first.
void BaseballPostmanEngine::SendWorldRanking(const BaseballSeason& season, const MessageList& templates,
                                             const std::vector<const SportsPlayer*>& players) {
    // Five players or fewer give no mail; six is the smallest ranking sent.
    if (players.size() <= WORLD_RANKING_MIN_PLAYERS) return;
    auto sample = ListExtensions::Sample(templates);
    if (!sample) return;
    VerbatimValues values;
    std::string ranking;
    for (size_t i = 0; i < players.size(); ++i) {
        const auto team = season.GetPlayerTeamById(players[i]->Id);
        // The index starts at 0, so the first row shows 1. A player for whom no team is found
        // still gets his row, with empty parentheses in place of the city.
        ranking += Platform::Format("<b>{0}. </b>", static_cast<int>(i + 1)) + Link(*players[i]) + " (" +
                   VerbatimValues::EscapeMarkup(team ? team->City : std::string()) + ")" + LINEBREAK;
    }
    const std::string body = values.ReplaceMarkup(sample->body, "PLAYERS", ranking);
    sendGenericMessage(sample->sender, sample->subject, body, {}, {}, {}, false, values);
}

void BaseballPostmanEngine::SendBestPitchersWorldRankingMessage(
    const BaseballSeason& season, const std::vector<std::shared_ptr<BaseballPitcher>>& listEligiblePitchers) {
    if (postmanData) SendWorldRanking(season, postmanData->ListBestPitchersWorldRankingMessages, Players(listEligiblePitchers));
}

void BaseballPostmanEngine::SendBestBattersWorldRankingMessage(
    const BaseballSeason& season, const std::vector<std::shared_ptr<BaseballBatter>>& listEligibleBatters) {
    if (postmanData) SendWorldRanking(season, postmanData->ListBestBattersWorldRankingMessages, Players(listEligibleBatters));
}

} // namespace VexoEngine20
