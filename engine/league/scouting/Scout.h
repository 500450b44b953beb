#pragma once
#include <cstdint>
#include <string>

#include "engine/core/persons/Npc.h"
#include "engine/league/scouting/ScoutingReport.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class IPostmanEngine;
class ProceduralTextMetadata;
class ScoutingMetadata;
class SportsPlayer;

// A scout of the club: an international scout who roams a continent for young prospects, or
// (as a DraftScout) one of the draft staff. An assignment goes: idle, found a prospect and waiting
// for the user's choice of depth, studying, report written and idle again.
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

    virtual ~Scout() = default;

    bool IsBusy() const { return !ScoutedPlayerId.empty(); }
    bool IsFemale() const { return Gender == GENDER_FEMALE; }
    std::string GetCompleteName() const { return FirstName.empty() ? Name : FirstName + " " + Name; }
    std::string GetFirstNameOrName() const { return FirstName.empty() ? Name : FirstName; }
    std::string GetGenderQualifier() const { return IsFemale() ? "her" : "him"; }
    std::string GetGenderArticle() const { return IsFemale() ? "she" : "he"; }
    std::string GetGenderOwning() const { return IsFemale() ? "her" : "his"; }

    void StartScouting(const SportsPlayer& prospect);
    // MEDIUM studies one more day, HIGH three; LOW (true) writes the report at once.
    bool GetsDecisionOnProspect(ScoutingReport::ScoutingReportAccuracy accuracy);
    // One more day spent; true when no day remains.
    bool ContinueScouting(const SportsPlayer& prospect);
    // Ends the assignment and counts the report; the level-up mail goes out on the report that
    // makes the scout newly able to level up.
    void HasFinishedScoutingReport(const ScoutingMetadata& metadata, IPostmanEngine* postman);
    void OnProspectDrafted(const ScoutingMetadata& metadata, IPostmanEngine* postman);
    virtual int32_t GetTrainingPointsToLevelUp() const;
    // Reports needed to leave the level (the asset's list at Level - 1) and at least one drafted
    // prospect; never at level 5 (nor past the asset's list).
    virtual bool CanLevelUp(const ScoutingMetadata& metadata) const;
    bool HasReachedMaxLevel() const { return Level == 5; }
    // 0 past the asset's list.
    int32_t GetNextTrainingLevelPrice(const ScoutingMetadata& metadata) const;
    void LevelUp() { ++Level; }
    void CloseScoutingSeason();
    bool HasPositiveAttitude() const;
    void GenerateFirstNameFromGender(const ProceduralTextMetadata* proceduralTextMetadata);

    void Visit(Platform::Archive& a) override;

private:
    // Id, gender, age 32..52, no continent, level 1, personality: drawn in that order.
    Scout();
};

} // namespace VexoEngine20
