#pragma once
#include <string>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/persons/Npc.h"

namespace VexoEngine20 {

// A job a person can hold; authored in the personality configuration, referred to by Npc::JobId.
class NpcJob : public Platform::Record {
    VEXO_RECORD(NpcJob)
public:
    enum class TimeConsumptionTemplate : int32_t { Low = 0, Medium = 1, High = 2, Crazy = 3 };

    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    TimeConsumptionTemplate TimeConsumption = TimeConsumptionTemplate::Medium;
    // When true any archetype may get the job; otherwise only ListAcceptedPersonalities.
    bool IsUniversalJob = true;
    std::vector<Npc::PersonalityArchetype> ListAcceptedPersonalities;
    std::vector<std::string> ListActivities;
    std::vector<std::string> ListOverrideJobPromotionMessages;

    NpcJob() = default;
    // A loaded one keeps the id of its file and draws nothing.
    explicit NpcJob(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
