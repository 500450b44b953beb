/*
 * Keeps one map from person id to personality, loaded on first use and changed in memory until
 * SaveMornel writes the whole of it. Game events arrive as deeds, which go through
 * ApplyDeedToPlayer to the person's record together with the configuration given to Init. Talk
 * replies and jobs take the other path: the configured list is filtered for the person and one
 * fitting entry is sampled. Init must therefore come before deeds, replies and jobs, while looking
 * up or deleting a record works without it.
 */
#include "engine/core/personality/MornelEngine.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/personality/PersonalityHooks.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/persons/NpcMessage.h"

namespace VexoEngine20 {

MornelEngine& MornelEngine::GetInstance() {
    static MornelEngine instance;
    return instance;
}

// Replaces the configuration and leaves the loaded personalities as they are.
void MornelEngine::Init(std::shared_ptr<const VexoEngine20::MornelMetadata> metadatas) {
    mornelMetadata = std::move(metadatas);
}

// The reference stays good while the engine holds this configuration, so it should not be kept
// across another Init.
const VexoEngine20::MornelMetadata& MornelEngine::Metadata() const {
    if (!mornelMetadata) throw std::logic_error("MornelEngine has no configuration: Init was not called");
    return *mornelMetadata;
}

// An empty optional means not loaded yet, which differs from a loaded map with no entries. Without
// a saver an empty map is installed and counts as loaded, so a saver set later is not consulted
// until RestartGame resets the optional.
MornelEngine::PersonnalityMap& MornelEngine::GetPersonnalities() {
    if (!mapPlayerIdAndPersonnality) {
        PersonnalityMap loaded;
        if (auto saver = DataContainer::Instance().DataSaver)
            loaded = LoadSavedState<PersonnalityMap>(*saver, PREFS_MORNEL_PER, true);
        // Entries without a record (a damaged save) are dropped.
        for (const auto& id : loaded.keys())
            if (!*loaded.find(id)) loaded.erase(id);
        mapPlayerIdAndPersonnality = std::move(loaded);
    }
    return *mapPlayerIdAndPersonnality;
}

void MornelEngine::SaveMornel() {
    // Nothing was loaded, so nothing can have changed, and writing here could replace a good save
    // with an empty one.
    if (!mapPlayerIdAndPersonnality) return;
    auto saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("MornelEngine.SaveMornel: no saver in the data container");
    saver->Save(PREFS_MORNEL_PER, *mapPlayerIdAndPersonnality, true);
}

void MornelEngine::SaveMornel(PersonnalityMap overridingMap) {
    // The new map is in place before the save is tried, so it stays in memory even when the
    // missing saver makes SaveMornel throw.
    mapPlayerIdAndPersonnality = std::move(overridingMap);
    SaveMornel();
}

std::shared_ptr<NpcPersonnality> MornelEngine::GetNpcPersonnality(const std::string& npcId, bool shouldCreate) {
    auto& map = GetPersonnalities();
    if (auto* found = map.find(npcId)) return *found;
    if (!shouldCreate) return nullptr;
    // A new record gets random traits and joins the map at once, but reaches the save with the
    // next SaveMornel.
    auto created = std::make_shared<NpcPersonnality>();
    map.set(npcId, created);
    return created;
}

std::shared_ptr<NpcPersonnality> MornelEngine::GetNpcPersonnality(const Npc& player, bool shouldCreate) {
    return GetNpcPersonnality(player.Id, shouldCreate);
}

void MornelEngine::DeleteNpcPersonnality(const std::string& npcId) {
    Logger::Log("Removing personnality for " + npcId);
    GetPersonnalities().erase(npcId);
}

bool MornelEngine::HasPlayerALoveAffair(const Npc& player) {
    // Passing false keeps a mere question from creating a record; an unknown person is simply not
    // in love.
    auto p = GetNpcPersonnality(player.Id, false);
    return p && p->IsInLove();
}

void MornelEngine::ApplyDeedToPlayer(const NpcDeed& deed, const Npc& player) {
    // Fetched first, so that a missing configuration throws before a record is created.
    const auto& metadata = Metadata();
    GetNpcPersonnality(player.Id, true)->ApplyDeed(deed, metadata, player.Id);
}

void MornelEngine::OnGamePlayed(const Npc& npc, bool) {
    const auto& metadata = Metadata();
    auto personnality = GetNpcPersonnality(npc.Id, true);
    // Decay runs before the relationship step, so a memory added by that step does not lose
    // duration on the day it is made.
    personnality->UpdateMemories();
    auto textMetadata = PersonalityHooks::TextMetadata();
    personnality->UpdateRelationships(npc, metadata, textMetadata.get());
}

void MornelEngine::OnContractSuccess(const Npc& player) {
    // The deed adds a success memory and shifts the mood; the second call then drops the
    // remembered contract failures.
    ApplyDeedToPlayer(NpcDeed("Contract success", NpcDeed::DeedType::ContractSuccess), player);
    GetNpcPersonnality(player.Id, true)->OnContractSuccess();
}

void MornelEngine::OnContractFailure(const Npc& player) {
    ApplyDeedToPlayer(NpcDeed("Contract failure", NpcDeed::DeedType::ContractFailure), player);
}

// With team {A, B}, minor team {C} and records for A, C and D, D is deleted, A is aged, C is kept
// unaged and B is skipped for want of a record. An id listed twice in teamIds would be aged twice.
void MornelEngine::KeepOnlyAndAge(const std::vector<std::string>& teamIds, const std::vector<std::string>& minorTeamIds) {
    std::unordered_set<std::string> keep(teamIds.begin(), teamIds.end());
    keep.insert(minorTeamIds.begin(), minorTeamIds.end());
    auto& map = GetPersonnalities();
    // Keys first: the map is not changed while it is walked.
    for (const auto& id : map.keys())
        if (!keep.count(id)) DeleteNpcPersonnality(id);
    for (const auto& id : teamIds)
        if (auto* p = map.find(id)) (*p)->OnNewSeasonStarted();
}

std::shared_ptr<NpcMessage> MornelEngine::ReplyByTemperament(const Npc& player,
                                                            const std::vector<std::shared_ptr<NpcMessage>>& replies) {
    // An unknown person gets a record here, since a temperament is needed to choose a reply.
    auto temperament = GetNpcPersonnality(player.Id, true)->GetCurrentTemperament();
    std::vector<std::shared_ptr<NpcMessage>> fitting;
    for (const auto& m : replies) {
        if (!m) continue;
        const auto& c = m->ListTemperamentConditions;
        if (std::find(c.begin(), c.end(), temperament) != c.end()) fitting.push_back(m);
    }
    return ListExtensions::Sample(fitting);
}

std::shared_ptr<NpcMessage> MornelEngine::GetCongratulateReplyMessage(const Npc& player) {
    return ReplyByTemperament(player, Metadata().ListCongratulateReactionMessages);
}

std::shared_ptr<NpcMessage> MornelEngine::GetCriticizeReplyMessage(const Npc& player) {
    return ReplyByTemperament(player, Metadata().ListCriticizeReactionMessages);
}

std::shared_ptr<NpcMessage> MornelEngine::GetMemoryReplyMessage(const Npc& player, const NpcMemory& memory) {
    const auto& metadata = Metadata();
    // The result is not used; the call leaves the person with a record, as the temperament replies
    // do.
    GetNpcPersonnality(player.Id, true);
    std::vector<std::shared_ptr<NpcMessage>> fitting;
    for (const auto& m : metadata.ListMemoryReplies)
        if (m && m->IsExposingMemory && m->MemoryType == memory.Type) fitting.push_back(m);
    return ListExtensions::Sample(fitting);
}

// Fitness is judged by the archetype on the Npc itself, not by the one in its personality record.
// Universal jobs fit everybody.
std::shared_ptr<NpcJob> MornelEngine::GenerateJobForNpc(const Npc& npc) const {
    std::vector<std::shared_ptr<NpcJob>> fitting;
    for (const auto& job : Metadata().ListJobs) {
        if (!job) continue;
        const auto& accepted = job->ListAcceptedPersonalities;
        if (job->IsUniversalJob || std::find(accepted.begin(), accepted.end(), npc.Personality) != accepted.end())
            fitting.push_back(job);
    }
    return ListExtensions::Sample(fitting);
}

// The first match wins, and an unknown id gives null. Validate asks for unique ids, so the order
// of the list does not matter for a valid configuration.
std::shared_ptr<NpcJob> MornelEngine::GetJobById(const std::string& id) const {
    for (const auto& job : Metadata().ListJobs)
        if (job && job->Id == id) return job;
    return nullptr;
}

} // namespace VexoEngine20
