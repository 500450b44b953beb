/*
 * Gives a person its random start state, its saved form and its names, and keeps its gold in
 * range. The constructor draws the gender, and GenerateNames later reads it to choose the
 * first-name list, so a gender changed afterwards needs a new first name.
 */
#include "engine/core/persons/Npc.h"

#include <algorithm>

#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

Npc::Npc() {
    Id = RandomExtension::GenerateId();
    Gender = RandomExtension::NextInt(0, 1);
    Personality = static_cast<PersonalityArchetype>(RandomExtension::NextInt(1, 12));
}

// The default constructor runs in full first, so the generated id is made and then replaced, and
// gender and archetype are drawn as usual.
Npc::Npc(const std::string& id) : Npc() { Id = id; }

void Npc::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("FirstName", FirstName);
    a.Field("Name", Name);
    a.Field("Nickname", Nickname);
    a.Field("Gender", Gender);
    a.Field("Bio", Bio);
    a.Field("OriginCity", OriginCity);
    a.Field("Age", Age);
    a.Field("Personality", Personality);
    a.Field("JobId", JobId);
    a.Field("Gold", Gold);
}

std::string Npc::GetCompleteName() const {
    // Without a first name, Name stands alone and gets no leading blank.
    if (FirstName.empty()) return Name;
    return FirstName + " " + Name;
}

std::string Npc::GetFirstName() const { return FirstName.empty() ? Name : FirstName; }

void Npc::OnSeasonEnded() { ++Age; }

void Npc::GenerateNames(const ProceduralTextMetadata& metadata) {
    // The family name is drawn before the first name; swapping the two would give other names for
    // the same stream of draws.
    Name = ProceduralTextSample::TextOf(metadata.ListLastNames.get());
    GenerateFirstNameFromGender(metadata);
}

void Npc::GenerateFirstNameFromGender(const ProceduralTextMetadata& metadata) {
    const auto& sample = IsFemale() ? metadata.ListFirstNamesFemale : metadata.ListFirstNamesMale;
    FirstName = ProceduralTextSample::TextOf(sample.get());
}

namespace {
int32_t ClampGold(int64_t value) {
    // Callers pass a 64-bit sum: 2147483647 plus 1 arrives as 2147483648 and is stored as
    // 2147483647, where a 32-bit sum would overflow.
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}
} // namespace

void Npc::AddGold(int32_t gold) { Gold = ClampGold(int64_t{Gold} + gold); }

// A price above the purse is not refused: 30 less 50 gives -20, stored as 0.
void Npc::SpendGold(int32_t price) { Gold = ClampGold(int64_t{Gold} - price); }

bool Npc::IsFriendlyPersonnality() const {
    switch (Personality) {
    case PersonalityArchetype::Innocent:
    case PersonalityArchetype::Sage:
    case PersonalityArchetype::Hero:
    case PersonalityArchetype::Lover:
    case PersonalityArchetype::Caregiver: return true;
    // Not the opposite of aggressive: None, Explorer, Magician, Jester and Creator are neither.
    default: return false;
    }
}

bool Npc::IsAggressivePersonnality() const {
    switch (Personality) {
    case PersonalityArchetype::Outlaw:
    case PersonalityArchetype::Everyman:
    case PersonalityArchetype::Ruler: return true;
    default: return false;
    }
}

} // namespace VexoEngine20
