#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/persons/Npc.h"
#include "engine/core/persons/NpcDeed.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class MornelMetadata;
class NpcPersonnality;

// One relationship of a person with someone outside the league: it grows and breaks day by day
// (Friend -> Dating -> Married on strength above 100, back on strength at or below 0).
class NpcRelationship : public Platform::Record {
    VEXO_RECORD(NpcRelationship)
public:
    enum class RelationshipType : int32_t { Friend = 0, Dating = 1, Married = 2, Divorced = 3, Hate = 4 };

    // A new short id and a strength of 30..80.
    NpcRelationship();
    explicit NpcRelationship(Platform::LoadTag) {}
    // A new relationship with that person (the personality model makes friends this way).
    explicit NpcRelationship(std::shared_ptr<Npc> other);

    std::string Id;
    RelationshipType Type = RelationshipType::Friend;
    std::shared_ptr<Npc> RelationshipNpc;
    int32_t DurationYears = 0;
    int32_t HealthPoints = 0;

    void OnDayPassed(NpcPersonnality& personnality, const MornelMetadata& metadata);
    void OnSeasonEnded() {
        DurationYears += 1;
        HealthPoints += 10;
    }
    bool IsDead() const { return HealthPoints <= 0; }
    bool IsLoveInterest() const { return Type == RelationshipType::Dating || Type == RelationshipType::Married; }

    void Visit(Platform::Archive& a) override;

private:
    void AddDeedFromRelationship(NpcPersonnality& personnality, NpcDeed::DeedType type, const MornelMetadata& metadata);
};

} // namespace VexoEngine20
