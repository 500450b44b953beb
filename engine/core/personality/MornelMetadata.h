#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class NpcJob;
class NpcMessage;
class ValidationReport;

// The authored configuration of the personality engine: chances, limits, jobs, talk lines and
// the couplet samples of members' biographies. Read-only once loaded.
class MornelMetadata : public Platform::Record {
    VEXO_RECORD(MornelMetadata)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Mornel/MornelMetadata";

    int32_t MemoryWinProbability = 0;
    int32_t MemoryContractFailureProbability = 0;
    int32_t RelationshipUpdateProbability = 0;
    int32_t ProbabilityToCreateNewRelationships = 0;
    int32_t ProbabilityToBalanceHumors = 0;
    int32_t MaxFriends = 0;
    int32_t DaysBeforeTalks = 0;
    int32_t ProbabilityToLeakToPress = 0;
    std::shared_ptr<ProceduralTextSample> ListPastCoupletSamples;
    std::shared_ptr<ProceduralTextSample> ListPresentCoupletSamples;
    int32_t ProbabilityToLoseJobPerformanceWhenPlaying = 0;
    int32_t ProbabilityToGainJobPerformanceWhenWorking = 0;
    std::vector<std::shared_ptr<NpcJob>> ListJobs;
    std::vector<std::string> ListAskWhatsNewMessages;
    std::vector<std::string> ListCongratulateMessages;
    std::vector<std::string> ListCriticizeMessages;
    std::vector<std::shared_ptr<NpcMessage>> ListCongratulateReactionMessages;
    std::vector<std::shared_ptr<NpcMessage>> ListCriticizeReactionMessages;
    std::vector<std::shared_ptr<NpcMessage>> ListMemoryReplies;
    std::vector<std::string> ListNoMemoryReplies;

    MornelMetadata();
    explicit MornelMetadata(Platform::LoadTag);
    ~MornelMetadata() override;

    void OnImportProcSample() {}

    // Reads and validates the asset; a broken asset throws Platform::SerializationError naming
    // the file and the members at fault.
    static std::shared_ptr<MornelMetadata> Load(std::string_view resourcePath = RESOURCE_PATH);
    // Chances within 0..100, limits not negative, unique job ids, jobs for every time class and at
    // least one universal job, known archetypes, temperaments and memory types, a reply for every
    // temperament and every memory type, non-empty talk lines and couplet samples.
    void Validate(ValidationReport& report, std::string_view asset) const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
