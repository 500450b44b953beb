/*
 * Carries one scout through an assignment and counts the results toward his next level.
 * StartScouting makes him busy and waiting, GetsDecisionOnProspect sets the days left,
 * ContinueScouting uses them up, and HasFinishedScoutingReport frees him and adds to
 * ScoutedPlayers. ScoutedPlayerId is what marks him busy, so clearing it ends the assignment.
 * Level-up mails depend on CanLevelUp, which is virtual, so a derived scout's own rule applies in
 * the shared methods too.
 */
#include "engine/league/scouting/Scout.h"

#include <utility>

#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/scouting/ScoutingMetadata.h"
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

// The private constructor has already drawn an age and left the continent at -1; the draw is still
// spent, but the given age replaces it.
Scout::Scout(std::string name, int32_t universityId, int32_t age, std::string originCity) : Scout() {
    Name = std::move(name);
    OriginCity = std::move(originCity);
    UniversityId = universityId;
    Age = age;
}

void Scout::StartScouting(const SportsPlayer& prospect) {
    ScoutedPlayerId = prospect.Id;
    // The day of discovery counts as the first, so a report ends up with 1 day at LOW, 2 at MEDIUM
    // and 4 at HIGH.
    ScoutedPlayerDaysSpent = 1;
    IsWaitingADecision = true;
}

bool Scout::GetsDecisionOnProspect(ScoutingReport::ScoutingReportAccuracy accuracy) {
    using Accuracy = ScoutingReport::ScoutingReportAccuracy;
    if (accuracy == Accuracy::MEDIUM) DaysRemainingToScout = 1;
    else if (accuracy == Accuracy::HIGH) DaysRemainingToScout = 3;
    IsWaitingADecision = false;
    return accuracy == Accuracy::LOW;
}

bool Scout::ContinueScouting(const SportsPlayer&) {
    --DaysRemainingToScout;
    ++ScoutedPlayerDaysSpent;
    return DaysRemainingToScout <= 0;
}

// The base rating has to go too: a leftover one would be taken as the LOW grade of the next
// prospect. Level, ScoutedPlayers and DraftedPlayers are kept.
void Scout::CloseScoutingSeason() {
    ScoutedPlayerId.clear();
    DaysRemainingToScout = 0;
    IsWaitingADecision = false;
    ScoutedPlayerDaysSpent = 0;
    ScoutedPlayerBaseRating = 0;
}

namespace {

void SendLevelUpMessageIfNew(const Scout& scout, bool couldLevelUp, bool canLevelUp, IPostmanEngine* postman) {
    // Sends on the change from not ready to ready, so a scout who stays ready gets no second mail
    // for his next report.
    if (couldLevelUp || !canLevelUp || !postman) return;
    if (const auto& send = LeagueMessages::Slots().SendScoutLevelUpMessage) send(*postman, scout);
}

} // namespace

void Scout::HasFinishedScoutingReport(const ScoutingMetadata& metadata, IPostmanEngine* postman) {
    const bool could = CanLevelUp(metadata);
    CloseScoutingSeason();
    ++ScoutedPlayers;
    SendLevelUpMessageIfNew(*this, could, CanLevelUp(metadata), postman);
}

void Scout::OnProspectDrafted(const ScoutingMetadata& metadata, IPostmanEngine* postman) {
    const bool could = CanLevelUp(metadata);
    // One drafted prospect is enough for the base rule, so this can be the step that completes a
    // level whose reports were already done.
    ++DraftedPlayers;
    SendLevelUpMessageIfNew(*this, could, CanLevelUp(metadata), postman);
}

// 500, 1000, 1500 and 2000 points for levels 1 to 4; any other level gives 1000.
int32_t Scout::GetTrainingPointsToLevelUp() const { return Level >= 1 && Level <= 4 ? 500 * Level : 1000; }

bool Scout::CanLevelUp(const ScoutingMetadata& metadata) const {
    if (Level >= 5 || Level < 1) return false;
    const auto& required = metadata.ListScoutLevelUpRequiredProspects;
    if (static_cast<size_t>(Level - 1) >= required.size()) return false;
    return ScoutedPlayers >= required[static_cast<size_t>(Level - 1)] && DraftedPlayers >= 1;
}

int32_t Scout::GetNextTrainingLevelPrice(const ScoutingMetadata& metadata) const {
    const auto& prices = metadata.ListScoutLevelUpTrainingPrices;
    if (Level < 1 || static_cast<size_t>(Level - 1) >= prices.size()) return 0;
    return prices[static_cast<size_t>(Level - 1)];
}

bool Scout::HasPositiveAttitude() const {
    switch (static_cast<int>(Personality)) {
    // The archetypes are tested by number, so renumbering the enum would change which scouts count
    // as positive.
    case 2: case 3: case 4: case 5: case 9: case 11: return false;
    default: return true;
    }
}

void Scout::GenerateFirstNameFromGender(const ProceduralTextMetadata* metadata) {
    // Without the texts FirstName stays as it was, and the name getters fall back to Name while it
    // is empty.
    if (!metadata) return;
    FirstName = ProceduralTextSample::TextOf(IsFemale() ? metadata->ListFirstNamesFemale.get() : metadata->ListFirstNamesMale.get());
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
