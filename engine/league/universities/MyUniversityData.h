/*
 * Holds what the user's university carries from year to year beside the decisions of the current
 * year, which OnSeasonEnd resets. Policies and buildings are kept as ids and resolved through the
 * UniversityMetadatas that the caller passes in, so the record itself owns no authored item.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/universities/UniversityData.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class BasePersonaEngine;
class SportsTeam;

// The university the user manages besides the club: a yearly budget over four axes, policies,
// facilities with a yearly bonus, and a reputation of 1 to 10.
class MyUniversityData : public Platform::Record {
    VEXO_RECORD(MyUniversityData)
public:
    static constexpr int32_t MAX_FACILITY_POINTS = 1000;
    static constexpr int32_t MIN_REPUTATION = 1;
    static constexpr int32_t MAX_REPUTATION = 10;

    int32_t UniversityId = 0;
    int32_t Reputation = 5;
    // Agrees with SetBudget's rule of marketing + 1 for the default marketing of 1.
    int32_t CollegePoints = 2;
    int32_t FacilityPoints = 0;
    int32_t ScholarYearsSpent = 0;
    // Set by SetBudget, which does not test it: a second call in the same year would buy and roll
    // again.
    bool HasDecidedTheBudget = false;
    int32_t BudgetMarketing = 1;
    int32_t BudgetHiring = 0;
    int32_t BudgetTraining = 0;
    int32_t BudgetFacilities = 0;
    std::vector<std::string> ListAvailableFacilities;
    // Only ever grows, and each entry gets its own bonus roll in SetBudget.
    std::vector<std::string> ListBuiltFacilities;
    std::vector<std::string> ListAvailablePolicies;
    std::vector<std::string> ListEnactedPolicies;
    // Those of the enacted policies whose roll was won; filled by GetPolicyReward and emptied at
    // the season end.
    std::vector<std::string> ListSuccessPolicies;
    bool HasLeft = false;

    // Draws no offers; the getters do that on their first call.
    explicit MyUniversityData(int32_t universityId) : UniversityId(universityId) {}
    explicit MyUniversityData(Platform::LoadTag) {}

    using Policies = std::vector<std::shared_ptr<MyUniversityPolicy>>;
    using Buildings = std::vector<std::shared_ptr<MyUniversityBuilding>>;

    Policies GetAvailablePolicies(const UniversityData& university, const UniversityMetadatas& metadatas);
    bool IsPolicyConditionFilled(const UniversityData& university, const MyUniversityPolicy& policy) const;
    Buildings GetAvailableFacilities(const UniversityData& university, const UniversityMetadatas& metadatas);
    bool IsBuildingConditionFilled(const UniversityData& university, const MyUniversityBuilding& building) const;
    // The budget decision; the caller saves the record, then calls OnMyUniversityBudgetSet.
    void SetBudget(const SportsTeam& coachTeam, const UniversityMetadatas& metadatas, UniversityData& universityData,
                   int32_t marketing, int32_t hiring, int32_t training, int32_t facilities, const Policies& selectedPolicies,
                   const Buildings& selectedBuildings, BasePersonaEngine* personaEngine);
    int32_t GetPolicyReward(const MyUniversityPolicy& policy);
    int32_t GetBuildingReward(const MyUniversityBuilding& building) const;
    void OnSeasonEnd(const UniversityData& university);
    void LeaveUniversity() { HasLeft = true; }
    // Lifts only the flag: purchases, points and reputation from the earlier decision stay, and a
    // new decision builds on them.
    void DebugResetBudgetDecision() { HasDecidedTheBudget = false; }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
