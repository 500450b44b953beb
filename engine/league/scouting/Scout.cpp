#include "engine/league/scouting/Scout.h"

#include <utility>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

Scout::Scout() {
    Id = RandomExtension::GenerateId();
    Gender = RandomExtension::GetRandomBool() ? GENDER_FEMALE : GENDER_MALE;
    Age = RandomExtension::NextInt(32, 52);
    CurrentContinentId = -1;
    Level = 1;
    Personality = static_cast<Npc::PersonalityArchetype>(RandomExtension::NextInt(1, 12));
}

Scout::Scout(std::string name, int32_t originContinent, std::string originCity) : Scout() {
    Name = std::move(name);
    OriginCity = std::move(originCity);
    OriginContinent = originContinent;
    CurrentContinentId = originContinent;
}

Scout::Scout(std::string name, int32_t universityId, int32_t age, std::string originCity) : Scout() {
    Name = std::move(name);
    OriginCity = std::move(originCity);
    UniversityId = universityId;
    Age = age;
}

void Scout::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Gender", Gender);
    a.Field("FirstName", FirstName);
    a.Field("Name", Name);
    a.Field("Nickname", Nickname);
    a.Field("Bio", Bio);
    a.Field("Age", Age);
    a.Field("CurrentContinentId", CurrentContinentId);
    a.Field("OriginContinent", OriginContinent);
    a.Field("OriginCity", OriginCity);
    a.Field("UniversityId", UniversityId);
    a.Field("ScoutedPlayerId", ScoutedPlayerId);
    a.Field("ScoutedPlayerDaysSpent", ScoutedPlayerDaysSpent);
    a.Field("ScoutedPlayerBaseRating", ScoutedPlayerBaseRating);
    a.Field("IsWaitingADecision", IsWaitingADecision);
    a.Field("DaysRemainingToScout", DaysRemainingToScout);
    a.Field("Level", Level);
    a.Field("ScoutedPlayers", ScoutedPlayers);
    a.Field("DraftedPlayers", DraftedPlayers);
    a.Field("IsFormerPlayer", IsFormerPlayer);
    a.Field("MinPlayerSkillLevel", MinPlayerSkillLevel);
    a.Field("Personality", Personality);
}

} // namespace VexoEngine20
