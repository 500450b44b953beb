/*
 * Advances the endless-season story from two main calls: OnSeasonDayPassed sends the day's mails,
 * opens the antagonist's chapter and handles rivalry games, while OnSeasonFinished climbs the
 * chapter ladder. The profile's CurrentChapter decides which step runs, and the mail ids stored
 * beside it hold back repeats. Texts come from the NeverendingData given to Init, which must run
 * before a call that reads them. The sport's subclass supplies the antagonist's name and the free
 * agents who join the rival.
 */
#include "engine/features/neverending/NeverendingStoryEngine.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/inbox/IPostmanEngine.h"

namespace VexoEngine20 {

namespace {

constexpr int32_t RIVAL_LEVEL_UP_MONEY_ROLL = 24; // at most
constexpr int32_t TAUNT_ROLL = 20;                // below
constexpr int32_t SECRET_ROLL = 9;                // at most

// The optional holds a value after a defeat too, so has_value is the test for a played game;
// testing the value itself would miss the defeats.
bool PlayedRivalToday(const SportsTeam& team) { return team.HasRecentlyWonAgainstRival.has_value(); }

} // namespace

void NeverendingStoryEngine::Init(std::shared_ptr<NeverendingData> data) { neverendingData = std::move(data); }

// Missing data, whether Init was not called or was given null, ends in a logic_error here instead
// of a null dereference in the mail loops.
const NeverendingData& NeverendingStoryEngine::Data() const {
    if (!neverendingData) throw std::logic_error("the endless-season story has no data");
    return *neverendingData;
}

// Apart from COACH, the words stand for the rival's side: TEAM is the rival's name here but the
// user's own team in SendPlotMessages. The callers pass the same values object on to
// SendGenericMessage with the text.
std::string NeverendingStoryEngine::RivalGrammar(const std::string& message, const SportsTeam& team, const SportsTeam& rivalTeam,
                                                 VerbatimValues& values) {
    std::string text = values.Replace(message, "COACH", team.CoachName);
    text = values.Replace(text, "RIVAL", rivalTeam.CoachName);
    text = values.Replace(text, "TEAM", rivalTeam.Name);
    return values.Replace(text, "CITY", rivalTeam.City);
}

void NeverendingStoryEngine::SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) {}

bool NeverendingStoryEngine::OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                                               const std::shared_ptr<SportsTeam>& rivalTeam, int32_t day, bool isPlayoffs,
                                               IPostmanEngine& postmanEngine) {
    if (!player || !team) return false;
    // Both mails are chosen before a chapter can start below, so they go by the chapter the day
    // began with. The plot mail needs no rival; everything after it does.
    const bool offersReward = SendPlotMessages(*player, *team, day, postmanEngine);
    SendRivalMessageForDay(*player, *team, rivalTeam.get(), day, postmanEngine);
    if (!rivalTeam) return offersReward;
    // On the arrival day the else branch is skipped although the chapter is now 6, so a rivalry
    // game of that same day does not count against the antagonist.
    if (day == VANTREL_DAY && player->CurrentChapter == 5) StartVantrelChapter(*player, *team, *rivalTeam, postmanEngine);
    else if (player->CurrentChapter >= VANTREL_CHAPTER && PlayedRivalToday(*team))
        OnRivalryGamePlayed(*player, *team, *rivalTeam, isPlayoffs, postmanEngine);
    return offersReward;
}

bool NeverendingStoryEngine::SendPlotMessages(PlayerProfile& player, const SportsTeam& team, int32_t day,
                                              IPostmanEngine& postmanEngine) {
    for (const auto& m : Data().listHiddenPlotMessages) {
        // The first entry in list order that fits wins, so at most one plot mail goes out per
        // call. Sending id 7 shuts out ids 7 and below while that mark stands, so ids must rise in
        // the order the mails are due.
        if (!m || m->day != day || m->chapter != player.CurrentChapter || m->id <= player.LastSentPlotMessageId) continue;
        VerbatimValues values;
        std::string text = values.Replace(m->message, "COACH", team.CoachName);
        text = values.Replace(text, "TEAM", team.teamCompleteName());
        postmanEngine.SendGenericMessage(m->sender, m->subject, text, PLOT_TAG, false, values);
        player.LastSentPlotMessageId = m->id;
        return m->offersReward;
    }
    return false;
}

void NeverendingStoryEngine::SendRivalMessageForDay(PlayerProfile& player, const SportsTeam& team, const SportsTeam* rivalTeam,
                                                    int32_t day, IPostmanEngine& postmanEngine) {
    if (!rivalTeam) return;
    // Rival mails keep their own mark, so their ids are numbered apart from the plot mails and
    // both kinds can go out on one day.
    for (const auto& m : Data().listRivalMessages) {
        if (!m || m->day != day || m->chapter != player.CurrentChapter || m->id <= player.LastSentRivalMessageId) continue;
        VerbatimValues values;
        std::string text = RivalGrammar(m->message, team, *rivalTeam, values);
        const auto best = rivalTeam->GetBestPlayer();
        text = values.Replace(text, "PLAYER", best ? best->Name : std::string());
        postmanEngine.SendGenericMessage(rivalTeam->CoachName, m->subject, text, RIVAL_TAG, false, values);
        player.LastSentRivalMessageId = m->id;
        return;
    }
}

void NeverendingStoryEngine::CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>& team,
                                            const std::shared_ptr<SportsTeam>& rivalTeam, IPostmanEngine& postmanEngine) {
    if (!team || !rivalTeam) return;
    // Fetched before the teams are linked, so an empty list throws with both teams' rivalry
    // unchanged.
    const auto& first = FirstOf(Data().listRivalMessages, "listRivalMessages");
    team->createNewRival(rivalTeam->Id);
    rivalTeam->createNewRival(team->Id);
    VerbatimValues values;
    const std::string text = RivalGrammar(first.message, *team, *rivalTeam, values);
    postmanEngine.SendGenericMessage(rivalTeam->CoachName, first.subject, text, RIVAL_TAG, false, values);
}

void NeverendingStoryEngine::StartVantrelChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                 IPostmanEngine& postmanEngine) {
    // FirstOf can throw, so it runs before the chapter, the rival team or its money changes.
    const auto& arrival = FirstOf(Data().listVantrelArrivalMessages, "listVantrelArrivalMessages");
    player.StartNewChapter(VANTREL_CHAPTER);
    // The name must change before the text is built, so that RIVAL in the arrival mail gives the
    // antagonist.
    rivalTeam.CoachName = AntagonistName();
    GiveFreeAgentToRival(rivalTeam, true, STAR_CONTRACT_YEARS);
    // The bonus is the gap between the teams: 120 against 80 adds 40. A rival with as much or more
    // gets nothing.
    if (coachTeam.TeamMoney() > rivalTeam.TeamMoney()) rivalTeam.AddMoneyBonus(coachTeam.TeamMoney() - rivalTeam.TeamMoney());
    VerbatimValues values;
    const std::string text = RivalGrammar(arrival.message, coachTeam, rivalTeam, values);
    postmanEngine.SendGenericMessage(arrival.sender, arrival.subject, text, RIVAL_TAG, false, values);
}

void NeverendingStoryEngine::OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                 bool isPlayoffs, IPostmanEngine& postmanEngine) {
    if (player.IsVantrelDisabled || player.IsVantrelBeaten) return;
    const bool won = coachTeam.HasRecentlyWonAgainstRival.value_or(false);
    // A win counts -1 even in the playoffs, since won is tested first; a defeat counts 1, or 3 in
    // the playoffs.
    const int32_t change = won ? -1 : isPlayoffs ? 3 : 1;
    // The rival grows only when the profile answers true. Money needs both a roll of at most 24
    // and less than 300 in hand, so a roll of 24 with exactly 300 brings a free agent instead.
    if (player.OnVantrelGamePlayed(change, !won, isPlayoffs)) {
        if (RandomExtension::RollD100() <= RIVAL_LEVEL_UP_MONEY_ROLL && rivalTeam.TeamMoney() < RIVAL_POOR_BELOW)
            rivalTeam.AddMoneyBonus(RIVAL_FIRST_MONEY_BONUS);
        else
            GiveFreeAgentToRival(rivalTeam, false, RECRUIT_CONTRACT_YEARS);
    }
    if (!won) {
        if (RandomExtension::RollD100() >= TAUNT_ROLL) return;
        // Sends the first taunt in list order that passes the tests, then stores its id so that it
        // is not sent again. The level and reputation are read after OnVantrelGamePlayed has run.
        for (const auto& taunt : Data().listVantrelTauntMessages) {
            if (!taunt) continue;
            const auto& received = player.ListReceivedVantrelMessages;
            if (std::find(received.begin(), received.end(), taunt->id) != received.end()) continue;
            // The reputation must be exceeded, not just reached: a taunt at 3 is skipped while
            // VantrelReputation is 3.
            if (taunt->reputation >= player.VantrelReputation) continue;
            // Level 0 fits any rival level; a taunt of level 2 needs a VantrelLevel of at least 2.
            if (taunt->level != 0 && taunt->level > player.VantrelLevel) continue;
            VerbatimValues values;
            const std::string text = RivalGrammar(taunt->message, coachTeam, rivalTeam, values);
            postmanEngine.SendGenericMessage(rivalTeam.CoachName, taunt->subject, text, RIVAL_TAG, false, values);
            player.ListReceivedVantrelMessages.push_back(taunt->id);
            break;
        }
        return;
    }
    if (RandomExtension::RollD100() > SECRET_ROLL) return;
    // Drawing from the locked ids alone makes a hit give a new secret: with 1 and 3 unlocked, the
    // draw is among 0, 2, 4, 5 and 6. Once all are unlocked, the method returns before drawing
    // from an empty list.
    std::vector<int32_t> locked;
    for (int32_t id = 0; id < VANTREL_SECRETS_COUNT; ++id)
        if (std::find(player.ListUnlockedSecrets.begin(), player.ListUnlockedSecrets.end(), id) == player.ListUnlockedSecrets.end())
            locked.push_back(id);
    if (locked.empty()) return;
    player.ListUnlockedSecrets.push_back(RandomExtension::GetRandomElementOfList(locked));
    OnSecretUnlocked(coachTeam, postmanEngine);
}

void NeverendingStoryEngine::OnSecretUnlocked(SportsTeam&, IPostmanEngine&) {}

void NeverendingStoryEngine::OnSeasonFinished(const std::shared_ptr<PlayerProfile>& playerPtr,
                                              const std::shared_ptr<SportsTeam>& coachTeam,
                                              const std::shared_ptr<SportsTeam>& rivalTeam, bool hasWonCup,
                                              IPostmanEngine& postmanEngine) {
    if (!playerPtr || !coachTeam) return;
    PlayerProfile& player = *playerPtr;
    // Read once: the tests below keep using the chapter the season ended in, even after
    // StartNewChapter has moved the profile on.
    const int32_t chapter = player.CurrentChapter;
    if (chapter == 1) {
        if (hasWonCup) {
            player.StartNewChapter(3);
            if (rivalTeam) rivalTeam->AddMoneyBonus(RIVAL_FIRST_MONEY_BONUS);
        } else {
            player.StartNewChapter(2);
        }
    } else if (chapter == 2) {
        if (hasWonCup) player.StartNewChapter(3);
    } else if (chapter > 4) {
        // Chapter 5 does not move on at a season's end; it waits for VANTREL_DAY in
        // OnSeasonDayPassed.
        if (!rivalTeam || chapter == 5 || player.IsVantrelDisabled) return;
        OnSeasonFinishedForVantrel(chapter, player, *coachTeam, *rivalTeam, postmanEngine);
        return;
    }
    // Chapters up to 4 reach this point, also right after a cup step. From chapter 1, a cup
    // together with AWARD_HALBRIN_AWARD starts chapter 3 and then 4, and the rival receives 10 and
    // then 20. AWARD_TAVREL_AWARD is tested first, as it leads straight to 5 and ends the method.
    if (coachTeam->hasAward(SportsTeam::AWARD_TAVREL_AWARD)) {
        player.StartNewChapter(5);
        return;
    }
    if (chapter < 4 && coachTeam->hasAward(SportsTeam::AWARD_HALBRIN_AWARD)) {
        player.StartNewChapter(4);
        if (rivalTeam) rivalTeam->AddMoneyBonus(RIVAL_SECOND_MONEY_BONUS);
    }
}

void NeverendingStoryEngine::OnSeasonFinishedForVantrel(int32_t chapter, PlayerProfile& player, SportsTeam& coachTeam,
                                                        SportsTeam& rivalTeam, IPostmanEngine& postmanEngine) {
    // The first year closes with a mail and the step to chapter 7, without the money comparison.
    // Seasons that end in chapter 7 go to OnAntagonistYearEnded, which a sport can override.
    if (chapter == VANTREL_CHAPTER) {
        const auto& first = FirstOf(Data().listVantrelFirstYearMessages, "listVantrelFirstYearMessages");
        player.StartNewChapter(VANTREL_CHAPTER + 1);
        VerbatimValues values;
        const std::string text = RivalGrammar(first.message, coachTeam, rivalTeam, values);
        postmanEngine.SendGenericMessage(rivalTeam.CoachName, first.subject, text, RIVAL_TAG, false, values);
        return;
    }
    if (chapter == VANTREL_CHAPTER + 1) OnAntagonistYearEnded(player, coachTeam, rivalTeam, postmanEngine);
}

void NeverendingStoryEngine::OnAntagonistYearEnded(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                   IPostmanEngine&) {
    if (player.IsVantrelBeaten) return;
    if (coachTeam.TeamMoney() > rivalTeam.TeamMoney()) rivalTeam.AddMoneyBonus(coachTeam.TeamMoney() - rivalTeam.TeamMoney());
}

// StartVantrelChapter sets chapter 6, so later chapters count as started too; a null player gives
// false.
bool NeverendingStoryEngine::HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>& player) {
    return player && player->CurrentChapter > 5;
}

// The flag stops OnRivalryGamePlayed and the season end of chapters above 4.
// SendRivalMessageForDay does not read it, so due rival mails still go out, signed with the new
// coach name. The two pointers are tested apart, so one being null does not hold back the other
// change.
void NeverendingStoryEngine::DisableRivalry(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& rivalTeam) {
    if (player) player->IsVantrelDisabled = true;
    if (rivalTeam) rivalTeam->CoachName = DISABLED_RIVAL_NAME;
}

} // namespace VexoEngine20
