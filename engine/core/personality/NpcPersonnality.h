#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/persons/Npc.h"
#include "engine/core/persons/NpcDeed.h"
#include "engine/core/persons/NpcMemory.h"
#include "engine/core/personality/NpcRelationship.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class MornelMetadata;
class ProceduralTextMetadata;

// A person's personality: five fixed traits, a mood in three dimensions (pleasure, arousal,
// dominance) read as a temperament, recent memories and relationships outside the league.
// Kept apart from the person by the personality engine, under the person's id.
class NpcPersonnality : public Platform::Record {
    VEXO_RECORD(NpcPersonnality)
public:
    enum class Temperament : int32_t {
        Exuberant = 0,
        Bored = 1,
        Dependent = 2,
        Disdainful = 3,
        Relaxed = 4,
        Anxious = 5,
        Docile = 6,
        Hostile = 7,
        Neutral = 8,
    };

    static constexpr int32_t TRAIT_MIN = -100;
    static constexpr int32_t TRAIT_MAX = 100;

    // Archetype 1..12, then Openness, Conscience, Extraversion, Friendly, Sensitivity each
    // -100..100, drawn in that order; a neutral mood.
    NpcPersonnality();
    explicit NpcPersonnality(Platform::LoadTag) {}

    Npc::PersonalityArchetype PersonalityArchetype = Npc::PersonalityArchetype::None;
    std::vector<std::shared_ptr<NpcMemory>> ListMemories;
    std::vector<std::shared_ptr<NpcRelationship>> ListRelationships;
    int32_t Openness = 0;
    int32_t Conscience = 0;
    int32_t Extraversion = 0;
    int32_t Friendly = 0;
    int32_t Sensitivity = 0;
    int32_t Pleasure = 0;
    int32_t Arousal = 0;
    int32_t Dominance = 0;
    int32_t daysSinceLastTalk = 0;

    Temperament GetCurrentTemperament() const;
    // playerId may be empty (relationship deeds pass none).
    void ApplyDeed(const NpcDeed& deed, const MornelMetadata& metadata, const std::string& playerId);
    void UpdateMemories();
    void ClearMemories();
    // The memory with the greatest Duration above 0 (the earliest on a tie), or null.
    std::shared_ptr<NpcMemory> GetBestMemory() const;
    void OnContractSuccess();
    // The daily relationship step. textMetadata is the shared text engine's word lists (friends'
    // first names and cities); it may be null, which leaves those names empty.
    void UpdateRelationships(const Npc& player, const MornelMetadata& metadata,
                             const ProceduralTextMetadata* textMetadata);
    void OnNewSeasonStarted();
    bool IsInLove() const { return GetLoveRelationship() != nullptr; }
    std::shared_ptr<NpcRelationship> GetLoveRelationship() const;
    bool HasBeenTalkedToRecently(const MornelMetadata& metadata) const;
    void OnNpcTalkedTo() { daysSinceLastTalk = 0; }

    void Visit(Platform::Archive& a) override;

private:
    void AddMemory(NpcMemory::MemoryType type, int32_t duration, int32_t decayRate, const std::string& otherTeamId);
    void AddMemory(NpcMemory::MemoryType type, int32_t duration, int32_t decayRate, const Npc* partner);
    static int32_t ClampTrait(int32_t traitLevel);
    void BalancePadIfPossible();
};

} // namespace VexoEngine20
