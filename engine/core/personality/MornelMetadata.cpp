#include "engine/core/personality/MornelMetadata.h"

#include <set>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/persons/NpcMessage.h"

namespace VexoEngine20 {

MornelMetadata::MornelMetadata() = default;
MornelMetadata::MornelMetadata(Platform::LoadTag) {}
MornelMetadata::~MornelMetadata() = default;

void MornelMetadata::Visit(Platform::Archive& a) {
    a.Field("MemoryWinProbability", MemoryWinProbability);
    a.Field("MemoryContractFailureProbability", MemoryContractFailureProbability);
    a.Field("RelationshipUpdateProbability", RelationshipUpdateProbability);
    a.Field("ProbabilityToCreateNewRelationships", ProbabilityToCreateNewRelationships);
    a.Field("ProbabilityToBalanceHumors", ProbabilityToBalanceHumors);
    a.Field("MaxFriends", MaxFriends);
    a.Field("DaysBeforeTalks", DaysBeforeTalks);
    a.Field("ProbabilityToLeakToPress", ProbabilityToLeakToPress);
    a.Field("ListPastCoupletSamples", ListPastCoupletSamples);
    a.Field("ListPresentCoupletSamples", ListPresentCoupletSamples);
    a.Field("ProbabilityToLoseJobPerformanceWhenPlaying", ProbabilityToLoseJobPerformanceWhenPlaying);
    a.Field("ProbabilityToGainJobPerformanceWhenWorking", ProbabilityToGainJobPerformanceWhenWorking);
    a.Field("ListJobs", ListJobs);
    a.Field("ListAskWhatsNewMessages", ListAskWhatsNewMessages);
    a.Field("ListCongratulateMessages", ListCongratulateMessages);
    a.Field("ListCriticizeMessages", ListCriticizeMessages);
    a.Field("ListCongratulateReactionMessages", ListCongratulateReactionMessages);
    a.Field("ListCriticizeReactionMessages", ListCriticizeReactionMessages);
    a.Field("ListMemoryReplies", ListMemoryReplies);
    a.Field("ListNoMemoryReplies", ListNoMemoryReplies);
}

std::shared_ptr<MornelMetadata> MornelMetadata::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<MornelMetadata>(resourcePath);
}

namespace {
using Temperament = NpcPersonnality::Temperament;
using MemoryType = NpcMemory::MemoryType;
using Archetype = Npc::PersonalityArchetype;
using Time = NpcJob::TimeConsumptionTemplate;

constexpr int32_t TEMPERAMENT_COUNT = 9;   // Exuberant .. Neutral
constexpr int32_t MEMORY_TYPE_COUNT = 11;  // Win .. Wedding
constexpr int32_t TIME_CLASS_COUNT = 4;    // Low .. Crazy

std::string At(std::string_view list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

void RequireChance(ValidationReport& r, int32_t value, std::string_view asset, std::string_view member) {
    r.Require(value >= 0 && value <= 100, asset, member, "must be a chance from 0 to 100, not " + std::to_string(value));
}

void RequireSample(ValidationReport& r, const ProceduralTextSample* sample, std::string_view asset, const std::string& member) {
    if (!r.Require(sample != nullptr, asset, member, "is missing")) return;
    r.RequireNonEmpty(sample->ListWords, asset, member + ".ListWords");
    using T = ProceduralTextSample::SampleType;
    if (sample->Type == T::TWO_WORDS || sample->Type == T::THREE_WORDS)
        r.RequireNonEmpty(sample->ListSecondWords, asset, member + ".ListSecondWords");
    if (sample->Type == T::THREE_WORDS) r.RequireNonEmpty(sample->ListThirdWords, asset, member + ".ListThirdWords");
}

// Replies picked by temperament: each one names known temperaments, and every temperament has
// at least one reply, so the talk screen always has an answer.
void ValidateTemperamentReplies(ValidationReport& r, const std::vector<std::shared_ptr<NpcMessage>>& list,
                                std::string_view asset, std::string_view name) {
    std::set<int32_t> covered;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!r.Require(list[i] != nullptr, asset, At(name, i), "is missing")) continue;
        r.Require(!list[i]->Message.empty(), asset, At(name, i) + ".Message", "must not be empty");
        const auto& conditions = list[i]->ListTemperamentConditions;
        r.RequireNonEmpty(conditions, asset, At(name, i) + ".ListTemperamentConditions");
        for (size_t k = 0; k < conditions.size(); ++k) {
            int32_t t = static_cast<int32_t>(conditions[k]);
            if (r.Require(t >= 0 && t < TEMPERAMENT_COUNT, asset, At(At(name, i) + ".ListTemperamentConditions", k),
                          "unknown temperament " + std::to_string(t)))
                covered.insert(t);
        }
    }
    for (int32_t t = 0; t < TEMPERAMENT_COUNT; ++t)
        r.Require(covered.count(t) != 0, asset, name, "no reply for temperament " + std::to_string(t));
}
} // namespace

void MornelMetadata::Validate(ValidationReport& r, std::string_view asset) const {
    RequireChance(r, MemoryWinProbability, asset, "MemoryWinProbability");
    RequireChance(r, MemoryContractFailureProbability, asset, "MemoryContractFailureProbability");
    RequireChance(r, RelationshipUpdateProbability, asset, "RelationshipUpdateProbability");
    RequireChance(r, ProbabilityToCreateNewRelationships, asset, "ProbabilityToCreateNewRelationships");
    RequireChance(r, ProbabilityToBalanceHumors, asset, "ProbabilityToBalanceHumors");
    RequireChance(r, ProbabilityToLeakToPress, asset, "ProbabilityToLeakToPress");
    RequireChance(r, ProbabilityToLoseJobPerformanceWhenPlaying, asset, "ProbabilityToLoseJobPerformanceWhenPlaying");
    RequireChance(r, ProbabilityToGainJobPerformanceWhenWorking, asset, "ProbabilityToGainJobPerformanceWhenWorking");
    r.Require(MaxFriends >= 0, asset, "MaxFriends", "must not be negative");
    r.Require(DaysBeforeTalks >= 0, asset, "DaysBeforeTalks", "must not be negative");
    RequireSample(r, ListPastCoupletSamples.get(), asset, "ListPastCoupletSamples");
    RequireSample(r, ListPresentCoupletSamples.get(), asset, "ListPresentCoupletSamples");

    std::unordered_set<std::string> jobIds;
    std::set<int32_t> timeClasses;
    bool anyUniversal = false;
    r.RequireNonEmpty(ListJobs, asset, "ListJobs");
    for (size_t i = 0; i < ListJobs.size(); ++i) {
        const auto& job = ListJobs[i];
        if (!r.Require(job != nullptr, asset, At("ListJobs", i), "is missing")) continue;
        r.Require(!job->Id.empty(), asset, At("ListJobs", i) + ".Id", "must not be empty");
        r.Require(jobIds.insert(job->Id).second, asset, At("ListJobs", i) + ".Id", "duplicate job id \"" + job->Id + "\"");
        r.Require(!job->Name.empty(), asset, At("ListJobs", i) + ".Name", "must not be empty");
        int32_t time = static_cast<int32_t>(job->TimeConsumption);
        if (r.Require(time >= 0 && time < TIME_CLASS_COUNT, asset, At("ListJobs", i) + ".TimeConsumption",
                      "unknown time consumption " + std::to_string(time)))
            timeClasses.insert(time);
        // The guild feed draws a job's activity when a member is too busy to play.
        r.RequireNonEmpty(job->ListActivities, asset, At("ListJobs", i) + ".ListActivities");
        anyUniversal = anyUniversal || job->IsUniversalJob;
        if (!job->IsUniversalJob) r.RequireNonEmpty(job->ListAcceptedPersonalities, asset, At("ListJobs", i) + ".ListAcceptedPersonalities");
        for (size_t k = 0; k < job->ListAcceptedPersonalities.size(); ++k) {
            int32_t a = static_cast<int32_t>(job->ListAcceptedPersonalities[k]);
            r.Require(a >= static_cast<int32_t>(Archetype::Innocent) && a <= static_cast<int32_t>(Archetype::Creator),
                      asset, At(At("ListJobs", i) + ".ListAcceptedPersonalities", k),
                      "unknown personality archetype " + std::to_string(a));
        }
    }
    r.Require(anyUniversal, asset, "ListJobs", "needs at least one universal job");
    for (int32_t t = 0; t < TIME_CLASS_COUNT; ++t)
        r.Require(timeClasses.count(t) != 0, asset, "ListJobs", "no job of time consumption " + std::to_string(t));

    r.RequireNonEmpty(ListAskWhatsNewMessages, asset, "ListAskWhatsNewMessages");
    r.RequireNonEmpty(ListCongratulateMessages, asset, "ListCongratulateMessages");
    r.RequireNonEmpty(ListCriticizeMessages, asset, "ListCriticizeMessages");
    r.RequireNonEmpty(ListNoMemoryReplies, asset, "ListNoMemoryReplies");
    ValidateTemperamentReplies(r, ListCongratulateReactionMessages, asset, "ListCongratulateReactionMessages");
    ValidateTemperamentReplies(r, ListCriticizeReactionMessages, asset, "ListCriticizeReactionMessages");

    std::set<int32_t> toldMemories;
    for (size_t i = 0; i < ListMemoryReplies.size(); ++i) {
        const auto& reply = ListMemoryReplies[i];
        if (!r.Require(reply != nullptr, asset, At("ListMemoryReplies", i), "is missing")) continue;
        r.Require(!reply->Message.empty(), asset, At("ListMemoryReplies", i) + ".Message", "must not be empty");
        int32_t type = static_cast<int32_t>(reply->MemoryType);
        if (r.Require(type >= 0 && type < MEMORY_TYPE_COUNT, asset, At("ListMemoryReplies", i) + ".MemoryType",
                      "unknown memory type " + std::to_string(type)) &&
            reply->IsExposingMemory)
            toldMemories.insert(type);
    }
    for (int32_t t = 0; t < MEMORY_TYPE_COUNT; ++t)
        r.Require(toldMemories.count(t) != 0, asset, "ListMemoryReplies", "no reply tells a memory of type " + std::to_string(t));
}

} // namespace VexoEngine20
