/*
 * Creates coaches, prices them and advances their levels. GenerateMinorCoach relies on the default
 * constructor for id, gender and personality, then rolls the rest and fills in the biography. Wins
 * are compared with a cumulative table in CanLevelUp, and LevelUp applies the gains.
 */
#include "engine/league/minor/MinorCoach.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/core/personality/PersonalityHooks.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "platform/system/Numeric.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

void ReplaceAll(std::string& text, const std::string& token, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the token isn't
    // replaced again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

} // namespace

MinorCoach::MinorCoach() {
    Id = RandomExtension::GenerateShortId();
    Gender = RandomExtension::GetRandomBool() ? GENDER_FEMALE : GENDER_MALE;
    Personality = static_cast<Npc::PersonalityArchetype>(RandomExtension::NextInt(1, 12));
}

bool MinorCoach::HasPositiveAttitude() const {
    // The listed numbers are archetype values; renumbering the enum would silently change the
    // answer. Any value not listed counts as positive.
    switch (static_cast<int>(Personality)) {
    case 2: case 3: case 4: case 5: case 9: case 11: return false;
    default: return true;
    }
}

int32_t MinorCoach::GetRequiredWinsForLevel(int32_t level) {
    int32_t wins = 0;
    // Integer division rounds (i + 1) / 2 so that steps come in pairs: level 5 needs 100 + 100 +
    // 200 + 200 = 600 wins in total, not since the last level.
    for (int32_t i = 1; i <= level - 1; ++i) wins += 100 * ((i + 1) / 2);
    return wins;
}

bool MinorCoach::CanLevelUp() {
    if (Level >= MAX_LEVEL) return false;
    // Not a pure query: a level of zero or less is set to 1 here, before the next level's
    // requirement is worked out.
    if (Level <= 0) Level = 1;
    return Wins >= GetRequiredWinsForLevel(Level + 1);
}

// Checks neither wins nor MAX_LEVEL, so ask CanLevelUp first. Wins aren't spent, and a skill of 98
// stops at 100.
void MinorCoach::LevelUp() {
    if (RandomExtension::RollD100() < 20) ++CoachingBonus;
    CoachingBonus = std::min(MAX_COACHING_BONUS, CoachingBonus);
    PitchingBonus = std::min(MAX_SKILL_BONUS, PitchingBonus + 5);
    BatterBonus = std::min(MAX_SKILL_BONUS, BatterBonus + 5);
    DefenseBonus = std::min(MAX_SKILL_BONUS, DefenseBonus + 5);
    ++Level;
}

int32_t MinorCoach::GetPrice() const {
    if (IsLegendary) return LEGENDARY_PRICE;
    auto g = [](double x) { return 0.062 * x * x + 1.5501 * x + 8.724; };
    // DefenseBonus doesn't affect the price. With coaching 5, pitching 50 and batting 50, the sum
    // is about 809.13, which gives 809.
    return Platform::TruncateToInt(31.667 * CoachingBonus + 7.2222 + 161.11 + g(PitchingBonus) + g(BatterBonus));
}

std::shared_ptr<MinorCoach> MinorCoach::GenerateMinorCoach(const std::string& name, const std::string& bio,
                                                           int32_t maxUniversityId) {
    auto coach = std::make_shared<MinorCoach>();
    coach->Name = name;
    coach->Bio = bio;
    coach->Age = RandomExtension::NextInt(24, 82);
    coach->RetirementAge = RandomExtension::NextInt(64, 85);
    coach->CoachingBonus = RandomExtension::RollGaussianD100() / 10;
    coach->BatterBonus = RandomExtension::RollGaussianD100();
    coach->PitchingBonus = RandomExtension::RollGaussianD100();
    coach->DefenseBonus = RandomExtension::RollGaussianD100();
    // Needs the gender already drawn by the constructor.
    coach->GenerateFirstNameFromGender(PersonalityHooks::TextMetadata().get());
    // Age and retirement are rolled separately, so they can cross: age 70 with retirement 66
    // becomes 73.
    coach->RetirementAge = std::max(coach->Age + 3, coach->RetirementAge);
    ReplaceAll(coach->Bio, "AGE", std::to_string(coach->Age));
    // The inner max keeps the upper bound from going negative; a maximum of 0 gives university 0.
    coach->UniversityId = RandomExtension::NextInt(0, std::max(0, maxUniversityId - 1));
    return coach;
}

void MinorCoach::GenerateFirstNameFromGender(const ProceduralTextMetadata* metadata) {
    // Without metadata FirstName is left as it was; when that is empty, GetCompleteName uses Name
    // alone.
    if (!metadata) return;
    FirstName = ProceduralTextSample::TextOf(IsFemale() ? metadata->ListFirstNamesFemale.get() : metadata->ListFirstNamesMale.get());
}

void MinorCoach::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("FirstName", FirstName);
    a.Field("Name", Name);
    a.Field("Bio", Bio);
    a.Field("Gender", Gender);
    a.Field("Age", Age);
    a.Field("RetirementAge", RetirementAge);
    a.Field("IsImmortal", IsImmortal);
    a.Field("IsLegendary", IsLegendary);
    a.Field("Level", Level);
    a.Field("CoachingBonus", CoachingBonus);
    a.Field("PitchingBonus", PitchingBonus);
    a.Field("BatterBonus", BatterBonus);
    a.Field("DefenseBonus", DefenseBonus);
    a.Field("Wins", Wins);
    a.Field("Loses", Loses);
    a.Field("ListTitles", ListTitles);
    a.Field("UniversityId", UniversityId);
    a.Field("Personality", Personality);
}

} // namespace VexoEngine20
