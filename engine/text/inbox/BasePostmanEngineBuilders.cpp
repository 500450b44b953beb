// The league's mail builders of BasePostmanEngine: each draws one authored template of its kind,
// fills the event's facts and sends it through the store.
#include <algorithm>
#include <map>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/NumberExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/persons/Npc.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/league/minor/MinorTeam.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/league/scouting/Scout.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/BasePostmanEngine.h"

namespace VexoEngine20 {

namespace {

const std::string LINEBREAK = "<br/>";
// Tokens are matched as plain substrings, and several of these contain another: CITY sits in
// BEST_OFFER_CITY, TEAM in MINORTEAM, and both TEAM and COACH in MINORTEAMCOACH. A builder that
// fills two such tokens has to fill the longer one first. The spellings must also agree with
// TokenTable below, which writes them out again as literals.
const std::string CITY_TOKEN = "CITY";
const std::string COACH_TOKEN = "COACH";
const std::string TEAM_TOKEN = "TEAM";
const std::string PLAYER_TOKEN = "PLAYER";
const std::string BEST_OFFER_CITY_TOKEN = "BEST_OFFER_CITY";
const std::string RATING_TOKEN = "RATING";
const std::string SCOUT_TOKEN = "SCOUT";
const std::string MINOR_TEAM_TOKEN = "MINORTEAM";
const std::string MINOR_TEAM_COACH_TOKEN = "MINORTEAMCOACH";
const std::string PARK_DIRECTOR_TOKEN = "DIRECTOR";
const std::string PARK_TOKEN = "PARK";
const std::string EVENT_TOKEN = "EVENT";
const std::string ATTENDANCE_TOKEN = "ATTENDANCE";
const std::string UNIVERSITY_TOKEN = "UNIVERSITY";

// Replaces left to right and resumes just past the inserted value, so a value that contains its
// own token is not expanded again. Filling CITY with "CITYVILLE" in "in CITY" matches at 3, then
// searches from 12, the end of the text, and stops. Searching from the match itself would loop
// forever.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
    // An empty token would match at every position, so the loop below would never reach npos.
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

// A mail body is markup: a name written into the builders' own tags is escaped first, so a name
// holding "<" shows as written and opens no tag.
std::string Escaped(std::string_view name) { return VerbatimValues::EscapeMarkup(name); }
// The result is finished markup and belongs in FillMarkup or ProtectMarkup. Passed to Fill it
// would be escaped a second time, and the bold tags would show as text.
std::string Bold(std::string_view name) { return StringExtensions::Bold(Escaped(name)); }
// Escaped where it is built, like Bold, so it too goes in through FillMarkup or ProtectMarkup and
// not through Fill.
std::string Link(const SportsPlayer& player) { return BaseProceduralTextEngine::MakeEscapedPlayerLink(player, true); }
// Gives the complete name with its article, "the City Name", where teamCompleteName() is called
// without that flag by other builders. A template has to be worded for the form its builder
// passes, or the article is doubled or lost.
std::string TeamNameOf(const SportsTeam& team) { return team.getTeamCompleteName(true); }

// One mail being written. Facts go in protected: a name typed by the player or drawn from the
// name lists reaches the mail as written, never read as a template token. A plain fact is escaped
// when the mail resolves; markup the builder made (bold names, player links, lists) goes back as
// it is, its names escaped where the markup was built.
struct Letter {
    std::string sender;
    std::string subject;
    std::string body;
    // Holds what the protected pieces of the body stand for. It has to be handed to
    // sendGenericMessage together with the body, because the body alone carries the protected form
    // and not the final text.
    VerbatimValues values;

    // Copies the three texts out of the drawn template. The template is shared with postmanData
    // and can be drawn again, so the fills must work on copies and leave its tokens in place.
    explicit Letter(const PostmanMessage& sample) : sender(sample.sender), subject(sample.subject), body(sample.body) {}
    // Fills the body only. Returning the letter lets calls be chained, and a chain runs left to
    // right, so the order in which tokens are written in it is the order in which they are
    // replaced.
    Letter& Fill(std::string_view token, std::string_view value) {
        body = values.Replace(body, token, value);
        return *this;
    }
    // Same as Fill, but the value is put back unescaped when the mail resolves. The caller must
    // already have escaped any name inside it, as Bold, Link and Escaped do.
    Letter& FillMarkup(std::string_view token, std::string_view markup) {
        body = values.ReplaceMarkup(body, token, markup);
        return *this;
    }
    // Sender and subject take the value directly, with no protection and no escaping, and the body
    // is left alone. A token that appears in both places therefore needs a FillHeader and a Fill.
    // Setting the sender after this call discards what was filled into it.
    Letter& FillHeader(std::string_view token, std::string_view value) {
        sender = ReplaceAll(sender, token, value);
        subject = ReplaceAll(subject, token, value);
        return *this;
    }
    template <class Person>
    Letter& Gender(const Person& person) {
        // The gender tokens are short letter groups that could also occur inside a name. Builders
        // call this after their fills, when the names in the body are already protected and cannot
        // be changed by it.
        body = BaseProceduralTextEngine::ReplaceGenderTexts(body, person);
        return *this;
    }
    // For text appended to the body by hand instead of replacing a token. Such text needs the same
    // protection, since later steps still read the body for tokens.
    std::string Protect(std::string_view value) { return values.Protect(value); }
    std::string ProtectMarkup(std::string_view markup) { return values.ProtectMarkup(markup); }
};

// Picks one template at random. An empty list yields a null pointer after a warning, and each
// builder answers that by returning without sending.
template <class T>
std::shared_ptr<T> Draw(const std::vector<std::shared_ptr<T>>& list, std::string_view listName) {
    auto sample = ListExtensions::Sample(list);
    if (!sample) Logger::LogWarning("Inbox: no template in " + std::string(listName) + ", no mail sent");
    return sample;
}

} // namespace

// Takes the bare member name of a list in PostmanData, so the same word serves as the field to
// read and, through #list, as the name in the warning. With no templates loaded it returns a null
// pointer of the type Draw would give. The decltype is never evaluated, and it makes both returns
// of the lambda agree on one type. It reads postmanData, so it works only inside members that can
// see that field.
#define VEXO_DRAW(list)                                                                                  \
    [&] {                                                                                                \
        if (!postmanData) {                                                                              \
            Logger::LogWarning("Inbox: no sport templates loaded, no mail sent");                        \
            return decltype(Draw(PostmanData{}.list, #list)){};                                          \
        }                                                                                                \
        return Draw(postmanData->list, #list);                                                           \
    }()

void BasePostmanEngine::SendContractOfferAcceptation(const SportsPlayer& player, const std::string& teamId,
                                                     const SportsTeam& playerTeam, const SportsContract& contract) {
    // isExtension chooses the template list here and the tag in the send below. The two choices
    // must stay in step, or a contract extension would be filed under free agency.
    auto sample = contract.isExtension ? VEXO_DRAW(listAcceptanceMessagesForContractExtension)
                                       : VEXO_DRAW(listAcceptanceMessagesForFreeAgent);
    if (!sample) return;
    Letter l(*sample);
    // The player signs the mail, so the template's own sender is dropped.
    l.sender = player.Name;
    l.Fill(CITY_TOKEN, playerTeam.City).Fill(COACH_TOKEN, playerTeam.CoachName).Fill(TEAM_TOKEN, playerTeam.Name);
    l.FillMarkup(PLAYER_TOKEN, Link(player));
    sendGenericMessage(l.sender, l.subject, l.body, contract.isExtension ? CONTRACT_EXTENSION_TAG : FREE_AGENCY_TAG,
                       player.Id, teamId, false, l.values);
}

// The refusal depends on the kind of offer. An extension draws from its own list, and a free
// agent's refusal is first narrowed to templates that fit the situation. teamId is not read: the
// team id sent along is worked out from playerTeam at the end.
void BasePostmanEngine::SendContractOfferRefusal(const SportsPlayer& player, const std::string& teamId,
                                                 const SportsTeam& playerTeam, const SportsContract& offer,
                                                 const SportsContract* bestOffer, const SportsTeam* bestOfferTeam,
                                                 bool isNegociating) {
    (void)teamId;
    std::shared_ptr<PostmanRefusalMessage> sample;
    if (offer.isExtension) {
        sample = VEXO_DRAW(listRefusalMessagesForContractExtension);
    } else if (postmanData) {
        // Keeps the templates whose two flags both match. With no better offer and talks still
        // open, only those with isPreferringAnotherOffer false and isNegociating true remain. A
        // text about a rival's offer therefore cannot be drawn when there is no such offer.
        PostmanData::RefusalList candidates;
        for (const auto& m : postmanData->listRefusalMessagesForFreeAgent)
            if (m->isPreferringAnotherOffer == (bestOffer != nullptr) && m->isNegociating == isNegociating)
                candidates.push_back(m);
        // The filter may leave nothing even though the full list has entries. Draw then logs the
        // list name and returns null, and no mail goes out.
        sample = Draw(candidates, "listRefusalMessagesForFreeAgent");
    } else {
        // Reached only when postmanData is null. The macro then takes its first branch, which logs
        // the missing templates and returns null, so the check below ends the call.
        sample = VEXO_DRAW(listRefusalMessagesForFreeAgent);
    }
    if (!sample) return;
    Letter l(*sample);
    l.sender = player.Name;
    // Has to run before CITY is filled. In the other order "BEST_OFFER_CITY" would turn into
    // "BEST_OFFER_" followed by the player's own city, and this token would no longer be found.
    if (bestOffer && bestOfferTeam) l.Fill(BEST_OFFER_CITY_TOKEN, bestOfferTeam->City);
    l.Fill(CITY_TOKEN, playerTeam.City).Fill(COACH_TOKEN, playerTeam.CoachName).Fill(TEAM_TOKEN, playerTeam.Name);
    l.Fill(PLAYER_TOKEN, player.Name).Gender(player);
    // The team id goes along only when the player is on playerTeam, as with a refused extension.
    // For a player who is not on the team it is an empty string.
    sendGenericMessage(l.sender, l.subject, l.body, offer.isExtension ? CONTRACT_EXTENSION_TAG : FREE_AGENCY_TAG,
                       player.Id, playerTeam.HasPlayer(player) ? playerTeam.Id : std::string(), false, l.values);
}

void BasePostmanEngine::SendCupChampionMessage(const SportsTeam& championTeam) {
    auto sample = VEXO_DRAW(ListCupChampionMessages);
    if (!sample) return;
    Letter l(*sample);
    l.FillMarkup(TEAM_TOKEN, Bold(championTeam.teamCompleteName()));
    // A team may have no best player. The token is then replaced by nothing, so the word PLAYER
    // does not show in the mail.
    auto best = championTeam.GetBestPlayer();
    l.FillMarkup(PLAYER_TOKEN, best ? Link(*best) : std::string());
    l.FillMarkup(COACH_TOKEN, Bold(championTeam.CoachName));
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, true, l.values);
}

void BasePostmanEngine::AddCupMvpMessage(const SportsTeam& team, const SportsPlayer& player) {
    auto sample = VEXO_DRAW(ListCupMvpMessages);
    if (!sample) return;
    Letter l(*sample);
    l.FillMarkup(PLAYER_TOKEN, Link(player)).FillMarkup(TEAM_TOKEN, Bold(team.teamCompleteName()));
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, true, l.values);
}

namespace {

// Shared by the two free agency mails. CITY is filled in header and body separately, because
// FillHeader does not touch the body. Each entry of players is dereferenced, so the list must hold
// no null pointers.
void FillFreeAgents(Letter& l, const SportsTeam& team, const IPostmanEngine::PlayerList& players) {
    l.FillHeader(CITY_TOKEN, team.City);
    l.Fill(CITY_TOKEN, team.City).Fill(COACH_TOKEN, team.CoachName);
    l.body += "<br/><br/>";
    // The links are appended after the token fills and protected one by one. A player whose name
    // happens to contain a token or a gender word keeps it unchanged.
    for (const auto& p : players) l.body += l.ProtectMarkup(Link(*p)) + LINEBREAK;
}

} // namespace

void BasePostmanEngine::SendNewFreeAgentsMessage(const SportsTeam& team, const PlayerList& listNewFreeAgents) {
    // Checked before the draw, so a day without new free agents sends nothing and logs no warning.
    if (listNewFreeAgents.empty()) return;
    auto sample = VEXO_DRAW(listFreeAgencyTeam);
    if (!sample) return;
    Letter l(*sample);
    FillFreeAgents(l, team, listNewFreeAgents);
    sendGenericMessage(l.sender, l.subject, l.body, FREE_AGENCY_TAG, {}, {}, false, l.values);
}

// Unlike SendNewFreeAgentsMessage this does not test for an empty list. The caller decides whether
// there is anything to report, and an empty list gives the template text with no names under it.
void BasePostmanEngine::SendFreeAgentsFromWatchlistMessage(const SportsTeam& team,
                                                           const PlayerList& listNewFreeAgents) {
    auto sample = VEXO_DRAW(listFreeAgencyFromWatchlistMessages);
    if (!sample) return;
    Letter l(*sample);
    FillFreeAgents(l, team, listNewFreeAgents);
    sendGenericMessage(l.sender, l.subject, l.body, FREE_AGENCY_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendBiggestFaSignedMessage(const std::vector<TeamPlayer>& listTeamAndPlayers) {
    auto sample = VEXO_DRAW(ListBiggestFaSignedMessages);
    if (!sample) return;
    // A missing player or contract counts as 0, which lets the sort compare every pair without a
    // null test of its own.
    auto money = [](const TeamPlayer& p) {
        return p.Item2 && p.Item2->CurrentContract ? p.Item2->CurrentContract->money : 0.0;
    };
    // The sort needs its own copy because the caller's list is const.
    std::vector<TeamPlayer> sorted = listTeamAndPlayers;
    // Highest money first, and equal amounts keep the order they came in. Contracts of 12, 30 and
    // 12 come out as 30, then the first 12, then the second.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const TeamPlayer& a, const TeamPlayer& b) { return money(a) > money(b); });
    Letter l(*sample);
    l.body += "<br/><br/>";
    for (const auto& pair : sorted) {
        // Incomplete pairs are dropped only here, after the sort, so the sort has to cope with
        // them through the 0 that money returns.
        if (!pair.Item1 || !pair.Item2) continue;
        // The link is markup and the city is plain text, so each takes its own kind of protection.
        // The separators, the amount and the line break are written by the builder and need none.
        l.body += l.ProtectMarkup(Link(*pair.Item2)) + " - " + l.Protect(pair.Item1->City) + " (" +
                  NumberExtensions::ToSimplePercentageString(money(pair)) + "M)" + LINEBREAK;
    }
    sendGenericMessage(l.sender, l.subject, l.body, FREE_AGENCY_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendDraftBeginningMessage(const SportsTeam& playerTeam, const Scout* scout) {
    auto sample = VEXO_DRAW(listDraftBeginningMessages);
    if (!sample) return;
    Letter l(*sample);
    // TEAM is filled in sender and subject only. The body of this list knows SCOUT and COACH,
    // which is also what the two token tables below say.
    l.FillHeader(TEAM_TOKEN, playerTeam.Name);
    // Without a scout the token is replaced by an empty string, so the template has to read well
    // with nothing in that place.
    l.Fill(SCOUT_TOKEN, scout ? scout->Name : std::string()).Fill(COACH_TOKEN, playerTeam.CoachName);
    sendGenericMessage(l.sender, l.subject, l.body, DRAFT_TAG, playerTeam.Id, {}, false, l.values);
}

void BasePostmanEngine::SendContractExpiringMessage(const SportsTeam& playerTeam, const SportsPlayer& player) {
    auto sample = VEXO_DRAW(listContractExpiringMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = player.Name;
    l.Fill(TEAM_TOKEN, playerTeam.Name).Fill(CITY_TOKEN, playerTeam.City).Fill(COACH_TOKEN, playerTeam.CoachName);
    l.FillMarkup(PLAYER_TOKEN, Link(player));
    sendGenericMessage(l.sender, l.subject, l.body, {}, player.Id, playerTeam.Id, false, l.values);
}

void BasePostmanEngine::SendPowerRankingsMessage(const TeamList& listTeams, const std::string& articleId) {
    auto sample = VEXO_DRAW(listPowerRankingsMessages);
    if (!sample) return;
    Letter l(*sample);
    // The mail names the first team of the list, so the list must arrive already ranked. An empty
    // list or a null first entry fills TEAM with an empty string.
    l.Fill(TEAM_TOKEN, !listTeams.empty() && listTeams.front() ? TeamNameOf(*listTeams.front()) : std::string());
    sendGenericMessage(l.sender, l.subject, l.body, POWER_RANKINGS_TAG, articleId, {}, true, l.values);
}

void BasePostmanEngine::SendTradeDeadlineMessages(const SportsTeam& team) {
    auto sample = VEXO_DRAW(listTradeDeadlineMessages);
    if (!sample) return;
    Letter l(*sample);
    // The city goes into sender and subject and the coach into the body. A CITY written in a body
    // template of this list would stay as it is.
    l.FillHeader(CITY_TOKEN, team.City);
    l.Fill(COACH_TOKEN, team.CoachName);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendLegendsContestMessage(const std::string& articleId) {
    auto sample = VEXO_DRAW(listLegendsContestMessage);
    if (!sample) return;
    // The template goes out as authored, with no Letter and no protected values. That works
    // because this list has no tokens to fill, as its empty entry in TokenTable states. Adding a
    // token to such a template means building a Letter here and updating the table.
    sendGenericMessage(sample->sender, sample->subject, sample->body, LEGENDS_CONTEST_TAG, articleId, {}, false);
}

void BasePostmanEngine::SendPositionPlayersOfYearMessage(const std::string& articleId) {
    auto sample = VEXO_DRAW(listPositionPlayersYearMessage);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, POSITION_PLAYERS_YEAR_TAG, articleId, {},
                       false);
}

void BasePostmanEngine::SendCoachOfTheYearAwardMessage(const SportsTeam& team) {
    auto sample = VEXO_DRAW(listCoachOfTheYearMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(COACH_TOKEN, team.CoachName).Fill(TEAM_TOKEN, team.teamCompleteName());
    if (auto best = team.GetBestPlayer()) l.Gender(*best);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendPlayoffsMessage() {
    auto sample = VEXO_DRAW(listPlayoffsMessages);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, {}, {}, {}, true);
}

void BasePostmanEngine::SendHalbrinAwardMessage(const SportsTeam& team) {
    auto sample = VEXO_DRAW(listHalbrinAwardMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(COACH_TOKEN, team.CoachName).Fill(TEAM_TOKEN, team.teamCompleteName());
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendTavrelAwardMessage(const SportsTeam& team) {
    auto sample = VEXO_DRAW(listTavrelAwardMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(COACH_TOKEN, team.CoachName).Fill(TEAM_TOKEN, team.teamCompleteName());
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendTutorialMessage(const SportsTeam& team, const std::vector<std::string>& listNames) {
    auto sample = VEXO_DRAW(listTutorialMessages);
    if (!sample) return;
    Letter l(*sample);
    // Drawn once and kept, so the name that signs the mail and the name in its text are the same.
    // With no names given, the template's own sender fills both places.
    std::string assistant = listNames.empty() ? sample->sender : ListExtensions::Sample(listNames);
    l.sender = assistant;
    l.Fill("ASSISTANT", assistant).Fill(TEAM_TOKEN, TeamNameOf(team)).Fill(COACH_TOKEN, team.CoachName);
    sendGenericMessage(l.sender, l.subject, l.body, TUTORIAL_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendRateTheAppMessage() {
    auto sample = VEXO_DRAW(listRateAppMessages);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, CHAT_TAG, {}, {}, false);
}

void BasePostmanEngine::SendRetiringPlayersMessage(const SportsTeam& team, const PlayerList& listPlayers) {
    auto sample = VEXO_DRAW(listRetiringPlayersMessages);
    if (!sample) return;
    Letter l(*sample);
    l.FillHeader(TEAM_TOKEN, team.Name);
    std::string players;
    // Names are escaped and bolded one by one, and the finished block then replaces PLAYERS as a
    // single piece of markup. Passing the block to Fill would show its tags as text.
    for (const auto& p : listPlayers) players += Bold(p->Name) + LINEBREAK;
    l.Fill(COACH_TOKEN, team.CoachName).FillMarkup("PLAYERS", players);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendHofMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) {
    auto sample = VEXO_DRAW(listHofMessages);
    if (!sample) return;
    Letter l(*sample);
    // The new member signs the mail, so PLAYER in the body is the plain name and not a link,
    // unlike in SendSoonRetiringPlayerMessage.
    l.sender = newHofPlayer.Name;
    l.Fill(COACH_TOKEN, team.CoachName).Fill(PLAYER_TOKEN, newHofPlayer.Name).Fill(CITY_TOKEN, team.City);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendSoonRetiringPlayerMessage(const SportsTeam& team, const SportsPlayer& newHofPlayer) {
    auto sample = VEXO_DRAW(listSoonRetiringPlayerMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = newHofPlayer.Name;
    l.Fill(COACH_TOKEN, team.CoachName).FillMarkup(PLAYER_TOKEN, Link(newHofPlayer));
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendLegendsContestCityMessage(const std::string& city) {
    auto sample = VEXO_DRAW(listLegendsContestCityMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(CITY_TOKEN, city);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, true, l.values);
}

void BasePostmanEngine::SendSpringTrainingBeginningMessage() {
    auto sample = VEXO_DRAW(listSpringTrainingBeginningMessages);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, {}, {}, {}, true);
}

void BasePostmanEngine::SendSpringTrainingEndMessage() {
    auto sample = VEXO_DRAW(listSpringTrainingEndMessages);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, {}, {}, {}, true);
}

// The text comes from the first result when it has one that is not empty, otherwise from the
// second. If neither offers a text, TEXT is replaced by an empty string and the mail keeps only
// the template's own words.
void BasePostmanEngine::SendNicknameMessage(const SportsPlayer& player, const NicknameResult& nicknameResult) {
    auto sample = VEXO_DRAW(listNicknameMessages);
    if (!sample) return;
    std::string text;
    if (nicknameResult.Item1 && !nicknameResult.Item1->text.empty()) text = nicknameResult.Item1->text;
    else if (nicknameResult.Item2) text = nicknameResult.Item2->text;
    Letter l(*sample);
    // PLAYER is filled in the template before the nickname's text is inserted. The template's
    // mention becomes a link, while the mentions inside the text become the bold name below.
    l.FillMarkup(PLAYER_TOKEN, Link(player)).FillMarkup("NICKNAME", Bold(player.Nickname));
    // The nickname's own text names the player too; its names stay protected.
    VerbatimValues& values = l.values;
    // Uses the letter's own values and not a separate set. The protected names inside this text
    // end up in the body, and only the values sent with that body can resolve them.
    std::string filled = values.ReplaceMarkup(text, PLAYER_TOKEN, Bold(player.Name));
    // A plain replacement, because the names in the text are already protected. The rest of it
    // must stay readable as template text, so that the gender step that follows also applies to
    // the nickname's own sentences.
    l.body = ReplaceAll(l.body, "TEXT", filled);
    l.Gender(player);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendQelCoverMessage(const SportsPlayer& player, const SportsTeam& team) {
    auto sample = VEXO_DRAW(listQelCoverMessages);
    if (!sample) return;
    Letter l(*sample);
    l.FillMarkup(PLAYER_TOKEN, Link(player)).Fill(COACH_TOKEN, team.CoachName).Gender(player);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendJeuxDeParisMessage(const SportsPlayer& firstBatter, const SportsPlayer& secondBatter,
                                               const SportsPlayer& firstPitcher, const SportsPlayer& secondPitcher) {
    auto sample = VEXO_DRAW(ListJeuxParisMessages);
    if (!sample) return;
    Letter l(*sample);
    l.FillMarkup("BATTER1", Link(firstBatter)).FillMarkup("BATTER2", Link(secondBatter));
    l.FillMarkup("PITCHER1", Link(firstPitcher)).FillMarkup("PITCHER2", Link(secondPitcher));
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, true, l.values);
}

void BasePostmanEngine::SendPostDraftScoutingReport(const SportsTeam& coachTeam, const std::string& author,
                                                    bool isPositive, int32_t averageRating,
                                                    int32_t averageReportRating) {
    // isPositive only chooses the template list. Both lists take the same four tokens, so the
    // fills below serve either one.
    auto sample = isPositive ? VEXO_DRAW(ListPostDraftScoutingReportPositiveMessages)
                             : VEXO_DRAW(ListPostDraftScoutingReportNegativeMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = author;
    // REPORTRATING is filled before RATING, which it contains. With an average rating of 70, the
    // other order would turn "REPORTRATING" into "REPORT70" and the report's own figure would
    // never be placed.
    l.Fill("REPORTRATING", std::to_string(averageReportRating)).Fill(COACH_TOKEN, coachTeam.CoachName);
    // The author both signs the mail and is the scout named in its text.
    l.Fill(SCOUT_TOKEN, author).Fill(RATING_TOKEN, std::to_string(averageRating));
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendInjuryReport(const SportsTeam& randomTeam, const SportsPlayer& player) {
    auto sample = VEXO_DRAW(ListInjuryReportMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(COACH_TOKEN, randomTeam.CoachName).Fill("DAYS", std::to_string(player.InjuryDays));
    // The gender step comes last, when the coach's and the player's names are already protected in
    // the body.
    l.FillMarkup(PLAYER_TOKEN, Link(player)).Gender(player);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendUniversitiesNudgeMessage() {
    auto sample = VEXO_DRAW(ListUniversityNudgeMessages);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, DRAFT_TAG, {}, {}, false);
}

std::string BasePostmanEngine::GetPositionLetter(const SportsPlayer& player) const {
    (void)player;
    return {};
}

void BasePostmanEngine::SendAllStarPreview(const std::vector<TeamPlayer>& listAllStarBatters,
                                           const std::vector<TeamPlayer>& listAllStarPitchers) {
    auto sample = VEXO_DRAW(ListAllStarPreviewMessages);
    if (!sample) return;
    Letter l(*sample);
    l.body += "\n\n";
    // Takes the list by value, so the shuffle leaves the caller's order alone. Each call gives a
    // random selection of at most count entries, and a list shorter than that is shown whole.
    auto lines = [&](std::vector<TeamPlayer> pairs, size_t count) {
        ListExtensions::Shuffle(pairs);
        for (size_t i = 0; i < pairs.size() && i < count; ++i) {
            // A skipped pair still uses up its place in the count. If one of the first five
            // batters has no team, the mail shows four.
            if (!pairs[i].Item1 || !pairs[i].Item2) continue;
            // The bold tags belong to the format string and reach the body as markup. The city
            // inside them is protected first, so it shows as written.
            l.body += StringExtensions::Format("{0} ({1}) from <b>{2}</b>", l.ProtectMarkup(Link(*pairs[i].Item2)),
                                               GetPositionLetter(*pairs[i].Item2), l.Protect(pairs[i].Item1->City)) +
                      "\n";
        }
    };
    // At most eight lines in all, with the batters ahead of the pitchers.
    lines(listAllStarBatters, 5);
    lines(listAllStarPitchers, 3);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendYearProjectionsMessage(const TeamList& listSortedTeams, const std::string& coachTeamId) {
    auto sample = VEXO_DRAW(ListYearProjectionMessages);
    if (!sample) return;
    Letter l(*sample);
    l.body += "<br/><br/>";
    int rank = 1;
    // Numbers the teams from 1 in the order given, so the list must be sorted beforehand and hold
    // no null pointers. The third team is written as "3." followed directly by its name.
    for (const auto& team : listSortedTeams) {
        std::string line = StringExtensions::Format("{0}.{1}", rank++, l.Protect(team->teamCompleteName())) + LINEBREAK;
        // The coach's own team is set apart in bold. The comparison uses the id, so a shared name
        // cannot mark the wrong line.
        l.body += team->Id == coachTeamId ? "<b>" + line + "</b>" : line;
    }
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendScoutRetiringMessage(const std::string& name, int32_t age) {
    auto sample = VEXO_DRAW(ListScoutRetiringMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = name;
    l.FillMarkup(SCOUT_TOKEN, Bold(name)).Fill("AGE", std::to_string(age));
    sendGenericMessage(l.sender, l.subject, l.body, SCOUT_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendScoutOfYearMessage(const SportsTeam& coachTeam, const Scout& awardedScout) {
    auto sample = VEXO_DRAW(ListScoutOfYearMessages);
    if (!sample) return;
    Letter l(*sample);
    // The template reads "of TEAM": the complete name, "the City Name".
    l.FillMarkup(SCOUT_TOKEN, Bold(awardedScout.Name)).FillMarkup(TEAM_TOKEN, Bold(TeamNameOf(coachTeam)));
    l.FillMarkup(COACH_TOKEN, Bold(coachTeam.CoachName));
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

namespace {

// Joins first name and name, or gives the name alone when there is no first name, which avoids a
// leading space. A DraftScout is accepted here too, so both level-up mails sign in the same way.
std::string CompleteName(const Scout& scout) {
    return scout.FirstName.empty() ? scout.Name : scout.FirstName + " " + scout.Name;
}

} // namespace

// The two overloads draw from the same list and differ in the tag: SCOUT_INT_TAG here, SCOUT_TAG
// for a DraftScout. The compiler chooses by the declared type, so a draft scout held through a
// Scout reference gets this one.
void BasePostmanEngine::SendScoutLevelUpMessage(const Scout& scout) {
    auto sample = VEXO_DRAW(ListScoutLevelUpMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = CompleteName(scout);
    l.FillMarkup(SCOUT_TOKEN, Bold(scout.Name));
    // The scout's id goes along with the tag, so the mail refers to one particular scout.
    sendGenericMessage(l.sender, l.subject, l.body, SCOUT_INT_TAG, scout.Id, {}, false, l.values);
}

void BasePostmanEngine::SendScoutLevelUpMessage(const DraftScout& scout) {
    auto sample = VEXO_DRAW(ListScoutLevelUpMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = CompleteName(scout);
    l.FillMarkup(SCOUT_TOKEN, Bold(scout.Name));
    sendGenericMessage(l.sender, l.subject, l.body, SCOUT_TAG, scout.Id, {}, false, l.values);
}

void BasePostmanEngine::SendDraftProjectionsMessage(const std::string& articleId) {
    auto sample = VEXO_DRAW(ListDraftProjectionMessages);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, DRAFT_TAG, articleId, {}, true);
}

void BasePostmanEngine::SendDraftFirstProspectMessage(const std::string& articleId) {
    auto sample = VEXO_DRAW(ListDraftFirstProspectMessages);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, DRAFT_TAG, articleId, {}, true);
}

void BasePostmanEngine::SendDraftSummaryMessage(const std::string& author, const std::string& title,
                                                const std::string& text, const std::string& articleId) {
    // Author, title and text come finished from the caller. No template is drawn, so an empty
    // PostmanData does not hold this mail back, and no values are passed because nothing in the
    // text was protected.
    sendGenericMessage(author, title, text, DRAFT_TAG, articleId, {}, true);
}

void BasePostmanEngine::SendInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) {
    auto sample = VEXO_DRAW(ListInternationalBestMessages);
    if (!sample) return;
    Letter l(*sample);
    // Only the player becomes a link. The team name is a plain fact and is escaped when the mail
    // resolves.
    l.FillMarkup(PLAYER_TOKEN, Link(player)).Fill(TEAM_TOKEN, TeamNameOf(team));
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::AddWorldCupChampionMessage(const SportsTeam& team) {
    auto sample = VEXO_DRAW(ListWorldCupEndMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(TEAM_TOKEN, TeamNameOf(team));
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, true, l.values);
}

void BasePostmanEngine::SendBestPlayerOfAllTimeMessage(const SportsPlayer& bestPlayer) {
    auto sample = VEXO_DRAW(ListBestPlayerOfAllTimeMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(PLAYER_TOKEN, bestPlayer.Name);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendOmbreliaWinMessage(const SportsTeam& coachTeam) {
    auto sample = VEXO_DRAW(ListOmbreliaWinMessages);
    if (!sample) return;
    Letter l(*sample);
    // The loss mail below fills the same tokens and uses the same tag, and only the template list
    // differs. A token added to one of the two lists needs its fill and its table entry there as
    // well.
    l.Fill(COACH_TOKEN, coachTeam.CoachName).Fill(TEAM_TOKEN, TeamNameOf(coachTeam));
    sendGenericMessage(l.sender, l.subject, l.body, OMBRELIA_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendOmbreliaLossMessage(const SportsTeam& coachTeam) {
    auto sample = VEXO_DRAW(ListOmbreliaLossMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(COACH_TOKEN, coachTeam.CoachName).Fill(TEAM_TOKEN, TeamNameOf(coachTeam));
    sendGenericMessage(l.sender, l.subject, l.body, OMBRELIA_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendSuperstarGoalAchieved(const SportsTeam& team, const SportsPlayer& player) {
    auto sample = VEXO_DRAW(ListSuperstarGoalAchieved);
    if (!sample) return;
    Letter l(*sample);
    l.FillMarkup(PLAYER_TOKEN, Link(player)).Fill(COACH_TOKEN, team.CoachName).Gender(player);
    sendGenericMessage(l.sender, l.subject, l.body, SUPERSTAR_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendUnlockedSecretMessage(const SportsTeam& coachTeam) {
    auto sample = VEXO_DRAW(ListUnlockedSecretMessages);
    if (!sample) return;
    Letter l(*sample);
    l.Fill(COACH_TOKEN, coachTeam.CoachName).Fill(TEAM_TOKEN, TeamNameOf(coachTeam));
    sendGenericMessage(l.sender, l.subject, l.body, RIVALRY_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendCoachChangedTeamCareerModeMessage(const SportsTeam& formerTeam, const SportsTeam& newTeam) {
    auto sample = VEXO_DRAW(ListChangedCoachTeamInCareerMode);
    if (!sample) return;
    Letter l(*sample);
    // OLD_TEAM must be filled before TEAM, which is part of it. Otherwise "OLD_TEAM" would become
    // "OLD_" followed by the new team's name, and the former team would be missing from the mail.
    l.Fill(COACH_TOKEN, newTeam.CoachName).Fill("OLD_TEAM", formerTeam.teamCompleteName());
    l.Fill(TEAM_TOKEN, newTeam.teamCompleteName());
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, true, l.values);
}

// The welcome is signed by a random first name taken from the procedural text lists. formerTeam is
// accepted but not used.
void BasePostmanEngine::SendNewCoachTeamWelcomeCareerModeMessage(const SportsTeam& formerTeam,
                                                                 const SportsTeam& newTeam) {
    (void)formerTeam;
    auto sample = VEXO_DRAW(ListNewCoachWelcomeCareerMode);
    if (!sample) return;
    std::string firstName;
    // Both pointers are tested before the name list is reached. If either is null, firstName stays
    // empty and the fallback below supplies the sender.
    if (auto& expander = DataContainer::Instance().ProceduralTextEngine; expander && expander->ProceduralTextMetadata)
        firstName = ProceduralTextSample::TextOf(expander->ProceduralTextMetadata->ListFirstNames.get());
    // Without the name lists the welcome still comes from someone.
    if (firstName.empty()) firstName = "Your assistant";
    Letter l(*sample);
    l.sender = firstName;
    // The same name signs the mail and fills RNAME, so the text and the sender agree.
    l.Fill("RNAME", firstName).Fill(COACH_TOKEN, newTeam.CoachName).Fill(TEAM_TOKEN, newTeam.teamCompleteName());
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendNewHofNewPlayersMessage(const std::vector<PlayerTeam>& listPlayers) {
    auto sample = VEXO_DRAW(ListHofNewPlayersMessages);
    if (!sample) return;
    Letter l(*sample);
    std::string players;
    // In a PlayerTeam the player is Item1 and the team Item2, the reverse of the TeamPlayer pairs
    // used by the signing and all-star mails.
    for (const auto& pair : listPlayers) {
        if (!pair.Item1 || !pair.Item2) continue;
        // Both names are escaped inside Link and Bold, so the finished block can go through
        // FillMarkup in one piece.
        players += Link(*pair.Item1) + " from " + Bold(pair.Item2->teamCompleteName()) + "\n";
    }
    l.FillMarkup("PLAYERS", players);
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

void BasePostmanEngine::SendGenericArticleMessage(const std::string& title, const std::string& text,
                                                  const std::string& sender, const std::string& articleId) {
    // The caller's text is sent as it is, like the draft summary, with the article's id attached
    // under QELMAG_TAG.
    sendGenericMessage(sender, title, text, QELMAG_TAG, articleId, {}, true);
}

// The caller supplies the template, so one method serves both the batters' and the pitchers' race.
// Tokens are numbered from 0 in the order of the list: with two candidates it fills PLAYER1 and
// TEAM1, then PLAYER0 and TEAM0. An empty list leaves the loop at once, because the index is
// tested before it is lowered.
void BasePostmanEngine::AddMvpRaceMessage(const std::vector<TeamPlayer>& listCandidates, const PostmanMessage& sample) {
    Letter l(sample);
    // Higher counts first: PLAYER1 would otherwise swallow the start of PLAYER10.
    for (size_t i = listCandidates.size(); i-- > 0;) {
        const auto& c = listCandidates[i];
        if (!c.Item1 || !c.Item2) continue;
        l.FillMarkup(PLAYER_TOKEN + std::to_string(i), Link(*c.Item2));
        // The team token takes the city and not the team's name.
        l.Fill(TEAM_TOKEN + std::to_string(i), c.Item1->City);
    }
    sendGenericMessage(l.sender, l.subject, l.body, {}, {}, {}, false, l.values);
}

// ----- Stadium life -----

void BasePostmanEngine::SendStadiumBeginningMessage(const SportsTeam& team, const StadiumMailFacts& stadium) {
    auto sample = VEXO_DRAW(listStadiumBeginningMessage);
    if (!sample) return;
    Letter l(*sample);
    // The director signs the mail, and the same name fills DIRECTOR in the body.
    l.sender = stadium.DirectorName;
    l.Fill(COACH_TOKEN, team.CoachName).Fill(PARK_TOKEN, stadium.Name).Fill(PARK_DIRECTOR_TOKEN, stadium.DirectorName);
    sendGenericMessage(l.sender, l.subject, l.body, BALLPARK_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendStadiumExtensionsMessage(const StadiumMailFacts& stadium) {
    auto sample = VEXO_DRAW(listStadiumExtensionsMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = stadium.DirectorName;
    // Only the subject is filled. FillHeader would also search the sender, which by now is the
    // director's name and not template text.
    l.subject = ReplaceAll(l.subject, PARK_TOKEN, stadium.Name);
    l.Fill(PARK_TOKEN, stadium.Name).Fill(PARK_DIRECTOR_TOKEN, stadium.DirectorName);
    sendGenericMessage(l.sender, l.subject, l.body, BALLPARK_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendStadiumAwardsMessage(const std::string& articleId) {
    auto sample = VEXO_DRAW(listStadiumAwardsMessages);
    if (!sample) return;
    sendGenericMessage(sample->sender, sample->subject, sample->body, BALLPARK_AWARDS_TAG, articleId, {}, false);
}

void BasePostmanEngine::SendSpecialGuestMessage(const StadiumMailFacts& stadium, const Npc& guest) {
    auto sample = VEXO_DRAW(ListStadiumSpecialGuestMessages);
    if (!sample) return;
    Letter l(*sample);
    // FNAME comes before NAME, which it contains. In the other order a guest named Stone would
    // turn "FNAME" into "FStone" and the first name would never be placed.
    l.Fill(PARK_TOKEN, stadium.Name).Fill("FNAME", guest.FirstName).Fill("NAME", guest.Name).Gender(guest);
    sendGenericMessage(l.sender, l.subject, l.body, BALLPARK_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendStadiumAfterEventMessage(const StadiumMailFacts& stadium,
                                                     const StadiumEventMailFacts& stadiumEvent, int32_t attendance) {
    auto sample = VEXO_DRAW(listStadiumAfterEventMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = stadium.DirectorName;
    // The event's name becomes the whole subject, replacing the template's. EVENT in the body is
    // filled from a different field, EventAttractionName.
    l.subject = stadiumEvent.Name;
    l.Fill(PARK_TOKEN, stadium.Name).Fill(PARK_DIRECTOR_TOKEN, stadium.DirectorName);
    l.Fill(EVENT_TOKEN, stadiumEvent.EventAttractionName).Fill(ATTENDANCE_TOKEN, std::to_string(attendance));
    sendGenericMessage(l.sender, l.subject, l.body, BALLPARK_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendChefRetiringMessage(const StadiumChefMailFacts& chef) {
    auto sample = VEXO_DRAW(ListStadiumChefRetiringMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = chef.CompleteName;
    // FNAME again goes ahead of NAME. The sender is the chef's CompleteName, a separate field that
    // is not put together from these two.
    l.Fill("FNAME", chef.FirstName).Fill("NAME", chef.Name).Fill("CRESTAURANT", chef.RestaurantName);
    sendGenericMessage(l.sender, l.subject, l.body, BALLPARK_TAG, {}, {}, false, l.values);
}

// The chef signs, and the subject is first run through the procedural text engine. Without that
// engine the subject is sent as authored. The body is not expanded here, only filled.
void BasePostmanEngine::SendRenewStadiumMenuMessage(const SportsTeam& coachTeam, const StadiumMailFacts& stadium,
                                                    const StadiumChefMailFacts& chef) {
    auto sample = VEXO_DRAW(ListStadiumRenewMenuMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = chef.CompleteName;
    // This subject carries template choices of its own.
    if (auto& expander = DataContainer::Instance().ProceduralTextEngine)
        l.subject = expander->ReplaceAllProceduralText(l.subject);
    // The first name token has to go before NAME for the same reason as in the other chef and
    // guest mails.
    l.Fill("FNAME", chef.FirstName).Fill("NAME", chef.Name).Fill(COACH_TOKEN, coachTeam.CoachName);
    l.Fill(PARK_TOKEN, stadium.Name);
    sendGenericMessage(l.sender, l.subject, l.body, BALLPARK_TAG, {}, {}, false, l.values);
}

// ----- Universities -----

namespace {

// The name the university goes by: its own when renamed, else its metadata's; its own alone when
// the shipped list no longer has it.
std::string UniversityName(const UniversityData& university, const UniversityMetadata* metadata) {
    // The university is passed along with the metadata so that a renamed one can answer with its
    // own name. With null metadata the result is OverrideName, which is empty for a university
    // that was not renamed.
    if (metadata) return UniversityEngine::GetInstance().GetUniversityName(*metadata, &university);
    return university.OverrideName;
}

// Returns a plain pointer that owns nothing, so it is good only while the metadatas keep the
// entry. Callers use it at once and test it for null.
const UniversityMetadata* MetadataWithId(const UniversityMetadatas& metadatas, int32_t id) {
    return metadatas.GetMetadataById(id).get();
}

} // namespace

void BasePostmanEngine::SendUniversityBestPlayerMessage(const UniversityData& university,
                                                        const UniversityMetadata& universityMetadata,
                                                        const SportsPlayer& bestPlayer) {
    auto sample = VEXO_DRAW(listUniversityBestPlayerMessages);
    if (!sample) return;
    // Worked out once, because the same name is used twice: as it is in the subject and escaped in
    // bold in the body.
    const std::string name = UniversityName(university, &universityMetadata);
    Letter l(*sample);
    l.sender = university.CoachName;
    l.FillHeader(UNIVERSITY_TOKEN, name).FillHeader(CITY_TOKEN, universityMetadata.City);
    l.FillMarkup(UNIVERSITY_TOKEN, Bold(name)).Fill(PLAYER_TOKEN, bestPlayer.Name).Gender(bestPlayer);
    sendGenericMessage(l.sender, l.subject, l.body, UNIVERSITY_TAG, std::to_string(university.Id), {}, false, l.values);
}

// Reports the season of both leagues: winner, two demoted, two promoted and both full tables.
// Nothing is sorted here, so each list must arrive in final ranking order, best first.
void BasePostmanEngine::SendUniversityRankingMessages(const UniversityMetadatas& listMetadatas,
                                                      const UniversityList& listFirstLeagueUniversities,
                                                      const UniversityList& listSecondLeagueUniversities) {
    auto sample = VEXO_DRAW(listUniversitiesRankingMessages);
    if (!sample) return;
    Letter l(*sample);
    // Gives an empty string for a place past the end, a null entry or an id without metadata. The
    // fills below can therefore ask for fixed places without checking how long the lists are.
    auto metadataName = [&](const UniversityList& list, size_t at) -> std::string {
        if (at >= list.size() || !list[at]) return {};
        const auto* metadata = MetadataWithId(listMetadatas, list[at]->Id);
        return metadata ? metadata->Name : std::string();
    };
    auto ranking = [&](const UniversityList& list) {
        std::string lines;
        int rank = 1;
        for (const auto& u : list) {
            // A null entry is left out before the rank goes up, so the printed numbers have no
            // gaps.
            if (!u) continue;
            // The lines go in through FillMarkup, which does not escape, so each name is escaped
            // here.
            lines += std::to_string(rank++) + ". " + Escaped(UniversityName(*u, MetadataWithId(listMetadatas, u->Id))) + "\n";
        }
        return lines;
    };
    const auto& first = listFirstLeagueUniversities;
    const auto& second = listSecondLeagueUniversities;
    const std::string winnerCoach = first.empty() || !first.front() ? std::string() : first.front()->CoachName;
    // WINNERCOACH is filled before WINNER. In the other order it would become the winning
    // university's name followed by "COACH".
    l.Fill("WINNERCOACH", winnerCoach).Fill("WINNER", metadataName(first, 0));
    // The last place of the first league goes down. In a league of ten this reads index 9. The
    // test for an empty list keeps the unsigned subtraction from wrapping around.
    l.Fill("DEMOTE1", first.empty() ? std::string() : metadataName(first, first.size() - 1));
    // The second to last place, index 8 in a league of ten. With fewer than two universities the
    // token is filled with an empty string.
    l.Fill("DEMOTE2", first.size() < 2 ? std::string() : metadataName(first, first.size() - 2));
    // The first two of the second league move up. If that league has one entry, PROMOTE2 becomes
    // empty.
    l.Fill("PROMOTE1", metadataName(second, 0)).Fill("PROMOTE2", metadataName(second, 1));
    l.FillMarkup("RANKINGS1", ranking(first)).FillMarkup("RANKINGS2", ranking(second));
    sendGenericMessage(l.sender, l.subject, l.body, UNIVERSITY_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendUniversityBestFriendFiredMessage(const SportsTeam& coachTeam,
                                                             const UniversityData& bestFriendUniversity,
                                                             const UniversityMetadata* metadata) {
    auto sample = VEXO_DRAW(listUniversityBestFriendFiredMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = bestFriendUniversity.CoachName;
    // metadata may be null here, and UniversityName then falls back on the university's own name.
    l.Fill(COACH_TOKEN, coachTeam.CoachName).Fill(UNIVERSITY_TOKEN, UniversityName(bestFriendUniversity, metadata));
    l.Fill("SENDER", bestFriendUniversity.CoachName);
    sendGenericMessage(l.sender, l.subject, l.body, UNIVERSITY_TAG, {}, {}, false, l.values);
}

namespace {

// Prepares the letter and sends nothing itself. Both callers follow it with sendGenericMessage and
// their own template list. The university signs under its own name, not under its coach's.
void SendMyUniversityMessage(Letter& l, const SportsTeam& coachTeam, const UniversityData& universityData,
                             const UniversityMetadata* metadata) {
    const std::string name = UniversityName(universityData, metadata);
    l.sender = name;
    l.Fill(COACH_TOKEN, coachTeam.CoachName).Fill(UNIVERSITY_TOKEN, name);
}

// The id attached to the mail, as text. It is the metadata's when there is one, otherwise the
// university's own, so a mail about an entry missing from the shipped list still carries an id.
std::string MetadataId(const UniversityData& universityData, const UniversityMetadata* metadata) {
    return std::to_string(metadata ? metadata->Id : universityData.Id);
}

} // namespace

void BasePostmanEngine::SendMyUniversityReminderMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                                        const UniversityMetadata* metadata) {
    auto sample = VEXO_DRAW(ListMyUniversityReminderMessages);
    if (!sample) return;
    Letter l(*sample);
    SendMyUniversityMessage(l, coachTeam, universityData, metadata);
    sendGenericMessage(l.sender, l.subject, l.body, UNIVERSITY_TAG, MetadataId(universityData, metadata), {}, false,
                       l.values);
}

// The same steps as the reminder mail with another template list. Tokens, tag and attached id
// should stay alike in the two.
void BasePostmanEngine::SendMyUniversityFiredMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                                     const UniversityMetadata* metadata) {
    auto sample = VEXO_DRAW(ListMyUniversityFiredMessages);
    if (!sample) return;
    Letter l(*sample);
    SendMyUniversityMessage(l, coachTeam, universityData, metadata);
    sendGenericMessage(l.sender, l.subject, l.body, UNIVERSITY_TAG, MetadataId(universityData, metadata), {}, false,
                       l.values);
}

// ----- The farm team and the coaches -----

namespace {

// "{0} of {1}": the farm coach signing for the farm team; the tokens both mails share.
void FillMinorTeam(Letter& l, const SportsTeam& playerTeam, MinorTeam& minorTeam) {
    auto coach = minorTeam.GetCurrentCoach();
    // With no current coach the name is an empty string, so the pointer is not followed when it is
    // null.
    const std::string coachName = coach ? coach->Name : std::string();
    const std::string minorName = minorTeam.GetTeamCompleteName(playerTeam);
    l.sender = StringExtensions::Format("{0} of {1}", coachName, minorName);
    // The order matters, as each token here contains later ones. Were COACH filled first,
    // "MINORTEAMCOACH" would become "MINORTEAM" and the head coach's name. Were MINORTEAM first,
    // it would become the farm team's name and "COACH". TEAM has to wait for both, so it comes
    // last.
    l.Fill(MINOR_TEAM_COACH_TOKEN, coachName).Fill(MINOR_TEAM_TOKEN, minorName).Fill(COACH_TOKEN, playerTeam.CoachName);
    l.Fill(TEAM_TOKEN, playerTeam.teamCompleteName());
}

} // namespace

void BasePostmanEngine::SendMinorTeamReportMessage(const SportsTeam& playerTeam, MinorTeam& minorTeam) {
    auto sample = VEXO_DRAW(listMinorTeamReportMessages);
    if (!sample) return;
    Letter l(*sample);
    FillMinorTeam(l, playerTeam, minorTeam);
    // Added after the shared tokens, since only the report mail shows the farm team's record.
    l.Fill("WINS", std::to_string(minorTeam.Wins)).Fill("LOSSES", std::to_string(minorTeam.Losses));
    sendGenericMessage(l.sender, l.subject, l.body, MINOR_TEAM_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam, MinorTeam& minorTeam) {
    auto sample = VEXO_DRAW(ListMinorTeamLevelUpMessages);
    if (!sample) return;
    Letter l(*sample);
    FillMinorTeam(l, playerTeam, minorTeam);
    sendGenericMessage(l.sender, l.subject, l.body, MINOR_TEAM_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendMinorCoachRetireMessage(const MinorTeam& minorTeam, const MinorCoach& minorCoach) {
    auto sample = VEXO_DRAW(ListMinorCoachRetiresMessages);
    if (!sample) return;
    Letter l(*sample);
    // The retiring coach writes the mail, so the same name is the sender and fills NAME in the
    // text.
    l.sender = minorCoach.Name;
    l.Fill("NAME", minorCoach.Name).Fill(TEAM_TOKEN, minorTeam.Name);
    sendGenericMessage(l.sender, l.subject, l.body, MINOR_TEAM_TAG, {}, {}, false, l.values);
}

void BasePostmanEngine::SendCoachRetireMessage(const MinorCoach& minorCoach) {
    auto sample = VEXO_DRAW(ListCoachRetiresMessages);
    if (!sample) return;
    Letter l(*sample);
    l.sender = minorCoach.Name;
    l.Fill("NAME", minorCoach.Name);
    // Filed under the front office, where the farm coach's retirement above goes under
    // MINOR_TEAM_TAG. No team is named in this mail.
    sendGenericMessage(l.sender, l.subject, l.body, FRONT_OFFICE_TAG, {}, {}, false, l.values);
}

#undef VEXO_DRAW

} // namespace VexoEngine20

namespace VexoEngine20 {

namespace {

// The tokens each builder fills in the bodies of its template list, and the gender tokens where
// it applies them. Kept beside the builders so the two change together.
const std::vector<std::string> GENDER = {"UHEA", "HEA", "OWN", "HER"};

// Built on the first call and kept from then on. That call reads GENDER, so it must come after
// this file's globals have been set up. The keys are the same list names that VEXO_DRAW reads. The
// std::less<> comparison lets find take a string_view without building a string.
const std::map<std::string, std::vector<std::string>, std::less<>>& TokenTable() {
    static const auto table = [] {
        // An empty set of tokens is still an entry. It says that the list is known and its builder
        // fills nothing, which TokensFilledFor reports differently from a list that is absent.
        std::map<std::string, std::vector<std::string>, std::less<>> t = {
            {"listAcceptanceMessagesForContractExtension", {"CITY", "COACH", "TEAM", "PLAYER"}},
            {"listAcceptanceMessagesForFreeAgent", {"CITY", "COACH", "TEAM", "PLAYER"}},
            {"listRefusalMessagesForContractExtension", {"BEST_OFFER_CITY", "CITY", "COACH", "TEAM", "PLAYER"}},
            {"listRefusalMessagesForFreeAgent", {"BEST_OFFER_CITY", "CITY", "COACH", "TEAM", "PLAYER"}},
            {"ListCupChampionMessages", {"TEAM", "PLAYER", "COACH"}},
            {"ListCupMvpMessages", {"PLAYER", "TEAM"}},
            {"listFreeAgencyTeam", {"CITY", "COACH"}},
            {"listFreeAgencyFromWatchlistMessages", {"CITY", "COACH"}},
            {"ListBiggestFaSignedMessages", {}},
            {"listDraftBeginningMessages", {"SCOUT", "COACH"}},
            {"listContractExpiringMessages", {"TEAM", "CITY", "COACH", "PLAYER"}},
            {"listPowerRankingsMessages", {"TEAM"}},
            {"listTradeDeadlineMessages", {"COACH"}},
            {"listLegendsContestMessage", {}},
            {"listPositionPlayersYearMessage", {}},
            {"listCoachOfTheYearMessages", {"COACH", "TEAM"}},
            {"listPlayoffsMessages", {}},
            {"listHalbrinAwardMessages", {"COACH", "TEAM"}},
            {"listTavrelAwardMessages", {"COACH", "TEAM"}},
            {"listTutorialMessages", {"ASSISTANT", "TEAM", "COACH"}},
            {"listRateAppMessages", {}},
            {"listRetiringPlayersMessages", {"COACH", "PLAYERS"}},
            {"listHofMessages", {"COACH", "PLAYER", "CITY"}},
            {"listSoonRetiringPlayerMessages", {"COACH", "PLAYER"}},
            {"listLegendsContestCityMessages", {"CITY"}},
            {"listSpringTrainingBeginningMessages", {}},
            {"listSpringTrainingEndMessages", {}},
            {"listNicknameMessages", {"PLAYER", "NICKNAME", "TEXT"}},
            {"listQelCoverMessages", {"PLAYER", "COACH"}},
            {"ListJeuxParisMessages", {"BATTER1", "BATTER2", "PITCHER1", "PITCHER2"}},
            {"ListPostDraftScoutingReportPositiveMessages", {"REPORTRATING", "COACH", "SCOUT", "RATING"}},
            {"ListPostDraftScoutingReportNegativeMessages", {"REPORTRATING", "COACH", "SCOUT", "RATING"}},
            {"ListInjuryReportMessages", {"COACH", "DAYS", "PLAYER"}},
            {"ListUniversityNudgeMessages", {}},
            {"ListAllStarPreviewMessages", {}},
            {"ListYearProjectionMessages", {}},
            {"ListScoutRetiringMessages", {"SCOUT", "AGE"}},
            {"ListScoutOfYearMessages", {"SCOUT", "TEAM", "COACH"}},
            {"ListScoutLevelUpMessages", {"SCOUT"}},
            {"ListDraftProjectionMessages", {}},
            {"ListDraftFirstProspectMessages", {}},
            {"ListInternationalBestMessages", {"PLAYER", "TEAM"}},
            {"ListWorldCupEndMessages", {"TEAM"}},
            {"ListBestPlayerOfAllTimeMessages", {"PLAYER"}},
            {"ListOmbreliaWinMessages", {"COACH", "TEAM"}},
            {"ListOmbreliaLossMessages", {"COACH", "TEAM"}},
            {"ListSuperstarGoalAchieved", {"PLAYER", "COACH"}},
            {"ListUnlockedSecretMessages", {"COACH", "TEAM"}},
            {"ListChangedCoachTeamInCareerMode", {"COACH", "OLD_TEAM", "TEAM"}},
            {"ListNewCoachWelcomeCareerMode", {"RNAME", "COACH", "TEAM"}},
            {"ListHofNewPlayersMessages", {"PLAYERS"}},
            {"listStadiumBeginningMessage", {"COACH", "PARK", "DIRECTOR"}},
            {"listStadiumExtensionsMessages", {"PARK", "DIRECTOR"}},
            {"listStadiumAwardsMessages", {}},
            {"ListStadiumSpecialGuestMessages", {"PARK", "FNAME", "NAME"}},
            {"listStadiumAfterEventMessages", {"PARK", "DIRECTOR", "EVENT", "ATTENDANCE"}},
            {"ListStadiumChefRetiringMessages", {"FNAME", "NAME", "CRESTAURANT"}},
            {"ListStadiumRenewMenuMessages", {"FNAME", "NAME", "COACH", "PARK"}},
            {"listUniversityBestPlayerMessages", {"UNIVERSITY", "PLAYER"}},
            {"listMinorTeamReportMessages", {"MINORTEAMCOACH", "MINORTEAM", "COACH", "TEAM", "WINS", "LOSSES"}},
            {"ListMinorTeamLevelUpMessages", {"MINORTEAMCOACH", "MINORTEAM", "COACH", "TEAM"}},
            {"listUniversitiesRankingMessages",
             {"WINNERCOACH", "WINNER", "DEMOTE1", "DEMOTE2", "PROMOTE1", "PROMOTE2", "RANKINGS1", "RANKINGS2"}},
            {"listUniversityBestFriendFiredMessages", {"COACH", "UNIVERSITY", "SENDER"}},
            {"ListMyUniversityReminderMessages", {"COACH", "UNIVERSITY"}},
            {"ListMyUniversityFiredMessages", {"COACH", "UNIVERSITY"}},
            {"ListMinorCoachRetiresMessages", {"NAME", "TEAM"}},
            {"ListCoachRetiresMessages", {"NAME"}},
            {"listPostDraftRankingArticles", {"PLAYER", "UNIVERSITY", "TEAM", "RANKING"}},
            {"listPostDraftRankingMessages", {}},
            // The sports' own mails.
            {"listAngryPlayerMessages", {"COACH", "TEAM", "CITY"}},
            {"listHappyPlayerMessages", {"COACH", "TEAM", "CITY"}},
            {"listFreeAgencyOpening", {}},
            {"listDefenderYearMessages", {}},
            {"ListMpMessages", {}},
            {"ListBestPitchersWorldRankingMessages", {"PLAYERS"}},
            {"ListBestBattersWorldRankingMessages", {"PLAYERS"}},
        };
        // Matches the numbering in AddMvpRaceMessage, which starts at 0. This covers PLAYER0 to
        // PLAYER9 and TEAM0 to TEAM9, so a race template may name at most ten candidates.
        std::vector<std::string> race;
        for (int i = 0; i < 10; ++i) {
            race.push_back("PLAYER" + std::to_string(i));
            race.push_back("TEAM" + std::to_string(i));
        }
        // The contest mails count from 1, unlike the race: PLAYER1 to PLAYER5, next to the winner
        // and the winner's team.
        std::vector<std::string> contest = {"WINNER", "WTEAM"};
        for (int i = 1; i <= 5; ++i) contest.push_back("PLAYER" + std::to_string(i));
        t["ListPowerContestMessages"] = contest;
        t["ListPitchingContestMessages"] = contest;
        t["listMvpBatterRaceMessages"] = race;
        t["listMvpPitcherRaceMessages"] = race;
        for (const char* withGender :
             {"listRefusalMessagesForContractExtension", "listRefusalMessagesForFreeAgent", "listCoachOfTheYearMessages",
              "listNicknameMessages", "listQelCoverMessages", "ListInjuryReportMessages", "ListSuperstarGoalAchieved",
              "ListStadiumSpecialGuestMessages", "listUniversityBestPlayerMessages"}) {
            // The index operator creates an entry when the name is not found. A misspelled name
            // would therefore raise no error and leave a stray list holding gender tokens alone,
            // while the real one goes without them.
            auto& tokens = t[withGender];
            tokens.insert(tokens.end(), GENDER.begin(), GENDER.end());
        }
        return t;
    }();
    return table;
}

// The tokens a builder fills in the subjects of its template list (its senders it mostly replaces
// whole).
const std::map<std::string, std::vector<std::string>, std::less<>>& SubjectTokenTable() {
    // Lists that are absent have no subject tokens filled. When a builder gains a FillHeader, or a
    // replacement in its subject, its list needs an entry here.
    static const std::map<std::string, std::vector<std::string>, std::less<>> table = {
        {"listFreeAgencyTeam", {"CITY"}},
        {"listFreeAgencyFromWatchlistMessages", {"CITY"}},
        {"listAngryPlayerMessages", {"COACH", "TEAM", "CITY"}},
        {"listHappyPlayerMessages", {"COACH", "TEAM", "CITY"}},
        {"listDraftBeginningMessages", {"TEAM"}},
        {"listTradeDeadlineMessages", {"CITY"}},
        {"listRetiringPlayersMessages", {"TEAM"}},
        {"listStadiumExtensionsMessages", {"PARK"}},
        {"listUniversityBestPlayerMessages", {"UNIVERSITY", "CITY"}},
    };
    return table;
}

} // namespace

// Returns an empty vector for a list without an entry, so the caller cannot tell an unknown list
// from one whose subjects take no tokens. TokensFilledFor does make that difference.
const std::vector<std::string>& BasePostmanEngine::SubjectTokensFilledFor(std::string_view listName) {
    // Static because the method returns a reference, which has to outlive the call.
    static const std::vector<std::string> none;
    auto it = SubjectTokenTable().find(listName);
    return it == SubjectTokenTable().end() ? none : it->second;
}

// A null pointer means that the list is unknown, and a pointer to an empty vector means that it is
// known and takes no tokens. The caller has to test for null before reading. The pointer leads
// into the static table and stays valid.
const std::vector<std::string>* BasePostmanEngine::TokensFilledFor(std::string_view listName) {
    auto it = TokenTable().find(listName);
    return it == TokenTable().end() ? nullptr : &it->second;
}

// Collects each body token once. The order follows the map's sorted keys and then each list's own
// order, not length. It begins with PLAYERS and then PLAYER, but a longer token is not sure to
// come before one it contains, so nothing should replace text in this order. Subject tokens are
// not read from their own table.
const std::vector<std::string>& BasePostmanEngine::AllTokens() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        for (const auto& [list, tokens] : TokenTable())
            for (const auto& token : tokens)
                if (std::find(out.begin(), out.end(), token) == out.end()) out.push_back(token);
        return out;
    }();
    return all;
}

} // namespace VexoEngine20
