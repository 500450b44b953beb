#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class ProceduralTextMetadata;

// Base of every person: players, guild members and avatars, heroes, staff, plot characters.
// Persons are saved whole inside their owners and referred to elsewhere by Id.
//
// Personality is set only at construction, JobId and Gold only by subclasses (Gold through
// AddGold / SpendGold); they stay public fields so that every format and reader sees them.
class Npc : public Platform::Record {
    VEXO_RECORD(Npc)
public:
    static constexpr int32_t GENDER_FEMALE = 0;
    static constexpr int32_t GENDER_MALE = 1;

    enum class PersonalityArchetype : int32_t {
        None = 0,
        Innocent = 1,
        Sage = 2,
        Explorer = 3,
        Outlaw = 4,
        Magician = 5,
        Hero = 6,
        Lover = 7,
        Jester = 8,
        Everyman = 9,
        Caregiver = 10,
        Ruler = 11,
        Creator = 12,
    };

    std::string Id;
    std::string FirstName;
    std::string Name;
    std::string Nickname;
    // 0 is female, every other value male.
    int32_t Gender = GENDER_FEMALE;
    std::string Bio;
    std::string OriginCity;
    int32_t Age = 0;
    PersonalityArchetype Personality = PersonalityArchetype::None;
    std::string JobId;
    int32_t Gold = 0;

    // A new id, then a gender and an archetype (never None) from the shared generator.
    Npc();
    explicit Npc(const std::string& id);
    // For loaders: draws nothing, every field zero.
    explicit Npc(Platform::LoadTag) {}

    void Visit(Platform::Archive& a) override;

    virtual std::string GetCompleteName() const;
    virtual std::string GetFirstName() const;
    virtual void OnSeasonEnded();

    bool IsFemale() const { return Gender == GENDER_FEMALE; }
    std::string GetGenderArticle() const { return IsFemale() ? "she" : "he"; }
    std::string GetGenderQualifier() const { return IsFemale() ? "her" : "him"; }
    std::string GetGenderOwning() const { return IsFemale() ? "her" : "his"; }

    // Gold stays within 0..INT32_MAX (a sum past the limit saturates rather than wrapping to 0).
    void AddGold(int32_t gold);
    void SpendGold(int32_t price);

    bool IsFriendlyPersonnality() const;
    bool IsAggressivePersonnality() const;

    // Name from the metadata's family names, then the first name for the person's gender.
    void GenerateNames(const ProceduralTextMetadata& metadata);
    void GenerateFirstNameFromGender(const ProceduralTextMetadata& metadata);
};

} // namespace VexoEngine20
