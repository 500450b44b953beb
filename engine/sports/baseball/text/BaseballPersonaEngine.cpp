/*
 * Writes the feed posts and mails around baseball games and awards: fan messages, interviews,
 * summaries, player titles and contests. Init loads the persona data first, since the other
 * methods draw their templates and speakers from it. The usual path is to draw a template, replace
 * its tokens through a VerbatimValues object and hand text and values together to
 * AddGenericMessage or the postman. Longer tokens have to be replaced before shorter ones they
 * contain, such as PLAYER2 before PLAYER or PTEAM before TEAM. GenerateMessagesForGame clears the
 * messages, adds those of one game and saves them at the end.
 */
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"

#include <algorithm>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/text/feed/PersonaSample.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

std::string TeamNameOf(const SportsTeam& team) { return team.getTeamCompleteName(true); }

// Gives plain pointers that own nothing, so the result is good only while the list keeps its
// players alive. Null entries are dropped, which lets AddContestPost dereference without a test:
// {null, A, B} becomes {A, B}.
template <class List>
std::vector<const SportsPlayer*> Players(const List& list) {
    std::vector<const SportsPlayer*> out;
    for (const auto& p : list)
        if (p) out.push_back(p.get());
    return out;
}

// The search goes on from the place of the cut, which now holds the text that followed the piece,
// so two pieces in a row are both found. The piece must not be empty, because an empty one is
// found again at the same place and the loop would not end.
std::string RemoveAll(std::string text, std::string_view piece) {
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) text.erase(at, piece.size());
    return text;
}

} // namespace

void BaseballPersonaEngine::Init() { personaData = ConfigAsset::Load<PersonaData>(PERSONA_RESOURCE); }

// Draws from the batting lineup, not the whole roster. A team of another sport gives null, which
// the callers have to expect.
std::shared_ptr<BaseballBatter> BaseballPersonaEngine::getRandomBatter(const SportsTeam& team) {
    const auto* baseball = dynamic_cast<const BaseballTeam*>(&team);
    return baseball ? ListExtensions::Sample(baseball->BattingLineup()) : nullptr;
}

// Takes the first of the listed starters without a draw, or null when there are none or the team
// is not a baseball team.
std::shared_ptr<BaseballPitcher> BaseballPersonaEngine::getStarter(const SportsTeam& team) {
    const auto* baseball = dynamic_cast<const BaseballTeam*>(&team);
    if (!baseball) return nullptr;
    const auto starters = baseball->ListStarters();
    return starters.empty() ? nullptr : starters.front();
}

// Turns the condition of a sample into a player of the given team. A coach sample still gets a
// batter, as the coach's name is filled in separately from the team; an unknown condition gives
// null.
std::shared_ptr<BaseballPlayer> BaseballPersonaEngine::PlayerByCondition(int32_t condition, const SportsTeam& team) {
    switch (condition) {
    case PersonaSample::PERSONA_CONDITION_NONE:
    case PersonaSample::PERSONA_CONDITION_BATTER:
    case PersonaSample::PERSONA_CONDITION_COACH: return getRandomBatter(team);
    case PersonaSample::PERSONA_CONDITION_PITCHER: return getStarter(team);
    default: return nullptr;
    }
}

void BaseballPersonaEngine::GenerateMessagesForGame(const IStringProvider& stringProvider,
                                                    const BaseballGameScore& gameScore, const BaseballTeam& homeTeam,
                                                    const BaseballTeam& visitorTeam, bool isPlayoffs,
                                                    const std::string& coachTeamId, int fanMessagesCount) {
    const PersonaData& data = SportData();
    ClearMessages();
    // A level score goes to the visitors.
    const bool homeWon = gameScore.homeTeamScore > gameScore.visitorTeamScore;
    const BaseballTeam& winner = homeWon ? homeTeam : visitorTeam;
    const BaseballTeam& loser = homeWon ? visitorTeam : homeTeam;
    // A coach whose team is the visitor counts a level score as a win, since the visitors are then
    // the winner: at 3-3 isWin is true for the visiting coach and false for the home coach.
    const bool isWin = winner.Id == coachTeamId;
    // If the coach's id matches neither team, the visitors are taken as the user's team.
    const BaseballTeam& userTeam = homeTeam.Id == coachTeamId ? homeTeam : visitorTeam;
    const BaseballTeam& opponent = &userTeam == &homeTeam ? visitorTeam : homeTeam;

    // Keeps the samples that fit the result from the user's side; a sample marked for both winner
    // and loser fits either way.
    FanSampleList contextual;
    for (const auto& s : data.listMessagesFan)
        if (s && ((s->fromWinner && isWin) || (!isWin && s->fromLoser))) contextual.push_back(s);
    PlayerList lineup;
    for (const auto& b : userTeam.BattingLineup()) lineup.push_back(b);

    for (int i = 0; i < fanMessagesCount; ++i) {
        AddFanMessage(contextual, data, lineup, nullptr, userTeam, opponent, gameScore.id);
        // An interview follows every second fan message, but only when more than two are asked
        // for: a count of 5 gives interviews at 0, 2 and 4, a count of 2 gives none.
        if (fanMessagesCount > 2 && i % 2 == 0)
            if (auto journalist = ListExtensions::Sample(data.listJournalists))
                AddPersonaInterview(*journalist, data.listMessagesInterview, winner, loser, gameScore.id);
    }
    // The end summary speaks of winner and loser, while the team message below is told from the
    // user's side and is left out in the playoffs.
    AddEndSummaryForGame(stringProvider, data, TeamNameOf(winner), TeamNameOf(loser), gameScore.WinnerScore(),
                         gameScore.LoserScore(), isPlayoffs, gameScore.id);
    if (!isPlayoffs) AddTeamMessageForGame(data, userTeam, homeTeam.Name, visitorTeam.Name, gameScore, isWin);
    // Saving comes last, after the summary and the team message, so that they belong to the saved
    // set.
    SaveMessages();
}

void BaseballPersonaEngine::AddPersonaInterview(const PersonaCommentator& interviewer, const FanSampleList& listSamples,
                                                const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                                                const std::string& /*gamescoreId*/) {
    auto sample = ListExtensions::Sample(listSamples);
    if (!sample) return;
    // The sample decides who speaks: team is the speaker's side and team2 the other one, whichever
    // of them won.
    const bool winnerSide = sample->fromWinner;
    const SportsTeam& team = winnerSide ? winnerTeam : loserTeam;
    const SportsTeam& team2 = winnerSide ? loserTeam : winnerTeam;
    const auto player = PlayerByCondition(sample->condition, team);
    // The loser's second player always comes from the winner.
    const SportsTeam& secondSide = winnerSide && sample->fromTeammate ? winnerTeam : (winnerSide ? loserTeam : winnerTeam);
    // With winner W and loser L, a winner sample takes its second player from W if it is marked
    // fromTeammate and from L if not; a loser sample takes him from W.
    const auto second = PlayerByCondition(sample->condition2, secondSide);

    VerbatimValues values;
    std::string text = sample->message;
    // PLAYER2 goes before PLAYER, which would otherwise match its first six letters and leave a
    // stray "2" behind the name. TEAM2 and TEAM below follow the same rule.
    if (second) text = values.Replace(text, "PLAYER2", second->Name);
    if (player) text = values.Replace(text, "PLAYER", player->Name);
    text = values.Replace(text, COACH_TOKEN, team.CoachName);
    text = values.Replace(text, "TEAM2", TeamNameOf(team2));
    text = values.Replace(text, "TEAM", TeamNameOf(team));
    // The gender words follow the first player, not the second one or the coach.
    if (player) text = ReplaceGenderTexts(text, *player);
    AddGenericMessage(interviewer, text, values, false, 0, std::string(), true);
}

// Draws one template and uses the filled text for both the optional post and the mail, so the two
// tell the same story. Tokens are replaced in the order of the list, so callers must put a token
// ahead of any shorter one it contains.
void BaseballPersonaEngine::PostAndMail(const IStringProvider& context, const std::vector<std::string>& templates,
                                        const std::vector<PostToken>& tokens, const std::string& subjectKey,
                                        bool isNews, bool post, IPostmanEngine& postmanEngine) {
    std::string text = ListExtensions::Sample(templates);
    VerbatimValues values;
    for (const auto& t : tokens)
        text = t.markup ? values.ReplaceMarkup(text, t.token, t.value) : values.Replace(text, t.token, t.value);
    if (post) {
        // Without a journalist to draw, the post goes out under an empty commentator.
        auto journalist = ListExtensions::Sample(SportData().listJournalists);
        AddGenericMessage(journalist ? *journalist : PersonaCommentator{}, text, values, true, 0, std::string());
    }
    postmanEngine.SendGenericMessage(context.GetString(AWARD_SENDER_KEY), context.GetString(subjectKey), text,
                                     std::string(), isNews, values);
}

void BaseballPersonaEngine::AddMvpMessage(const IStringProvider& context, const TeamAnd<BaseballBatter>& batterMvp,
                                          const TeamAnd<BaseballPitcher>& mvpPitcher,
                                          const TeamAnd<BaseballPitcher>& closerPitcher,
                                          IPostmanEngine& postmanEngine) {
    // The MVP mail needs both winners with their teams, and it is mailed without a post. The
    // closer is handled on its own below, posted as well as mailed, so either can go out without
    // the other.
    if (batterMvp.Item1 && batterMvp.Item2 && mvpPitcher.Item1 && mvpPitcher.Item2)
        PostAndMail(context, SportData().listMvpMessages,
                    {Link("PITCHER", *mvpPitcher.Item2), Plain("PTEAM", TeamNameOf(*mvpPitcher.Item1)),
                     Link("BATTER", *batterMvp.Item2), Plain("TEAM", TeamNameOf(*batterMvp.Item1))},
                    "season_mvp_election", false, false, postmanEngine);
    if (closerPitcher.Item1 && closerPitcher.Item2)
        PostAndMail(context, SportData().listCloserPitcherMessages,
                    {Link("PLAYER", *closerPitcher.Item2), Plain("TEAM", TeamNameOf(*closerPitcher.Item1))},
                    "season_closer_election", false, true, postmanEngine);
}

void BaseballPersonaEngine::AddPlayersOfTheWeekMessage(const IStringProvider& context,
                                                       const TeamAnd<BaseballBatter>& batter,
                                                       const TeamAnd<BaseballPitcher>& pitcher,
                                                       IPostmanEngine& postmanEngine) {
    // One missing player or team drops the whole message, since the template names all four. The
    // pitcher's team fills TEAM2 and the batter's TEAM, with TEAM2 first in the list.
    if (!batter.Item1 || !batter.Item2 || !pitcher.Item1 || !pitcher.Item2) return;
    PostAndMail(context, SportData().listPlayersWeekMessages,
                {Link("BATTER", *batter.Item2), Link("PITCHER", *pitcher.Item2), Plain("TEAM2", TeamNameOf(*pitcher.Item1)),
                 Plain("TEAM", TeamNameOf(*batter.Item1))},
                "players_title_week", true, true, postmanEngine);
}

void BaseballPersonaEngine::AddPlayersOfTheMonthMessage(const IStringProvider& context,
                                                        const TeamAnd<BaseballBatter>& batter,
                                                        const TeamAnd<BaseballPitcher>& pitcher,
                                                        IPostmanEngine& postmanEngine) {
    if (!batter.Item1 || !batter.Item2 || !pitcher.Item1 || !pitcher.Item2) return;
    // Uses the same tokens as the weekly message, with templates and a subject of its own.
    PostAndMail(context, SportData().listPlayersMonthMessages,
                {Link("BATTER", *batter.Item2), Link("PITCHER", *pitcher.Item2), Plain("TEAM2", TeamNameOf(*pitcher.Item1)),
                 Plain("TEAM", TeamNameOf(*batter.Item1))},
                "players_title_month", true, true, postmanEngine);
}

void BaseballPersonaEngine::AddRookieOfTheYearMessage(const IStringProvider& context,
                                                      const TeamAnd<BaseballPlayer>& batter,
                                                      const TeamAnd<BaseballPlayer>& pitcher,
                                                      IPostmanEngine& postmanEngine) {
    if (!batter.Item1 || !batter.Item2 || !pitcher.Item1 || !pitcher.Item2) return;
    // The pitcher's team is PTEAM here, as in the MVP message, and not TEAM2 as in the weekly and
    // monthly ones, so templates cannot be moved between the two groups unchanged. PTEAM stands
    // before TEAM, which it contains.
    PostAndMail(context, SportData().listRookiePlayerYearMessages,
                {Link("PITCHER", *pitcher.Item2), Plain("PTEAM", TeamNameOf(*pitcher.Item1)), Link("BATTER", *batter.Item2),
                 Plain("TEAM", TeamNameOf(*batter.Item1))},
                "rookie_year_election", false, true, postmanEngine);
}

// Makes a feed post only, without a mail, for both kinds of contest. The gender words follow the
// winner.
void BaseballPersonaEngine::AddContestPost(const std::vector<std::string>& templates,
                                           const std::vector<const SportsPlayer*>& candidates,
                                           const SportsPlayer& winner, const BaseballTeam& winnerTeam) {
    std::string text = ListExtensions::Sample(templates);
    VerbatimValues values;
    // At most two candidates are named, numbered from 1: of three, the first two fill PLAYER1 and
    // PLAYER2 and the third is not mentioned. A shorter list leaves the remaining tokens unfilled.
    for (size_t i = 0; i < 2 && i < candidates.size(); ++i)
        text = values.ReplaceMarkup(text, "PLAYER" + std::to_string(i + 1), MakeEscapedPlayerLink(*candidates[i], true));
    text = values.ReplaceMarkup(text, "WINNER", MakeEscapedPlayerLink(winner, true));
    text = values.Replace(text, "WTEAM", winnerTeam.teamCompleteName());
    text = ReplaceGenderTexts(text, winner);
    auto journalist = ListExtensions::Sample(SportData().listJournalists);
    AddGenericMessage(journalist ? *journalist : PersonaCommentator{}, text, values, true, 0, std::string());
}

void BaseballPersonaEngine::AddPowerContestMessage(const std::vector<std::shared_ptr<BaseballBatter>>& listCandidates,
                                                   const BaseballBatter& winner, const BaseballTeam& winnerTeam) {
    AddContestPost(SportData().ListPowerContestMessages, Players(listCandidates), winner, winnerTeam);
}

void BaseballPersonaEngine::AddPitchingContestMessage(const std::vector<std::shared_ptr<BaseballPitcher>>& listCandidates,
                                                      const BaseballPitcher& winner, const BaseballTeam& winnerTeam) {
    AddContestPost(SportData().ListPitchingContestMessages, Players(listCandidates), winner, winnerTeam);
}

// Posts the given message under a fan name drawn at random. No tokens are replaced here, so the
// caller passes a finished sentence.
void BaseballPersonaEngine::AddArbitraryFanMessage(const std::string& message) {
    const std::string fan = ListExtensions::Sample(SportData().listFans);
    AddGenericMessage(fan, message, true, 0, PersonaSample::FAN_ID, PersonaMessage::AuthorTypes::Fan);
}

void BaseballPersonaEngine::AddTreskoInterviewMessage(const PersonaCommentator& commentator,
                                                      const std::string& wholeInterviewText) {
    // Keeps the text before the first period, without the period itself. If there is none, find
    // returns npos and substr keeps the whole text.
    std::string text = wholeInterviewText.substr(0, wholeInterviewText.find('.'));
    // The tags go after the cut, because the cut can part an opening tag from its closing one: "We
    // <b>won it. All</b> of it" gives "We won it". Other tags stay in the text.
    for (const char* tag : {"<i>", "</i>", "<b>", "</b>"}) text = RemoveAll(text, tag);
    // The interview is finished markup: posted as it is, not expanded a second time.
    VerbatimValues finished;
    AddGenericMessage(commentator, finished.ProtectMarkup(text), finished, true, 0, std::string());
}

std::string BaseballPersonaEngine::ComposeStartingSummaryForGame(const PersonaData& data, const SportsTeam& firstTeam,
                                                                 const SportsTeam& secondTeam, bool isPlayoffs,
                                                                 const std::vector<std::string>& conferences) {
    auto sample = ListExtensions::Sample(isPlayoffs ? data.listMessagesPlayoffsSummary : data.listMessagesSummary);
    auto first = ListExtensions::Sample(data.listCommentators);
    std::vector<std::shared_ptr<PersonaCommentator>> others;
    // Leaves out the first commentator by id, so the second is a different one. The first serves
    // only for this and is not named in the text.
    for (const auto& c : data.listCommentators)
        if (c && (!first || c->id != first->id)) others.push_back(c);
    auto second = ListExtensions::Sample(others);
    // A conference index that is negative or past the end gives an empty name instead of reading
    // outside the list.
    auto conference = [&](int32_t index) {
        return index >= 0 && static_cast<size_t>(index) < conferences.size() ? conferences[static_cast<size_t>(index)]
                                                                              : std::string();
    };
    VerbatimValues values;
    std::string text = sample ? sample->message : std::string();
    text = values.Replace(text, "{0}", TeamNameOf(firstTeam));
    text = values.Replace(text, "{1}", TeamNameOf(secondTeam));
    // CONFERENCE2 comes before CONFERENCE, which would otherwise take its front and leave the "2".
    text = values.Replace(text, "CONFERENCE2", conference(secondTeam.Conference));
    text = values.Replace(text, "CONFERENCE", conference(firstTeam.Conference));
    text = values.Replace(text, "COMMENTATOR2", second ? second->name : std::string());
    // The values are resolved before the first letter is raised, so that the capital lands on the
    // finished text. Without a sample the text stays empty.
    return StringExtensions::UcFirst(values.ResolveMarkup(text));
}

void BaseballPersonaEngine::AddStartingSummaryForGame(const PersonaData& data, const SportsTeam& firstTeam,
                                                      const SportsTeam& secondTeam, bool isPlayoffs,
                                                      const std::string& /*gameScoreId*/,
                                                      const std::vector<std::string>& conferences) {
    (void)ComposeStartingSummaryForGame(data, firstTeam, secondTeam, isPlayoffs, conferences);
}

} // namespace VexoEngine20
