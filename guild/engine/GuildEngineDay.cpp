// The guild engine's day: the members' own activities, the day end, the rival guilds' dungeon
// runs and the campaigns' next quests.
#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/personality/MornelEngine.h"
#include "guild/castle/CastleEngine.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildSkill.h"
#include "guild/engine/GuildEngine.h"
#include "guild/engine/GuildServices.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/events/InGameEventRules.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestEngine.h"
#include "guild/season/GuildSeason.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"
#include "platform/serialization/RecordOps.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/system/Format.h"
#include "platform/system/RandomSource.h"

namespace Guild {

using VexoEngine20::Logger;
using VexoEngine20::RandomExtension;

namespace {

// Love for the game and morale move together by the same signed amount, so a mood change from
// training or crafting never touches just one of them.
void ChangeMood(GuildHuman& human, int32_t delta) {
    human.AddLoveForGame(delta);
    human.AddOrRemoveMorale(delta);
}

} // namespace

// --- The members' day ---

void GuildEngine::SimulateDailyActivities() {
    auto persona = GuildServices::Persona();
    auto postman = GuildServices::Postman();
    auto currentSeason = GetSeason();
    auto profile = GetPlayerProfile();
    // Cleared before the test for a loaded game, so a call that does nothing leaves zeros instead
    // of the previous day's counts.
    lastDailyActivities = {};
    if (!currentSeason || !profile) {
        Logger::LogWarning("SimulateDailyActivities: no game is loaded");
        return;
    }
    auto& mornel = VexoEngine20::MornelEngine::GetInstance();
    // A member may join or leave a list while the day runs (never today, but cheap to guard).
    const auto teams = currentSeason->ListTeams;
    for (const auto& team : teams) {
        const bool isCoachTeam = team->Id == profile->CoachTeamId;
        const auto members = team->ListPlayers;
        for (const auto& human : members) {
            // The player's own member is left out in whichever guild he is listed, and a member
            // already marked HasPlayed is neither simulated nor counted again.
            if (human->Id == profile->CoachHumanId || human->HasPlayed) continue;
            if (human->IsOnline) {
                SimulateInGameActivityForHuman(*team, *human, isCoachTeam);
            } else if (!human->IsInHolidays()) {
                // Jobs are worked only in the player's guild. A rival's offline member counts as
                // idle even with a JobId, and so does a member whose JobId is empty or finds no
                // job.
                if (isCoachTeam) {
                    auto job = human->JobId.empty() ? nullptr : mornel.GetJobById(human->JobId);
                    if (job) {
                        if (persona) persona->AddTooBusyToPlayMessage(*human, *job);
                        human->WorksJob(*job, postman.get());
                        ++lastDailyActivities.JobsWorked;
                    } else {
                        ++lastDailyActivities.Idle;
                    }
                } else {
                    ++lastDailyActivities.Idle;
                }
                // An offline member's day is closed as well, with false where the in-game paths
                // pass true. A member offline on holidays skips this call and is only counted as
                // idle.
                human->OnDailyActivityPlayed(false, false, isCoachTeam, false);
            } else {
                ++lastDailyActivities.Idle;
            }
            // Asked after the day's activity, so holidays that begin here do not take away the day
            // just simulated.
            if (isCoachTeam && !human->IsInHolidays()) human->ChecksIfNpcNeedsHolidays(*team, postman.get());
        }
    }
}

// Picks one activity by priority: selling, buying, a quest focus, then a single roll shared by
// training, crafting and questing. Each path closes the day with exactly one OnDailyActivityPlayed
// call, which for quests is made in SimulateAiQuestForHuman. A member without an avatar returns
// before any of this, uncounted.
void GuildEngine::SimulateInGameActivityForHuman(GuildTeam& team, GuildHuman& human, bool isCoachTeam) {
    if (!human.Character) {
        Logger::LogWarning(human.GetCompleteName() + " has no avatar and cannot play today");
        return;
    }
    auto& avatar = *human.Character;
    // A member's day draws hundreds of rolls (a quest, its texts and combats): one hold of the
    // generator instead of a lock a roll.
    Platform::RandomSource::Hold rolls;

    // Selling first, when the rule would sell something: kept rare items alone never make a
    // sale, and a member holding only those would otherwise spend every day on nothing.
    if (HasInventoryToSell(avatar, isCoachTeam)) {
        Logger::Log(human.GetCompleteName() + SELLING_LOG);
        AiSellInventory(avatar, isCoachTeam);
        ++lastDailyActivities.Sales;
        human.OnDailyActivityPlayed(true, true, isCoachTeam, false);
        return;
    }

    // The product is taken in 64 bits so that a high level cannot overflow it. At level 4 the
    // avatar needs more than 100 gold, as 100 exactly is not enough. The coin flip is drawn only
    // when the d100 misses and the first hand is empty, so an unarmed avatar shops far more often.
    if (int64_t{avatar.Gold} > int64_t{AI_GOLD_PER_LEVEL_TO_BUY} * avatar.Level &&
        (RandomExtension::RollD100() < AI_BUY_CHANCE || (!avatar.FirstHandItem && RandomExtension::GetRandomBool()))) {
        AiBuyItem(human, isCoachTeam, false);
        // Counts attempts: AiBuyItem returns nothing, so a visit that ends without a purchase
        // still adds one and still uses up the day.
        ++lastDailyActivities.Purchases;
        human.OnDailyActivityPlayed(true, true, isCoachTeam, false);
        return;
    }

    bool followsFocus = false;
    // The d100 is drawn only for a member with a focus. Without one followsFocus stays false and
    // the roll further down decides alone.
    if (human.CurrentFocus != GameFocus::None)
        followsFocus = GameMasterData().AiProbabilityToFocus >= static_cast<float>(RandomExtension::RollD100());
    if (followsFocus && human.CurrentFocus == GameFocus::Quests) {
        SimulateAiQuestForHuman(team, human, isCoachTeam);
        return;
    }
    const bool followsPowers = followsFocus && human.CurrentFocus == GameFocus::Powers;
    const bool followsSkills = followsFocus && human.CurrentFocus == GameFocus::Skills;
    const bool skillsOn = IsFeatureEnabled(FeatureType::Skills);
    // One roll serves the whole chain below, so the thresholds are cumulative bands: under 8
    // trains powers, 8 to 12 trains a skill, 13 to 17 crafts, and anything higher quests. Moving
    // one threshold also changes the width of the next band.
    const int32_t roll = RandomExtension::RollD100();

    // Tested first, so a roll of 5 trains powers even for a member following a Skills focus. While
    // the Skills feature is off, both branches after this one are closed: a roll of 10 then ends
    // in a quest, and so does a followed Skills focus.
    if (roll < AI_POWER_TRAINING_CHANCE || followsPowers) {
        avatar.OnPowerTraining();
        if (human.Motivation == GamerMotivation::Mastery) ChangeMood(human, 1);
        if (isCoachTeam) Logger::Log(human.GetCompleteName() + TRAINING_POWERS_LOG);
        ++lastDailyActivities.PowerTrainings;
    } else if ((roll < AI_SKILL_TRAINING_CHANCE || followsSkills) && skillsOn) {
        // The drawn number is cast straight to the enum, so renumbering SkillType changes which
        // skills the members train.
        const auto type = static_cast<SkillType>(RandomExtension::NextInt(0, 2));
        auto skill = GetSkillByType(type);
        // A type with no configured skill only skips the avatar's training. The mood change, the
        // counter and the end of the day still follow, and the log line below shows an empty skill
        // name.
        if (skill) avatar.OnSkillTrained(*skill);
        else Logger::LogWarning(Platform::Format("No skill of type {0} is configured", static_cast<int32_t>(type)));
        if (human.Motivation == GamerMotivation::Social) ChangeMood(human, -1);
        else if (human.Motivation == GamerMotivation::Mastery) ChangeMood(human, 1);
        if (isCoachTeam) {
            Logger::Log(human.GetCompleteName() + TRAINING_SKILL_LOG_START + (skill ? skill->Name : std::string()) +
                        TRAINING_SKILL_LOG_END);
            if (auto persona = GuildServices::Persona()) persona->OnNpcSkillTraining(human);
        }
        ++lastDailyActivities.SkillTrainings;
    } else if (roll <= AI_CRAFTING_CHANCE && skillsOn) {
        // The coin flip decides whether the gold is doubled, and the final false sends it to the
        // avatar, not to the guild's treasury.
        NpcDoesCrafting(team, avatar, RandomExtension::GetRandomBool(), false);
        if (human.Motivation == GamerMotivation::Social || human.Motivation == GamerMotivation::Creativity)
            ChangeMood(human, -1);
        else if (human.Motivation == GamerMotivation::Immersion)
            ChangeMood(human, 1);
        if (isCoachTeam)
            if (auto persona = GuildServices::Persona()) persona->OnNpcCrafting(human);
        ++lastDailyActivities.Craftings;
    } else {
        SimulateAiQuestForHuman(team, human, isCoachTeam);
        return;
    }
    // Reached by power training, skill training and crafting only. The other paths have already
    // closed the day and returned, so a new branch must either fall through to here or close it
    // itself.
    human.OnDailyActivityPlayed(true, true, isCoachTeam, false);
}

void GuildEngine::SimulateAiQuestForHuman(GuildTeam& team, GuildHuman& human, bool isCoachTeam) {
    auto currentSeason = GetSeason();
    // Without a season the right-hand side is not evaluated and the quest counts as played and
    // lost. The object returned by Persona() lives until the end of this full expression, so its
    // raw pointer stays valid for the whole simulation.
    const bool won = currentSeason && QuestEngine::GetInstance().SimulateAiQuest(
                                          *currentSeason, team, human, GuildServices::Persona().get(), isCoachTeam);
    ++lastDailyActivities.Quests;
    if (won) ++lastDailyActivities.QuestsWon;
    human.OnDailyActivityPlayed(true, won, isCoachTeam, false);
}

int32_t GuildEngine::NpcDoesCrafting(GuildTeam& team, GuildCharacter& character, bool hasZaBonus, bool shouldAddGoldToTeam) {
    auto craft = GetSkillByType(SkillType::Craft);
    // With no Craft skill configured the level counts as 0, and the +1 below still lets the avatar
    // earn something.
    const int64_t level = craft ? character.GetSkillLevel(*craft) : 0;
    // At skill level 3 a roll of 50 gives (3 + 1) * (50 / 5) = 40 gold, or 80 with the bonus.
    int64_t gold = (level + 1) * (RandomExtension::RollGaussianD100() / CRAFTING_GOLD_STEP);
    if (hasZaBonus) gold *= 2;
    // Brought into the 32-bit range before the cast, and before the events' craft bonus, which
    // therefore works on a non-negative amount. The value returned includes that bonus.
    int32_t earned = static_cast<int32_t>(std::clamp<int64_t>(gold, 0, INT32_MAX));
    earned = InGameEventRules::ApplyCraftBonus(ListCurrentInGameEvents, earned);
    if (shouldAddGoldToTeam) team.AddGold(earned);
    else character.AddGold(earned);
    return earned;
}

// --- The day end ---

void GuildEngine::FinishGameday() {
    auto currentSeason = GetSeason();
    auto profile = GetPlayerProfile();
    if (!currentSeason || !profile) throw std::logic_error("FinishGameday: no game is loaded");
    auto postman = GuildServices::Postman();

    // Runs before everything that reads CurrentSeasonIndex and CurrentDay, so the releases and the
    // events below see the season as its day end leaves it.
    currentSeason->OnDayFinished(*profile, postman.get());
    TriggerNewUnlockedFeatures();
    if (const auto* events = GameMasterData().InGameEventMetadatas.get())
        InGameEventRules::OnDayFinished(ListCurrentInGameEvents, *events, currentSeason->CurrentSeasonIndex,
                                        currentSeason->CurrentDay, [this](FeatureType t) { return IsFeatureEnabled(t); });
    CastleEngine::Instance().OnSeasonDayFinished(*currentSeason);
    // RunLoggedSave rethrows, so a write that fails at once ends the method here and the feed, the
    // profile and the personalities are not reached.
    RunLoggedSave(PREFS_IN_GAME_EVENTS, [&] { Saver().Save(PREFS_IN_GAME_EVENTS, ListCurrentInGameEvents, true); });

    SaveFeed();
    // The day changed more than the season: tutorial triggers and the battle pass live in the
    // profile, the members' moods in the personalities. Saved now, so that closing the app after
    // the day loses none of it.
    SavePlayer();
    RunLoggedSave(VexoEngine20::MornelEngine::PREFS_MORNEL_PER,
                  [] { VexoEngine20::MornelEngine::GetInstance().SaveMornel(); });
}

void GuildEngine::EndDay(bool withDailyActivities) {
    auto currentSeason = GetSeason();
    auto profile = GetPlayerProfile();
    if (!currentSeason || !profile) throw std::logic_error("EndDay: no game is loaded");
    // The day's records as they are now, to put back when the day cannot end.
    auto seasonBefore = Platform::DeepClone(*currentSeason);
    // Deep copies are needed because the day changes these objects in place. Keeping another
    // shared_ptr would only keep the changed records.
    auto profileBefore = Platform::DeepClone(*profile);
    std::vector<std::shared_ptr<InGameEventInstance>> eventsBefore;
    // Null entries are not copied, so a list that is put back may be shorter than it was.
    for (const auto& running : ListCurrentInGameEvents)
        if (running) eventsBefore.push_back(Platform::DeepClone(*running));

    // Tells the handler which side of the day's end an error came from: false means undo, true
    // means the day stands and only the commit complained.
    bool ended = false;
    try {
        // Declared inside the try block so that it is destroyed before the handler runs. The saves
        // that put the day back are therefore made after this batch is gone.
        VexoEngine20::SaveBatch batch(VexoEngine20::DataContainer::Instance().DataSaver);
        if (withDailyActivities) SimulateDailyActivities();
        FinishGameday();
        SaveSeason();
        // Must stay after SaveSeason and before Commit. Set earlier, a failing season save would
        // skip the undo; set later, a commit error would undo a day already handed over.
        ended = true;
        batch.Commit();
    } catch (const std::exception& e) {
        if (ended) throw;
        Logger::LogWarning(std::string("The day could not end and is put back: ") + e.what());
        // The engine now points to the copies. A season or profile pointer taken before the call
        // still refers to the abandoned day, so callers must ask GetSeason and GetPlayerProfile
        // again.
        season = std::move(seasonBefore);
        playerProfile = std::move(profileBefore);
        ListCurrentInGameEvents = std::move(eventsBefore);
        // Whatever the failed day handed to the writer is replaced by the day as it was.
        try {
            SavePlayer();
            SaveSeason();
        } catch (const std::exception& again) {
            Logger::LogWarning(std::string("The day put back could not be saved: ") + again.what());
        }
        // The inner handler has finished by now, so this rethrows the error that stopped the day,
        // not the one from saving it back.
        throw;
    }
}

void GuildEngine::TriggerNewUnlockedFeatures() {
    auto currentSeason = GetSeason();
    auto profile = GetPlayerProfile();
    if (!currentSeason || !profile) return;
    auto persona = GuildServices::Persona();
    auto postman = GuildServices::Postman();
    std::vector<std::shared_ptr<const GuildFeature>> released;
    // Without event metadata the list stays empty, which the end of the method treats like a day
    // that releases nothing.
    if (const auto* events = GameMasterData().InGameEventMetadatas.get())
        released = events->GetReleasedFeatures(currentSeason->CurrentSeasonIndex, currentSeason->CurrentDay);
    // The mail, the feed post and the tutorial are independent: each is sent only when its own
    // text is set, and a missing service silences only its own channel.
    for (const auto& feature : released) {
        if (!feature->PostmanMessage.empty() && postman)
            postman->SendNewFeatureMessage(feature->PostmanTitle, feature->PostmanMessage);
        if (!feature->PersonaMessage.empty() && persona)
            persona->SendNewFeatureMessage(feature->PersonaMessage, feature->ListReactionPersonaMessage);
        if (!feature->TutorialTrigger.empty()) profile->TriggerTutorial(feature->TutorialTrigger);
    }
    if (released.empty() && persona) persona->SendDevFlavorMessage(false);
}

// --- Experience ---

void GuildEngine::AddXpToGuild(GuildTeam& team, int32_t xp) {
    // May be null when no GuildMaster skill is configured, and is passed on as such.
    auto guildMaster = GetSkillByType(SkillType::GuildMaster);
    team.AddXp(GameMasterData(), xp, IsFeatureEnabled(FeatureType::Season), guildMaster.get());
}

// --- Dungeons and campaigns ---

void GuildEngine::SimulateAiDungeonPlaying(const QuestDungeon& dungeon, GuildSeason& currentSeason, GuildTeam& coachTeam) {
    auto persona = GuildServices::Persona();
    // The player's guild is recognised by address, so coachTeam must be the very object in the
    // season's list. With a copy, the player's guild would be simulated too.
    for (const auto& team : currentSeason.ListTeams)
        if (team.get() != &coachTeam) QuestEngine::GetInstance().SimulateAiDungeonRun(*team, persona.get(), dungeon);

    // Sorting a copy of the pointers leaves the season's own order of guilds alone, while the gold
    // still reaches the real guild.
    auto ranked = currentSeason.ListTeams;
    // Highest score first, and stable, so equal scores keep the season's order. With 40, 70 and 70
    // the second guild in the list takes the whole prize.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a->LastDungeonScore > b->LastDungeonScore; });
    // Multiplied in 64 bits, then limited: a recommended level of 12 pays 1200 gold, and a
    // negative one pays 0.
    const int32_t reward = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{dungeon.RecommendedPowerLevel} * DUNGEON_PRIZE_PER_POWER_LEVEL, 0, INT32_MAX));
    if (!ranked.empty()) ranked.front()->AddGold(reward);
    if (auto postman = GuildServices::Postman()) postman->SendDungeonRunRankingsMessage(dungeon, ranked, reward);
}

std::shared_ptr<const QuestDungeon> GuildEngine::GetNextQuestOfCampaign(const GuildTeam& coachTeam,
                                                                        const QuestDungeons* campaign,
                                                                        bool canPlayDefault) const {
    if (!campaign || campaign->ListDungeons.empty()) return nullptr;
    const auto& list = campaign->ListDungeons;
    if (!coachTeam.HasPlayedCampaign(campaign->Id)) return list.front();
    // The test above vouches for an entry under this campaign's Id, so it has to stay ahead of
    // this lookup.
    const std::string* last = coachTeam.MapProgressionCampaignIdAndLastQuest.find(campaign->Id);
    // For quests A, B and C, a record of B leads to C and an unknown Id leads back to A. A record
    // of C gives C again with canPlayDefault and none without it. Null entries are passed over in
    // the search.
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry && entry->Id == *last; });
    if (found == list.end()) return list.front();
    ++found;
    if (found != list.end()) return *found;
    return canPlayDefault ? list.back() : nullptr;
}

std::shared_ptr<const QuestDungeon> GuildEngine::GetNextMainCampaignQuest(const GuildTeam& coachTeam) const {
    // With false the main campaign runs out: once its last quest is the recorded one, the result
    // is null and callers must expect it.
    return GetNextQuestOfCampaign(coachTeam, GameMasterData().MainCampaign.get(), false);
}

std::shared_ptr<const QuestDungeon> GuildEngine::GetNextDungeon(const GuildTeam& coachTeam) const {
    // With true the last dungeon repeats for good, so finishing the list does not give null.
    return GetNextQuestOfCampaign(coachTeam, GameMasterData().QuestDungeons.get(), true);
}

} // namespace Guild
