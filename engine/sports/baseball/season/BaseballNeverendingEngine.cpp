#include "engine/sports/baseball/season/BaseballNeverendingEngine.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsTeam.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/RecordOps.h"

namespace VexoEngine20 {

namespace {

constexpr int32_t RIVAL_LEVEL_UP_MONEY_ROLL = 24; // at most
constexpr int32_t TAUNT_ROLL = 20;                // below
constexpr int32_t SECRET_ROLL = 9;                // at most
constexpr int32_t OMBRELIA_FIRST_DAY = 11;
constexpr int32_t OMBRELIA_LAST_DAY = 75;

// The rival wording, in this order: COACH, RIVAL, TEAM, CITY; names stay as written.
std::string RivalGrammar(const std::string& message, const SportsTeam& team, const SportsTeam& rivalTeam, VerbatimValues& values) {
    std::string text = values.Replace(message, "COACH", team.CoachName);
    text = values.Replace(text, "RIVAL", rivalTeam.CoachName);
    text = values.Replace(text, "TEAM", rivalTeam.Name);
    return values.Replace(text, "CITY", rivalTeam.City);
}

template <class List>
const auto& FirstOf(const List& list, const char* name) {
    if (list.empty() || !list.front()) throw std::runtime_error(std::string("the endless-season story has no entry in ") + name);
    return *list.front();
}

bool PlayedRivalToday(const SportsTeam& team) { return team.HasRecentlyWonAgainstRival.has_value(); }

} // namespace

void BaseballNeverendingEngine::Init(std::shared_ptr<NeverendingData> data) { neverendingData = std::move(data); }

const NeverendingData& BaseballNeverendingEngine::Data() const {
    if (!neverendingData) throw std::logic_error("the endless-season story has no data");
    return *neverendingData;
}

void BaseballNeverendingEngine::SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) {}

bool BaseballNeverendingEngine::OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                                                  const std::shared_ptr<SportsTeam>& rivalTeam, int32_t day, bool isPlayoffs,
                                                  IPostmanEngine& postmanEngine) {
    if (!player || !team) return false;
    const bool offersReward = SendPlotMessages(*player, *team, day, postmanEngine);
    SendRivalMessageForDay(*player, *team, rivalTeam.get(), day, postmanEngine);
    if (!rivalTeam) return offersReward;
    if (day == VANTREL_DAY && player->CurrentChapter == 5) StartVantrelChapter(*player, *team, *rivalTeam, postmanEngine);
    else if (player->CurrentChapter >= VANTREL_CHAPTER && PlayedRivalToday(*team))
        OnRivalryGamePlayed(*player, *team, *rivalTeam, isPlayoffs, postmanEngine);
    return offersReward;
}

bool BaseballNeverendingEngine::SendPlotMessages(PlayerProfile& player, const SportsTeam& team, int32_t day,
                                                 IPostmanEngine& postmanEngine) {
    for (const auto& m : Data().listHiddenPlotMessages) {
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

void BaseballNeverendingEngine::SendRivalMessageForDay(PlayerProfile& player, const SportsTeam& team, const SportsTeam* rivalTeam,
                                                       int32_t day, IPostmanEngine& postmanEngine) {
    if (!rivalTeam) return;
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

void BaseballNeverendingEngine::CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>& team,
                                               const std::shared_ptr<SportsTeam>& rivalTeam, IPostmanEngine& postmanEngine) {
    if (!team || !rivalTeam) return;
    const auto& first = FirstOf(Data().listRivalMessages, "listRivalMessages");
    team->createNewRival(rivalTeam->Id);
    rivalTeam->createNewRival(team->Id);
    VerbatimValues values;
    const std::string text = RivalGrammar(first.message, *team, *rivalTeam, values);
    postmanEngine.SendGenericMessage(rivalTeam->CoachName, first.subject, text, RIVAL_TAG, false, values);
}

void BaseballNeverendingEngine::GiveFreeAgentToRival(SportsTeam& rivalTeam, bool best, int contractYears) {
    const auto rosters = BaseballExistingPlayers::GetExistingBatters();
    const auto* freeAgents = rosters ? rosters->find(BaseballExistingPlayers::FREE_AGENTS_KEY) : nullptr;
    std::shared_ptr<BaseballBatter> chosen;
    if (freeAgents && !freeAgents->empty()) {
        if (best) {
            for (const auto& b : *freeAgents)
                if (b && (!chosen || b->CareerOps() > chosen->CareerOps())) chosen = b;
        } else {
            chosen = RandomExtension::GetRandomElementOfList(*freeAgents);
        }
    }
    // The stored rosters are shared: the rival gets a copy of his own.
    if (chosen) {
        auto player = Platform::DeepClone(*chosen);
        player->Id = RandomExtension::GenerateId();
        if (best) {
            // The star's whole name is also his unique id.
            player->FirstName = VANTREL_STAR_FIRST_NAME;
            player->Name = VANTREL_STAR_FAMILY_NAME;
            player->UniqueId = VANTREL_STAR_FIRST_NAME + " " + VANTREL_STAR_FAMILY_NAME;
            player->Age = 38;
            player->Gender = Npc::GENDER_MALE;
        }
        player->CurrentContract = std::make_shared<SportsContract>(contractYears, 0, false, false);
        rivalTeam.AddNewPlayer(player, false);
    }
    BaseballExistingPlayers::ResetExistingBatters();
}

void BaseballNeverendingEngine::StartVantrelChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                    IPostmanEngine& postmanEngine) {
    const auto& arrival = FirstOf(Data().listVantrelArrivalMessages, "listVantrelArrivalMessages");
    player.StartNewChapter(VANTREL_CHAPTER);
    rivalTeam.CoachName = VANTREL_NAME;
    GiveFreeAgentToRival(rivalTeam, true, 8);
    if (coachTeam.TeamMoney() > rivalTeam.TeamMoney()) rivalTeam.AddMoneyBonus(coachTeam.TeamMoney() - rivalTeam.TeamMoney());
    VerbatimValues values;
    const std::string text = RivalGrammar(arrival.message, coachTeam, rivalTeam, values);
    postmanEngine.SendGenericMessage(arrival.sender, arrival.subject, text, RIVAL_TAG, false, values);
}

void BaseballNeverendingEngine::OnRivalryGamePlayed(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                    bool isPlayoffs, IPostmanEngine& postmanEngine) {
    if (player.IsVantrelDisabled || player.IsVantrelBeaten) return;
    const bool won = coachTeam.HasRecentlyWonAgainstRival.value_or(false);
    const int32_t change = won ? -1 : isPlayoffs ? 3 : 1;
    if (player.OnVantrelGamePlayed(change, !won, isPlayoffs)) {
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
        if (std::find(player.ListUnlockedSecrets.begin(), player.ListUnlockedSecrets.end(), id) == player.ListUnlockedSecrets.end())
            locked.push_back(id);
    if (locked.empty()) return;
    player.ListUnlockedSecrets.push_back(RandomExtension::GetRandomElementOfList(locked));
    postmanEngine.SendUnlockedSecretMessage(coachTeam);
}

void BaseballNeverendingEngine::OnSeasonFinished(const std::shared_ptr<PlayerProfile>& playerPtr,
                                                 const std::shared_ptr<SportsTeam>& coachTeam,
                                                 const std::shared_ptr<SportsTeam>& rivalTeam, bool hasWonCup,
                                                 IPostmanEngine& postmanEngine) {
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
        OnSeasonFinishedForVantrel(chapter, player, *coachTeam, *rivalTeam, postmanEngine);
        return;
    }
    const auto& titles = coachTeam->ListTeamTitles;
    const auto holds = [&](int32_t award) { return std::find(titles.begin(), titles.end(), award) != titles.end(); };
    if (holds(SportsTeam::AWARD_TAVREL_AWARD)) {
        player.StartNewChapter(5);
        return;
    }
    if (chapter < 4 && holds(SportsTeam::AWARD_HALBRIN_AWARD)) {
        player.StartNewChapter(4);
        if (rivalTeam) rivalTeam->AddMoneyBonus(RIVAL_SECOND_MONEY_BONUS);
    }
}

void BaseballNeverendingEngine::OnSeasonFinishedForVantrel(int32_t chapter, PlayerProfile& player, SportsTeam& coachTeam,
                                                           SportsTeam& rivalTeam, IPostmanEngine& postmanEngine) {
    if (chapter == VANTREL_CHAPTER) {
        const auto& first = FirstOf(Data().listVantrelFirstYearMessages, "listVantrelFirstYearMessages");
        player.StartNewChapter(7);
        VerbatimValues values;
        const std::string text = RivalGrammar(first.message, coachTeam, rivalTeam, values);
        postmanEngine.SendGenericMessage(rivalTeam.CoachName, first.subject, text, RIVAL_TAG, false, values);
        return;
    }
    if (chapter != 7) return;
    if (!player.IsVantrelBeaten) {
        if (coachTeam.TeamMoney() > rivalTeam.TeamMoney()) rivalTeam.AddMoneyBonus(coachTeam.TeamMoney() - rivalTeam.TeamMoney());
        if (coachTeam.RivalryWins <= OMBRELIA_RIVALRY_WINS) return;
    }
    StartOmbreliaChapter(player, coachTeam, rivalTeam, postmanEngine);
}

void BaseballNeverendingEngine::StartOmbreliaChapter(PlayerProfile& player, SportsTeam& coachTeam, SportsTeam& rivalTeam,
                                                     IPostmanEngine& postmanEngine) {
    const auto& first = FirstOf(Data().ListOmbreliaStartMessages, "ListOmbreliaStartMessages");
    player.StartNewChapter(OMBRELIA_CHAPTER);
    VerbatimValues values;
    const std::string text = RivalGrammar(first.message, coachTeam, rivalTeam, values);
    postmanEngine.SendGenericMessage(OMBRELIA_NAME, first.subject, text, OMBRELIA_TAG, false, values);
    rivalTeam.AddMoneyBonus(RIVAL_FIRST_MONEY_BONUS);
}

bool BaseballNeverendingEngine::HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>& player) {
    return player && player->CurrentChapter > 5;
}

void BaseballNeverendingEngine::DisableRivalry(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& rivalTeam) {
    if (player) player->IsVantrelDisabled = true;
    if (rivalTeam) rivalTeam->CoachName = DISABLED_RIVAL_NAME;
}

void BaseballNeverendingEngine::OnOmbreliaGameEnded(PlayerProfile& player, SportsTeam& coachTeam, bool hasWon,
                                                    IPostmanEngine& postmanEngine) {
    player.OnOmbreliaGameEnded(hasWon);
    if (player.GetOmbreliaGamesPlayed() < OMBRELIA_GAMES) return;
    if (player.OmbreliaWins > player.OmbreliaLoses) {
        player.StartNewChapter(OMBRELIA_CHAPTER + 1);
        coachTeam.AddTrainingPoints(Data().OmbreliaTrainingPointsReward);
        postmanEngine.SendOmbreliaWinMessage(coachTeam);
    } else {
        postmanEngine.SendOmbreliaLossMessage(coachTeam);
    }
}

std::shared_ptr<RandomEvent> BaseballNeverendingEngine::GetRandomEvent(const PlayerProfile& playerProfile, const BaseballSeason& season,
                                                                       const SportsTeam& coachTeam, const MinorTeamView* minorTeam,
                                                                       WillEngine& willEngine) {
    if (playerProfile.CurrentChapter != OMBRELIA_CHAPTER || playerProfile.GetOmbreliaGamesPlayed() >= OMBRELIA_GAMES ||
        !playerProfile.HasAcceptedToPlayOmbrelia || season.CurrentDay < OMBRELIA_FIRST_DAY || season.CurrentDay > OMBRELIA_LAST_DAY)
        return nullptr;
    const auto& data = Data();
    if (!data.OmbreliaRandomEvents) return nullptr;
    return data.OmbreliaRandomEvents->GetRandomEvent(playerProfile, season, coachTeam, minorTeam, willEngine,
                                                     data.OmbreliaChallengeProbability);
}

std::string BaseballNeverendingEngine::GetOmbreliaFirstDialog(const SportsTeam& coachTeam) const {
    VerbatimValues values;
    std::string text = values.Replace(Data().OmbreliaFirstDialog, "COACH", coachTeam.CoachName);
    text = values.Replace(text, "TEAM", coachTeam.teamCompleteName());
    const auto best = coachTeam.GetBestPlayer();
    return values.ResolveMarkup(values.Replace(text, "PLAYER", best ? best->Name : std::string()));
}

bool BaseballNeverendingEngine::HasStartedOmbreliaChapter(const PlayerProfile& player) { return player.CurrentChapter > 7; }

bool BaseballNeverendingEngine::HasLostOmbreliaChapter(const PlayerProfile& player) {
    return player.CurrentChapter == OMBRELIA_CHAPTER && player.GetOmbreliaGamesPlayed() >= OMBRELIA_GAMES &&
           player.OmbreliaLoses >= player.OmbreliaWins;
}

bool BaseballNeverendingEngine::HasFinishedOmbreliaChapter(const PlayerProfile& player) {
    return player.CurrentChapter > OMBRELIA_CHAPTER || HasLostOmbreliaChapter(player);
}

void BaseballNeverendingEngine::RetryOmbreliaChapter(PlayerProfile& player) {
    if (HasLostOmbreliaChapter(player)) player.RetryOmbreliaChapter();
}

} // namespace VexoEngine20
