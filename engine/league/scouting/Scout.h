#pragma once
#include <cstdint>
#include <string>

#include "engine/core/persons/Npc.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// A scout of the club: an international scout who roams a continent for young prospects, or
// (as a DraftScout) one of the draft staff. So far the record and its two ways of being made;
// the international scouting that drives it is not built yet.
class Scout : public Platform::Record {
    VEXO_RECORD(Scout)
public:
    static constexpr int32_t GENDER_FEMALE = 0;
    static constexpr int32_t GENDER_MALE = 1;

    // The lowest grade of prospect the scout keeps. The values are saved: never renumber them.
    enum class MinPlayerLevel : int32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    std::string Id;
    int32_t Gender = GENDER_FEMALE;
    std::string FirstName;
    std::string Name;
    std::string Nickname;
    std::string Bio;
    int32_t Age = 0;
    // A position in the scouting asset's continents; -1 when none.
    int32_t CurrentContinentId = -1;
    int32_t OriginContinent = 0;
    std::string OriginCity;
    int32_t UniversityId = 0;
    // Empty when idle.
    std::string ScoutedPlayerId;
    int32_t ScoutedPlayerDaysSpent = 0;
    int32_t ScoutedPlayerBaseRating = 0;
    bool IsWaitingADecision = false;
    int32_t DaysRemainingToScout = 0;
    // 1 to 5.
    int32_t Level = 1;
    // Reports finished, or (draft staff) prospects scouted for the draft.
    int32_t ScoutedPlayers = 0;
    int32_t DraftedPlayers = 0;
    // Kept for the saves' shape.
    bool IsFormerPlayer = false;
    MinPlayerLevel MinPlayerSkillLevel = MinPlayerLevel::LOW;
    Npc::PersonalityArchetype Personality = Npc::PersonalityArchetype::None;

    // An international scout of a continent: he works where he was born.
    Scout(std::string name, int32_t originContinent, std::string originCity);
    // A member of the draft staff: his age is given, he works on no continent.
    Scout(std::string name, int32_t universityId, int32_t age, std::string originCity);
    // For loaders: draws nothing.
    explicit Scout(Platform::LoadTag) {}

    bool IsFemale() const { return Gender == GENDER_FEMALE; }

    void Visit(Platform::Archive& a) override;

private:
    // Id, gender, age 32..52, no continent, level 1, personality: drawn in that order.
    Scout();
};

} // namespace VexoEngine20
