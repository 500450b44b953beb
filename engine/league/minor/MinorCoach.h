#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/persons/Npc.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ProceduralTextMetadata;

// A coach: of a minor team, of the front office or of the baseball staff. Four skill bonuses that
// the sports read, levels earned by wins, titles, an age that ends in retirement, a personality
// and a short biography.
class MinorCoach : public Platform::Record {
    VEXO_RECORD(MinorCoach)
public:
    static constexpr int32_t GENDER_FEMALE = 0;
    static constexpr int32_t GENDER_MALE = 1;
    static constexpr int32_t MAX_LEVEL = 5;
    static constexpr int32_t MAX_COACHING_BONUS = 10;
    static constexpr int32_t MAX_SKILL_BONUS = 100;
    static constexpr int32_t LEGENDARY_PRICE = 5000;

    std::string Id;
    std::string FirstName;
    std::string Name;
    std::string Bio;
    int32_t Gender = GENDER_FEMALE;
    int32_t Age = 0;
    int32_t RetirementAge = 0;
    bool IsImmortal = false;
    bool IsLegendary = false;
    int32_t Level = 1;
    int32_t CoachingBonus = 0;
    int32_t PitchingBonus = 0;
    int32_t BatterBonus = 0;
    int32_t DefenseBonus = 0;
    int32_t Wins = 0;
    int32_t Loses = 0;
    std::vector<int32_t> ListTitles;
    int32_t UniversityId = 0;
    Npc::PersonalityArchetype Personality = Npc::PersonalityArchetype::None;

    // A new coach: short id, then gender (one half each), then personality 1..12.
    MinorCoach();
    explicit MinorCoach(Platform::LoadTag) {}

    std::string GetCompleteName() const { return FirstName.empty() ? Name : FirstName + " " + Name; }
    std::string GetFirstNameOrName() const { return FirstName.empty() ? Name : FirstName; }
    bool IsFemale() const { return Gender == GENDER_FEMALE; }
    std::string GetGenderArticle() const { return IsFemale() ? "she" : "he"; }
    std::string GetGenderQualifier() const { return IsFemale() ? "her" : "him"; }
    std::string GetGenderOwning() const { return IsFemale() ? "her" : "his"; }

    void OnGameEnd(bool isWin) { isWin ? ++Wins : ++Loses; }
    void OnSeasonFinished() { ++Age; }
    bool IsRetiring() const { return !IsImmortal && Age >= RetirementAge; }
    void AddTitle(int32_t title) { ListTitles.push_back(title); }
    bool HasPositiveAttitude() const;

    // Sum over i = 1 .. level - 1 of 100 x ceil(i / 2): 0, 100, 200, 400, 600 for levels 1 to 5.
    static int32_t GetRequiredWinsForLevel(int32_t level);
    bool CanLevelUp();
    bool HasReachedMaxLevel() const { return Level == MAX_LEVEL; }
    void LevelUp();
    int32_t GetNextTrainingLevelPrice() const { return 300 * (Level + 1); }
    int32_t GetPrice() const;

    // A random coach: ages 24..82 retiring at 64..85 (at least 3 years on), the coaching bonus a
    // tenth of a gaussian d100, the three skills gaussian d100s, a first name of the gender, "AGE"
    // in the bio replaced by the age, a university 0 .. maxUniversityId - 1.
    static std::shared_ptr<MinorCoach> GenerateMinorCoach(const std::string& name, const std::string& bio,
                                                          int32_t maxUniversityId);
    // From the metadata's male or female first-name sample; none leaves the first name empty.
    void GenerateFirstNameFromGender(const ProceduralTextMetadata* proceduralTextMetadata);

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
