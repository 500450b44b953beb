/*
 * Reads the personality configuration and checks that the engine can work with it. Visit hands the
 * members to the archive, Load goes through ConfigAsset, and Validate records faults through an
 * AssetCheck bound to the report and the asset name. Beyond checking single values, Validate
 * proves coverage: it gathers the temperaments, time classes and memory types that the entries
 * serve, then asks for each one in turn. Those checks mirror the filters in MornelEngine, so a
 * change to how replies or jobs are picked there needs a matching change here.
 */
#include "engine/core/personality/MornelMetadata.h"

#include <set>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/persons/NpcMessage.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

MornelMetadata::MornelMetadata() = default;
// The loading constructor leaves the members at their defaults from the class, to be filled
// through Visit.
MornelMetadata::MornelMetadata(Platform::LoadTag) {}
MornelMetadata::~MornelMetadata() = default;

// Each member goes under its own name, in the order of declaration. A new member has to be added
// here as well, or it keeps its default whatever the asset holds.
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

// These counts serve both as range limits and as the ends of the coverage loops, which start at
// zero. Adding an enumerator means raising its count, otherwise the coverage loops will not ask
// for the new value.
constexpr int32_t TEMPERAMENT_COUNT = 9;   // Exuberant .. Neutral
constexpr int32_t MEMORY_TYPE_COUNT = 11;  // Win .. Wedding
constexpr int32_t TIME_CLASS_COUNT = 4;    // Low .. Crazy

// Replies picked by temperament: each one names known temperaments, and every temperament has
// at least one reply, so the talk screen always has an answer.
void ValidateTemperamentReplies(AssetCheck& c, const std::vector<std::shared_ptr<NpcMessage>>& list, const std::string& name) {
    // Holds the temperaments named by at least one reply. A set, because several replies may name
    // the same one.
    std::set<int32_t> covered;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = AssetCheck::At(name, i);
        // A null entry is reported and skipped, since the lines below read through the pointer;
        // the remaining entries are still checked.
        if (!c.NotNull(list[i], at)) continue;
        c.NonEmpty(list[i]->Message, at + ".Message");
        const auto& conditions = list[i]->ListTemperamentConditions;
        // A reply without conditions could not be picked, because ReplyByTemperament looks for the
        // current temperament in this list.
        c.NonEmpty(conditions, at + ".ListTemperamentConditions");
        for (size_t k = 0; k < conditions.size(); ++k)
            if (c.InRange(conditions[k], TEMPERAMENT_COUNT, AssetCheck::At(at + ".ListTemperamentConditions", k), "temperament"))
                covered.insert(static_cast<int32_t>(conditions[k]));
    }
    // If the replies name temperaments 0 and 3 alone, this reports the other seven, one message
    // each. An empty list yields all nine.
    for (int32_t t = 0; t < TEMPERAMENT_COUNT; ++t)
        c.Require(covered.count(t) != 0, name, "no reply for temperament " + std::to_string(t));
}
} // namespace

void MornelMetadata::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    // The chances are compared with a hundred-sided roll, hence the percent check.
    c.Percent(MemoryWinProbability, "MemoryWinProbability");
    c.Percent(MemoryContractFailureProbability, "MemoryContractFailureProbability");
    c.Percent(RelationshipUpdateProbability, "RelationshipUpdateProbability");
    c.Percent(ProbabilityToCreateNewRelationships, "ProbabilityToCreateNewRelationships");
    c.Percent(ProbabilityToBalanceHumors, "ProbabilityToBalanceHumors");
    c.Percent(ProbabilityToLeakToPress, "ProbabilityToLeakToPress");
    c.Percent(ProbabilityToLoseJobPerformanceWhenPlaying, "ProbabilityToLoseJobPerformanceWhenPlaying");
    c.Percent(ProbabilityToGainJobPerformanceWhenWorking, "ProbabilityToGainJobPerformanceWhenWorking");
    // Zero is allowed for both limits: no friends are then made, or a talk counts as recent just
    // on day zero.
    c.NotNegative(MaxFriends, "MaxFriends");
    c.NotNegative(DaysBeforeTalks, "DaysBeforeTalks");
    ProceduralTextSample::Check(ListPastCoupletSamples.get(), "ListPastCoupletSamples", c);
    ProceduralTextSample::Check(ListPresentCoupletSamples.get(), "ListPresentCoupletSamples", c);

    // Shared by all passes of the loop, so that an id repeated by a later job can be noticed.
    std::unordered_set<std::string> jobIds;
    std::set<int32_t> timeClasses;
    bool anyUniversal = false;
    c.NonEmpty(ListJobs, "ListJobs");
    for (size_t i = 0; i < ListJobs.size(); ++i) {
        const std::string at = AssetCheck::At("ListJobs", i);
        const auto& job = ListJobs[i];
        if (!c.NotNull(job, at)) continue;
        c.Id(job->Id, jobIds, at + ".Id", "job id");
        c.NonEmpty(job->Name, at + ".Name");
        if (c.InRange(job->TimeConsumption, TIME_CLASS_COUNT, at + ".TimeConsumption", "time consumption"))
            timeClasses.insert(static_cast<int32_t>(job->TimeConsumption));
        // The guild feed draws a job's activity when a member is too busy to play.
        c.NonEmpty(job->ListActivities, at + ".ListActivities");
        // Gathered over the whole list, because the rule is about the list and not about a single
        // job.
        anyUniversal = anyUniversal || job->IsUniversalJob;
        // A job that is not universal and accepts no archetype would not fit anybody in
        // GenerateJobForNpc.
        if (!job->IsUniversalJob) c.NonEmpty(job->ListAcceptedPersonalities, at + ".ListAcceptedPersonalities");
        // Runs for universal jobs too: their list is not needed to pick them, but a wrong value in
        // it is still reported.
        for (size_t k = 0; k < job->ListAcceptedPersonalities.size(); ++k) {
            int32_t a = static_cast<int32_t>(job->ListAcceptedPersonalities[k]);
            // Tested between two named archetypes rather than against a count from zero, so the
            // check does not depend on where their numbering starts.
            c.Require(a >= static_cast<int32_t>(Archetype::Innocent) && a <= static_cast<int32_t>(Archetype::Creator),
                      AssetCheck::At(at + ".ListAcceptedPersonalities", k), "unknown personality archetype " + std::to_string(a));
        }
    }
    // A universal job guarantees that GenerateJobForNpc has a candidate for an archetype that no
    // other job accepts.
    c.Require(anyUniversal, "ListJobs", "needs at least one universal job");
    for (int32_t t = 0; t < TIME_CLASS_COUNT; ++t)
        c.Require(timeClasses.count(t) != 0, "ListJobs", "no job of time consumption " + std::to_string(t));

    c.NonEmpty(ListAskWhatsNewMessages, "ListAskWhatsNewMessages");
    c.NonEmpty(ListCongratulateMessages, "ListCongratulateMessages");
    c.NonEmpty(ListCriticizeMessages, "ListCriticizeMessages");
    c.NonEmpty(ListNoMemoryReplies, "ListNoMemoryReplies");
    ValidateTemperamentReplies(c, ListCongratulateReactionMessages, "ListCongratulateReactionMessages");
    ValidateTemperamentReplies(c, ListCriticizeReactionMessages, "ListCriticizeReactionMessages");

    // Holds the types that GetMemoryReplyMessage can answer, which takes exposing replies alone.
    std::set<int32_t> toldMemories;
    for (size_t i = 0; i < ListMemoryReplies.size(); ++i) {
        const std::string at = AssetCheck::At("ListMemoryReplies", i);
        const auto& reply = ListMemoryReplies[i];
        if (!c.NotNull(reply, at)) continue;
        c.NonEmpty(reply->Message, at + ".Message");
        // The range check stands first so that an unknown type is reported even on a reply that
        // exposes no memory. Such a reply does not count as coverage: if type 5 has just
        // non-exposing replies, the loop below reports type 5.
        if (c.InRange(reply->MemoryType, MEMORY_TYPE_COUNT, at + ".MemoryType", "memory type") && reply->IsExposingMemory)
            toldMemories.insert(static_cast<int32_t>(reply->MemoryType));
    }
    for (int32_t t = 0; t < MEMORY_TYPE_COUNT; ++t)
        c.Require(toldMemories.count(t) != 0, "ListMemoryReplies", "no reply tells a memory of type " + std::to_string(t));
}

} // namespace VexoEngine20
