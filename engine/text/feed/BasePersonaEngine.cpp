/*
 * Keeps the social feed and writes its posts from authored templates. A builder draws a template
 * and an author, fills the tokens through a VerbatimValues and passes the text to
 * AddGenericMessage, which expands it and hands the finished message to Post. Post appends it,
 * trims the feed and either saves it or marks it as unsaved. The feed is loaded from TextStore on
 * first use, and the loaded and unsavedPosts flags must stay in step with the list.
 * AddPostsAfterGame runs several builders without saving and stores the feed once at the end.
 */
#include "engine/text/feed/BasePersonaEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/Strings.h"
#include "engine/core/persons/Npc.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/league/GameScore.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/minor/MinorCoach.h"
#include "engine/league/minor/MinorTeam.h"
#include "engine/league/scouting/Scout.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/text/TextStore.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

// "A team name" of the feed texts.
std::string TeamNameOf(const SportsTeam& team) { return team.getTeamCompleteName(true); }

// Null players are skipped before the separator is added, so a list of Ann, null and Bob gives
// "Ann, Bob". An empty list gives an empty string.
std::string JoinNames(const IPersonaEngine::PlayerList& players) {
    std::string out;
    for (const auto& p : players) {
        if (!p) continue;
        if (!out.empty()) out += ", ";
        out += p->Name;
    }
    return out;
}

// Changes the bytes a to z and leaves the rest, so multi-byte characters are not broken:
// "Montréal" becomes "MONTRéAL".
std::string ToUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The first match wins when ids repeat; null entries are passed over, and null is returned when
// nothing matches.
template <class T>
std::shared_ptr<T> FirstWithId(const std::vector<std::shared_ptr<T>>& list, const std::string& id) {
    for (const auto& e : list)
        if (e && e->id == id) return e;
    return nullptr;
}

} // namespace

// The builders read their templates through here, so a missing personaData ends in a clear
// exception instead of a null dereference.
const PersonaData& BasePersonaEngine::SportData() const {
    if (!personaData) throw std::logic_error("the sport feed templates (personaData) are not set");
    return *personaData;
}

// ----- The feed -----

BasePersonaEngine::MessageList& BasePersonaEngine::Messages() {
    // Everything that touches the feed loads the stored one first, so a post made before the feed
    // was ever listed joins the saved posts instead of replacing them.
    if (!loaded) {
        // The flag is set after the load: if loading throws, the next access tries again instead
        // of treating an empty list as the stored feed.
        listMessages = TextStore::LoadList<PersonaMessage>(PREFS_PERSONA);
        loaded = true;
    }
    return listMessages;
}

// Works on memory alone; the stored feed changes with the next save. Setting loaded keeps Messages
// from reading the old posts back in before a new one is added.
void BasePersonaEngine::ClearMessages() {
    listMessages.clear();
    loaded = true;
    unsavedPosts = false; // the posts it held are gone, saved or not
}

IPersonaEngine::MessageList BasePersonaEngine::GetListMessages() {
    // An empty list is read from storage again even if it was loaded before. The flag has to be
    // reset first, since Messages would otherwise return the list as it is.
    if (!loaded || listMessages.empty()) {
        loaded = false;
        Messages();
    }
    // The caller gets its own list, but the messages in it are shared with the feed.
    return listMessages;
}

// Goes through Messages so that a save before the first access loads the stored feed and writes it
// back, not an empty list over it. The flag is cleared last, so posts stay marked as unsaved if
// the write throws.
void BasePersonaEngine::SaveMessages() {
    TextStore::SaveList(PREFS_PERSONA, Messages());
    unsavedPosts = false;
}

// Writes the posts that were added with shouldSave false, and costs nothing when there are none.
void BasePersonaEngine::SaveUnsavedPosts() {
    if (unsavedPosts) SaveMessages();
}

// The procedural text is expanded while the names are still protected, so that a name is not read
// as part of the template. The first letter is raised last, when the text has its final beginning.
std::string BasePersonaEngine::Expand(const std::string& content, VerbatimValues& values, bool ucFirst) {
    // A post is shown as markup: the protected names go back escaped, once.
    std::string text = values.ResolveMarkup(ReplaceAllProceduralText(content, values));
    return ucFirst ? StringExtensions::UcFirst(text) : text;
}

// All posts enter the feed here. New ones go to the end, so the oldest is at the front and is
// dropped when the limit is passed: a full feed grows by one and loses one. The returned pointer
// is the message in the feed, so a caller can still change it.
IPersonaEngine::PostPtr BasePersonaEngine::Post(PostPtr post, bool shouldSave) {
    MessageList& list = Messages();
    list.push_back(post);
    if (list.size() > static_cast<size_t>(MAX_PERSONA_MESSAGES)) list.erase(list.begin());
    if (shouldSave) SaveMessages();
    else unsavedPosts = true;
    return post;
}

// For content without protected names: an empty VerbatimValues is enough, and the longer overload
// does the work.
IPersonaEngine::PostPtr BasePersonaEngine::AddGenericMessage(const PersonaCommentator& commentator,
                                                             const std::string& content, bool shouldSave,
                                                             int32_t priority, const std::string& gameScoreId) {
    VerbatimValues values;
    return AddGenericMessage(commentator, content, values, shouldSave, priority, gameScoreId);
}

// The values must be the ones that content was filled with, since Expand resolves the protected
// names through them.
IPersonaEngine::PostPtr BasePersonaEngine::AddGenericMessage(const PersonaCommentator& commentator,
                                                             const std::string& content, VerbatimValues& values,
                                                             bool shouldSave, int32_t priority,
                                                             const std::string& gameScoreId, bool ucFirst) {
    std::string text = Expand(content, values, ucFirst);
    return Post(std::make_shared<PersonaMessage>(commentator.id, commentator.name, std::move(text), gameScoreId,
                                                 priority),
                shouldSave);
}

IPersonaEngine::PostPtr BasePersonaEngine::AddGenericMessage(const std::string& fanName, const std::string& content,
                                                             bool shouldSave, int32_t priority,
                                                             const std::string& fanId,
                                                             PersonaMessage::AuthorTypes authorType) {
    VerbatimValues values;
    return AddGenericMessage(fanName, content, values, shouldSave, priority, fanId, authorType);
}

IPersonaEngine::PostPtr BasePersonaEngine::AddGenericMessage(const std::string& fanName, const std::string& content,
                                                             VerbatimValues& values, bool shouldSave,
                                                             int32_t priority, const std::string& fanId,
                                                             PersonaMessage::AuthorTypes authorType, bool ucFirst) {
    std::string text = Expand(content, values, ucFirst);
    // Without a fanId the name also serves as the author's id. The game score id stays empty for
    // posts of this kind.
    auto post = std::make_shared<PersonaMessage>(fanId.empty() ? fanName : fanId, fanName, std::move(text),
                                                 std::string(), priority);
    post->AuthorType = authorType;
    return Post(std::move(post), shouldSave);
}

IPersonaEngine::PostPtr BasePersonaEngine::AddGenericNpcMessage(const Npc& npc, const std::string& content,
                                                                bool shouldSave) {
    VerbatimValues values;
    return AddGenericNpcMessage(npc, content, values, shouldSave);
}

// Unlike the other overloads, this one leaves the first letter as written and gives the post
// priority -1.
IPersonaEngine::PostPtr BasePersonaEngine::AddGenericNpcMessage(const Npc& npc, const std::string& content,
                                                                VerbatimValues& values, bool shouldSave) {
    std::string text = Expand(content, values, false);
    auto post = std::make_shared<PersonaMessage>(npc.Id, npc.GetCompleteName(), std::move(text), std::string(), -1);
    post->AuthorType = PersonaMessage::AuthorTypes::NpcCoach;
    return Post(std::move(post), shouldSave);
}

// The post is added unsaved, then gets its choices, and is saved after that. Saving in the first
// call would store the message before its poll data was set.
IPersonaEngine::PostPtr BasePersonaEngine::AddPollMessage(const SportsTeam& coachTeam, const std::string& text,
                                                          const std::string& choice1, const std::string& choice2) {
    auto post = AddGenericMessage(coachTeam.teamCompleteName(), text, false, 0, coachTeam.Id,
                                  PersonaMessage::AuthorTypes::Fan);
    post->SetPollData(choice1, choice2);
    SaveMessages();
    return post;
}

// ----- Shared steps of the builders -----

BasePersonaEngine::PostToken BasePersonaEngine::Link(std::string token, const Npc& player) {
    // The name inside the link is already escaped and the link itself is markup, so the token must
    // go in as markup; as plain text its tags would be shown to the reader.
    return Markup(std::move(token), MakeEscapedPlayerLink(player, true));
}

// The name is escaped before it is made bold. The other way round, the tags added by Bold would be
// escaped along with it.
BasePersonaEngine::PostToken BasePersonaEngine::BoldName(std::string token, std::string_view name) {
    return Markup(std::move(token), StringExtensions::Bold(VerbatimValues::EscapeMarkup(name)));
}

// Draws one template and one journalist, fills the tokens in the order given and saves the post at
// once. A token that contains another must come first in the list: with TEAM before TEAM2, a
// "TEAM2" in the template would turn into the first team's name followed by a 2.
void BasePersonaEngine::AddJournalistPost(const std::vector<std::string>& templates,
                                          const std::vector<PostToken>& tokens) {
    std::string text = ListExtensions::Sample(templates);
    auto journalist = ListExtensions::Sample(SportData().listJournalists);
    VerbatimValues values;
    // Link and BoldName tokens carry finished markup, while Plain ones are put back escaped by
    // Expand.
    for (const auto& t : tokens)
        text = t.markup ? values.ReplaceMarkup(text, t.token, t.value) : values.Replace(text, t.token, t.value);
    AddGenericMessage(journalist ? *journalist : PersonaCommentator{}, text, values, true, 0, std::string());
}

// Shared by the builders whose templates know just PLAYER, COACH and TEAM. The player is linked
// and the coach is bold.
void BasePersonaEngine::AddMessageFromTeamAndPlayer(const SportsTeam& coachTeam, const SportsPlayer& player,
                                                    const std::vector<std::string>& templates) {
    AddJournalistPost(templates, {Link("PLAYER", player), BoldName("COACH", coachTeam.CoachName),
                                  Plain("TEAM", TeamNameOf(coachTeam))});
}

// Announces an award twice with the same drawn sentence, as a saved post by a journalist and as a
// mail. The mail's sender comes from the string provider, while subject and isNews are set by the
// caller.
void BasePersonaEngine::AddGenericRewardMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                                const SportsTeam& team, const std::vector<std::string>& templates,
                                                const std::string& subject, IPostmanEngine& postmanEngine,
                                                bool isNews) {
    const std::string sample = ListExtensions::Sample(templates);
    auto journalist = ListExtensions::Sample(SportData().listJournalists);
    // Post and mail are both markup: the link carries the name escaped.
    VerbatimValues values;
    std::string text = values.ReplaceMarkup(sample, "PLAYER", MakeEscapedPlayerLink(player, true));
    text = values.Replace(text, "TEAM", TeamNameOf(team));
    AddGenericMessage(journalist ? *journalist : PersonaCommentator{}, text, values, true, 0, std::string());
    // The mail is filled again from the raw sample with its own values. The first set belongs to
    // the post's text, and this one is moved to the mail engine together with the mail, so it must
    // not be used afterwards.
    VerbatimValues forMail;
    std::string mail = forMail.ReplaceMarkup(sample, "PLAYER", MakeEscapedPlayerLink(player, true));
    mail = forMail.Replace(mail, "TEAM", TeamNameOf(team));
    postmanEngine.SendGenericMessage(stringProvider.GetString(AWARD_SENDER_KEY), subject, mail, std::string(), isNews,
                                     std::move(forMail));
}

// The weekly award is sent with isNews true; the month, MVP and rookie awards below pass false.
void BasePersonaEngine::AddPlayerOfTheWeekMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                                  const SportsTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listPlayersWeekMessages,
                            stringProvider.GetString("players_title_week"), postmanEngine, true);
}

void BasePersonaEngine::AddPlayerOfTheMonthMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                                   const SportsTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listPlayersMonthMessages,
                            stringProvider.GetString("players_title_month"), postmanEngine, false);
}

void BasePersonaEngine::AddMvpMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                      const SportsTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listMvpMessages,
                            stringProvider.GetString("season_mvp_election"), postmanEngine, false);
}

void BasePersonaEngine::AddRotyMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                       const SportsTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, SportData().listRookiePlayerYearMessages,
                            stringProvider.GetString("rookie_year_election"), postmanEngine, false);
}

// ----- Builders -----

void BasePersonaEngine::CreateNewSeasonMessage() { AddJournalistPost(SportData().listEndSeasonMessages, {}); }

void BasePersonaEngine::CreateOffseasonMessage() { AddJournalistPost(SportData().listOffseasonMessages, {}); }

void BasePersonaEngine::AddEndOffseasonMessages() { AddJournalistPost(SportData().listEndOffseasonMessages, {}); }

void BasePersonaEngine::AddAlumniCupOpeningMessage() { AddJournalistPost(SportData().ListAlumniCupMessages, {}); }

// Writes one fan post about the coach's team and removes the used sample from the caller's list,
// so repeated calls with the same list do not repeat a sample. The post is not saved here.
void BasePersonaEngine::AddFanMessage(FanSampleList& listMessagesFan, const PersonaData& data,
                                      const PlayerList& lineup, const SportsPlayer* /*starter*/,
                                      const SportsTeam& playerTeam, const SportsTeam& noPlayerTeam,
                                      const std::string& /*gamescoreId*/) {
    auto sample = ListExtensions::Sample(listMessagesFan);
    auto first = ListExtensions::Sample(lineup);
    auto second = ListExtensions::Sample(lineup);

    VerbatimValues values;
    std::string text = sample ? sample->message : std::string();
    // PLAYER2 goes before PLAYER, and TEAM2 before TEAM below, because the shorter token is part
    // of the longer one.
    text = values.Replace(text, "PLAYER2", second ? second->Name : std::string());
    text = values.Replace(text, "PLAYER", first ? first->Name : std::string());
    text = values.Replace(text, COACH_TOKEN, playerTeam.CoachName);
    text = values.Replace(text, "TEAM2", TeamNameOf(noPlayerTeam));
    text = values.Replace(text, "TEAM", TeamNameOf(playerTeam));
    // The gender variants follow the player who filled PLAYER, not PLAYER2. They are left
    // unresolved when the lineup gave no player.
    if (first) text = ReplaceGenderTexts(text, *first);

    // The caller's working list loses the sample; the templates themselves are read-only.
    if (sample) listMessagesFan.erase(std::find(listMessagesFan.begin(), listMessagesFan.end(), sample));

    std::string fanName = ListExtensions::Sample(data.listFans);
    AddGenericMessage(fanName, text, values, false, 0, PersonaSample::FAN_ID, PersonaMessage::AuthorTypes::Fan, true);
}

// Sums up the game in a commentator's words, from a separate template list in the playoffs. The
// post is left unsaved and gets priority 9, against 0 for the fan posts and 1 for the team's own.
void BasePersonaEngine::AddEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& data,
                                             const std::string& winnerTeamName, const std::string& loserTeamName,
                                             int32_t winnerScore, int32_t loserScore, bool isPlayoffs,
                                             const std::string& /*gameScoreId*/) {
    auto sample = ListExtensions::Sample(isPlayoffs ? data.listMessagesPlayoffsEndSummary : data.listMessagesEndSummary);
    auto commentator = ListExtensions::Sample(data.listCommentators);

    VerbatimValues values;
    std::string text = sample ? sample->message : std::string();
    text = values.Replace(text, "WINNER", winnerTeamName);
    text = values.Replace(text, "LOSER", loserTeamName);
    // ADJSCORE ends in SCORE, so it is filled first; otherwise the score itself would land behind
    // a leftover "ADJ".
    text = values.Replace(text, "ADJSCORE", Strings::getAdjectiveForScore(stringProvider, winnerScore, loserScore));
    // The winner's score comes first whoever played at home: 5 and 3 give "5-3".
    text = values.Replace(text, "SCORE", Platform::Format("{0}-{1}", winnerScore, loserScore));
    AddGenericMessage(commentator ? *commentator : PersonaCommentator{}, text, values, false, 9, std::string(), true);
}

void BasePersonaEngine::AddTeamMessageForGame(const PersonaData& data, const SportsTeam& playerTeam,
                                              const std::string& homeTeamName, const std::string& awayTeamName,
                                              const GameScore& gameScore, bool isWin) {
    // Posts only when the roll is above the threshold: a roll of exactly 30 after a win stays quiet.
    const int threshold = isWin ? 30 : 10;
    // Rolls from 11 to 30 bring a post after a loss but none after a win.
    if (RandomExtension::RollD100() <= threshold) return;

    const int32_t type = isWin ? PersonaTeamSample::TYPE_WIN : PersonaTeamSample::TYPE_LOSS;
    // The templates for wins and losses share one list, so the fitting ones are collected before
    // the draw. Null entries are left out.
    std::vector<std::shared_ptr<PersonaTeamSample>> ofType;
    for (const auto& s : data.listTeamMessages)
        if (s && s->type == type) ofType.push_back(s);
    auto sample = ListExtensions::Sample(ofType);

    VerbatimValues values;
    // The variants separated by bars are chosen before the tokens are filled, so the names go just
    // into the wording that was kept.
    std::string text = ReplaceAlternativeTexts(sample ? sample->message : std::string(), '|');
    text = values.Replace(text, "HOMENAME", homeTeamName);
    text = values.Replace(text, "AWAYNAME", awayTeamName);
    text = values.Replace(text, "HOMESCORE", std::to_string(gameScore.GetHomeTeamScore()));
    text = values.Replace(text, "AWAYSCORE", std::to_string(gameScore.GetVisitorTeamScore()));
    text = values.Replace(text, NAME_TOKEN, TeamNameOf(playerTeam));
    text = values.Replace(text, COACH_TOKEN, playerTeam.CoachName);
    // UCITY must go before CITY, which is part of it; the other order would leave a "U" in front
    // of the city's name.
    text = values.Replace(text, "UCITY", ToUpperAscii(playerTeam.City));
    text = values.Replace(text, "CITY", playerTeam.City);
    text = ReplaceAlternativeTexts(text, '|');
    // The team itself is the author, with its Id as the author id. The post stays unsaved until
    // the caller stores the feed.
    AddGenericMessage(TeamNameOf(playerTeam), text, values, false, 1, playerTeam.Id, PersonaMessage::AuthorTypes::Fan);
}

// The order matters three times: COACH_PLAYERS and TEAM2_PLAYERS hold the joined names, TEAM2 is
// the start of TEAM2_PLAYERS, and TEAM is the start of both. Each longer token is therefore filled
// first.
void BasePersonaEngine::AddTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                                        const PlayerList& listCoachTeamSelectedPlayers,
                                        const PlayerList& listSecondTeamSelectedPlayers) {
    AddJournalistPost(SportData().listTradeMessages, {Plain("COACH_PLAYERS", JoinNames(listCoachTeamSelectedPlayers)),
                                                      Plain("TEAM2_PLAYERS", JoinNames(listSecondTeamSelectedPlayers)),
                                                      Plain("TEAM2", TeamNameOf(secondTeam)),
                                                      Plain("TEAM", TeamNameOf(coachTeam))});
}

// The content is final text from the caller, with no tokens filled here. It is saved at once.
void BasePersonaEngine::AddDraftMessage(const PersonaCommentator& commentator, const std::string& content) {
    AddGenericMessage(commentator, content, true, 0, std::string());
}

void BasePersonaEngine::AddInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) {
    AddMessageFromTeamAndPlayer(team, player, SportData().ListInternationalBestMessages);
}

// Does not use AddJournalistPost because the author is a fan and not a journalist. With the empty
// fanId, the fan's name also becomes the author id.
void BasePersonaEngine::AddWorldCupChampionMessage(const SportsTeam& team) {
    const PersonaData& data = SportData();
    std::string fanName = ListExtensions::Sample(data.listFans);
    VerbatimValues values;
    std::string text = values.Replace(ListExtensions::Sample(data.ListWorldCupEndMessages), "TEAM", TeamNameOf(team));
    AddGenericMessage(fanName, text, values, true, 0, std::string(), PersonaMessage::AuthorTypes::Fan);
}

// TEAM2 stands before TEAM for the same reason as in AddTradeMessage.
void BasePersonaEngine::AddTradeRumorMessage(const SportsPlayer& player, const SportsTeam& team,
                                             const SportsTeam& secondTeam) {
    AddJournalistPost(SportData().ListTradeRumorMessages, {Link("PLAYER", player), Plain("TEAM2", TeamNameOf(secondTeam)),
                                                           Plain("TEAM", TeamNameOf(team))});
}

void BasePersonaEngine::AddTrainingMessage(const SportsPlayer& player, const SportsTeam& team) {
    AddMessageFromTeamAndPlayer(team, player, SportData().ListTrainingMessages);
}

// The quote is passed as plain text, so characters that mean something in markup are shown as they
// were said.
void BasePersonaEngine::AddInterviewExtractMessage(const SportsTeam& team, const std::string& quote) {
    AddJournalistPost(SportData().ListInterviewQuoteMessages, {Plain("QUOTE", quote), BoldName("COACH", team.CoachName),
                                                               Plain("TEAM", TeamNameOf(team))});
}

void BasePersonaEngine::AddRetiringPlayerMessages(const SportsTeam& coachTeam, const SportsPlayer& player) {
    AddMessageFromTeamAndPlayer(coachTeam, player, SportData().ListRetiringPlayerMessages);
}

void BasePersonaEngine::AddHofMessages(const SportsTeam& coachTeam, const SportsPlayer& player) {
    AddMessageFromTeamAndPlayer(coachTeam, player, SportData().ListHofMessages);
}

namespace {

// A null team fills TEAM with nothing, so the token does not stay in the text.
std::string TeamNameOrNone(const SportsTeam* team) { return team ? TeamNameOf(*team) : std::string(); }

// With metadata, the university engine works out the name from both records. Without it, the name
// stored in the university's own data is used.
std::string UniversityNameOf(const UniversityData& universityData, const UniversityMetadata* metadata) {
    return metadata ? UniversityEngine::GetInstance().GetUniversityName(*metadata, &universityData)
                    : universityData.OverrideName;
}

} // namespace

// The team is a pointer here, unlike in most builders, and may be null; the post is then written
// without a team name.
void BasePersonaEngine::AddScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam* team, const Scout& scout) {
    AddJournalistPost(SportData().ListScoutingRumors, {Link("PLAYER", prospect), BoldName("SCOUT", scout.Name),
                                                       Plain("TEAM", TeamNameOrNone(team))});
}

// Differs from the rumor above by its template list and by CITY, which is the prospect's city of
// origin and not the team's.
void BasePersonaEngine::AddInternationalScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam* team,
                                                             const Scout& scout) {
    AddJournalistPost(SportData().ListInternationalScoutingRumors,
                      {Link("PLAYER", prospect), BoldName("SCOUT", scout.Name), Plain("CITY", prospect.OriginCity),
                       Plain("TEAM", TeamNameOrNone(team))});
}

// COACH is the newly hired coach here, while in the player posts the same token stands for the
// team's CoachName.
void BasePersonaEngine::AddCoachHiredMessage(const SportsTeam& team, const MinorCoach& coach) {
    AddJournalistPost(SportData().ListCoachHiredMessages,
                      {BoldName("COACH", coach.Name), Plain("TEAM", TeamNameOf(team))});
}

// COACH is again the hired person; MINOR is the minor team and TEAM the club it is posted for.
void BasePersonaEngine::AddMinorCoachHiredMessage(const SportsTeam& team, const MinorCoach& coach,
                                                  const MinorTeam& minorTeam) {
    AddJournalistPost(SportData().ListMinorCoachHiredMessages, {BoldName("COACH", coach.Name),
                                                                BoldName("MINOR", minorTeam.Name),
                                                                Plain("TEAM", TeamNameOf(team))});
}

// The player is named in bold without a link, unlike in the other player posts.
void BasePersonaEngine::AddSentToMinorsMessage(const SportsPlayer& player, const SportsTeam& team,
                                               const MinorTeam& minorTeam) {
    AddJournalistPost(SportData().ListPlayerSentToMinorsMessages,
                      {BoldName("PLAYER", player.Name), BoldName("COACH", team.CoachName),
                       BoldName("MINOR", minorTeam.Name), Plain("TEAM", TeamNameOf(team))});
}

void BasePersonaEngine::AddMyUniversityJoinMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                                   const UniversityMetadata* metadata) {
    AddJournalistPost(SportData().ListMyUniversityJoinMessages,
                      {Plain("COACH", coachTeam.CoachName),
                       Plain("UNIVERSITY", UniversityNameOf(universityData, metadata))});
}

// UCOACH, the university's coach, is filled before COACH, the team's coach, because it contains
// that token.
void BasePersonaEngine::AddMyUniversityCoachFiredMessage(const SportsTeam& coachTeam, const UniversityData& universityData,
                                                         const UniversityMetadata* metadata) {
    AddJournalistPost(SportData().ListMyUniversityCoachFiredMessages,
                      {Plain("UCOACH", universityData.CoachName), Plain("COACH", coachTeam.CoachName),
                       Plain("UNIVERSITY", UniversityNameOf(universityData, metadata))});
}

// ----- Look-ups -----

IPersonaEngine::CommentatorPtr BasePersonaEngine::GetRandomReporter() {
    // Can be null, so callers have to check the result, as the builders above do for their own
    // draws.
    return ListExtensions::Sample(SportData().listJournalists);
}

// Looks through the commentators alone. A journalist's id is not found here and needs
// GetJournalistById.
IPersonaEngine::CommentatorPtr BasePersonaEngine::GetCommentatorById(const std::string& id) {
    return FirstWithId(SportData().listCommentators, id);
}

IPersonaEngine::CommentatorPtr BasePersonaEngine::GetJournalistById(const std::string& id) {
    return FirstWithId(SportData().listJournalists, id);
}

// Energy and morale are turned into levels, and a template must match both exactly. Energy 24
// gives level 2, 25 and 49 give 1, and 50 gives 0; morale 24 gives 1 and 25 gives -1. A pair
// without a template returns an empty string, so new levels need matching entries.
std::string BasePersonaEngine::GetMoundVisitMessage(const SportsPlayer& player) {
    const int32_t energyLevel = player.Energy < 25 ? 2 : player.Energy < 50 ? 1 : 0;
    const int32_t moraleLevel = player.Morale < 25 ? 1 : -1;
    std::vector<std::shared_ptr<PersonaMoundVisitMessage>> fitting;
    for (const auto& m : SportData().listMoundVisitMessages)
        if (m && m->energyLevel == energyLevel && m->moraleLevel == moraleLevel) fitting.push_back(m);
    auto chosen = ListExtensions::Sample(fitting);
    return chosen ? chosen->message : std::string();
}

// Category 0 fits any personality; the others must equal the player's. The draw has two steps,
// first a category and then a nickname in it, so the length of a nickname list does not affect how
// often its category is chosen.
IPersonaEngine::NicknameResult BasePersonaEngine::GetNicknameForPlayer(const SportsPlayer& player) {
    std::vector<std::shared_ptr<PersonaNicknameCategory>> fitting;
    for (const auto& c : SportData().listNicknameCategories)
        if (c && (c->id == 0 || c->id == static_cast<int32_t>(player.Personality))) fitting.push_back(c);
    auto category = ListExtensions::Sample(fitting);
    // The default result tells the caller that no category fits.
    if (!category) return {};
    return {ListExtensions::Sample(category->listNicknames), category};
}

// Writes the posts that follow a game: rounds of fan posts and interviews, the summary, then the
// team's own post outside the playoffs. The templates are fetched first, so missing ones throw
// before anything is added to the feed.
void BasePersonaEngine::AddPostsAfterGame(const IStringProvider& stringProvider, const GameScore& gameScore, int32_t homeScore,
                                          int32_t visitorScore, const SportsTeam& homeTeam, const SportsTeam& awayTeam,
                                          bool isPlayoffs, const std::string& playerTeamId, const PlayerList& lineup) {
    const PersonaData& data = SportData();
    // The user's team is taken to be the visitor whenever the home id does not match, so
    // playerTeamId has to belong to one of the two teams.
    const bool userAtHome = homeTeam.Id == playerTeamId;
    const SportsTeam& playerTeam = userAtHome ? homeTeam : awayTeam;
    const SportsTeam& otherTeam = userAtHome ? awayTeam : homeTeam;
    // Needs a game with a winner: equal scores would count as a win for the visitors.
    const bool homeWon = homeScore > visitorScore;
    const SportsTeam& winner = homeWon ? homeTeam : awayTeam;
    const SportsTeam& loser = homeWon ? awayTeam : homeTeam;
    const bool isWin = winner.Id == playerTeam.Id;

    // A list for this game alone. AddFanMessage removes used samples from it, which leaves the
    // list in data whole for the next game.
    FanSampleList contextual;
    for (const auto& sample : data.listMessagesFan)
        if (sample && (isWin ? sample->fromWinner : sample->fromLoser)) contextual.push_back(sample);
    for (int i = 0; i < FAN_AND_INTERVIEW_ROUNDS; ++i) {
        // The starter argument is not read by AddFanMessage, so null is enough.
        AddFanMessage(contextual, data, lineup, nullptr, playerTeam, otherTeam, gameScore.id);
        // The journalist is drawn anew in each round, and the interview is left out when the draw
        // gives none.
        if (const auto journalist = ListExtensions::Sample(data.listJournalists))
            AddPersonaInterview(*journalist, data.listMessagesInterview, winner, loser, gameScore.id);
    }
    // The larger score belongs to the winner chosen above: 3 at home against 5 for the visitors
    // passes the visitors with 5 and the home team with 3.
    AddEndSummaryForGame(stringProvider, data, winner.getTeamCompleteName(true), loser.getTeamCompleteName(true),
                         std::max(homeScore, visitorScore), std::min(homeScore, visitorScore), isPlayoffs, gameScore.id);
    if (!isPlayoffs) AddTeamMessageForGame(data, playerTeam, homeTeam.Name, awayTeam.Name, gameScore, isWin);
    // The fan, summary and team posts were added with shouldSave false; this one write stores them
    // together instead of rewriting the whole feed for each.
    SaveMessages();
}

} // namespace VexoEngine20
