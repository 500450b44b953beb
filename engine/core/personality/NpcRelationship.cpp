/*
 * Moves one relationship through its daily random drift and turns threshold crossings into
 * personality deeds. The owner's temperament sets the range of the drift, and a crossing changes
 * the type and redraws the strength. The deed then goes back to the same personality through
 * ApplyDeed, so a call to OnDayPassed can change the owner as well as the relationship.
 */
#include "engine/core/personality/NpcRelationship.h"

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void NpcRelationship::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Type", Type);
    a.Field("RelationshipNpc", RelationshipNpc);
    a.Field("DurationYears", DurationYears);
    a.Field("HealthPoints", HealthPoints);
}

NpcRelationship::NpcRelationship() : Id(RandomExtension::GenerateShortId()), HealthPoints(RandomExtension::NextInt(30, 80)) {}

// Delegates so that the id and starting strength are drawn as for any new relationship; the type
// stays Friend.
NpcRelationship::NpcRelationship(std::shared_ptr<Npc> other) : NpcRelationship() { RelationshipNpc = std::move(other); }

void NpcRelationship::OnDayPassed(NpcPersonnality& personnality, const MornelMetadata& metadata) {
    // A failed roll ends the day here, with neither drift nor threshold check.
    if (!(RandomExtension::RollD100() < metadata.RelationshipUpdateProbability)) return;

    using T = NpcPersonnality::Temperament;
    int32_t change = 0;
    switch (personnality.GetCurrentTemperament()) {
    case T::Exuberant: case T::Dependent: case T::Relaxed: case T::Docile:
        change = RandomExtension::NextInt(0, 2);
        break;
    case T::Bored: case T::Anxious:
        change = RandomExtension::NextInt(-2, 1);
        break;
    case T::Disdainful: case T::Hostile:
        change = RandomExtension::NextInt(-3, 0);
        break;
    default:
        change = RandomExtension::NextInt(-1, 1);
        break;
    }
    // Sharing an archetype adds one to whatever was drawn, so a Hostile draw of -3 becomes -2.
    if (RelationshipNpc && personnality.PersonalityArchetype == RelationshipNpc->Personality) change += 1;
    // While the owner is in love, a friendship above 80 loses a point, which slows its climb
    // towards 100.
    if (Type == RelationshipType::Friend && personnality.IsInLove() && HealthPoints > 80) change -= 1;
    HealthPoints += change;

    NpcDeed::DeedType deed{};
    const char* logText = nullptr;
    // Only Married and Dating react here. Other types keep their strength at or below 0, which
    // IsDead reports. Example: Married at 1 with a change of -3 reaches -2, becomes Divorced and
    // gets a fresh strength, so it is not dead.
    if (HealthPoints <= 0) {
        if (Type == RelationshipType::Married) {
            Type = RelationshipType::Divorced;
            HealthPoints = RandomExtension::NextInt(10, 30);
            deed = NpcDeed::DeedType::Divorce;
            logText = "Mornel - Someone is divorcing ";
        } else if (Type == RelationshipType::Dating) {
            Type = RelationshipType::Friend;
            HealthPoints = RandomExtension::NextInt(10, 30);
            deed = NpcDeed::DeedType::BreakUp;
            logText = "Mornel - Someone is no longer dating ";
        }
    } else if (HealthPoints > 100) {
        // A friend cannot start dating while the owner is in love; the strength then stays above
        // 100, since nothing caps it.
        if (Type == RelationshipType::Friend && !personnality.IsInLove()) {
            Type = RelationshipType::Dating;
            HealthPoints = RandomExtension::NextInt(20, 60);
            deed = NpcDeed::DeedType::Dating;
            logText = "Mornel - Someone is now dating ";
        } else if (Type == RelationshipType::Dating) {
            Type = RelationshipType::Married;
            HealthPoints = RandomExtension::NextInt(50, 100);
            deed = NpcDeed::DeedType::Wedding;
            logText = "Mornel - Someone is marrying o/ ";
        }
    }
    // The text doubles as the sign that the type changed, because the zero-initialised deed cannot
    // tell. Type and strength are already updated when the deed is applied.
    if (!logText) return;
    AddDeedFromRelationship(personnality, deed, metadata);
    Logger::Log(std::string(logText) + (RelationshipNpc ? RelationshipNpc->GetCompleteName() : std::string()));
}

void NpcRelationship::AddDeedFromRelationship(NpcPersonnality& personnality, NpcDeed::DeedType type,
                                              const MornelMetadata& metadata) {
    NpcDeed deed("Relationship", type);
    deed.DeedNpcSource = RelationshipNpc;
    personnality.ApplyDeed(deed, metadata, std::string());
}

} // namespace VexoEngine20
