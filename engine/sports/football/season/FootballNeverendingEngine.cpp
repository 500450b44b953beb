#include "engine/sports/football/season/FootballNeverendingEngine.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

namespace {

constexpr int32_t RIVAL_LEVEL_UP_MONEY_ROLL = 24; // at most
constexpr int32_t TAUNT_ROLL = 20;                // below
constexpr int32_t SECRET_ROLL = 9;                // at most
constexpr int32_t STAR_AGE = 38;

// The rival wording, in this order: COACH, RIVAL, TEAM, CITY; names stay as written.
std::string RivalGrammar(const std::string& message, const SportsTeam& team, const SportsTeam& rivalTeam, VerbatimValues& values) {
    std::string text = values.Replace(message, "COACH", team.CoachName);
    text = values.Replace(text, "RIVAL", rivalTeam.CoachName);
    text = values.Replace(text, "TEAM", rivalTeam.Name);
    return values.Replace(text, "CITY", rivalTeam.City);
}

// The first entry of a story list; none, logged, for story data without it: the story goes on
// without that mail rather than stopping the day it belongs to.
template <class List>
const typename List::value_type::element_type* FirstOf(const List& list, const char* name) {
    if (list.empty() || !list.front()) {
        Logger::LogWarning(std::string("the endless-season story has no entry in ") + name + "; its mail is not sent");
        return nullptr;
    }
    return list.front().get();
}

} // namespace

void FootballNeverendingEngine::Init(std::shared_ptr<NeverendingData> data) { neverendingData = std::move(data); }

const NeverendingData& FootballNeverendingEngine::Data() const {
    if (!neverendingData) throw std::logic_error("the endless-season story has no data");
    return *neverendingData;
}

bool FootballNeverendingEngine::OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                                                  const std::shared_ptr<SportsTeam>& rivalTeam, int32_t day, bool isPlayoffs,
                                                  IPostmanEngine& postmanEngine) {
    if (!player || !team) return false;
    bool offersReward = false;
    for (const auto& m : Data().listHiddenPlotMessages) {
        if (!m || m->day != day || m->chapter != player->CurrentChapter || m->id <= player->LastSentPlotMessageId) continue;
        VerbatimValues values;
        std::string text = values.Replace(m->message, "COACH", team->CoachName);
        text = values.Replace(text, "TEAM", team->teamCompleteName());
        postmanEngine.SendGenericMessage(m->sender, m->subject, text, PLOT_TAG, false, values);
        player->LastSentPlotMessageId = m->id;
        offersReward = m->offersReward;
        break;
    }
    if (!rivalTeam) return offersReward;
    for (const auto& m : Data().listRivalMessages) {
        if (!m || m->day != day || m->chapter != player->CurrentChapter || m->id <= player->LastSentRivalMessageId) continue;
        VerbatimValues values;
        std::string text = RivalGrammar(m->message, *team, *rivalTeam, values);
        const auto best = rivalTeam->GetBestPlayer();
        text = values.Replace(text, "PLAYER", best ? best->Name : std::string());
        postmanEngine.SendGenericMessage(rivalTeam->CoachName, m->subject, text, RIVAL_TAG, false, values);
        player->LastSentRivalMessageId = m->id;
        break;
    }
    if (day == VANTREL_DAY && player->CurrentChapter == VANTREL_CHAPTER - 1) StartVantrelChapter(*player, *team, *rivalTeam, postmanEngine);
    else if (player->CurrentChapter >= VANTREL_CHAPTER && team->HasRecentlyWonAgainstRival.has_value())
        OnRivalryGamePlayed(*player, *team, *rivalTeam, isPlayoffs, postmanEngine);
    return offersReward;
}

void FootballNeverendingEngine::CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>& team,
                                               const std::shared_ptr<SportsTeam>& rivalTeam, IPostmanEngine& postmanEngine) {
    if (!team || !rivalTeam) return;
    team->createNewRival(rivalTeam->Id);
    rivalTeam->createNewRival(team->Id);
    const auto* first = FirstOf(Data().listRivalMessages, "listRivalMessages");
    if (!first) return;
    VerbatimValues values;
    const std::string text = RivalGrammar(first->message, *team, *rivalTeam, values);
    postmanEngine.SendGenericMessage(rivalTeam->CoachName, first->subject, text, RIVAL_TAG, false, values);
}

void FootballNeverendingEngine::GiveFreeAgentToRival(SportsTeam& rivalTeam, bool best, int contractYears) {
    auto& store = FootballDataContainer::Instance();
    const auto* freeAgents = store.getExistingPlayers().find(FREE_AGENTS_KEY);
    FootballTeam::PlayerPtr chosen;
    if (freeAgents && !freeAgents->empty()) {
        if (best) {
            for (const auto& p : *freeAgents)
                if (p && (!chosen || p->GetPlayerRating() > chosen->GetPlayerRating())) chosen = p;
        } else {
            chosen = ListExtensions::Sample(*freeAgents);
        }
    }
    // The prepared players are shared: the rival gets a copy of his own.
    if (chosen) {
        auto player = Platform::DeepClone(*chosen);
        player->Id = RandomExtension::GenerateId();
        if (best) {
            // The veteran's name is also his unique id: he counts as a legend.
            player->Name = VANTREL_STAR_NAME;
            player->UniqueId = VANTREL_STAR_NAME;
            player->Age = STAR_AGE;
        }
        player->CurrentContract = std::make_shared<SportsContract>(contractYears, 0, false, false);
        rivalTeam.AddNewPlayer(player, false);
    }
    store.ResetExistingPlayers();
}

void FootballNeverendingEngine::StartVantrelChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                    IPostmanEngine& postmanEngine) {
    player.StartNewChapter(VANTREL_CHAPTER);
    rivalTeam.CoachName = VANTREL_NAME;
    GiveFreeAgentToRival(rivalTeam, true, 8);
    if (coachTeam.TeamMoney() > rivalTeam.TeamMoney()) rivalTeam.AddMoneyBonus(coachTeam.TeamMoney() - rivalTeam.TeamMoney());
    const auto* arrival = FirstOf(Data().listVantrelArrivalMessages, "listVantrelArrivalMessages");
    if (!arrival) return;
    VerbatimValues values;
    const std::string text = RivalGrammar(arrival->message, coachTeam, rivalTeam, values);
    postmanEngine.SendGenericMessage(arrival->sender, arrival->subject, text, RIVAL_TAG, false, values);
}

void FootballNeverendingEngine::OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam, bool isPlayoffs,
                                                    IPostmanEngine& postmanEngine) {
    if (player.IsVantrelDisabled || player.IsVantrelBeaten) return;
    const bool won = coachTeam.HasRecentlyWonAgainstRival.value_or(false);
    const int32_t points = won ? -1 : isPlayoffs ? 3 : 1;
    if (player.OnVantrelGamePlayed(points, !won, isPlayoffs)) {
        if (RandomExtension::RollD100() <= RIVAL_LEVEL_UP_MONEY_ROLL && rivalTeam.TeamMoney() < RIVAL_POOR_BELOW)
            rivalTeam.AddMoneyBonus(RIVAL_FIRST_MONEY_BONUS);
        else
            GiveFreeAgentToRival(rivalTeam, false, 5);
    }
    if (!won) {
        if (RandomExtension::RollD100() >= TAUNT_ROLL) return;
        for (const auto& taunt : Data().listVantrelTauntMessages) {
            if (!taunt) continue;
            const auto& received = player.ListReceivedVantrelMessages;
            if (std::find(received.begin(), received.end(), taunt->id) != received.end()) continue;
            if (taunt->reputation >= player.VantrelReputation) continue;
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
    std::vector<int32_t> locked;
    for (int32_t id = 0; id < VANTREL_SECRETS_COUNT; ++id)
        if (std::find(player.ListUnlockedSecrets.begin(), player.ListUnlockedSecrets.end(), id) == player.ListUnlockedSecrets.end()) locked.push_back(id);
    if (!locked.empty()) player.ListUnlockedSecrets.push_back(ListExtensions::Sample(locked));
}

void FootballNeverendingEngine::OnSeasonFinished(const std::shared_ptr<PlayerProfile>& playerPtr, const std::shared_ptr<SportsTeam>& coachTeam,
                                                 const std::shared_ptr<SportsTeam>& rivalTeam, bool hasWonCup, IPostmanEngine& postmanEngine) {
    if (!playerPtr || !coachTeam) return;
    PlayerProfile& player = *playerPtr;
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
        if (!rivalTeam || chapter == 5 || player.IsVantrelDisabled) return;
        if (chapter == VANTREL_CHAPTER) {
            player.StartNewChapter(VANTREL_CHAPTER + 1);
            if (const auto* first = FirstOf(Data().listVantrelFirstYearMessages, "listVantrelFirstYearMessages")) {
                VerbatimValues values;
                const std::string text = RivalGrammar(first->message, *coachTeam, *rivalTeam, values);
                postmanEngine.SendGenericMessage(rivalTeam->CoachName, first->subject, text, RIVAL_TAG, false, values);
            }
        } else if (chapter == VANTREL_CHAPTER + 1 && !player.IsVantrelBeaten && coachTeam->TeamMoney() > rivalTeam->TeamMoney()) {
            rivalTeam->AddMoneyBonus(coachTeam->TeamMoney() - rivalTeam->TeamMoney());
        }
        return;
    }
    const auto& titles = coachTeam->ListTeamTitles;
    const auto holds = [&](int32_t award) { return std::find(titles.begin(), titles.end(), award) != titles.end(); };
    if (holds(SportsTeam::AWARD_TAVREL_AWARD)) {
        player.StartNewChapter(5);
    } else if (chapter < 4 && holds(SportsTeam::AWARD_HALBRIN_AWARD)) {
        player.StartNewChapter(4);
        if (rivalTeam) rivalTeam->AddMoneyBonus(RIVAL_SECOND_MONEY_BONUS);
    }
}

bool FootballNeverendingEngine::HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>& player) {
    return player && player->CurrentChapter > VANTREL_CHAPTER - 1;
}

void FootballNeverendingEngine::DisableRivalry(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& rivalTeam) {
    if (player) player->IsVantrelDisabled = true;
    if (rivalTeam) rivalTeam->CoachName = DISABLED_RIVAL_NAME;
}

} // namespace VexoEngine20
