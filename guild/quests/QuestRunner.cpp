/*
 * Plays one quest for a guild as a state machine. Start gathers the party and shows the first
 * step; from then on the state says which call moves the run: Next for text, PlayCombatTurn for a
 * fight, ChooseTrap for a trap. A call that does not fit the state leaves the run as it is. isDead
 * marks a run as lost, sometimes before the state says so. Both endings settle through QuestEngine
 * and then report to the listener, which is optional. PlayToEnd drives the same calls without a
 * screen.
 */
#include "guild/quests/QuestRunner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/combat/BrakkaEngine.h"
#include "guild/combat/GuildCombat.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/events/InGameEventRules.h"
#include "guild/items/ArmorMetadata.h"
#include "guild/members/GuildHuman.h"
#include "guild/powers/GuildPower.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestEngine.h"
#include "guild/season/GuildTeam.h"
#include "guild/world/GuildRegion.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::BaseProceduralTextEngine;
using VexoEngine20::Logger;
using VexoEngine20::RandomExtension;
using VexoEngine20::TextReplace;
using VexoEngine20::VerbatimValues;

QuestRunner::QuestRunner(std::shared_ptr<GuildTeam> team, std::shared_ptr<Quest> quest, QuestRunOptions options)
    : team(std::move(team)), quest(std::move(quest)), options(std::move(options)) {
    // The parameters share the members' names and have been moved from by now, so these checks
    // must go through this->; a bare name would test the emptied parameter.
    if (!this->team) throw std::invalid_argument("QuestRunner needs a guild");
    if (!this->quest) throw std::invalid_argument("QuestRunner needs a quest");
    if (this->quest->ListSteps.empty())
        throw std::invalid_argument("quest \"" + this->quest->Id + "\" has no step to play");
}

QuestRunner::~QuestRunner() = default;

// Looks the participants up in the guild anew on each call, in the order of the stored ids. A
// member who is not found or has no avatar drops out; dead avatars stay in, so callers that need
// someone standing must filter.
std::vector<std::shared_ptr<GuildCharacter>> QuestRunner::ParticipantAvatars() const {
    std::vector<std::shared_ptr<GuildCharacter>> avatars;
    avatars.reserve(quest->ListCoachParticipantHumanIds.size());
    for (const auto& id : quest->ListCoachParticipantHumanIds)
        if (auto human = team->GetHumanById(id); human && human->Character) avatars.push_back(human->Character);
    return avatars;
}

std::shared_ptr<const QuestStep> QuestRunner::CurrentStep() const {
    // Once the last step is done, Next leaves questStep equal to the number of steps, which gives
    // null here.
    if (questStep < 0 || static_cast<size_t>(questStep) >= quest->ListSteps.size()) return nullptr;
    return quest->ListSteps[static_cast<size_t>(questStep)];
}

const QuestDungeons* QuestRunner::Campaign() const {
    const GameMasterData& data = GuildEngine::Instance().GameMasterData();
    // Every type but Dungeon gets the main campaign, even quests that belong to no campaign;
    // CampaignEntry therefore checks the type before it searches.
    return (quest->Type == QuestType::Dungeon ? data.QuestDungeons : data.MainCampaign).get();
}

std::string QuestRunner::CampaignId() const {
    const QuestDungeons* campaign = Campaign();
    return campaign ? campaign->Id : std::string();
}

std::shared_ptr<const QuestDungeon> QuestRunner::CampaignEntry() const {
    if (quest->Type != QuestType::Dungeon && quest->Type != QuestType::Campaign) return nullptr;
    const QuestDungeons* campaign = Campaign();
    return campaign ? campaign->FindByQuestId(quest->Id) : nullptr;
}

// --- Start ---

void QuestRunner::Start(bool skipQuest) {
    if (state != QuestRunState::NotStarted) return;
    // Done for a skipped quest too, so its failure is settled and reported after the party is set
    // and OnQuestStarted has been sent.
    PrepareTeamForQuest();
    if (skipQuest) {
        Logger::Log(QUEST_SKIPPED_LOG);
        isDead = true;
        OnQuestFailure();
    }
    // Set ahead of ShowStep, which may replace it with Combat, TrapChoice or Lost. For a skipped
    // quest, isDead makes ShowStep go straight to Lost without showing the step.
    state = QuestRunState::Step;
    ShowStep();
}

void QuestRunner::PrepareTeamForQuest() {
    team->PrepareForQuest();
    std::vector<std::shared_ptr<GuildHuman>> participants;
    // Takes a member once at most: if CoopHumanId names the guild's first player, the party has
    // one member, not two. Members without an avatar must stay out, because the sort below reads
    // Character unchecked.
    auto add = [&](const std::shared_ptr<GuildHuman>& human) {
        if (!human) return;
        if (!human->Character) {
            Logger::LogWarning(human->GetCompleteName() + " has no avatar and stays out of the quest");
            return;
        }
        if (std::find(participants.begin(), participants.end(), human) == participants.end())
            participants.push_back(human);
    };
    // A dungeon takes the whole guild. Other quests take the first player, and a Coop quest the
    // chosen friend as well.
    if (quest->Type == QuestType::Dungeon) {
        for (const auto& human : team->ListPlayers) add(human);
    } else {
        if (!team->ListPlayers.empty()) add(team->ListPlayers.front());
        if (quest->Type == QuestType::Coop && !options.CoopHumanId.empty()) add(team->GetHumanById(options.CoopHumanId));
    }
    // The lineup first; the sturdier avatar leads when two share a place.
    std::stable_sort(participants.begin(), participants.end(), [](const auto& a, const auto& b) {
        // Lower LineupOrder comes first. Members with order and health of 1 and 80, 1 and 120, 0
        // and 50 end up as 50, 120, 80. On a full tie the order of adding stands.
        if (a->Character->LineupOrder != b->Character->LineupOrder)
            return a->Character->LineupOrder < b->Character->LineupOrder;
        return a->Character->MaxHealth > b->Character->MaxHealth;
    });
    quest->InitListParticipants(participants);
    if (options.Listener) options.Listener->OnQuestStarted(*quest);
}

// --- Steps ---

std::string QuestRunner::DisplayText(std::string_view raw, VerbatimValues& values) const {
    auto& engine = VexoEngine20::DataContainer::Instance().ProceduralTextEngine;
    std::string out = engine ? engine->ReplaceAllProceduralText(raw, values) : std::string(raw);
    // Searched after the expansion, so a token that the expanded text brought in is replaced as
    // well. If there is no avatar to draw, the token stays in the text.
    if (out.find(RANDOM_CHARACTER_TOKEN) != std::string::npos) {
        // One avatar for the whole text.
        auto avatar = VexoEngine20::ListExtensions::Sample(ParticipantAvatars());
        if (avatar) out = TextReplace::ReplaceAll(out, RANDOM_CHARACTER_TOKEN, avatar->GetCompleteName());
    }
    return values.Resolve(out);
}

void QuestRunner::ShowStep() {
    if (isDead) {
        state = QuestRunState::Lost;
        return;
    }
    auto step = CurrentStep();
    if (!step) return;
    // A trap's text speaks of its target, who is not drawn yet; DisplayTrap draws one and writes
    // the text itself.
    if (step->Type != QuestStepType::Trap) {
        VerbatimValues values;
        text = DisplayText(step->DialogText, values);
    }
    switch (step->Type) {
    case QuestStepType::Combat: {
        auto avatars = ParticipantAvatars();
        // Only the pointers are copied, to get a list of the base type; they refer to the guild's
        // own avatars.
        std::vector<std::shared_ptr<GuildNpc>> home(avatars.begin(), avatars.end());
        const auto& monsters = GuildEngine::Instance().MonsterMetadatas;
        if (!monsters) throw std::logic_error("QuestRunner: the guild engine has no monster catalogue");
        currentCombat = BrakkaEngine::GenerateCombat(*monsters, home, step->ListMonstersIds, Quest::ShareStatsMap(quest),
                                                     &step->ListMonsterModifiers);
        state = QuestRunState::Combat;
        // Returns instead of breaking, since the assignment after the switch would turn Combat
        // back into Step.
        return;
    }
    case QuestStepType::Trap:
        DisplayTrap(*step);
        return;
    case QuestStepType::Rest:
        PlayRestStep(*step);
        break;
    default:
        break;
    }
    state = QuestRunState::Step;
}

void QuestRunner::PlayRestStep(const QuestStep& step) {
    // A single draw sets the amount passed on for the whole guild, not just for the party.
    const int32_t heal = RandomExtension::NextInt(step.MinHeal, step.MaxHeal);
    team->HealTeam(heal, false);
    lastHeal = heal;
}

void QuestRunner::DisplayTrap(const QuestStep& step) {
    std::vector<std::shared_ptr<GuildCharacter>> alive;
    for (const auto& avatar : ParticipantAvatars())
        if (!avatar->IsDead()) alive.push_back(avatar);
    trapTarget = VexoEngine20::ListExtensions::Sample(alive);
    if (!trapTarget) {
        // Nobody left standing to face it.
        EndAsLoss();
        return;
    }
    VerbatimValues values;
    // Putting the target's name in first keeps DisplayText from drawing a different avatar for the
    // same token in the step's text.
    std::string raw = values.Replace(step.DialogText, RANDOM_CHARACTER_TOKEN, trapTarget->Name);
    raw = BaseProceduralTextEngine::ReplaceGenderTexts(raw, *trapTarget);
    text = DisplayText(raw, values);

    trapLabels.clear();
    bool answerable = false;
    if (step.Trap)
        for (const auto& choice : step.Trap->ListChoices) {
            // A null choice still gets an empty label, so that labels and choices share their
            // indices. With choices A, null, C, the labels are A, empty, C, and C is picked with
            // index 2.
            answerable = answerable || choice;
            trapLabels.push_back(choice ? BaseProceduralTextEngine::ReplaceGenderTexts(choice->Label, *trapTarget)
                                        : std::string());
        }
    // A trap without a choice to take cannot be answered: it reads as text.
    if (!answerable) trapLabels.clear();
    state = answerable ? QuestRunState::TrapChoice : QuestRunState::Step;
}

// Returns false before anything has changed when the state, index or choice does not fit, so the
// caller can simply try again with another index; PlayToEnd does so.
bool QuestRunner::ChooseTrap(size_t choiceIndex) {
    if (state != QuestRunState::TrapChoice || !trapTarget) return false;
    auto step = CurrentStep();
    if (!step || !step->Trap || choiceIndex >= step->Trap->ListChoices.size()) return false;
    const auto& choice = step->Trap->ListChoices[choiceIndex];
    if (!choice) return false;

    auto armor = trapTarget->GetArmorMetadata();
    // The armor's malus makes the check harder. The sum is taken in 64 bits because two large
    // 32-bit values could overflow, and is then brought back into range: 2147483647 plus 5 stays
    // 2147483647.
    const int64_t difficulty = int64_t{choice->DifficultyCheck} + (armor ? armor->InitiativeMalus : 0);
    const bool success = trapTarget->DoCheck(
        choice->CheckType, Platform::SaturateToInt32(difficulty));
    // The outcome goes to the target alone. It is applied before the test for a fallen guild
    // below, which has to see its effect.
    for (const auto& reward : success ? choice->ListSuccessRewards : choice->ListFailureRewards)
        if (reward) trapTarget->ReceiveReward(*reward);

    VerbatimValues values;
    std::string raw = BaseProceduralTextEngine::ReplaceGenderTexts(success ? choice->SuccessText : choice->FailureText,
                                                                   *trapTarget);
    raw = values.Replace(raw, RANDOM_CHARACTER_TOKEN, trapTarget->Name);
    text = DisplayText(raw, values);
    trapLabels.clear();
    state = QuestRunState::Step;

    // The whole guild, not only the party: while a member still stands the quest goes on (a later
    // trap with nobody of the party left to target is lost then).
    if (AllGuildMembersDead()) {
        // The failure is settled now, but the state stays Step so that the outcome text can be
        // read. The following Next sees isDead and turns the run to Lost without settling it
        // again.
        isDead = true;
        OnQuestFailure();
    }
    return true;
}

// Picks the choice where the target's stat exceeds the difficulty by most: stat 12 against 10
// gives 2, stat 8 against 5 gives 3, so the second wins. A tie keeps the earlier choice. The
// armor's malus is left out, as it would lower each margin by the same amount. Without a usable
// choice the result is 0, which ChooseTrap then refuses.
size_t QuestRunner::SuggestTrapChoice() const {
    auto step = CurrentStep();
    if (!step || !step->Trap || !trapTarget) return 0;
    size_t best = 0;
    int64_t bestMargin = INT64_MIN;
    for (size_t i = 0; i < step->Trap->ListChoices.size(); ++i) {
        const auto& choice = step->Trap->ListChoices[i];
        if (!choice) continue;
        const int64_t margin = int64_t{trapTarget->GetCheckStat(choice->CheckType)} - choice->DifficultyCheck;
        if (margin > bestMargin) {
            bestMargin = margin;
            best = i;
        }
    }
    return best;
}

bool QuestRunner::AllGuildMembersDead() const {
    // A missing member or one without an avatar counts as dead. A guild with no players counts as
    // all dead too, since all_of is true for an empty range.
    return std::all_of(team->ListPlayers.begin(), team->ListPlayers.end(),
                       [](const auto& member) { return !member || !member->Character || member->Character->IsDead(); });
}

// --- Combat ---

bool QuestRunner::CanUsePower(const GuildNpc& npc, const GuildPower& power) const {
    switch (power.Frequency) {
    case GuildPower::FrequencyUsage::AtWill:
        return true;
    case GuildPower::FrequencyUsage::OncePerFight:
        // Asks the current fight, so the limit starts afresh with the next one; OncePerQuest asks
        // the quest, whose record lasts from fight to fight.
        return !currentCombat || !currentCombat->HasCharacterUsedPower(npc.Id, power.Id);
    case GuildPower::FrequencyUsage::OncePerQuest:
        return !quest->HasCharacterUsedPower(npc, power);
    }
    return false;
}

bool QuestRunner::RequestPower(const GuildNpc& npc, const GuildPower& power) {
    if (npc.IsDead() || !currentCombat || currentCombat->IsFinished || !CanUsePower(npc, power)) return false;
    currentCombat->InvokePower(npc.Id, power.Id);
    // Noted on the quest for every frequency, and only after CanUsePower has agreed; noting it
    // earlier would make a OncePerQuest power refuse its own first use.
    quest->CharacterUsesPower(npc.Id, power.Id);
    Logger::Log(npc.GetCompleteName() + REQUESTING_POWER_LOG + power.Name);
    return true;
}

void QuestRunner::PlayCombatTurn() {
    if (state != QuestRunState::Combat || !currentCombat) return;
    currentCombat->PlayCurrentTurn();
    // The fight is closed in the same call as its last turn, so currentCombat is already gone when
    // this returns.
    if (currentCombat->IsFinished) OnCombatFinished();
}

void QuestRunner::OnCombatFinished() {
    if (!currentCombat->IsFinished || currentCombat->HasHomeTeamWon()) {
        // Settled while questStep still points at the fight just won; Next moves on only later. A
        // lost fight skips this and pays nothing for the step.
        if (auto step = CurrentStep())
            QuestEngine::GetInstance().OnQuestStepFinished(*quest, *step, *team, ParticipantAvatars(), true);
        const auto* strings = VexoEngine20::DataContainer::Instance().StringProvider;
        text = strings ? VexoEngine20::ListExtensions::Sample(strings->GetStringArray(VICTORY_TEXTS_KEY)) : std::string();
    } else {
        isDead = true;
    }
    currentCombat->OnCombatFinished();
    currentCombat.reset();
    // Must come before EndAsLoss, whose Lost would otherwise be overwritten. After a win the run
    // waits here, with the victory text, for Next.
    state = QuestRunState::Step;
    if (isDead) EndAsLoss();
}

// --- Next and the endings ---

bool QuestRunner::Next() {
    if (state == QuestRunState::Lost) {
        // The loss popup again; the season is saved at this tap.
        if (options.Listener) options.Listener->OnSaveRequested(false);
        return true;
    }
    if (state != QuestRunState::Step) return false;
    ++questStep;
    // Reached after a fatal trap, whose failure is already settled, so only the state and a save
    // remain.
    if (isDead) {
        state = QuestRunState::Lost;
        if (options.Listener) options.Listener->OnSaveRequested(false);
    } else if (static_cast<size_t>(questStep) < quest->ListSteps.size()) {
        ShowStep();
    } else {
        FinishQuest();
    }
    return true;
}

// Ends the run on the spot, without waiting for a Next as a fatal trap does. Used for a lost fight
// and for a trap with nobody left to face it.
void QuestRunner::EndAsLoss() {
    isDead = true;
    OnQuestFailure();
    state = QuestRunState::Lost;
}

void QuestRunner::FinishQuest() {
    const bool isDungeon = quest->Type == QuestType::Dungeon;
    // A multiplier given in the options wins outright; the running events are consulted only when
    // there is none.
    const float xpMultiplier =
        options.XpMultiplier ? *options.XpMultiplier
                             : InGameEventRules::GetQuestXpMultiplier(GuildEngine::Instance().ListCurrentInGameEvents,
                                                                      options.Region ? options.Region->Id : std::string());
    QuestEngine::GetInstance().FinishQuest(*quest, *team, ParticipantAvatars(), true, xpMultiplier);
    if (isDungeon || quest->Type == QuestType::Campaign) {
        auto entry = CampaignEntry();
        // Without an entry only the campaign part is left out: the quest has been paid above, and
        // the listener still hears of the win below.
        if (!entry) {
            Logger::LogWarning("Quest \"" + quest->Id + "\" is in no campaign: its progress is not recorded");
        } else {
            team->OnCampaignLevelFinished(CampaignId(), entry->Id);
            if (isDungeon) {
                team->OnDungeonPlayed(quest->GetScore(true));
                if (options.Listener) options.Listener->OnDungeonFinished(*team, *entry, true);
            }
        }
    }
    if (options.Listener) {
        options.Listener->OnQuestCompleted(*quest, *team, true, options.Region.get());
        options.Listener->OnQuestWon(*quest, isDungeon);
    }
    // OnQuestCompleted and OnQuestWon are sent before the state turns to Won; the save request and
    // OnQuestEnded come after it. The save comes behind all the recording above so that it can
    // include it.
    state = QuestRunState::Won;
    if (options.Listener) {
        options.Listener->OnSaveRequested(true);
        options.Listener->OnQuestEnded(*quest, true);
    }
}

// Settles and reports a loss but leaves isDead and the state to its callers. Each way of losing
// must reach it just once, or the failure would be counted twice.
void QuestRunner::OnQuestFailure() {
    QuestEngine::GetInstance().OnQuestFailed(*quest, *team);
    if (options.Listener) options.Listener->OnQuestCompleted(*quest, *team, false, options.Region.get());
    if (quest->Type == QuestType::Dungeon) {
        // The score is recorded even when no campaign entry is found; only the listener's call
        // needs one. On a loss that call follows OnQuestCompleted, while on a win it comes before
        // it.
        team->OnDungeonPlayed(quest->GetScore(false));
        if (auto entry = CampaignEntry(); entry && options.Listener)
            options.Listener->OnDungeonFinished(*team, *entry, false);
    }
    if (options.Listener) {
        // Saved at once, like a win: closing the app on the loss popup loses nothing.
        options.Listener->OnSaveRequested(true);
        options.Listener->OnQuestEnded(*quest, false);
    }
}

// --- Headless play ---

bool QuestRunner::PlayToEnd(const TrapChooser& chooser) {
    // A run that is already under way is simply carried on from its present state.
    if (state == QuestRunState::NotStarted) Start();
    std::shared_ptr<GuildCombat> opened;
    while (state != QuestRunState::Won && state != QuestRunState::Lost) {
        switch (state) {
        case QuestRunState::Combat:
            // True once per fight, so selected powers are requested only before its first turn.
            // Because opened keeps the old fight alive, a new one cannot get the same address and
            // be taken for it.
            if (opened != currentCombat) {
                opened = currentCombat;
                for (const auto& npc : currentCombat->ListHomeTeamCharacters) {
                    if (npc->SelectedPowerId.empty()) continue;
                    // The result is ignored: when RequestPower refuses, say for a OncePerQuest
                    // power spent in an earlier fight, the avatar fights on without it.
                    if (auto power = GuildEngine::Instance().GetPowerById(npc->SelectedPowerId)) RequestPower(*npc, *power);
                }
            }
            PlayCombatTurn();
            break;
        case QuestRunState::TrapChoice:
            // If the chooser's index is refused, the suggested one is taken. TrapChoice is entered
            // only when there is a non-null choice, so the suggestion is accepted and the loop
            // cannot hang here.
            if (!ChooseTrap(chooser ? chooser(*this) : SuggestTrapChoice())) ChooseTrap(SuggestTrapChoice());
            break;
        default:
            Next();
            break;
        }
    }
    return state == QuestRunState::Won;
}

} // namespace Guild
